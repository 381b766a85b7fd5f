#include "AssetOverlay.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/files/Assets.h"
#include "frontend/intro/IntroSceneVideoMobile.h"

namespace fs = std::filesystem;

namespace {

// Links every entry of `real` into `copy`, but makes real folders of those that hold a laid-over file.
void Mirror(const fs::path& real, const fs::path& copy, const fs::path& relative,
            const std::map<std::string, std::optional<std::string>>& files) {
    fs::create_directories(copy / relative);
    for (const auto& entry : fs::directory_iterator(real / relative)) {
        const fs::path inside = relative / entry.path().filename();
        const std::string name = inside.generic_string();
        bool holds = false, replaced = files.contains(name);
        // The added slash keeps similar names apart: for Text/intro.json the folder Text holds a
        // file, a folder Tex does not.
        for (const auto& [file, bytes] : files) holds = holds || file.starts_with(name + "/");
        // No link may stand here, since writing the test's bytes through it would change the real
        // asset. For a path without bytes the gap itself is the result.
        if (replaced) continue;
        if (holds && entry.is_directory())
            Mirror(real, copy, inside, files);
        else
            fs::create_symlink(entry.path(), copy / inside);
    }
}

} // namespace

AssetOverlay::AssetOverlay(const std::map<std::string, std::optional<std::string>>& files)
    : previous_(engine::Assets::Root()) {
    static int count = 0;
    root_ = fs::temp_directory_path() / fmt::format("vv-overlay-{}-{}", ::getpid(), ++count);
    // An earlier process with the same id may have left this folder, and create_symlink fails on a
    // name that exists.
    fs::remove_all(root_);
    Mirror(previous_, root_, {}, files);
    for (const auto& [file, bytes] : files) {
        if (!bytes) continue;
        fs::create_directories((root_ / file).parent_path());
        std::ofstream(root_ / file, std::ios::binary) << *bytes;
    }
    engine::Assets::SetRoot(root_);
}

AssetOverlay::~AssetOverlay() {
    // The root goes back before the folder is deleted. remove_all takes away the links themselves,
    // not what they point at.
    engine::Assets::SetRoot(previous_);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

const std::string& AssetOverlay::FilmBytes(const filmtest::FilmSpec& spec) {
    static std::map<std::string, std::string> made;
    const auto key =
        fmt::format("{}-{}x{}-{}-{}", spec.seconds, spec.width, spec.height, spec.framesPerSecond, spec.sound);
    if (auto it = made.find(key); it != made.end()) return it->second;
    // Every test process of a run needs the same few films: the first one made is kept for the others.
    const auto kept = fs::temp_directory_path() / fmt::format("vv-test-film-v1-{}-{}.mp4", ::getuid(), key);
    if (!fs::exists(kept)) {
        const auto file = fs::temp_directory_path() / fmt::format("vv-film-{}-{}.mp4", ::getpid(), key);
        filmtest::WriteFilm(file, spec);
        std::error_code error;
        fs::rename(file, kept, error); // at once, so nobody reads half a film
        if (error) fs::remove(file, error);
    }
    std::ifstream in(kept, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return made[key] = bytes.str();
}

std::string CaptionsOf(const std::vector<std::string>& lines) {
    auto captions = nlohmann::json::array();
    for (const auto& line : lines) captions.push_back({{"text", {{"en", line}}}});
    return captions.dump();
}
