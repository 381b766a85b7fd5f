/*
 * Checks the records kept for a star and its bodies: lookup by place and kind, stocks, enemies,
 * goal flags, rings, and the star kinds forced on goals. Bodies are owned by their star's list and
 * get their Index as they are added. Lookups give plain pointers into that list, or null when
 * nothing fits. A ring is decided at the first request and remembered, so the tests script the
 * dice to see when words are taken. The last test replays what a load does with a goal star that
 * had become a black hole.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "core/Dice.h"
#include "core/catalogue/Data.h"
#include "galaxy/AbandonnedSpaceShipInfo.h"
#include "galaxy/GalaxyLayout.h"
#include "galaxy/GoalPlacement.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/PlanetTexture.h"
#include "galaxy/Star.h"

namespace {

std::unique_ptr<PlanetInfo> Planet(SpatialObjectType kind, std::vector<ResourceQuantity> stock = {}) {
    auto planet = std::make_unique<PlanetInfo>(kind);
    // The stock is put in through the returned reference, so nothing recomputes MainResource here;
    // a test that needs it calls RecomputeMainResource.
    planet->ListResourceQuantity() = std::move(stock);
    return planet;
}

/// Star, gas giant, rocky world, derelict, station: the derelict at position 3.
Star SystemWithDerelictAtThree() {
    Star star;
    star.AddSpatialObjectInfo(std::make_unique<StarInfo>());
    star.AddSpatialObjectInfo(Planet(SpatialObjectType::GasPlanet));
    star.AddSpatialObjectInfo(Planet(SpatialObjectType::TerrestrialPlanet));
    // AddSpatialObjectInfo returns the body it has just stored, as its own type, so the ship can
    // be set in the same statement. The Sphere marks this derelict for the lookup tests.
    star.AddSpatialObjectInfo(std::make_unique<AbandonnedSpaceShipInfo>()).Ship.Type = SpaceShipType::Sphere;
    star.AddSpatialObjectInfo(std::make_unique<SpaceStationInfo>());
    return star;
}

} // namespace

TEST(StarRecords, EachBodyKnowsItsPlaceInTheList) {
    const Star star = SystemWithDerelictAtThree();
    ASSERT_EQ(star.ListSpatialObjectInfos.size(), 5U);
    for (size_t i = 0; i < star.ListSpatialObjectInfos.size(); ++i)
        EXPECT_EQ(star.ListSpatialObjectInfos[i]->Index, static_cast<int>(i));
    EXPECT_EQ(star.ListSpatialObjectInfos[0]->Type, SpatialObjectType::Star);
}

TEST(StarRecords, FindsTheDerelictWhereverItIs) {
    const Star star = SystemWithDerelictAtThree();
    auto* derelict = star.GetSpatialObjectInfo<AbandonnedSpaceShipInfo>();
    ASSERT_NE(derelict, nullptr);
    EXPECT_EQ(derelict->Index, 3);
    EXPECT_EQ(derelict->Ship.Type, SpaceShipType::Sphere);

    Star bare;
    bare.AddSpatialObjectInfo(std::make_unique<StarInfo>());
    bare.AddSpatialObjectInfo(Planet(SpatialObjectType::GasPlanet));
    EXPECT_EQ(bare.GetSpatialObjectInfo<AbandonnedSpaceShipInfo>(), nullptr);
    EXPECT_EQ(Star().GetSpatialObjectInfo<AbandonnedSpaceShipInfo>(), nullptr);
}

TEST(StarRecords, TheSelectedBodyComesAsItsKindOrNotAtAll) {
    const Star star = SystemWithDerelictAtThree();
    // The typed pointer must be the very object in the list, not a copy.
    EXPECT_EQ(star.GetSelectedInfo<PlanetInfo>(2), star.ListSpatialObjectInfos[2].get());
    EXPECT_EQ(star.GetSelectedInfo<SpatialObjectInfo>(4), star.ListSpatialObjectInfos[4].get());
    EXPECT_NE(star.GetSelectedInfo<AbandonnedSpaceShipInfo>(3), nullptr);

    // Three requests fail and log one error apiece: place 3 holds a derelict and not a planet,
    // place 5 is one past the last of the five bodies, and -1 lies before the first.
    LogCapture log;
    EXPECT_EQ(star.GetSelectedInfo<PlanetInfo>(3), nullptr);
    EXPECT_EQ(star.GetSelectedInfo<PlanetInfo>(5), nullptr);
    EXPECT_EQ(star.GetSelectedInfo<PlanetInfo>(-1), nullptr);
    EXPECT_EQ(log.errors.size(), 3U);
}

TEST(StarRecords, AStockHasResourcesWhenItsTonsAddUpAboveZero) {
    struct Case {
        std::vector<ResourceQuantity> stock;
        bool any;
    };
    // The sum decides, not the single entries: 5 - 5 = 0 counts as no resources, while -2 + 3 = 1
    // counts as some. An empty stock sums to 0.
    const Case cases[] = {
        {{{ResourceType::Iron, 5}, {ResourceType::Gold, -5}}, false},
        {{}, false},
        {{{ResourceType::Iron, 0}}, false},
        {{{ResourceType::Iron, 1}}, true},
        {{{ResourceType::Iron, -2}, {ResourceType::Gold, 3}}, true},
    };
    for (const auto& c : cases) {
        const auto planet = Planet(SpatialObjectType::TerrestrialPlanet, c.stock);
        EXPECT_EQ(planet->HasResources(), c.any) << c.stock.size() << " entries";
        // A star's own stock must follow the same rule as a planet's.
        StarInfo star;
        star.ListResourceQuantity() = c.stock;
        EXPECT_EQ(star.HasResources(), c.any);
    }
    // Asking for one kind looks for its entry and not at its tons. Gold at -5 is still found
    // although this same stock sums to 0; Carbon has no entry and is not.
    const auto mined =
        Planet(SpatialObjectType::TerrestrialPlanet, {{ResourceType::Iron, 5}, {ResourceType::Gold, -5}});
    EXPECT_TRUE(mined->HasResources(ResourceType::Gold));
    EXPECT_TRUE(mined->HasResources(ResourceType::Iron));
    EXPECT_FALSE(mined->HasResources(ResourceType::Carbon));
}

TEST(StarRecords, TheMainResourceIsTheLargestStockAndTheEarliestOnATie) {
    // Cobalt and Gold both have 30 tons, and Cobalt wins as the earlier entry.
    auto planet = Planet(SpatialObjectType::TerrestrialPlanet,
                         {{ResourceType::Iron, 12}, {ResourceType::Cobalt, 30}, {ResourceType::Gold, 30}});
    planet->RecomputeMainResource();
    EXPECT_EQ(planet->MainResource, ResourceType::Cobalt);
    planet->ListResourceQuantity().clear();
    // Emptying the list leaves Cobalt as the main resource until this call resets it.
    planet->RecomputeMainResource();
    EXPECT_EQ(planet->MainResource, ResourceType::undef);
}

TEST(StarRecords, EnemiesShowOnlyOnceTheBlueGoalIsKnown) {
    Star star = SystemWithDerelictAtThree();
    // The argument says whether the blue goal is known. This first check passes it as true, so the
    // answer is false because no planet is occupied yet.
    EXPECT_FALSE(star.HasEnemies(true));
    star.GetSelectedInfo<PlanetInfo>(2)->IsOccupiedByEnemy = true;
    EXPECT_FALSE(star.HasEnemies(false));
    EXPECT_TRUE(star.HasEnemies(true));
}

TEST(StarRecords, AnyGoalFlagMakesAGoalStar) {
    bool Star::*flags[] = {&Star::IsGreenObjective, &Star::IsBlueObjective, &Star::IsOrangeObjective,
                           &Star::IsRedObjective, &Star::IsYellowObjective};
    EXPECT_FALSE(Star().IsObjective());
    // One flag at a time on a new star, so that a flag left out of IsObjective can't hide behind
    // another.
    for (auto flag : flags) {
        Star star;
        star.*flag = true;
        EXPECT_TRUE(star.IsObjective());
    }
}

TEST(StarRecords, AGasGiantWithoutHeliumNeverHasRingsAndDrawsNothing) {
    Dice::Seed(3);
    // Each planet misses one of the two conditions for a ring: the gas giant has no Helium, and
    // the one with Helium is not a gas giant.
    auto planet = Planet(SpatialObjectType::GasPlanet, {{ResourceType::Hydrogen, 40}});
    auto rocky = Planet(SpatialObjectType::TerrestrialPlanet, {{ResourceType::Helium, 17}});
    // Taking a word at all fails the test, so the refusal must come before the dice are used.
    Dice::ScriptedWords none([]() -> uint32_t {
        ADD_FAILURE() << "no draw expected";
        return 0;
    });
    EXPECT_EQ(planet->GetRingId(4), 0);
    // 0 is the settled answer "no ring"; a newly generated planet has -1 for a ring not yet
    // decided.
    EXPECT_EQ(planet->RingId, 0);
    EXPECT_EQ(rocky->GetRingId(4), 0);
}

TEST(StarRecords, TheRingIsDecidedOnceFromTwoDraws) {
    auto planet = Planet(SpatialObjectType::GasPlanet, {{ResourceType::Helium, 17}});
    auto bare = Planet(SpatialObjectType::GasPlanet, {{ResourceType::Helium, 17}});
    std::vector<uint32_t> words = {1021, 1002}; // 21: a ring; then the third of four ring textures
    size_t next = 0;
    // The callback refers to the list and the counter, so setting them again below restarts the
    // script. Reading beyond the list throws.
    Dice::ScriptedWords scripted([&]() { return words.at(next++); });
    // 1002 mod 4 is 2, the third texture, and ring ids start at 1 because 0 means none: hence 3.
    EXPECT_EQ(planet->GetRingId(4), 3);
    // The second request must return the remembered ring; both words are already used.
    EXPECT_EQ(planet->GetRingId(4), 3);
    EXPECT_EQ(next, 2U);

    // 20 is the last roll without a ring, next to the 21 above. The texture is then not drawn, so
    // one word is enough.
    words = {1020};
    next = 0;
    LogCapture log;
    EXPECT_EQ(bare->GetRingId(4), 0);
    EXPECT_EQ(next, 1U);
}

// A goal star turned into a black hole by a death seed is saved as one; the load forces the goal kinds again
// and must leave it as it was.
TEST(StarRecords, AGoalStarMadeABlackHoleStaysOneAfterALoad) {
    GoalTuning goals{.PositionOrangeObjective = 1,
                     .PositionGreenObjective = 2,
                     .PositionBlueObjective = 3,
                     .PositionRedObjective = 4,
                     .PositionYellowObjective = 5};
    std::vector<Star> saved(6);
    for (int i = 0; i < 6; ++i) {
        saved[static_cast<size_t>(i)].Index = i;
        // Differs from the kinds that goals are forced to, so a changed kind below proves that the
        // forcing took place.
        saved[static_cast<size_t>(i)].Type = SolarSystemType::RedGiant;
    }
    saved[3].IsBlueObjective = true;
    StarSystemRun run;
    PlanetTexture looks;
    Data data;
    saved[3].Destroy({data, looks, run}, nullptr);

    // The load lays the saved kinds over the generated stars, then forces the goals.
    std::vector<StarPlacement> placements(6);
    for (int i = 0; i < 6; ++i) {
        placements[static_cast<size_t>(i)].Index = i;
        placements[static_cast<size_t>(i)].Type = saved[static_cast<size_t>(i)].Type;
    }
    // The callback tells, by star index, which stars have become black holes. Star 3 is the blue
    // goal and is passed over; the goals at 1, 2, 4 and 5 lose their RedGiant kind.
    ForceGoalTypes(placements, goals,
                   [&](int index) { return saved[static_cast<size_t>(index)].IsTurnedToBlackHole(); });
    EXPECT_EQ(placements[3].Type, SolarSystemType::BlackHole);
    EXPECT_EQ(placements[1].Type, SolarSystemType::NeutronStar);
    EXPECT_EQ(placements[2].Type, SolarSystemType::YellowDwarf);
    EXPECT_EQ(placements[4].Type, SolarSystemType::RedDwarf);
    EXPECT_EQ(placements[5].Type, SolarSystemType::YellowDwarf);
}
