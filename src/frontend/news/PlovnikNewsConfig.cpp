/*
 * Keeps the list of news already shown in memory and mirrors it to a file in the save folder.
 * Loading replaces the memory copy, and each added id rewrites the whole file from it. The save
 * must therefore be loaded before the first id is added, or the ids already on disk are
 * overwritten.
 */
#include "frontend/news/PlovnikNewsConfig.h"

#include <fstream>
#include <system_error>

#include "core/save/SaveFolder.h"
#include "engine/Log.h"
#include "engine/platform/Platform.h"

using engine::Log;

std::filesystem::path PlovnikNewsConfig::FilePath() { return SaveFolder() / fileName; }

bool PlovnikNewsConfig::isMobile() { return engine::Platform::Current().mobileLayout; }

void PlovnikNewsConfig::LoadSave() {
    const std::string text = ReadWithPath(FilePath());
    // No file, an empty file and unusable JSON all end alike, with a default save in memory; the
    // file itself is left untouched until the next Save.
    auto read = text.empty() ? std::nullopt : PlovnikNewsEngine::NewsSave::FromJson(text);
    if (!read) {
        if (showDebug) Log::Info("first time => create defaut save");
        newsSaved = {};
        return;
    }
    newsSaved = std::move(*read);
}

void PlovnikNewsConfig::AddNewsAsRead(const std::string& id) {
    newsSaved.alreadyReadNews.push_back(id);
    Save();
}

void PlovnikNewsConfig::Save() { WriteInFilePath(FilePath(), newsSaved.ToJson()); }

std::string PlovnikNewsConfig::ReadWithPath(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) {
        if (showDebug) Log::Info("Exception: cannot open {}", path.string());
        return {};
    }
    std::string joined, line;
    while (std::getline(file, line)) {
        // A file written by hand on another system may end its lines with a carriage return too.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Dropping line ends cannot alter an id, since JSON strings hold line breaks only in
        // escaped form.
        joined += line;
    }
    return joined;
}

void PlovnikNewsConfig::WriteInFilePath(const std::filesystem::path& path, const std::string& json) {
    if (showDebug) Log::Info("write in file : {}", json);
    // Written beside the file and renamed over it, so that a failure never leaves half a list.
    std::error_code error;
    // A failure here is not checked, because opening the file below then fails and is handled
    // there.
    std::filesystem::create_directories(path.parent_path(), error);
    const auto written = std::filesystem::path(path).concat(".new");
    {
        std::ofstream file(written, std::ios::binary | std::ios::trunc);
        file << json << '\n';
        // Pushes buffered data out now, so that a full disk shows in the stream's state before the
        // rename.
        file.flush();
        if (!file) {
            if (showDebug) Log::Error("BIG Exception can't write in folder: {}", path.parent_path().string());
            std::filesystem::remove(written, error);
            return;
        }
    }
    // Runs after the block above has closed the stream, as Windows may refuse to rename an open
    // file.
    std::filesystem::rename(written, path, error);
    if (error) {
        if (showDebug) Log::Error("BIG Exception can't write in folder: {}", error.message());
        std::filesystem::remove(written, error);
        return;
    }
    if (showDebug) Log::Info("save file at path : {}", path.string());
}
