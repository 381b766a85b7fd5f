/*
 * Drives the fuel, oxygen and hull gauges through the manager and the player's story verbs, then
 * reads the outcome in two places: the player's values and the calls recorded by the fixture's
 * screens. A table of cases runs against each gauge through small helpers that map the gauge to
 * its field, its change method and its game-over type. The later tests cover the short form, story
 * changes and a manager without screens.
 */
#include "RunFixture.h"

#include "LogCapture.h"

using G = SpaceShipResourceType;

namespace {

// One change and its expected outcome: start, total, unit and canEnd go in, while end, the
// floating numbers in display order and whether the run ends come out.
struct GaugeCase {
    int start, total, unit;
    bool canEnd;
    int end;
    std::vector<int> numbers;
    bool ends;
};

// Returns a reference so that one helper both sets the starting value and reads the result.
int& ValueOf(Player& player, G gauge) {
    return gauge == G::Fuel ? player.Fuel : gauge == G::Oxygen ? player.Oxygen : player.Hull;
}

void Change(GameplayManager& manager, G gauge, int total, int unit, bool canEnd) {
    if (gauge == G::Fuel) manager.ChangeFuel(total, unit, canEnd);
    if (gauge == G::Oxygen) manager.ChangeOxygen(total, unit, canEnd);
    if (gauge == G::Hull) manager.ChangeHull(total, unit, canEnd);
}

GameOverType OutOf(G gauge) {
    return gauge == G::Fuel     ? GameOverType::OutOfFuel
           : gauge == G::Oxygen ? GameOverType::OutOfOxygen
                                : GameOverType::OutOfHull;
}

} // namespace

TEST(Gauges, ClampAtBothEndsShowFloatingNumbersByStepAndMarkTheEndOnlyForMovesThatUnderflow) {
    // The numbers add up to the change really applied, cut into steps of unit: 50 - 20 by 10 shows
    // -10 twice, while 95 + 20 applies just 5 and shows it once. A unit of 0 must also work and
    // give a single 0.
    const std::vector<GaugeCase> cases = {
        {100, 10, 10, true, 100, {0}, false}, // full: nothing applied, one number of 0
        {5, -5, 5, true, 0, {-5}, false},     // exactly 0 is no underflow
        {5, -6, 6, true, 0, {-5}, true},      // one below 0 ends the run
        {4, -10, 10, true, 0, {-4}, true},    // only what is left is shown
        {4, -10, 10, false, 0, {-4}, false},  // a story's loss never ends the run
        {50, -20, 10, true, 30, {-10, -10}, false},
        {50, -12, 12, true, 38, {-12}, false},
        {50, 2, 2, true, 52, {2}, false},
        {95, 20, 10, true, 100, {5}, false}, // the rest above 100 is lost
        {0, 0, 0, true, 0, {0}, false},
    };
    for (G gauge : {G::Fuel, G::Oxygen, G::Hull})
        for (const auto& c : cases) {
            // A fresh run per case keeps earlier animations and numbers out of the counts below.
            TestRun run;
            ValueOf(run.player, gauge) = c.start;
            Change(run.manager, gauge, c.total, c.unit, c.canEnd);
            const std::string label = "gauge " + std::to_string(int(gauge)) + " from " + std::to_string(c.start) +
                                      " by " + std::to_string(c.total);
            EXPECT_EQ(ValueOf(run.player, gauge), c.end) << label;
            EXPECT_EQ(run.player.GameOver, c.ends ? OutOf(gauge) : GameOverType::None) << label;
            // One animation is expected even when the value stays put. The assert stops the test
            // before index 0 of an empty list is read.
            ASSERT_EQ(run.screens.animations.size(), 1U) << label;
            EXPECT_EQ(run.screens.animations[0].gauge, gauge);
            EXPECT_EQ(run.screens.animations[0].from, c.start) << label;
            EXPECT_EQ(run.screens.animations[0].to, c.end) << label;
            std::vector<int> numbers;
            for (size_t k = 0; k < run.screens.numbers.size(); ++k) {
                EXPECT_EQ(run.screens.numbers[k].gauge, gauge);
                EXPECT_EQ(run.screens.numbers[k].index, int(k)) << label;
                numbers.push_back(run.screens.numbers[k].value);
            }
            EXPECT_EQ(numbers, c.numbers) << label;
        }
}

TEST(Gauges, OtherGaugesAndTheRunAreLeftAloneAndTheShortFormStepsByTheWholeChange) {
    TestRun run;
    // Without a unit the whole change is one step, so -30 shows as a single number.
    run.manager.ChangeHull(-30, true);
    EXPECT_EQ(run.player.Hull, 70);
    EXPECT_EQ(run.player.Fuel, 100);
    EXPECT_EQ(run.player.Oxygen, 100);
    ASSERT_EQ(run.screens.numbers.size(), 1U);
    EXPECT_EQ(run.screens.numbers[0].value, -30);
}

TEST(Gauges, StoryChangesNeverEndTheRunAndTheirVerbsReportWhatTheyApplied) {
    TestRun run;
    // Takes 200 from a full hull: the gauge stops at 0 as usual, but the underflow leaves GameOver
    // unset.
    run.manager.ChangeSpaceShipResource(G::Hull, -200);
    EXPECT_EQ(run.player.Hull, 0);
    EXPECT_EQ(run.player.GameOver, GameOverType::None);

    // "vital" selects oxygen. The returned text carries the -150 asked for, although the gauge had
    // less to lose.
    EXPECT_EQ(run.player.HitSpaceShipResource("vital", -150), "-150");
    EXPECT_EQ(run.player.Oxygen, 0);
    EXPECT_EQ(run.player.GameOver, GameOverType::None);
    EXPECT_EQ(run.player.HealSpaceShipResource("hull", 15), "hull;15");
    EXPECT_EQ(run.player.Hull, 15);

    run.player.Fuel = 40;
    LogCapture log;
    EXPECT_EQ(run.player.HealSpaceShipResource("shield", 5), "shield;5");
    EXPECT_EQ(run.player.Fuel, 45) << "an unknown gauge falls back to fuel";
    ASSERT_EQ(log.errors.size(), 1U);
    EXPECT_EQ(log.errors[0], "Ressource de vaisseau introuvable : shield");
}

TEST(Gauges, WithoutScreensTheRunStillChanges) {
    TestRun run;
    run.manager.Screens = nullptr;
    // 100 - 120 underflows, so both the clamp and the game-over mark must come from the manager
    // without help from a screen.
    run.manager.ChangeFuel(-120, true);
    EXPECT_EQ(run.player.Fuel, 0);
    EXPECT_EQ(run.player.GameOver, GameOverType::OutOfFuel);
}
