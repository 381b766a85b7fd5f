/*
 * Replaces a file in one step by writing a temporary neighbour, syncing it and renaming it over
 * the target. The order matters: the bytes must reach the disk before the rename makes them
 * visible under the real name.
 */
#include "engine/files/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "engine/Log.h"

namespace engine {

namespace {
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes, so the loop goes on with the rest; an
        // interrupted call is simply tried again.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}
} // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    const auto folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("Cannot make the folder {}: {}", folder.string(), error.message());
        return false;
    }
    // Kept in the target's own folder, because rename can't cross file systems.
    auto temporary = target;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("Cannot write {}: {}", temporary.string(), std::strerror(errno));
        return false;
    }
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved before close, which may set errno itself and hide the reason to be logged.
    const int savedErrno = errno;
    ::close(fd);
    if (!written) {
        Log::Error("Cannot write {}: {}", temporary.string(), std::strerror(savedErrno));
        std::filesystem::remove(temporary, error);
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        Log::Error("Cannot replace {}: {}", target.string(), std::strerror(errno));
        std::filesystem::remove(temporary, error);
        return false;
    }
    // Only a warning, and the result is still true: the rename has already put the new content in
    // place.
    if (!SyncFolder(folder)) Log::Warning("Cannot sync the folder {}", folder.string());
    return true;
}

} // namespace engine
