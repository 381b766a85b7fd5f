/*
 * Feeds short JSON texts to the catalogue reader and checks both the records it builds and the
 * mistakes it words. Each text goes through Read, which fills a Data given by the test and returns
 * the report's list of mistakes. The first test follows one full record field by field, including
 * defaults for what is left out. The second gives one faulty record per case and expects an exact
 * message and no record.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LogCapture.h"
#include "core/ContentReport.h"
#include "core/catalogue/CatalogueLoader.h"
#include "core/catalogue/Data.h"

namespace {

// The file name given here selects what is read and also appears in the messages, where it is
// preceded by "assets/". The text must be valid JSON, since parse throws otherwise.
std::vector<std::string> Read(const std::string& text, Data& data) {
    ContentReport report("Data/SpaceShips.json");
    ReadCatalogueFile(data, "Data/SpaceShips.json", nlohmann::json::parse(text), report);
    return report.Mistakes();
}

} // namespace

TEST(SpaceShipDataReader, ReadsTheGridAsRowsOfTextAndTheRestByName) {
    Data data;
    const auto mistakes = Read(R"({"SpaceShips": [{
        "Type": "Switch", "Power": 1.5, "Ecosystem": 2, "Resistance": 6,
        "Grid": ["#.+", ".##"], "Caravan": "++",
        "ListResourceMaintenance": [{"Maintenance": "Hull", "Resource": "Copper", "Unit": 3}],
        "ResourceBrokenSlot": "Copper", "CountBrokenSlotMin": 1, "CountBrokenSlotMax": 2,
        "StartingTechnologies": [{"Technology": "Drill", "Slot": 3, "TutorialTechnology": "Cryonics"},
                                 {"Technology": "Telescope"}],
        "StartingCargo": [{"ResourceType": "Iron", "Quantity": 7}]}]})",
                               data);
    EXPECT_EQ(mistakes, std::vector<std::string>{});
    ASSERT_EQ(data.SpaceShips.size(), 1U);
    const SpaceShipData& ship = data.SpaceShips[0];
    EXPECT_EQ(ship.Type, SpaceShipType::Switch);
    EXPECT_FLOAT_EQ(ship.Power, 1.5f);
    ASSERT_EQ(ship.Slots.size(), 4U);
    // Column, row and non-constructible flag, in reading order. A '.' makes no slot but still
    // takes up a column: "#.+" gives columns 0 and 2, and ".##" gives columns 1 and 2 of row 1.
    const std::tuple<int, int, bool> slots[] = {{0, 0, false}, {2, 0, true}, {1, 1, false}, {2, 1, false}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ship.Slots[i].IndexX, std::get<0>(slots[i])) << i;
        EXPECT_EQ(ship.Slots[i].IndexY, std::get<1>(slots[i])) << i;
        EXPECT_EQ(ship.Slots[i].IsNonConstructibleSlot, std::get<2>(slots[i])) << i;
    }
    EXPECT_EQ(ship.CaravanSlots.size(), 2U);
    EXPECT_EQ(ship.ListResourceMaintenance.at(0).Unit, 3);
    EXPECT_EQ(ship.ResourceBrokenSlot, ResourceType::Copper);
    EXPECT_EQ(ship.StartingTechnologies.at(0).Slot, 3);
    EXPECT_EQ(ship.StartingTechnologies.at(0).TutorialTechnology, TechnologyType::Cryonics);
    // The Telescope line names no slot, which is kept as -1.
    EXPECT_EQ(ship.StartingTechnologies.at(1).Slot, -1);
    EXPECT_EQ(ship.StartingCargo.at(0).Quantity, 7);
    EXPECT_FLOAT_EQ(ship.CargoScalePC, 1) << "left out, kept at its default";
}

TEST(SpaceShipDataReader, NamesAMistakeInTheGridWithItsPlace) {
    LogCapture log;
    struct Case {
        const char* text;
        const char* mistake;
    };
    // Rows and columns in the messages count from 0, so the 'x' that ends the second row is at row
    // 1 column 1.
    const Case cases[] = {
        {R"({"SpaceShips": [{"Type": "Cube", "Grid": ["##", "#x"]}]})",
         "assets/Data/SpaceShips.json: SpaceShips[0].Grid: row 1 column 1: 'x' is none of '#', '+' and '.'"},
        {R"({"SpaceShips": [{"Type": "Cube", "CountBrokenSlotMin": 3, "CountBrokenSlotMax": 2}]})",
         "assets/Data/SpaceShips.json: SpaceShips[0].CountBrokenSlotMax: is below CountBrokenSlotMin"},
        {R"({"SpaceShips": [{"Type": "Cube", "Caravan": ["++"]}]})",
         "assets/Data/SpaceShips.json: SpaceShips[0].Caravan: expected a text"},
    };
    for (const auto& c : cases) {
        // A fresh Data for each case, so that the emptiness check speaks of this record alone.
        Data data;
        const auto mistakes = Read(c.text, data);
        ASSERT_FALSE(mistakes.empty()) << c.text;
        EXPECT_EQ(mistakes.front(), c.mistake);
        EXPECT_TRUE(data.SpaceShips.empty()) << "a record with a mistake is left out";
    }
}
