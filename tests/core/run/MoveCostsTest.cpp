/*
 * Checks the move costs that GameplayManager computes from the ship's power, ecosystem and
 * resistance. The table tests load those values with Apply and compare whole-number results. The
 * orbit damage tests feed the dice through ScriptedDraws, which lets them pin both ends of a
 * random range. The zero-resistance test goes on to pass the resulting damage to ChangeHull, where
 * a cost reaches the player.
 */
#include "RunFixture.h"

#include <limits>

#include "core/Constant.h"

namespace {

float D(float mapDistance) { return mapDistance * static_cast<float>(Constant::DistanceToFuel); }

// The defaults are the plain ship, so a case names just what it changes: {.power = 2.5F} still has
// ecosystem 4 and bonuses of 1.
struct ShipValues {
    float power = 2, ecosystem = 4, resistance = 4;
    float bonusPower = 1, bonusEcosystem = 1, bonusResistance = 1;
    bool easy = false;
};

void Apply(SpaceShip& ship, const ShipValues& v) {
    ship.Power = v.power;
    ship.Ecosystem = v.ecosystem;
    ship.Resistance = v.resistance;
    ship.BonusPower = v.bonusPower;
    ship.BonusEcosystem = v.bonusEcosystem;
    ship.BonusResistance = v.bonusResistance;
    ship.EasyGame = v.easy;
}

} // namespace

TEST(MoveCosts, JumpsPayPowerAndEcosystemByDistanceRoundedUp) {
    struct Case {
        ShipValues ship;
        float d;
        int fuel, oxygen;
    };
    // A bonus multiplies its value: with both at 0.5 the first case's 9.6 and 1.92 become 4.8 and
    // 0.96, which round up to 5 and 1.
    const std::vector<Case> cases = {
        {{}, D(100), 10, 2}, // a near star for a Nomad: 9.6 and 1.92
        {{}, D(290), 28, 6}, // near full range: 27.84 and 5.568
        {{}, 0, 0, 0},
        {{.power = 2.5F}, 2, 10, 2}, // a cost that lands on a whole number stays on it
        {{.bonusPower = 0.5F, .bonusEcosystem = 0.5F}, D(100), 5, 1},
        {{.easy = true}, D(100), 8, 2}, // easy game: power 1.6, ecosystem 3.2
    };
    for (const auto& c : cases) {
        TestRun run;
        Apply(run.Ship(), c.ship);
        EXPECT_EQ(run.manager.ComputeFuelConsumptionTravelToStar(c.d), c.fuel) << c.d;
        EXPECT_EQ(run.manager.ComputeOxygenConsumptionTravelToStar(c.d), c.oxygen) << c.d;
    }
}

TEST(MoveCosts, OrbitsLandingsAndTakeOffsFollowTheirFormulas) {
    struct Case {
        ShipValues ship;
        int orbitFuel, orbitOxygen, land, gardenDamage, leaveOxygen, blackHole;
    };
    // The numbers fit 5 x power for orbit fuel, 2 x power for landing and leaving, ecosystem for
    // oxygen, 20 / resistance for garden damage and 15 / resistance for the black hole, all
    // rounded up. In the third row, 6.5 gives 7, 2.6 gives 3 and 20 / 3 gives 7.
    const std::vector<Case> cases = {
        {{}, 10, 4, 4, 5, 4, 4},
        {{.resistance = 2}, 10, 4, 4, 10, 4, 8},
        {{.power = 1.3F, .ecosystem = 2.5F, .resistance = 3}, 7, 3, 3, 7, 3, 5},
        {{.bonusPower = 0.75F, .bonusEcosystem = 0.75F, .bonusResistance = 1.5F}, 8, 3, 3, 4, 3, 3},
    };
    for (const auto& c : cases) {
        TestRun run;
        Apply(run.Ship(), c.ship);
        auto& m = run.manager;
        EXPECT_EQ(m.ComputeFuelConsumptionTravelToSpatialObject(), c.orbitFuel);
        EXPECT_EQ(m.ComputeOxygenConsumptionTravelToSpatialObject(), c.orbitOxygen);
        EXPECT_EQ(m.ComputeFuelConsumptionLandOnRocky(), c.land);
        EXPECT_EQ(m.ComputeFuelConsumptionLandOnGarden(), c.land);
        EXPECT_EQ(m.ComputeFuelConsumptionLeaveRocky(), c.land);
        EXPECT_EQ(m.ComputeFuelConsumptionLeaveGarden(), c.land);
        EXPECT_EQ(m.ComputeDamagesLandOnGarden(), c.gardenDamage);
        EXPECT_EQ(m.ComputeOxygenConsumptionLeaveRocky(), c.leaveOxygen);
        EXPECT_EQ(m.ComputeOxygenConsumptionLeaveGarden(), c.leaveOxygen);
        EXPECT_EQ(m.ComputeDamagesOrbitBlackHole(), c.blackHole);
    }
}

