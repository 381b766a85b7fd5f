/*
 * Checks how a player's ship comes into being, either laid from a ShipRecord or set up for a new
 * run. Laying a record must stay silent towards the ship's observer, and ComputeBonus is the later
 * step that may make an embryo. SetUpNewRun builds the loadout, cargo and first knowledge, while
 * Init decides between a new and a continued run before it refreshes the bonuses and gauges.
 */
#include "RunFixture.h"

#include "ship/ShipRecords.h"

using R = ResourceType;
using T = TechnologyType;

namespace {

// The gauges are all below 100 and differ from one another, so a value that is swapped or left at
// its default shows up in the comparisons.
ShipRecord RecordWithEmbryo() {
    ShipRecord record;
    record.Fuel = 40;
    record.Oxygen = 55;
    record.Hull = 70;
    SlotRecord embryo;
    embryo.Index = 0;
    embryo.What = SlotRecord::Kind::Technology;
    embryo.Technology = T::Embryo;
    SlotRecord iron;
    iron.Index = 1;
    iron.What = SlotRecord::Kind::Resource;
    iron.Resource = R::Iron;
    iron.Tons = 12;
    record.Slots = {embryo, iron};
    return record;
}

} // namespace

TEST(PlayerShip, LayingARecordSavesNothingAndMakesNoEmbryoUntilTheShipIsWhole) {
    TestRun run;
    // The run's catalogue does not start with the embryo technology, and the record's slot 0 needs
    // it.
    run.catalogue.Add(T::Embryo);
    RecordingObserver observer;
    run.player.SpaceShipObserver = &observer;

    ASSERT_TRUE(run.player.LoadSpaceShip(RecordWithEmbryo()));
    // The embryo is already aboard here, yet nothing may be created or reported: a half-laid ship
    // must not be acted on or saved.
    EXPECT_TRUE(observer.created.empty());
    EXPECT_EQ(observer.changes, 0);
    EXPECT_EQ(run.player.Fuel, 40);
    EXPECT_EQ(run.player.Oxygen, 55);
    EXPECT_EQ(run.player.Hull, 70);
    EXPECT_TRUE(run.Ship().IsPlayerShip);

    // Once laid, the run's own recomputation may make the embryo, and it sees the whole ship.
    run.player.ComputeBonus();
    ASSERT_EQ(observer.created.size(), 1U);
    // Two items means the iron in slot 1 was in place as well when the embryo was made.
    EXPECT_EQ(observer.itemsAtCreation, 2U);
    EXPECT_EQ(run.Ship().aliveEmbryoId, "embryo1");

    const ShipRecord saved = run.player.SpaceShipRecord();
    EXPECT_EQ(saved.Fuel, 40);
    EXPECT_EQ(saved.Hull, 70);
    EXPECT_EQ(saved.AliveEmbryoId, "embryo1");
    // Comparing with a fresh record proves the round trip: saving gives back the same slots that
    // were laid.
    EXPECT_EQ(saved.Slots, RecordWithEmbryo().Slots);
}

TEST(PlayerShip, ARecordOfAMissingShipTypeLeavesTheShipAsItWas) {
    TestRun run;
    SpaceShip* before = run.player.SpaceShip.get();
    ShipRecord record;
    // The catalogue has no ship of this type, so the load must be refused before anything is
    // changed; fuel stays at 100 and does not become the record's 3.
    record.Type = SpaceShipType::Arche;
    record.Fuel = 3;
    EXPECT_FALSE(run.player.LoadSpaceShip(record));
    EXPECT_EQ(run.player.SpaceShip.get(), before);
    EXPECT_EQ(run.player.Fuel, 100);
}

