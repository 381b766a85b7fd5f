#pragma once

#include <filesystem>
#include <string>

#include "frontend/news/NewsRecords.h"

/// The news client's settings for the application's run, and the read-news file in the save folder: the ids of
/// the items already shown, so that an item shown only once is not shown again. Nothing here ever stops the
/// game: a file that cannot be read counts as none, one that cannot be written is only mentioned in debug.
class PlovnikNewsConfig {
public:
    static inline const std::string version = "1.2.0";
    /// Shows the built-in sample item instead of asking the service.
    static inline bool enableFakeNews = false;
    /// Logs what the client does; off, it says nothing at all.
    static inline bool showDebug = false;
    /// Cleared once the news were asked for: one item at most each time the application runs.
    static inline bool firstTimeOnTheScene = true;
    static inline const std::string fileName = "newsAlreadyRead";
    static inline PlovnikNewsEngine::NewsSave newsSaved;

    static void Init() { LoadSave(); }
    static void LoadSave();
    /// Appends the id and writes the file at once.
    static void AddNewsAsRead(const std::string& id);
    static void Save();
    /// The file's lines joined without separators; empty when there is no file or it cannot be read.
    [[nodiscard]] static std::string ReadWithPath(const std::filesystem::path& path);
    /// Replaces the file with the JSON and one line end, whole or not at all.
    static void WriteInFilePath(const std::filesystem::path& path, const std::string& json);
    [[nodiscard]] static std::filesystem::path FilePath();

    [[nodiscard]] static bool isMobile();
    [[nodiscard]] static bool isPhone() { return isMobile(); }
};
