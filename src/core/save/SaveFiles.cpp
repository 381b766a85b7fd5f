/*
 * Moves save documents between disk and memory: reads raw files, decrypts and parses them, and
 * writes them back encrypted. Results are given as a FileState, an optional or a bool, with
 * details in the log. ReadDocumentFile joins the parts: what fails to decrypt or parse goes to
 * QuarantineFile, which renames it and never deletes it.
 */
#include "core/save/SaveFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

#include "core/save/SaveCipher.h"
#include "core/save/SaveFormatError.h"
#include "core/save/SaveManager.h"
#include "engine/Log.h"

using engine::Log;

FileBytes ReadWholeFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an ordinary answer and isn't logged, unlike the other reasons for a
        // failed open.
        if (errno == ENOENT) return {FileState::Missing, {}};
        Log::Error("Cannot open {}: {}", file.string(), std::strerror(errno));
        return {FileState::Unopenable, {}};
    }
    FileBytes read{FileState::Read, {}};
    char buffer[1 << 14];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            // A signal interrupted the read before any data came; trying again loses nothing.
            if (errno == EINTR) continue;
            Log::Error("Cannot read {}: {}", file.string(), std::strerror(errno));
            // Drops what was read so far, so that a partial file can't pass for a whole one.
            read = {FileState::Unopenable, {}};
            break;
        }
        read.bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return read;
}

namespace {
// Renames without ever replacing an existing file; where the file system can't promise that, checks first.
int RenameKeepingTarget(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // These two errors mean that the kernel or the file system lacks the no-replace flag; other
    // errors, EEXIST among them, go straight to the caller.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    std::error_code ignored;
    // exists() follows links and would call a dangling link absent, so the link itself is tested
    // too.
    if (std::filesystem::exists(to, ignored) || std::filesystem::is_symlink(to, ignored)) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}
} // namespace

std::optional<std::filesystem::path> QuarantineFile(const std::filesystem::path& file) {
    constexpr int kMostTries = 10000;
    for (int number = 0; number < kMostTries; ++number) {
        auto aside = file;
        // Appends to the full name, which keeps the file in its folder and the rename on one file
        // system.
        aside += number == 0 ? std::string(".damaged") : "." + std::to_string(number) + ".damaged";
        const int error = RenameKeepingTarget(file, aside);
        if (error == 0) {
            Log::Error("{} could not be read; it is kept as {}", file.string(), aside.string());
            return aside;
        }
        // Only a taken name is worth another number; other errors would most likely repeat.
        if (error != EEXIST) {
            Log::Error("{} could not be read, nor set aside: {}", file.string(), std::strerror(error));
            return std::nullopt;
        }
    }
    Log::Error("{} could not be read, nor set aside: too many damaged files beside it", file.string());
    return std::nullopt;
}

FileState ReadDocumentFile(const std::filesystem::path& file, UXmlDocument& document) {
    std::stringstream plain;
    FileState state = SaveManager::DecryptFile(file.string(), plain, std::string(SaveCipher::Password()));
    if (state == FileState::Read) {
        try {
            document.LoadFromString(plain.str());
        } catch (const SaveFormatError& error) {
            Log::Error("Cannot read {}: {}", file.string(), error.what());
            state = FileState::Damaged;
        }
    }
    // Reached by both kinds of damage, from decryption or from parsing. The state stays Damaged
    // even when the file couldn't be moved.
    if (state == FileState::Damaged) QuarantineFile(file);
    return state;
}

bool WriteDocumentFile(const std::filesystem::path& file, const UXmlDocument& document) {
    std::stringstream text;
    document.Save(text);
    // Puts the read position at the start, so that EncryptFile gets the text from its first byte.
    text.seekg(0);
    return SaveManager::EncryptFile(text, file.string(), std::string(SaveCipher::Password()));
}