TEST(MoveCosts, OrbitDamagesDrawFromOneToBelowTheirBoundOverResistance) {
    // With resistance 4 the bounds are 25, 50, 75, 25 and 38 (37.5 rounded up).
    using Damage = int (GameplayManager::*)() const;
    struct Case {
        Damage damage;
        int bound;
    };
    for (const Case c :
         {Case{&GameplayManager::ComputeDamagesOrbitGasPlanet, 25}, Case{&GameplayManager::ComputeDamagesOrbitStar, 50},
          Case{&GameplayManager::ComputeDamagesOrbitNeutronStar, 75},
          Case{&GameplayManager::ComputeDamagesOrbitRedDwarf, 25},
          Case{&GameplayManager::ComputeDamagesOrbitBlueGiant, 38}}) {
        TestRun run;
        // The upper end of the range is exclusive, so the two scripted draws are the smallest and
        // largest possible damage: 1 and 24 for a bound of 25.
        ScriptedDraws draws({ScriptedDraws::Int(1, c.bound, 1), ScriptedDraws::Int(1, c.bound, c.bound - 1)});
        EXPECT_EQ((run.manager.*c.damage)(), 1);
        EXPECT_EQ((run.manager.*c.damage)(), c.bound - 1) << "the bound " << c.bound;
    }
}

TEST(MoveCosts, AnOrbitWhoseBoundIsOneCostsOneAndABlackHoleNeverDraws) {
    TestRun run;
    // 100 / 100 brings the gas planet's bound down to 1, leaving nothing between 1 and the bound;
    // the damage is still 1, not 0.
    run.Ship().Resistance = 100;
    ScriptedDraws one({ScriptedDraws::Int(1, 1, 1)}); // the gas planet's empty range still takes its draw
    EXPECT_EQ(run.manager.ComputeDamagesOrbitGasPlanet(), 1);
    EXPECT_EQ(run.manager.ComputeDamagesOrbitBlackHole(), 1);
}

TEST(MoveCosts, AShipWithoutResistanceTakesTheLargestDamageAndLosesItsHull) {
    TestRun run;
    run.Ship().Resistance = 0;
    const int damage = run.manager.ComputeDamagesOrbitBlackHole();
    EXPECT_EQ(damage, std::numeric_limits<int>::max());
    EXPECT_EQ(run.manager.ComputeDamagesLandOnGarden(), std::numeric_limits<int>::max());
    // Negating the largest int still fits in an int. The hull must stop at 0 instead of going far
    // below it.
    run.manager.ChangeHull(-damage, true);
    EXPECT_EQ(run.player.Hull, 0);
    EXPECT_EQ(run.player.GameOver, GameOverType::OutOfHull);

    // Adding the largest int to 50 would overflow a plain int sum, so ChangeFuel has to cap the
    // gain at the full tank of 100 without computing that sum directly.
    run.player.Fuel = 50;
    run.manager.ChangeFuel(std::numeric_limits<int>::max(), false);
    EXPECT_EQ(run.player.Fuel, 100);
}
