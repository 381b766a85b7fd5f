#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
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

struct CataloguePicture {
    std::string Record, Field, Path, Name;
};

/// The sprite paths in the given fields of every record of a catalogue file. A field that is missing or not a
/// {"Path", "Name"} pair is returned empty, for the caller to report.
std::vector<CataloguePicture> CataloguePictures(const std::string& file, const std::string& list,
                                                const std::vector<std::string>& fields) {
    std::vector<CataloguePicture> pictures;
    const auto json = engine::Assets::ReadJson(file);
    if (!json || !json->contains(list)) return pictures;
    for (const auto& record : (*json)[list]) {
        const std::string id =
            record.contains("Type") ? record["Type"].dump() : record.value("Id", nlohmann::json()).dump();
        for (const auto& field : fields) {
            CataloguePicture picture{file + " " + id, field, "", ""};
            if (record.contains(field) && record[field].is_object()) {
                picture.Path = record[field].value("Path", "");
                picture.Name = record[field].value("Name", "");
            }
            pictures.push_back(picture);
        }
    }
    return pictures;
}

/// How far apart two colours are, in plain RGB steps.
double Distance(SDL_Color a, SDL_Color b) {
    const double r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b;
    return std::sqrt(r * r + g * g + bl * bl);
}

/// The colour most pixels of a picture have, among those fully shown.
SDL_Color Commonest(const Pixels& pixels) {
    std::map<Uint32, size_t> counts;
    for (const auto& c : pixels.colours)
        if (c.a == 255) ++counts[Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b];
    if (counts.empty()) return {};
    const auto best = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return {Uint8(best->first >> 16), Uint8(best->first >> 8), Uint8(best->first), 255};
}

} // namespace

TEST(ShippedPictures, EveryResourceTechnologyAndArtifactPointsAtAPictureOfItsOwn) {
    // A picture with no layout beside it is a sheet of one sprite named after its file, so a name that differs
    // from the file's leaves the handle empty and the slot blank.
    struct Catalogue {
        std::vector<CataloguePicture> Pictures;
        size_t Records, Fields;
    };
    const std::vector<Catalogue> catalogues = {
        {CataloguePictures("Data/Resources.json", "Resources", {"Icon", "IconBuild", "IconMaintenance"}), 17, 3},
        {CataloguePictures("Data/Technologies.json", "Technologies", {"Icon"}), 27, 1},
        {CataloguePictures("Data/Artifacts.json", "Artifacts", {"Image"}), 12, 1}};
    for (const auto& catalogue : catalogues) {
        EXPECT_EQ(catalogue.Pictures.size(), catalogue.Records * catalogue.Fields);
        std::set<std::string> files;
        for (const auto& picture : catalogue.Pictures) {
            SCOPED_TRACE(picture.Record + " " + picture.Field);
            ASSERT_FALSE(picture.Path.empty());
            EXPECT_TRUE(engine::Assets::Exists(picture.Path + ".png")) << picture.Path;
            EXPECT_EQ(picture.Path.substr(picture.Path.rfind('/') + 1), picture.Name);
            files.insert(picture.Path);
        }
        // A record's fields may share its picture, but no two records share one.
        EXPECT_EQ(files.size(), catalogue.Records);
    }
}

TEST(ShippedPictures, EveryPeopleDrawnHasItsPortraitAndFaceAndTheFirstEightAreDrawn) {
    // A people not drawn yet names no picture, so its frame shows the fallback rather than a missing file.
    const auto json = engine::Assets::ReadJson("Data/AlienRaces.json");
    ASSERT_TRUE(json && json->contains("AlienRaces"));
    std::set<std::string> files;
    size_t index = 0;
    for (const auto& race : (*json)["AlienRaces"]) {
        const std::string name = race.value("RaceName", "");
        SCOPED_TRACE(name);
        for (const char* field : {"Portrait", "ResourceSlotSprite"}) {
            const std::string path = race[field].value("Path", "");
            if (index < 8) {
                EXPECT_FALSE(path.empty()) << field;
            }
            if (path.empty()) continue;
            EXPECT_TRUE(engine::Assets::Exists(path + ".png")) << path;
            EXPECT_EQ(race[field].value("Name", ""), name);
            EXPECT_TRUE(files.insert(path).second) << path << " is shared";
        }
        ++index;
    }
}

