#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/movie/TestFilms.h"

/// The game's own assets with a few files of a test's own laid over them: every other file and folder is a link
/// into the real asset folder. In use while it lives.
class AssetOverlay {
public:
    /// `files`: asset paths and their bytes. A path given no bytes (an empty optional) is left out.
    explicit AssetOverlay(const std::map<std::string, std::optional<std::string>>& files);
    ~AssetOverlay();
    AssetOverlay(const AssetOverlay&) = delete;
    AssetOverlay& operator=(const AssetOverlay&) = delete;

    /// The bytes of a fixture film, made once for the whole test run.
    static const std::string& FilmBytes(const filmtest::FilmSpec& spec);

private:
    std::filesystem::path previous_, root_;
};

/// The captions of a caption asset: one element per line, in English only.
std::string CaptionsOf(const std::vector<std::string>& lines);
