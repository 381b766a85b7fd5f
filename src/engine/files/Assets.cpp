/*
 * Finds the asset folder and reads files from it as text or JSON. Every path goes through PathOf
 * and so through the one root in RootSlot, which means SetRoot affects all later reads.
 */
#include "engine/files/Assets.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace engine::Assets {

namespace {
// Climbs from the executable's folder until a parent holds assets/Data; failing that, falls back
// to assets under the working directory.
std::filesystem::path FindRoot() {
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        for (auto dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            if (std::filesystem::is_directory(dir / "assets" / "Data")) return dir / "assets";
            // The root folder is its own parent, so without this check the climb would never end.
            if (dir == dir.parent_path()) break;
        }
    }
    return std::filesystem::current_path() / "assets";
}

std::filesystem::path& RootSlot() {
    // The search runs once, on first use, and its result stays until SetRoot replaces it.
    static std::filesystem::path root = FindRoot();
    return root;
}
} // namespace

const std::filesystem::path& Root() { return RootSlot(); }

void SetRoot(std::filesystem::path root) { RootSlot() = std::move(root); }

std::filesystem::path PathOf(std::string_view asset) { return Root() / std::filesystem::path(asset); }

bool Exists(std::string_view asset) { return std::filesystem::is_regular_file(PathOf(asset)); }

std::optional<std::string> ReadText(std::string_view asset) {
    std::ifstream file(PathOf(asset), std::ios::binary);
    if (!file) {
        Log::Error("Cannot read asset {}", PathOf(asset).string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::optional<nlohmann::json> ReadJson(std::string_view asset) {
    auto text = ReadText(asset);
    if (!text) return std::nullopt;
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        Log::Error("Broken asset {}: {}", PathOf(asset).string(), error.what());
        return std::nullopt;
    }
}

} // namespace engine::Assets