TEST(ShippedPictures, ResourcesAreHexagonsOfTheirOwnColourWithAMarkAndRoomForTheBadge) {
    std::vector<std::pair<std::string, SDL_Color>> bodies;
    for (const auto& picture : CataloguePictures("Data/Resources.json", "Resources", {"Icon"})) {
        const std::string name = picture.Path + ".png";
        const Pixels pixels = Read(name);
        ASSERT_EQ(pixels.width, 128) << name;
        ASSERT_EQ(pixels.height, 128) << name;
        auto at = [&](int x, int y) { return pixels.colours[size_t(y * pixels.width + x)]; };
        // A hexagon standing on a point: its corners are empty, its middle and its flat sides are filled.
        for (auto [x, y] : {std::pair{2, 2}, {125, 2}, {2, 125}, {125, 125}}) EXPECT_EQ(at(x, y).a, 0) << name;
        for (auto [x, y] : {std::pair{64, 64}, {64, 10}, {64, 118}, {16, 64}, {112, 64}})
            EXPECT_EQ(at(x, y).a, 255) << name << " at " << x << "," << y;

        // The face, and the rims on the lit and the shaded side: the hexagon's three tones.
        const SDL_Color body = Commonest(pixels), lit = at(18, 64), shade = at(110, 64);
        bodies.emplace_back(name, body);
        EXPECT_GT(Distance(lit, body), 30.0) << name;
        EXPECT_GT(Distance(shade, body), 30.0) << name;
        // Colour never tells alone: a symbol or a drawing stands out from all three.
        size_t marked = 0, markedInCorner = 0;
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x) {
                const SDL_Color c = at(x, y);
                if (c.a < 255 || std::min({Distance(c, body), Distance(c, lit), Distance(c, shade)}) < 70) continue;
                ++marked;
                // The screen lays the tons badge over the lower right.
                if (x >= 88 && y >= 96) ++markedInCorner;
            }
        EXPECT_GT(marked, 300U) << name;
        EXPECT_LT(markedInCorner, 20U) << name;
    }
    ASSERT_EQ(bodies.size(), 17U);
    for (size_t i = 0; i < bodies.size(); ++i)
        for (size_t j = i + 1; j < bodies.size(); ++j)
            EXPECT_GT(Distance(bodies[i].second, bodies[j].second), 40.0) << bodies[i].first << " " << bodies[j].first;
}

TEST(ShippedPictures, TechnologyIconsAreNoTwoAlikeAndArtifactsAreWholePictures) {
    std::vector<std::pair<std::string, Pixels>> icons;
    for (const auto& picture : CataloguePictures("Data/Technologies.json", "Technologies", {"Icon"}))
        icons.emplace_back(picture.Path, Read(picture.Path + ".png"));
    for (size_t i = 0; i < icons.size(); ++i)
        for (size_t j = i + 1; j < icons.size(); ++j) {
            const auto& a = icons[i].second.colours;
            const auto& b = icons[j].second.colours;
            ASSERT_EQ(a.size(), b.size()) << icons[i].first << " " << icons[j].first;
            size_t differ = 0;
            for (size_t k = 0; k < a.size(); ++k) differ += std::abs(int(a[k].a) - int(b[k].a)) > 128;
            // An upgrade shares its base's motif, but adds enough to be told apart at a glance.
            EXPECT_GT(differ, a.size() / 50) << icons[i].first << " " << icons[j].first;
        }

    for (const auto& picture : CataloguePictures("Data/Artifacts.json", "Artifacts", {"Image"})) {
        const Pixels pixels = Read(picture.Path + ".png");
        ASSERT_EQ(pixels.width, 256) << picture.Path;
        EXPECT_EQ(pixels.height, 256) << picture.Path;
        size_t opaque = 0;
        std::set<Uint32> tones;
        for (const auto& c : pixels.colours)
            if (c.a == 255) {
                ++opaque;
                tones.insert(Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b);
            }
        // Drawn on transparency, filling a good part of it, in more than a single flat colour.
        EXPECT_GT(opaque, pixels.colours.size() / 20) << picture.Path;
        EXPECT_LT(opaque, pixels.colours.size() * 9 / 10) << picture.Path;
        EXPECT_GE(tones.size(), 3U) << picture.Path;
    }
}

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
        "Fuel",       "Oxygen",     "Hull",   "Galaxy",    "SolarSystem", "SpaceShip",  "Pause",    "Warning",
        "Saved",      "Word",       "Warped", "ForgetAll", "GainFuel",    "GainOxygen", "GainHull", "LostFuel",
        "LostOxygen", "LostHull",   "Gas",    "Rocky",     "Garden",      "Anomaly",    "Enemy",    "Skip",
        "Close",      "BrokenSlot", "Plus",   "Synergy",   "Drop",        "Split"};
    std::vector<std::string> names;
    for (const auto& icon : tinted) names.push_back("Texture/Icons/" + icon + ".png");
    for (const auto& icon : CataloguePictures("Data/Technologies.json", "Technologies", {"Icon"}))
        names.push_back(icon.Path + ".png");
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
        const bool technology = name.starts_with("Texture/Technologies/");
        if (name.starts_with("Texture/Icons/") || technology) {
            EXPECT_EQ(pixels.width, technology ? 128 : 64) << name;
            EXPECT_GT(clear, pixels.colours.size() / 2) << name << ": an icon is lines, mostly empty";
        }
    }
}
