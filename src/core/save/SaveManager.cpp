/*
 * Handles the save files as files: existence, deletion, setting aside, encryption and the test for
 * an outdated run. Methods that take a bare file name put GetSavePath in front of it, while
 * EncryptFile and DecryptFile expect a full path. File failures come back as a FileState or a
 * bool, not as an exception.
 */
#include "core/save/SaveManager.h"

#include <istream>
#include <iterator>
#include <ostream>

#include "core/save/SaveCipher.h"
#include "core/save/SaveFolder.h"
#include "engine/Log.h"
#include "engine/files/AtomicFile.h"

using engine::Log;
namespace fs = std::filesystem;

std::string SaveManager::GetSavePath() {
    std::string folder = SaveFolder().string();
    // The empty test must come first, since `back()` on an empty string is undefined.
    if (folder.empty() || folder.back() != fs::path::preferred_separator) folder += fs::path::preferred_separator;
    return folder;
}

bool SaveManager::ExistSaveFilePath(const std::string& file) {
    std::error_code ignored;
    return fs::exists(GetSavePath() + file, ignored);
}

void SaveManager::DeleteSavedGame(const std::string& file) {
    std::error_code error;
    // `remove` also returns false when there was no file, but then leaves `error` clear, so only a
    // real failure is logged.
    if (!fs::remove(GetSavePath() + file, error) && error) Log::Error("Cannot delete {}: {}", file, error.message());
}

std::optional<fs::path> SaveManager::QuarantineSavedGame(const std::string& file) {
    return QuarantineFile(GetSavePath() + file);
}

bool SaveManager::EncryptFile(std::istream& stream, const std::string& outputFile, const std::string& skey) {
    const std::string plain(std::istreambuf_iterator<char>(stream), {});
    const auto cipher = SaveCipher::Encrypt(plain, skey);
    if (!cipher.ok) {
        Log::Error("Cannot encrypt {}: {}", outputFile, cipher.error);
        return false;
    }
    return engine::WriteFileAtomically(outputFile, cipher.bytes);
}

FileState SaveManager::DecryptFile(const std::string& inputFile, std::ostream& stream, const std::string& skey) {
    const FileBytes read = ReadWholeFile(inputFile);
    if (read.state != FileState::Read) return read.state;
    const auto plain = SaveCipher::Decrypt(read.bytes, skey);
    // Written before `ok` is tested, so a caller must look at the returned state before using what
    // the stream holds.
    stream.write(plain.bytes.data(), static_cast<std::streamsize>(plain.bytes.size()));
    if (plain.ok) return FileState::Read;
    Log::Error("Cannot decrypt {}: {}", inputFile, plain.error);
    return FileState::Damaged;
}

bool SaveManager::GetIsGameSaveDeprecated() {
    const fs::path file = GetSavePath() + STD_FILE_NAME;
    UXmlDocument document;
    switch (ReadDocumentFile(file, document)) {
    case FileState::Missing:
    case FileState::Unopenable:
        return false;
    case FileState::Damaged:
        return true;
    case FileState::Read:
        break;
    }
    const UXmlNode player = document.ChildByName("Player");
    constexpr int kUnmarked = -1; // the version of a record written before the mark existed
    // A document without a Player element or without the mark counts as version -1, and -1 < 0
    // makes it outdated.
    if (player.IsEmpty() || !player.HasAttribute("GameSaveVersion")) return kUnmarked < SAVEFILEVERSION;
    try {
        // With SAVEFILEVERSION at 0, a mark of "0" is current and "-1" is outdated.
        return SaveNumbers::ParseInt(player.Attribute("GameSaveVersion")) < SAVEFILEVERSION;
    } catch (const SaveFormatError& error) {
        Log::Error("Cannot read the version of {}: {}", file.string(), error.what());
        // The document itself parsed, so the bad number is noticed only here and the file has to
        // be set aside here.
        QuarantineFile(file);
        return true;
    }
}
