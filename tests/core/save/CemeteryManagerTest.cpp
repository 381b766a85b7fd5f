/*
 * Checks how ships of ended runs are recorded, stored and found again by a CemeteryManager. The
 * fixture gives one player a known ship; End sets how the run ended and records that ship at a
 * star, which changes the list in memory and its XML text in the settings store. The tests compare
 * that list with the store, in memory or read again from its file, or replace the manager to see
 * what a later scene finds. The catalogue and settings stay with the fixture and are shared with
 * the manager by pointer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "LogCapture.h"
#include "core/Player.h"
#include "core/save/CemeteryManager.h"
#include "core/save/Parameters.h"
#include "core/save/SaveFolderFixture.h"
#include "engine/files/SettingsStore.h"
#include "engine/scene/World.h"
#include "galaxy/AbandonnedSpaceShipInfo.h"
#include "ship/ShipFixture.h"

namespace {
/// A cemetery in a save folder of its own, checked against a small catalogue, and a run whose ship holds a
/// working embryo, a broken telescope, a second embryo, a stack and a broken slot.
class CemeteryTest : public SaveFolderFixture {
protected:
    void SetUp() override {
        // The base comes first, since the manager made further down reads its store from the save
        // folder set up there.
        SaveFolderFixture::SetUp();
        // Two rows of five give slots 0 to 9, so a stored broken slot 9 fits this ship and a slot
        // 40 does not.
        catalogue.Grid({"#####", "###++"});
        for (auto type : {TechnologyType::Telescope, TechnologyType::Embryo, TechnologyType::Drill})
            catalogue.Add(type);
        world = std::make_unique<engine::World>();
        cemetery = Enable();
        player.Catalogue = &catalogue.data;
        player.SetSpaceShip(catalogue.Ship());
        auto& ship = *player.SpaceShip;
        ship.CreateTechnologyItem(TechnologyType::Embryo, 0);
        // Broken but still aboard: the stored text must show it with IsBreaked="1" and not leave
        // it out.
        ship.CreateTechnologyItem(TechnologyType::Telescope, 1)->IsWorking = false;
        ship.CreateTechnologyItem(TechnologyType::Embryo, 2);
        ship.CreateResourceItem(*ship.FindSlot(8), ResourceType::Iron, 12, -1);
        ship.BreakSlot(*ship.FindSlot(4));
        ship.aliveEmbryoId = "abcdefgh_ijk.ebr";
    }
    void TearDown() override {
        // The world owns the manager, so it goes while the save folder is still there; the
        // cemetery pointer must not be used after this.
        world.reset();
        SaveFolderFixture::TearDown();
    }

    /// A manager as a scene starts one: it reads the store as it is enabled.
    CemeteryManager* Enable() {
        auto& manager = world->AddRoot("CemeteryManager", false).Add<CemeteryManager>();
        // Both pointers are set before the step, so the manager has a catalogue to check stored
        // ships against when it starts. The world keeps ownership of what is returned.
        manager.Catalogue = &catalogue.data;
        manager.Settings = &settings;
        world->Step(1.0 / 60);
        return &manager;
    }

    void End(GameOverType end, int star) {
        // The player is not reset between calls: gauges set by a test stay, and only the end and
        // the star change.
        player.GameOver = end;
        cemetery->AddShipToCemetery(player, star);
    }

    TestCatalogue catalogue;
    Parameters settings;
    Player player;
    std::unique_ptr<engine::World> world;
    CemeteryManager* cemetery = nullptr;
};

std::vector<int> Stars(const CemeteryManager& cemetery) {
    std::vector<int> stars;
    // Kept in list order, so comparing the result checks the order as well as the members.
    for (const auto& entry : cemetery.userDerivingShips) stars.push_back(entry.starIndex);
    return stars;
}
} // namespace

TEST_F(CemeteryTest, AShipIsRecordedByHowTheRunEndedAndWithTheGaugesOfThatEnd) {
    // Values that are neither 0 nor 100 tell a kept gauge from a set one. GiveUp keeps 40, 70 and
    // 20; the other ends set all three, 0 for the gauge that ran out and 100 for the rest, so
    // OutOfFuel gives 0, 100, 100.
    player.Fuel = 40;
    player.Oxygen = 70;
    player.Hull = 20;
    const struct {
        GameOverType end;
        int fuel, oxygen, hull;
    } cases[] = {
        {GameOverType::OutOfFuel, 0, 100, 100},    {GameOverType::OutOfOxygen, 100, 0, 100},
        {GameOverType::OutOfHull, 100, 100, 0},    {GameOverType::GiveUp, 40, 70, 20},
        {GameOverType::BlueEnding, 100, 100, 100}, {GameOverType::YellowEnding, 100, 100, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.end));
        End(c.end, 37);
        ASSERT_EQ(cemetery->userDerivingShips.size(), 1U) << "a second recording at a star replaces the first";
        const ShipRecord& ship = cemetery->userDerivingShips.back().spaceShipInfo;
        EXPECT_EQ(ship.Fuel, c.fuel);
        EXPECT_EQ(ship.Oxygen, c.oxygen);
        EXPECT_EQ(ship.Hull, c.hull);
    }
}

TEST_F(CemeteryTest, TheRecordedShipLosesItsFirstEmbryoAndIsStoredAsCompactText) {
    End(GameOverType::OutOfOxygen, 37);
    const auto& entry = cemetery->userDerivingShips.at(0);
    EXPECT_EQ(entry.starIndex, 37);
    EXPECT_TRUE(entry.spaceShipInfo.AliveEmbryoId.empty());
    // Slot 0 held the first embryo and is missing, while the second stays at slot 2. Fuel and Hull
    // are 100 because of the out-of-oxygen end, whatever the player had. Comparing the whole text
    // also fixes the attribute order and the absence of blanks between elements.
    EXPECT_EQ(
        engine::SettingsStore::Current().GetString(CemeteryManager::kStoreKey),
        "<Cemetery><DerivingItem StarIdx=\"37\"><SpaceShip TypeSpaceShip=\"Nomad\" Fuel=\"100\" Oxygen=\"0\" "
        "Hull=\"100\" IsUserGenerated=\"1\"><Technology IndexSlot=\"1\" IsBreaked=\"1\" Type=\"Telescope\"/>"
        "<Technology IndexSlot=\"2\" Type=\"Embryo\"/><BrokenSlot IndexSlot=\"4\"/>"
        "<Resource IndexSlot=\"8\" Type=\"Iron\" Tons=\"12\" AlienId=\"-1\"/></SpaceShip></DerivingItem></Cemetery>");
    // Flushed: a crash right after the end keeps the ship.
    EXPECT_TRUE(engine::SettingsStore(settingsFile).HasKey(CemeteryManager::kStoreKey));
}

TEST_F(CemeteryTest, NothingIsRecordedAtTheStartStarOrWhenTheEndsSwitchIsOff) {
    End(GameOverType::OutOfFuel, 0);
    // The switches belong to single ends: this one stops hull losses only, and the next stops
    // giving up.
    cemetery->saveOnOutOfHull = false;
    End(GameOverType::OutOfHull, 5);
    cemetery->saveOnGiveUp = false;
    End(GameOverType::GiveUp, 6);
    EXPECT_TRUE(cemetery->userDerivingShips.empty());
    EXPECT_FALSE(engine::SettingsStore::Current().HasKey(CemeteryManager::kStoreKey));
    // The out-of-fuel switch was left alone, so this recording shows that the first was refused
    // for its star 0 and not for its end.
    End(GameOverType::OutOfFuel, 1);
    EXPECT_EQ(Stars(*cemetery), (std::vector<int>{1}));
}

TEST_F(CemeteryTest, TheListKeepsTheNewestTenAndARecordingAgainMovesItsStarToTheEnd) {
    // Eleven recordings against a limit of ten: star 1, the oldest, drops off the front.
    for (int star = 1; star <= 11; ++star) End(GameOverType::OutOfFuel, star);
    EXPECT_EQ(Stars(*cemetery), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // The entry for star 4 leaves the middle and a new one goes to the end. The length stays ten,
    // so star 2 is not pushed out.
    End(GameOverType::OutOfHull, 4);
    EXPECT_EQ(Stars(*cemetery), (std::vector<int>{2, 3, 5, 6, 7, 8, 9, 10, 11, 4}));
    EXPECT_EQ(cemetery->userDerivingShips.back().spaceShipInfo.Hull, 0);
}

TEST_F(CemeteryTest, ALaterSceneFindsTheShipOnlyWithTheCemeteryOptionOn) {
    End(GameOverType::OutOfOxygen, 37);
    // Copied, because the manager that holds the list is destroyed next.
    const ShipRecord recorded = cemetery->userDerivingShips.at(0).spaceShipInfo;
    cemetery->GetNode().Destroy();
    // The new manager has only the stored text to go by, so the equality below shows that writing
    // and reading keep what ShipRecord compares.
    cemetery = Enable();
    EXPECT_FALSE(cemetery->HasDerivingSpaceShip(37)) << "the option is off";
    settings.CemeteryGates = true;
    // Capturing starts after the refused query and is compared before the one for star 36, so the
    // single line belongs to the hit.
    LogCapture log;
    EXPECT_TRUE(cemetery->HasDerivingSpaceShip(37));
    EXPECT_EQ(log.infos, (std::vector<std::string>{"System 37 have an deriving SpaceShip !"}));
    EXPECT_FALSE(cemetery->HasDerivingSpaceShip(36));
    const auto derelict = cemetery->GetDerivingSpaceShip(37);
    ASSERT_NE(derelict, nullptr);
    EXPECT_EQ(derelict->Ship, recorded);
    EXPECT_TRUE(derelict->IsUserGenerated);
    EXPECT_FALSE(derelict->IsUsed || derelict->IsViewed);
    EXPECT_EQ(cemetery->GetDerivingSpaceShip(36), nullptr);
}

TEST_F(CemeteryTest, RemovingAnEntryWritesTheListOnlyWhenPurging) {
    End(GameOverType::OutOfFuel, 3);
    End(GameOverType::OutOfFuel, 4);
    const std::string stored = engine::SettingsStore::Current().GetString(CemeteryManager::kStoreKey);
    // While dontPurge keeps its starting value, a removal changes the list in memory only. Star 99
    // is not listed and changes nothing.
    cemetery->RemoveDerivingSpaceShip(3);
    cemetery->RemoveDerivingSpaceShip(99);
    EXPECT_EQ(Stars(*cemetery), (std::vector<int>{4}));
    EXPECT_EQ(engine::SettingsStore::Current().GetString(CemeteryManager::kStoreKey), stored);
    cemetery->dontPurge = false;
    // This writes the whole list as it now stands, so star 3, removed earlier without a write,
    // leaves the store as well.
    cemetery->RemoveDerivingSpaceShip(4);
    EXPECT_EQ(engine::SettingsStore::Current().GetString(CemeteryManager::kStoreKey), "<Cemetery/>");
}

TEST_F(CemeteryTest, ReadingStopsAtADamagedEntryAndLeavesOutShipsTheCatalogueCantMake) {
    // Builds an entry spelled a little unlike the manager's own text, with "True" for 1 and a
    // blank before the closing slash; such entries must be read too.
    const auto item = [](int star, const std::string& type, int slot) {
        return "<DerivingItem StarIdx=\"" + std::to_string(star) + "\"><SpaceShip TypeSpaceShip=\"" + type +
               "\" Fuel=\"0\" Oxygen=\"100\" Hull=\"100\" IsUserGenerated=\"True\"><BrokenSlot IndexSlot=\"" +
               std::to_string(slot) + "\" /></SpaceShip></DerivingItem>";
    };
    // A well-formed entry whose ship can't be made, by slot or by type, is skipped and reading
    // goes on. An entry that can't be read ends the reading and keeps what came before: with
    // Rowboat second of three, star 1 stays and star 3 is never reached.
    const struct {
        const char* what;
        std::string xml;
        std::vector<int> stars;
    } cases[] = {
        {"whole", "<Cemetery>" + item(1, "Nomad", 0) + item(2, "Nomad", 9) + "</Cemetery>", {1, 2}},
        {"a slot the ship lacks", "<Cemetery>" + item(1, "Nomad", 40) + item(2, "Nomad", 9) + "</Cemetery>", {2}},
        {"a type the catalogue lacks", "<Cemetery>" + item(1, "Puce", 0) + item(2, "Nomad", 1) + "</Cemetery>", {2}},
        {"an unknown type",
         "<Cemetery>" + item(1, "Nomad", 0) + item(2, "Rowboat", 1) + item(3, "Nomad", 1) + "</Cemetery>",
         {1}},
        {"a bad star", "<Cemetery>" + item(1, "Nomad", 0) + "<DerivingItem StarIdx=\"x\"/></Cemetery>", {1}},
        {"an entry without a ship",
         "<Cemetery><DerivingItem StarIdx=\"4\"/>" + item(1, "Nomad", 0) + "</Cemetery>",
         {}},
        {"no Cemetery element", "<Ships>" + item(1, "Nomad", 0) + "</Ships>", {}},
        {"not XML", "<Cemetery><DerivingItem", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SettingsStore::Current().SetString(CemeteryManager::kStoreKey, c.xml);
        LogCapture log;
        // Loading replaces the list: star 1 from the first case must not linger in the second,
        // which expects star 2 alone.
        cemetery->LoadCemetery();
        EXPECT_EQ(Stars(*cemetery), c.stars);
    }
}

TEST_F(CemeteryTest, TheCleanSwitchWipesTheStoredList) {
    End(GameOverType::OutOfFuel, 3);
    // The manager acts on the switch in its next frame, turns it off again and writes the empty
    // list through to the file.
    cemetery->clean = true;
    world->Step(1.0 / 60);
    EXPECT_FALSE(cemetery->clean);
    EXPECT_TRUE(cemetery->userDerivingShips.empty());
    EXPECT_EQ(engine::SettingsStore(settingsFile).GetString(CemeteryManager::kStoreKey), "<Cemetery/>");
}
