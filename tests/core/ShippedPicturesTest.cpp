#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "engine/files/Assets.h"

// The shipped pictures as the build leaves them in the asset folder: everything the data names is there, and the
// pictures the code tints or wraps round a sphere have the form it relies on.

namespace {

struct Pixels {
    int width = 0, height = 0;
    std::vector<SDL_Color> colours;
};

Pixels Read(const std::string& asset) {
    SDL_Surface* loaded = IMG_Load(engine::Assets::PathOf(asset).string().c_str());
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Pixels pixels{rgba->w, rgba->h, {}};
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            pixels.colours.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

/// Every picture the data file names: plain paths ending in .png, and sprite paths {"Path", "Name"} of a whole
/// picture, which are the path with .png added.
void NamedPictures(const nlohmann::json& node, std::set<std::string>& names) {
    if (node.is_string() && node.get_ref<const std::string&>().ends_with(".png")) names.insert(node.get<std::string>());
    if (node.is_object() && node.contains("Path") && node.contains("Name") && node["Path"].is_string() &&
        node["Path"].get<std::string>().starts_with("Texture/Stars/"))
        names.insert(node["Path"].get<std::string>() + ".png");
    if (node.is_structured())
        for (const auto& child : node) NamedPictures(child, names);
}

} // namespace

TEST(ShippedPictures, EveryPictureTheStarsAndPlanetsNameIsInTheAssetFolder) {
    std::set<std::string> names;
    for (const char* data : {"Data/SolarSystems.json", "Data/PlanetLooks.json"}) {
        const auto json = engine::Assets::ReadJson(data);
        ASSERT_TRUE(json) << data;
        NamedPictures(*json, names);
    }
    // Eight star icons, seven star surfaces (a black hole has none), and every planet look with its clouds.
    EXPECT_GE(names.size(), 8U + 7U + 18U);
    for (const auto& name : names) EXPECT_TRUE(engine::Assets::Exists(name)) << name;
    for (int ring = 1; ring <= 4; ++ring) {
        const std::string name = "Texture/Planets/Rings/Ring" + std::to_string(ring) + ".png";
        EXPECT_TRUE(engine::Assets::Exists(name)) << name;
    }
}

TEST(ShippedPictures, SurfacesWrapTwiceAsWideAsTallOpaqueAndCloudsLetTheGroundThrough) {
    std::set<std::string> names;
    NamedPictures(*engine::Assets::ReadJson("Data/PlanetLooks.json"), names);
    for (const auto& name : names) {
        const Pixels pixels = Read(name);
        ASSERT_GT(pixels.width, 0) << name;
        EXPECT_EQ(pixels.width, 2 * pixels.height) << name;
        size_t clear = 0, opaque = 0;
        for (const auto& c : pixels.colours) {
            clear += c.a < 32;
            opaque += c.a == 255;
        }
        if (name.ends_with("Clouds.png")) {
            // Neither a solid sheet nor nothing: a sky with gaps.
            EXPECT_GT(clear, pixels.colours.size() / 5) << name;
            EXPECT_LT(clear, pixels.colours.size() * 9 / 10) << name;
        } else {
            EXPECT_EQ(opaque, pixels.colours.size()) << name;
        }
    }
}

TEST(ShippedPictures, PicturesTheCodeTintsAreWhiteOnTransparent) {
    const std::vector<std::string> tinted = {
        "Fuel", "Oxygen", "Hull",      "Galaxy",   "SolarSystem", "SpaceShip", "Pause",    "Warning",    "Saved",
        "Word", "Warped", "ForgetAll", "GainFuel", "GainOxygen",  "GainHull",  "LostFuel", "LostOxygen", "LostHull",
        "Gas",  "Rocky",  "Garden",    "Anomaly",  "Enemy",       "Skip",      "Close"};
    std::vector<std::string> names;
    for (const auto& icon : tinted) names.push_back("Texture/Icons/" + icon + ".png");
    for (const char* map : {"GoalMarker", "InvertDisc"}) names.push_back(std::string("Texture/Map/") + map + ".png");
    names.push_back("Texture/System/StarHalo.png");
    for (const auto& name : names) {
        const Pixels pixels = Read(name);
        ASSERT_GT(pixels.width, 0) << name;
        size_t coloured = 0, clear = 0, shown = 0;
        for (const auto& c : pixels.colours) {
            if (c.a == 0) {
                ++clear;
                continue;
            }
            ++shown;
            // Antialiased edges keep their whiteness; only the alpha fades.
            if (c.a > 16 && (c.r < 250 || c.g < 250 || c.b < 250)) ++coloured;
        }
        EXPECT_EQ(coloured, 0U) << name;
        EXPECT_GT(shown, 0U) << name;
        if (name.starts_with("Texture/Icons/")) {
            EXPECT_EQ(pixels.width, 64) << name;
            EXPECT_GT(clear, pixels.colours.size() / 2) << name << ": an icon is lines, mostly empty";
        }
    }
}
