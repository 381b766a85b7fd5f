/*
 * Checks the list of planet looks: how one is found by family and place, what answers when it is
 * absent, how a batch of later looks is taken out, and how the list is read from JSON. Looks of
 * different families share one list in mixed order, so an index counts within a family and not
 * along the list. The tests give looks their texture path as a name and compare those names.
 * Scripted dice and log captures are set up before the calls they watch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LogCapture.h"
#include "core/ContentReport.h"
#include "core/Dice.h"
#include "galaxy/PlanetLooksLoader.h"
#include "galaxy/PlanetTexture.h"

namespace {

/// Looks named by their texture, so a test can tell which one it got.
void Fill(PlanetTexture& texture, const std::vector<std::pair<PlanetType, std::string>>& looks) {
    // Looks are appended in the order given, which fixes both their place in the list and their
    // place within their family.
    for (const auto& [type, name] : looks) {
        RenderingPlanet3D look;
        look.Type = type;
        look.InSolarSystem.Path = name;
        texture.Looks.push_back(look);
    }
}

std::vector<std::string> NamesOf(const PlanetTexture& texture) {
    std::vector<std::string> names;
    for (const auto& look : texture.Looks) names.push_back(look.InSolarSystem.Path);
    return names;
}

} // namespace

TEST(PlanetTexture, FindsALookByItsPlaceAmongItsFamily) {
    PlanetTexture looks;
    Fill(looks, {{PlanetType::Rocky, "r0"},
                 {PlanetType::Gas, "g0"},
                 {PlanetType::Rocky, "r1"},
                 {PlanetType::Garden, "d0"},
                 {PlanetType::Gas, "g1"}});
    EXPECT_EQ(looks.Count(PlanetType::Rocky), 2);
    EXPECT_EQ(looks.Count(PlanetType::Gas), 2);
    EXPECT_EQ(looks.Count(PlanetType::Garden), 1);
    // No look carries this family value, so the count must come back as 0.
    EXPECT_EQ(looks.Count(static_cast<PlanetType>(7)), 0);
    // Place 1 among the rocky looks is place 2 in the whole list, because g0 stands between r0 and
    // r1.
    EXPECT_EQ(looks.GetRendering(PlanetType::Rocky, 1).InSolarSystem.Path, "r1");
    EXPECT_EQ(looks.GetRendering(PlanetType::Gas, 0).InSolarSystem.Path, "g0");
    EXPECT_EQ(looks.GetRendering(PlanetType::Garden, 0).InSolarSystem.Path, "d0");
}

TEST(PlanetTexture, AMissingLookIsLoggedAndReplaced) {
    // A request that can't be met still gets a look back. An index outside a family that has
    // looks, above or below, gives g1, the last of that family; a family without looks gives r0,
    // the first of the list. The last case asks an empty list, where the call must still return a
    // look to read.
    struct Case {
        std::vector<std::pair<PlanetType, std::string>> looks;
        PlanetType type;
        int index;
        const char* answer;
        const char* error;
    };
    const Case cases[] = {
        {{{PlanetType::Gas, "g0"}, {PlanetType::Rocky, "r0"}, {PlanetType::Gas, "g1"}},
         PlanetType::Gas,
         5,
         "g1",
         "Missing planet Rendering = Gas at index 5"},
        {{{PlanetType::Gas, "g0"}, {PlanetType::Gas, "g1"}},
         PlanetType::Gas,
         -1,
         "g1",
         "Missing planet Rendering = Gas at index -1"},
        {{{PlanetType::Rocky, "r0"}, {PlanetType::Gas, "g0"}},
         PlanetType::Garden,
         0,
         "r0",
         "Missing planet Rendering = Garden at index 0"},
        {{}, PlanetType::Rocky, 0, "", "Missing planet Rendering = Rocky at index 0"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the messages apart, so the comparison below demands
        // exactly one error with the exact text.
        LogCapture log;
        PlanetTexture looks;
        Fill(looks, c.looks);
        EXPECT_EQ(looks.GetRendering(c.type, c.index).InSolarSystem.Path, c.answer) << c.error;
        EXPECT_EQ(log.errors, std::vector<std::string>{c.error});
    }
}

TEST(PlanetTexture, ARandomIndexIsOneDrawEvenForAFamilyOfOne) {
    PlanetTexture looks;
    Fill(looks,
         {{PlanetType::Gas, "g0"}, {PlanetType::Rocky, "r0"}, {PlanetType::Rocky, "r1"}, {PlanetType::Rocky, "r2"}});
    int words = 0;
    // The words are 7, then 14, and so on, and the counter tells how many were taken. A family of
    // one must use up a word too: 7 % 1 is 0 whatever the word, but skipping the draw would shift
    // the later draws of a seeded run.
    Dice::ScriptedWords scripted([&] { return static_cast<uint32_t>(++words * 7); });
    EXPECT_EQ(looks.GetRandomIndex(PlanetType::Gas), 0);
    EXPECT_EQ(words, 1);
    EXPECT_EQ(looks.GetRandomIndex(PlanetType::Rocky), 14 % 3);
    EXPECT_EQ(words, 2);
    EXPECT_EQ(looks.GetRandomIndex(PlanetType::Garden), 0) << "an empty family";
}

TEST(PlanetTexture, RemovingTheNewContentTakesEightLooksOnceAndCountsAfresh) {
    std::vector<std::pair<PlanetType, std::string>> authored;
    // Looks 0 to 7 are rocky and 8 to 17 are gas, so the removal has to cut into both families.
    for (int i = 0; i < 18; ++i) authored.emplace_back(i < 8 ? PlanetType::Rocky : PlanetType::Gas, std::to_string(i));
    PlanetTexture looks;
    Fill(looks, authored);
    // Asked before the removal on purpose: a count remembered from here would still say 8
    // afterwards.
    EXPECT_EQ(looks.Count(PlanetType::Rocky), 8);

    // Looks 4 to 7 and 12 to 15 go, which leaves ten of the eighteen, four of them rocky.
    looks.RemoveNewContent();
    EXPECT_EQ(NamesOf(looks), (std::vector<std::string>{"0", "1", "2", "3", "8", "9", "10", "11", "16", "17"}));
    EXPECT_EQ(looks.Count(PlanetType::Rocky), 4) << "counts taken before the removal no longer hold";
    EXPECT_EQ(looks.GetRendering(PlanetType::Gas, 0).InSolarSystem.Path, "8");

    // A second call must change nothing. Ten looks are still enough to lose more from place 4 on,
    // so the size would show a repeated removal.
    looks.RemoveNewContent();
    EXPECT_EQ(looks.Looks.size(), 10U);
}

TEST(PlanetTexture, RemovingTheNewContentFromAShortListSaysSo) {
    LogCapture log;
    PlanetTexture looks;
    Fill(looks, {{PlanetType::Rocky, "0"},
                 {PlanetType::Rocky, "1"},
                 {PlanetType::Rocky, "2"},
                 {PlanetType::Rocky, "3"},
                 {PlanetType::Gas, "4"},
                 {PlanetType::Gas, "5"}});
    // With six looks the list ends inside the first group to be removed: 4 and 5 go, 0 to 3 stay,
    // and the shortage is logged as one error instead of reading past the end.
    looks.RemoveNewContent();
    EXPECT_EQ(NamesOf(looks), (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST(PlanetLooksLoader, AGroundedLookNeedsASurfaceAndAGasLookNone) {
    LogCapture log;
    PlanetTexture looks;
    ContentReport report(kPlanetLooksFile);
    // Two of the four entries are faulty: a rocky look without surfaces and an unknown family.
    // Both are reported and left out, while reading goes on with the next entry.
    ReadPlanetLooks(looks, nlohmann::json::parse(R"({"RenderingPlanet3D": [
        {"Type": "Gas", "InSolarSystem": "gas.png", "Atmosphere": {"Glow": "#FFC98A8C"}},
        {"Type": "Rocky", "InSolarSystem": "bare.png"},
        {"Type": "Garden", "InSolarSystem": "garden.png", "Atmosphere": {"Clouds": "clouds.png"},
         "Surfaces": [{"BackgroundTemplate": "Surface.Reef", "ColorStarShip": "#FFE6EC"}]},
        {"Type": "Moon", "InSolarSystem": "moon.png"}]})"),
                    report);
    // The number in a mistake is the place in the JSON array, not among the accepted looks. The
    // Moon entry is 3 although just two looks came before it into the list.
    EXPECT_EQ(report.Mistakes(),
              (std::vector<std::string>{
                  "assets/Data/PlanetLooks.json: RenderingPlanet3D[1].Surfaces: a rocky or garden look needs one",
                  "assets/Data/PlanetLooks.json: RenderingPlanet3D[3].Type: unknown planet family 'Moon'"}));
    // Stops the test if the garden look is missing, since the lines below read place 1.
    ASSERT_EQ(NamesOf(looks), (std::vector<std::string>{"gas.png", "garden.png"}));
    const auto& garden = looks.Looks[1];
    EXPECT_EQ(garden.Atmosphere.Clouds.Path, "clouds.png");
    ASSERT_EQ(garden.Surfaces.size(), 1U);
    EXPECT_EQ(garden.Surfaces[0].BackgroundTemplate.Path, "Surface.Reef");
    EXPECT_EQ(garden.Surfaces[0].ColorStarShip, engine::Color::Hex("#FFE6EC"));
    EXPECT_EQ(looks.Looks[0].BackLight, (engine::Color{1, 1, 1, 1})) << "a back light left out is white";
}