TEST(PlayerShip, ANewRunGetsItsLoadoutTwiceOverWhenItsTypeSaysSoAndItsFirstKnowledge) {
    TestRun run({"########"});
    auto& type = run.catalogue.data.SpaceShips[0];
    // Entries with a slot number go exactly there, and those with -1 take the free slots that
    // remain once the cargo is stowed. Slots 0 and 1 are named, the hydrogen takes 2, and the
    // three others land in 3, 4 and 5.
    type.StartingTechnologies = {{T::SpaceFolder, 0, T::None},
                                 {T::InterplanetaryReactor, 1, T::None},
                                 {T::SpaceFolder, -1, T::None},
                                 {T::InterplanetaryReactor, -1, T::None},
                                 {T::Telescope, -1, T::None}};
    type.StartingCargo = {{R::Hydrogen, 20}};
    // Three artifacts are known to the catalogue, and their numbers count from 1, not 0.
    run.catalogue.data.Artifacts.resize(3);
    run.player.IsLoadingGame = false;
    run.player.SetUpNewRun();

    std::vector<std::pair<int, T>> installed;
    for (auto* technology : run.Ship().GetTechnologies())
        installed.emplace_back(technology->IndexSlot, technology->Type());
    EXPECT_EQ(installed, (std::vector<std::pair<int, T>>{{0, T::SpaceFolder},
                                                         {1, T::InterplanetaryReactor},
                                                         {3, T::SpaceFolder},
                                                         {4, T::InterplanetaryReactor},
                                                         {5, T::Telescope}}));
    EXPECT_EQ(Stacks(run.Ship()), (std::vector<std::pair<int, int>>{{2, 20}}));
    EXPECT_EQ(run.player.ListKnownTechnologies, (std::vector{T::SpaceFolder, T::Telescope, T::HydrogenProbe,
                                                             T::InterplanetaryReactor, T::Cryonics, T::Drill}));
    // What a run starts with is known but does not count as learnt.
    EXPECT_TRUE(run.player.ListLearnTechnologies.empty());
    EXPECT_EQ(run.player.ListUnknownArtifacts, (std::vector{1, 2, 3}));
    EXPECT_TRUE(run.Ship().IsPlayerShip);
}

TEST(PlayerShip, TheTutorialStartsWithItsOwnHoldAndWithoutTheDriveKnown) {
    TestRun run;
    // The tutorial's hold replaces the type's cargo instead of adding to it: a sum would give 30
    // hydrogen, not 20.
    run.catalogue.data.SpaceShips[0].StartingCargo = {{R::Hydrogen, 10}};
    run.player.IsPlayingTutorial = true;
    run.player.SetUpNewRun();
    EXPECT_EQ(run.Ship().GetResourceCount(R::Hydrogen), 20);
    EXPECT_EQ(run.Ship().GetResourceCount(R::Oxygen), 20);
    EXPECT_EQ(run.Ship().GetResourceCount(R::Iron), 20);
    EXPECT_EQ(run.player.ListKnownTechnologies.front(), T::Telescope);
}

TEST(PlayerShip, StartingARunSetsUpOnlyANewOneAndAlwaysComputesTheBonusesAndShowsTheGauges) {
    for (bool loading : {false, true}) {
        TestRun run({"########"});
        run.player.IsLoadingGame = loading;
        const SpaceShip* before = run.player.SpaceShip.get();
        run.player.AlienToFind = 3;
        // An impossible range, so the later check passes only if the bonuses were really
        // recomputed.
        run.player.TelescopeRange = -1;
        run.player.Fuel = 40;
        run.player.Oxygen = 55;
        run.player.Hull = 70;
        run.player.Init();

        const std::string label = loading ? "continued run" : "new run";
        EXPECT_EQ(run.player.AlienToFind, -1) << label;
        // Comparing against loading covers both runs in one line: a continued run keeps its ship
        // object, a new one gets another.
        EXPECT_EQ(run.player.SpaceShip.get() == before, loading) << label;
        EXPECT_EQ(run.player.ListKnownTechnologies.empty(), loading) << label;
        EXPECT_EQ(run.player.TelescopeRange, run.Ship().Ranges.TelescopeRange) << label;
        // The gauges are set once and directly, with no animation, and they show the values from
        // before Init even in a new run.
        EXPECT_EQ(run.screens.gaugeValues, (std::vector<std::vector<int>>{{40, 55, 70}})) << label;
        EXPECT_TRUE(run.screens.animations.empty()) << label;
    }
}
