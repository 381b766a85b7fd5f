/*
 * A small system with one body of each relevant kind is built afresh for each test, then ended
 * through Destroy or Die. The tests read the star and its planets afterwards, and a callback
 * passed to either call records the achievements unlocked.
 */
#include <gtest/gtest.h>

#include "StarSystemFixture.h"
#include "core/Dice.h"
#include "galaxy/PlanetInfo.h"

namespace {

/// Star, garden (with a stock and a landing background), occupied rocky world, gas giant.
struct DyingSystem : StarSystemFixture {
    Star star;
    std::vector<AchievementType> unlocked;
    // The callback captures this, so a copied DyingSystem would still report to the list of the
    // original.
    std::function<void(AchievementType)> unlock = [this](AchievementType a) { unlocked.push_back(a); };

    DyingSystem() {
        Dice::Seed(12);
        star.Index = 40;
        star.Type = SolarSystemType::YellowDwarf;
        // Bodies are numbered in the order they are added: the star's own entry takes 0, so the
        // garden is 1, the rocky world 2 and the gas giant 3.
        star.AddSpatialObjectInfo(std::make_unique<StarInfo>());
        auto garden = std::make_unique<PlanetInfo>(SpatialObjectType::GardenPlanet);
        garden->ListResourceQuantity() = {{ResourceType::Carbon, 30}, {ResourceType::Oxygen, 12}};
        garden->MainResource = ResourceType::Carbon;
        garden->IndexRendering = 0;
        garden->IndexBackground = 2;
        star.AddSpatialObjectInfo(std::move(garden));
        star.AddSpatialObjectInfo(std::make_unique<PlanetInfo>(SpatialObjectType::TerrestrialPlanet))
            .IsOccupiedByEnemy = true;
        star.AddSpatialObjectInfo(std::make_unique<PlanetInfo>(SpatialObjectType::GasPlanet));
    }

    // The lookup result is dereferenced unchecked, so the index must be that of a planet, 1 to 3.
    PlanetInfo& Planet(int index) { return *star.GetSelectedInfo<PlanetInfo>(index); }
};

} // namespace

TEST(DeathSeed, TheStarDiesAndItsGardensLookRocky) {
    DyingSystem system;
    system.star.Destroy(system.Sources(), system.unlock);
    EXPECT_EQ(system.star.Type, SolarSystemType::BlackHole);
    PlanetInfo& former = system.Planet(1);
    EXPECT_EQ(former.Type, SpatialObjectType::TerrestrialPlanet);
    EXPECT_EQ(former.MainResource, ResourceType::Iron);
    EXPECT_GE(former.IndexRendering, 0);
    EXPECT_LT(former.IndexRendering, 2) << "a rocky look";
    // The landing background and the stock survive the change of type; only the look and the main
    // resource are replaced.
    EXPECT_EQ(former.IndexBackground, 2);
    ASSERT_EQ(former.ListResourceQuantity().size(), 2U);
    EXPECT_EQ(former.ListResourceQuantity()[0].Tons, 30);
    EXPECT_EQ(system.Planet(3).Type, SpatialObjectType::GasPlanet);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(system.Planet(i).IsOccupiedByEnemy);
    // Planet 2 did lose its enemies, but without IsBlueObjectiveVisible that earns nothing.
    EXPECT_TRUE(system.unlocked.empty()) << "the enemies were not shown yet";
}

TEST(DeathSeed, ClearingShownEnemiesIsAnAchievement) {
    DyingSystem system;
    // Must be set before Destroy, which reports the achievement during the call.
    system.run.IsBlueObjectiveVisible = true;
    system.star.Destroy(system.Sources(), system.unlock);
    EXPECT_EQ(system.unlocked, (std::vector{AchievementType::CleanEnemySystem}));
    EXPECT_FALSE(system.star.HasEnemies(true));
}

TEST(DeathSeed, DieSparesTheGoalStars) {
    DyingSystem system;
    system.star.IsRedObjective = true;
    system.star.Die(system.Sources(), system.unlock);
    EXPECT_EQ(system.star.Type, SolarSystemType::YellowDwarf);
    EXPECT_EQ(system.Planet(1).Type, SpatialObjectType::GardenPlanet);
    // The same untouched system is used again, so the flag alone accounts for the different
    // outcome.
    system.star.IsRedObjective = false;
    system.star.Die(system.Sources(), system.unlock);
    EXPECT_EQ(system.star.Type, SolarSystemType::BlackHole);
}
