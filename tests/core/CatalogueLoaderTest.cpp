/*
 * Checks how the catalogue's JSON becomes Data: which mistakes are reported and in what words,
 * what happens to a faulty record, and which defaults fill the gaps. MistakesOf feeds one file's
 * text straight to the reader, while the tests of LoadCatalogue go through the asset folder, first
 * a temporary one and then the shipped one. The last tests cover the Data component itself, its
 * shared instance and the removal of the new races.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LogCapture.h"
#include "TempAssets.h"
#include "core/ContentReport.h"
#include "core/EnumNames.h"
#include "core/catalogue/CatalogueLoader.h"
#include "core/catalogue/Data.h"
#include "engine/scene/World.h"

using nlohmann::json;

namespace {

/// The mistakes of one catalogue file given as text.
std::vector<std::string> MistakesOf(const std::string& asset, const std::string& text, Data& data) {
    // The report is made with the asset's path, which then opens each mistake after "assets/". The
    // text must be valid JSON, since json::parse throws otherwise; broken JSON is tested through
    // LoadCatalogue.
    ContentReport report(asset);
    ReadCatalogueFile(data, asset, json::parse(text), report);
    return report.Mistakes();
}

// For tests that look only at the mistakes; the data read is thrown away.
std::vector<std::string> MistakesOf(const std::string& asset, const std::string& text) {
    Data data;
    return MistakesOf(asset, text, data);
}

// Each name carries the race's first index, so after a removal the names show which races went.
std::vector<AlienRace> Races(int count) {
    std::vector<AlienRace> races(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) races[static_cast<size_t>(i)].RaceName = "race" + std::to_string(i);
    return races;
}

} // namespace

TEST(CatalogueLoader, ReportsAMistakeWithItsFileAndKey) {
    LogCapture log;
    struct Case {
        const char* asset;
        const char* text;
        const char* mistake;
    };
    // Indices in a mistake count from 0, so the fourth technology is Technologies[3]. Each text
    // has one mistake and is otherwise valid; a size range of 80 to 60, for instance, is reported
    // once, at the maximum.
    const Case cases[] = {
        {"Data/Technologies.json",
         R"({"Technologies": [{"Type": "Drill", "abbreviation": "drill"}, {"Type": "Telescope", "abbreviation": "t"},
             {"Type": "GeoScan", "abbreviation": "g"}, {"Type": "Foo", "abbreviation": "foo"}]})",
         "assets/Data/Technologies.json: Technologies[3].Type: unknown technology 'Foo'"},
        {"Data/Technologies.json",
         R"({"Technologies": [{"Type": "Drill", "abbreviation": "drill",
             "ToBuild": [{"ResourceType": "Iron"}, {"ResourceType": "Unobtainium", "Quantity": 2}]}]})",
         "assets/Data/Technologies.json: Technologies[0].ToBuild[1].ResourceType: unknown resource 'Unobtainium'"},
        {"Data/Technologies.json", R"({"Technologies": [{"Type": "Drill", "abbreviation": "d", "Tcc": "high"}]})",
         "assets/Data/Technologies.json: Technologies[0].Tcc: expected a number"},
        {"Data/Resources.json", R"({"Resources": [{"Type": "Iron"}]})",
         "assets/Data/Resources.json: Resources[0].abbreviation: missing"},
        {"Data/Resources.json", R"({"Resources": [{"Type": "Iron", "abbreviation": "fe", "Rarty": 5}]})",
         "assets/Data/Resources.json: Resources[0].Rarty: unknown field"},
        {"Data/Resources.json", R"({"Resources": [{"Type": "Iron", "abbreviation": "fe", "Rarity": 300}]})",
         "assets/Data/Resources.json: Resources[0].Rarity: expected an integer from 0 to 255"},
        {"Data/Resources.json", R"({"Resources": [{"Type": "Iron", "abbreviation": "fe", "Gas": 150}]})",
         "assets/Data/Resources.json: Resources[0].Gas: 150 is outside 0 to 100"},
        {"Data/Resources.json",
         R"({"Resources": [{"Type": "Iron", "abbreviation": "fe", "Icon": {"Path": "Texture/Icons/Resources"}}]})",
         "assets/Data/Resources.json: Resources[0].Icon.Name: missing"},
        {"Data/Resources.json",
         R"({"Resources": [{"Type": "Iron", "abbreviation": "fe"}, {"Type": "Iron", "abbreviation": "fe2"}]})",
         "assets/Data/Resources.json: Resources[1].Type: a second record for 'Iron'"},
        {"Data/Resources.json", R"({"Resources": {"Type": "Iron"}})",
         "assets/Data/Resources.json: Resources: expected a list"},
        {"Data/Words.json", R"({})", "assets/Data/Words.json: Words: missing"},
        {"Data/Words.json", R"([])", "assets/Data/Words.json: (top): expected an object"},
        {"Data/SolarSystems.json",
         R"({"SolarSystems": [{"Type": "RedDwarf", "MainColor": "red"}], "System2And3": {}, "BlueSystem": {}})",
         "assets/Data/SolarSystems.json: SolarSystems[0].MainColor: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        {"Data/SolarSystems.json",
         R"({"SolarSystems": [{"Type": "RedDwarf", "Red": [[0.5, 1], [0.2, 0]]}], "System2And3": {},
             "BlueSystem": {}})",
         "assets/Data/SolarSystems.json: SolarSystems[0].Red[1]: times must rise"},
        {"Data/SolarSystems.json",
         R"({"SolarSystems": [{"Type": "RedDwarf", "StarSizeMin": 80, "StarSizeMax": 60}], "System2And3": {},
             "BlueSystem": {}})",
         "assets/Data/SolarSystems.json: SolarSystems[0].StarSizeMax: is below StarSizeMin"},
        {"Data/SolarSystems.json",
         R"({"SolarSystems": [], "System2And3": {"Composition": ["GasPlanet", "Moon"]}, "BlueSystem": {}})",
         "assets/Data/SolarSystems.json: System2And3.Composition[1]: unknown body type 'Moon'"},
        {"Data/SpaceShips.json", R"({"SpaceShips": [{"Type": "Nomad"}, {"Type": 5}]})",
         "assets/Data/SpaceShips.json: SpaceShips[1].Type: expected the name of a ship type"},
    };
    for (const auto& c : cases) {
        const auto mistakes = MistakesOf(c.asset, c.text);
        // The whole list is compared, so a second mistake that merely follows from the first would
        // fail the case. The text is printed to show which case it was.
        EXPECT_EQ(mistakes, std::vector<std::string>{c.mistake}) << c.text;
    }
    // Mistakes go to the log as errors too, besides being returned.
    EXPECT_FALSE(log.errors.empty());
}

TEST(CatalogueLoader, LeavesOutARecordWithAMistakeAndKeepsTheOthersInOrder) {
    LogCapture log;
    Data data;
    const auto mistakes =
        MistakesOf("Data/Artifacts.json", R"({"Artifacts": [{"Id": 1}, {"Id": "two"}, {"Id": 3}, {"Id": 4}]})", data);
    EXPECT_EQ(mistakes.size(), 1U);
    // The record with the Id "two" is dropped and the later ones move up, so Id 3 now stands at
    // index 1. A position in the list is therefore not always the position in the file.
    ASSERT_EQ(data.Artifacts.size(), 3U);
    EXPECT_EQ(data.Artifacts[0].Id, 1);
    EXPECT_EQ(data.Artifacts[1].Id, 3);
    EXPECT_EQ(data.Artifacts[2].Id, 4);
    // The log holds the same line as the report and no other error.
    EXPECT_EQ(log.errors, mistakes);
}

TEST(CatalogueLoader, FillsEveryFieldAndLeavesTheDefaultsOfThoseLeftOut) {
    Data data;
    // The first record sets many fields to values other than their defaults; the second gives only
    // a few, to show what the rest become.
    const auto mistakes = MistakesOf("Data/Technologies.json", R"({"Technologies": [
        {"Type": "SpaceFolder", "abbreviation": "cosmicFolder", "Icon": {"Path": "Texture/Icons/Tech", "Name": "Fold"},
         "ProbaAbandonedSpaceShip": 30, "CanForget": false, "SpaceFolderRange": 5, "Trv": 1.2,
         "Synergies": [{"Technology": "TauStasis", "Competence": "CosmicFolderRange", "Bonus": 1.5}],
         "ToBuild": [{"ResourceType": "Iron", "Quantity": 3}, {"ResourceType": "Gold"}]},
        {"Type": "TauStasis", "abbreviation": "tauStasis", "IsUpgradeOf": "SpaceFolder"}]})",
                                     data);
    EXPECT_TRUE(mistakes.empty());
    ASSERT_EQ(data.Technologies.size(), 2U);
    const Technology& folder = data.Technologies[0];
    EXPECT_EQ(folder.Type, TechnologyType::SpaceFolder);
    EXPECT_EQ(folder.Icon.Path, "Texture/Icons/Tech");
    EXPECT_EQ(folder.Icon.Name, "Fold");
    EXPECT_EQ(folder.ProbaAbandonedSpaceShip, 30);
    EXPECT_FALSE(folder.CanForget);
    EXPECT_EQ(folder.SpaceFolderRange, 5);
    EXPECT_FLOAT_EQ(folder.Trv, 1.2F);
    // A technology that names no base gets None here, while TauStasis below names SpaceFolder.
    EXPECT_EQ(folder.IsUpgradeOf, TechnologyType::None);
    ASSERT_EQ(folder.Synergies.size(), 1U);
    EXPECT_EQ(folder.Synergies[0].Competence, TechnologyCompetenceType::CosmicFolderRange);
    ASSERT_EQ(folder.ToBuild.size(), 2U);
    EXPECT_EQ(folder.ToBuild[0].Quantity, 3);
    EXPECT_EQ(folder.ToBuild[1].ResourceType, ResourceType::Gold);
    // Gold was listed without a quantity, which counts as 1 and not 0.
    EXPECT_EQ(folder.ToBuild[1].Quantity, 1);
    EXPECT_TRUE(folder.ToRepair.empty());
    const Technology& stasis = data.Technologies[1];
    EXPECT_EQ(stasis.IsUpgradeOf, TechnologyType::SpaceFolder);
    // The default is true, so the false checked for the first record can only have come from its
    // JSON.
    EXPECT_TRUE(stasis.CanForget);
    EXPECT_EQ(stasis.Tcc, 0);
}

TEST(CatalogueLoader, NamesAMissingFile) {
    LogCapture log;
    TempAssets assets;
    // Every catalogue file except Words gets the least content that reads without a mistake, so
    // only the two faults planted here can be reported.
    for (auto file : CatalogueFiles()) {
        const std::string name = std::filesystem::path(file).stem().string();
        // Solar systems need three keys. The other files need one list named after the file:
        // Data/Resources.json gets {"Resources": []}.
        if (name == "SolarSystems")
            assets.Write(std::string(file), R"({"SolarSystems": [], "System2And3": {}, "BlueSystem": {}})");
        else if (name != "Words")
            assets.Write(std::string(file), "{\"" + name + "\": []}");
    }
    // Writes over the valid file from the loop with JSON that breaks off inside its list.
    assets.Write("Data/Nebulas.json", "{\"Nebulas\": [");
    Data data;
    const auto mistakes = LoadCatalogue(data);
    // One bad file doesn't stop the loading, since both are reported. The order matters in this
    // comparison: Words comes before Nebulas.
    EXPECT_EQ(mistakes, (std::vector<std::string>{"assets/Data/Words.json: missing",
                                                  "assets/Data/Nebulas.json: not readable as JSON"}));
}

// The shipped catalogue: what the rules need of it, as far as it is authored yet.
TEST(ShippedCatalogue, LoadsWithoutAMistakeAndHoldsEveryRecordThatTheTypesNeed) {
    // No temporary folder is set here, so the files come from the asset root the test program runs
    // with.
    Data data;
    EXPECT_EQ(LoadCatalogue(data), std::vector<std::string>{});

    // The count is asserted because the lines below index the list directly. With the records in
    // type order, a resource's enum value is also its index, as the Vexil check uses it.
    ASSERT_EQ(data.Resources.size(), 17U);
    for (size_t i = 0; i < data.Resources.size(); ++i)
        EXPECT_EQ(static_cast<size_t>(data.Resources[i].Type), i) << "resources are listed in type order";
    for (const auto& entry : EnumNames<TechnologyType>()) {
        // None means no technology, so no record is expected for it.
        if (entry.value == TechnologyType::None) continue;
        EXPECT_TRUE(std::ranges::any_of(data.Technologies, [&](auto& t) { return t.Type == entry.value; }))
            << entry.name;
    }
    for (const auto& entry : EnumNames<SpaceShipType>())
        EXPECT_TRUE(std::ranges::any_of(data.SpaceShips, [&](auto& s) { return s.Type == entry.value; })) << entry.name;

    // Technologies are searched by type, as nothing here requires them to be listed in type order.
    auto abbreviationOf = [&](TechnologyType type) {
        return std::ranges::find(data.Technologies, type, &Technology::Type)->abbreviation;
    };
    EXPECT_EQ(data.Resources[0].abbreviation, "fe");
    EXPECT_EQ(data.Resources[static_cast<int>(ResourceType::Vexil)].abbreviation, "vexil");
    EXPECT_EQ(abbreviationOf(TechnologyType::SpaceFolder), "cosmicFolder");
    EXPECT_EQ(abbreviationOf(TechnologyType::WormholeGenerator), "wormHole");
    EXPECT_EQ(abbreviationOf(TechnologyType::DeathSeed), "deathSeed");

    // No run may be lost at its first star.
    EXPECT_EQ(data.System2And3.Composition,
              (std::vector<SpatialObjectType>{SpatialObjectType::GasPlanet, SpatialObjectType::TerrestrialPlanet}));
}

TEST(Data, PublishesItselfWhenEnabled) {
    engine::World world;
    auto& data = world.SceneRoot().AddChild("Catalogue").Add<Data>();
    // The component is enabled when the pending work is flushed, and only then is the instance
    // expected to be set.
    world.FlushPending();
    EXPECT_EQ(Data::Instance.Get(), &data);
}

TEST(Data, RemovesTheTenNewRacesOnceWhateverAsksAgain) {
    Data data;
    data.AlienRaces = Races(40);
    data.RemoveNewContent();
    ASSERT_EQ(data.AlienRaces.size(), 30U);
    // Indices 22 to 31 are removed, ten in all: race21 stays where it was and race32 moves up to
    // index 22, leaving 30 of the 40.
    EXPECT_EQ(data.AlienRaces[21].RaceName, "race21");
    EXPECT_EQ(data.AlienRaces[22].RaceName, "race32");
    // Thirty races still reach past index 22, so a second removal by index alone would take more
    // of them. The count must stay at 30.
    data.RemoveNewContent();
    EXPECT_EQ(data.AlienRaces.size(), 30U);
}

TEST(Data, WithTooFewRacesRemovesOnlyTheNewOnesThereAndSaysSo) {
    LogCapture log;
    Data data;
    data.AlienRaces = Races(25);
    data.RemoveNewContent();
    // Of the range that starts at 22 only races 22, 23 and 24 exist, so 25 shrink to 22. The
    // shortfall is logged as a single error.
    EXPECT_EQ(data.AlienRaces.size(), 22U);
    EXPECT_EQ(log.errors.size(), 1U);
}
