/*
 * Checks how a star's system is generated: its bodies, their stocks, looks, sizes and tilts, and
 * the exceptions for the first stars and the goals. Results depend on three things: the star's
 * index and flags, the state of the run, and the stream of dice words. The run's state is shared
 * by the stars of one fixture, so their order matters as much as the seed. Some tests check one
 * rule over many seeds, others count the words taken, and the last one compares whole systems with
 * stored text.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <pcg_random.hpp>

#include "LogCapture.h"
#include "StarSystemFixture.h"
#include "core/Dice.h"
#include "galaxy/AbandonnedSpaceShipInfo.h"
#include "galaxy/PlanetInfo.h"

namespace {

using K = SpatialObjectType;

/// Counts the words that the dice take from a generator of its own.
struct CountedWords {
    // Dice calls made after this is built take their words from its own generator, so a seed set
    // earlier has no effect on them. The callback holds the address of this object, which must
    // therefore stay where it was built.
    explicit CountedWords(uint64_t seed)
        : generator(seed), scripted([this] {
              ++count;
              return generator();
          }) {}
    // Generator and counter are declared before the scripted words, so both are ready when the
    // callback is installed and are destroyed after it.
    pcg32 generator;
    int count = 0;
    Dice::ScriptedWords scripted;
};

// The pointers lead into the star's own list and are valid only while that star lives, so callers
// keep the star in a variable and don't pass a temporary.
std::vector<PlanetInfo*> PlanetsOf(const Star& star) {
    std::vector<PlanetInfo*> planets;
    for (const auto& info : star.ListSpatialObjectInfos)
        if (auto* planet = dynamic_cast<PlanetInfo*>(info.get())) planets.push_back(planet);
    return planets;
}

/// Everything generated about a star, in one line, to pin the order of the draws.
std::string Describe(const Star& star) {
    // The text is compared with stored strings in TwoRunsArePinned, so a change to the format
    // breaks them as surely as a change to the generation.
    std::string text;
    for (const auto& info : star.ListSpatialObjectInfos) {
        text += fmt::format("{}", static_cast<int>(info->Type));
        // Stars and planets hold stocks through this interface, so one cast serves both; bodies
        // without it get no parentheses.
        if (const auto* stock = dynamic_cast<const IHasResources*>(info.get())) {
            text += "(";
            for (const auto& q : stock->ListResourceQuantity())
                text += fmt::format("{}:{} ", static_cast<int>(q.ResourceType), q.Tons);
            text += ")";
        }
        // For instance "1(0:14 1:30 )s0.715 r82.9,101.8 l0 b1 m1 E" is a body of kind 1 with 14
        // tons of resource 0 and 30 of resource 1, size 0.715, its two tilts, look 0, background
        // 1, main resource 1, and held by enemies.
        if (const auto* planet = dynamic_cast<const PlanetInfo*>(info.get()))
            text += fmt::format("s{:.3f} r{:.1f},{:.1f} l{} b{} m{}{}{}{}", planet->Size, planet->InitialRotation.x,
                                planet->InitialRotation.y, planet->IndexRendering, planet->IndexBackground,
                                static_cast<int>(planet->MainResource), planet->IsOccupiedByEnemy ? " E" : "",
                                planet->HasEmissary ? " M" : "", planet->HasArtifact ? " A" : "");
        if (const auto* station = dynamic_cast<const SpaceStationInfo*>(info.get()))
            text += fmt::format("j{}", static_cast<int>(station->TypeJauge));
        // Ship type and hull, then for each filled slot its index, what is in it and the
        // technology.
        if (const auto* derelict = dynamic_cast<const AbandonnedSpaceShipInfo*>(info.get())) {
            text += fmt::format("t{} h{} [", static_cast<int>(derelict->Ship.Type), derelict->Ship.Hull);
            for (const auto& line : derelict->Ship.Slots)
                text += fmt::format("{}:{}/{} ", line.Index, static_cast<int>(line.What),
                                    static_cast<int>(line.Technology));
            text += "]";
        }
        text += "; ";
    }
    return text;
}

/// The systems of stars 0 to 22 of one run.
std::vector<std::string> RunOf(uint64_t seed) {
    // The dice are seeded once and one fixture serves the 23 stars. Each system therefore depends
    // on the words and the rocky world count left by the stars before it.
    Dice::Seed(seed);
    StarSystemFixture fixture;
    std::vector<std::string> systems;
    for (int index = 0; index <= 22; ++index) systems.push_back(Describe(fixture.Generate(index)));
    return systems;
}

} // namespace

TEST(StarSystemGeneration, TheStartStarHasItsStationAndNothingElse) {
    StarSystemFixture fixture;
    CountedWords words(5);
    const Star star = fixture.Generate(0);
    EXPECT_EQ(KindsOf(star), (std::vector{K::Star, K::SpaceStation}));
    EXPECT_TRUE(star.IsInitialized);
    EXPECT_TRUE(star.IsInitializationFinished);
    const auto* station = star.GetSelectedInfo<SpaceStationInfo>(1);
    EXPECT_GE(static_cast<int>(station->TypeJauge), 1);
    EXPECT_LE(static_cast<int>(station->TypeJauge), 3);
    // The star's 13 stock draws (and one more for Helium), the composition roll, the station's gauge.
    const bool helium = std::ranges::any_of(star.GetSelectedInfo<StarInfo>(0)->ListResourceQuantity(),
                                            [](auto& q) { return q.ResourceType == ResourceType::Helium; });
    // 13 stock rolls, 1 composition roll and 1 gauge make 15. The composition is rolled although
    // the start star gets no planets from it.
    EXPECT_EQ(words.count, 15 + (helium ? 1 : 0));
}

TEST(StarSystemGeneration, AStarIsGeneratedOnce) {
    StarSystemFixture fixture;
    Dice::Seed(8);
    Star star = fixture.Generate(4);
    const std::string first = Describe(star);
    // Set up after the first generation, so that it counts the second call alone. That call must
    // leave before it takes a word, or the later draws of a run would depend on how often a star
    // is visited.
    CountedWords words(9);
    star.CreateSolarSystem(fixture.Sources());
    EXPECT_EQ(Describe(star), first);
    EXPECT_EQ(words.count, 0);
}

TEST(StarSystemGeneration, TheSecondAndThirdStarsHaveTheirOwnSystem) {
    for (int index : {1, 2}) {
        StarSystemFixture fixture;
        Dice::Seed(static_cast<uint64_t>(index));
        // The fixture's red dwarfs have a single rocky world, so the garden planet shows that the
        // bodies come from System2And3 and not from the star's type.
        const Star star = fixture.Generate(index, SolarSystemType::RedDwarf);
        EXPECT_EQ(KindsOf(star), (std::vector{K::Star, K::TerrestrialPlanet, K::GardenPlanet}));
    }
}

TEST(StarSystemGeneration, ACompositionBelowEveryRollGivesNoPlanets) {
    StarSystemFixture fixture;
    // A composition is taken when the roll does not exceed its number, and no roll is as low as
    // -1. A star without a match gets no planets, but star 18 still gets its station, which
    // depends on the index.
    fixture.AddStarType(SolarSystemType::WhiteDwarf, {{-1, {K::GasPlanet}}});
    Dice::Seed(4);
    EXPECT_EQ(KindsOf(fixture.Generate(4, SolarSystemType::WhiteDwarf)), (std::vector{K::Star}));
    EXPECT_EQ(KindsOf(fixture.Generate(18, SolarSystemType::WhiteDwarf)), (std::vector{K::Star, K::SpaceStation}));
}

TEST(StarSystemGeneration, TheBlueGoalIsHeldWholeByEnemies) {
    StarSystemFixture fixture;
    Dice::Seed(21);
    Star star;
    star.Index = 7;
    // A neutron star of the fixture has at most one gas giant; the three planets expected below
    // come from the BlueSystem composition, which the goal flag selects.
    star.Type = SolarSystemType::NeutronStar;
    star.IsBlueObjective = true;
    star.CreateSolarSystem(fixture.Sources());
    EXPECT_EQ(KindsOf(star), (std::vector{K::Star, K::GasPlanet, K::TerrestrialPlanet, K::TerrestrialPlanet}));
    for (auto* planet : PlanetsOf(star)) EXPECT_TRUE(planet->IsOccupiedByEnemy);
    // The occupation is hidden from a caller who does not know the blue goal yet.
    EXPECT_FALSE(star.HasEnemies(false));
    EXPECT_TRUE(star.HasEnemies(true));
}

TEST(StarSystemGeneration, EnemiesNeverHoldAStarOfEveryFifthIndex) {
    // Counts enemies at star 7 as a control: without it the test would also pass if enemies never
    // occupied a planet.
    int occupiedElsewhere = 0;
    for (uint64_t seed = 0; seed < 200; ++seed) {
        StarSystemFixture fixture;
        Dice::Seed(seed);
        const Star fifth = fixture.Generate(10);
        for (auto* planet : PlanetsOf(fifth)) EXPECT_FALSE(planet->IsOccupiedByEnemy) << seed;
        const Star other = fixture.Generate(7);
        for (auto* planet : PlanetsOf(other)) occupiedElsewhere += planet->IsOccupiedByEnemy;
    }
    EXPECT_GT(occupiedElsewhere, 0);
}

TEST(StarSystemGeneration, GoalSystemsArePrepared) {
    struct Case {
        bool Star::*flag;
        SpatialObjectType body;
    };
    const Case cases[] = {{&Star::IsGreenObjective, K::JAStation},
                          {&Star::IsRedObjective, K::SpaceStationLegacy},
                          {&Star::IsOrangeObjective, K::SpaceStationLegacy},
                          {&Star::IsYellowObjective, K::TerrestrialPlanet}};
    for (const auto& c : cases) {
        StarSystemFixture fixture;
        Dice::Seed(2);
        Star star;
        star.Index = 99; // would have a station and a derelict were it not a goal
        star.Type = SolarSystemType::YellowDwarf;
        star.*c.flag = true;
        star.CreateSolarSystem(fixture.Sources());
        // The exact list proves that the goal body stands in for the usual planets, station and
        // derelict.
        EXPECT_EQ(KindsOf(star), (std::vector{K::Star, c.body}));
        EXPECT_TRUE(star.IsInitializationFinished);
        // Goal stations keep gauge 0, where the start star's station gets one from 1 to 3. The
        // yellow goal's planet fails this cast and is skipped.
        if (auto* station = dynamic_cast<SpaceStationInfo*>(star.ListSpatialObjectInfos[1].get())) {
            EXPECT_EQ(static_cast<int>(station->TypeJauge), 0);
        }
    }
}

TEST(StarSystemGeneration, TheYellowGoalPlanetHasItsFixedStock) {
    StarSystemFixture fixture;
    Dice::Seed(6);
    Star star;
    star.Index = 254;
    star.IsYellowObjective = true;
    star.CreateSolarSystem(fixture.Sources());
    const auto* planet = star.GetSelectedInfo<PlanetInfo>(1);
    ASSERT_NE(planet, nullptr);
    const auto& stock = planet->ListResourceQuantity();
    ASSERT_EQ(stock.size(), 3U);
    const std::pair<ResourceType, int> expected[] = {
        {ResourceType::Carbon, 10}, {ResourceType::Platinum, 10}, {ResourceType::Oxygen, 10}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(stock[i].ResourceType, expected[i].first);
        EXPECT_EQ(stock[i].Tons, expected[i].second);
        EXPECT_EQ(stock[i].InitialTons, expected[i].second);
    }
    // The three stocks tie at 10 tons, so choosing the earliest largest one would give Carbon.
    // Platinum must be set on its own.
    EXPECT_EQ(planet->MainResource, ResourceType::Platinum);
    EXPECT_EQ(planet->InitialRotation, glm::vec2(-90, 0));
    ASSERT_GE(planet->IndexRendering, 0);
    ASSERT_LT(planet->IndexRendering, 2);
    // The fixture's rocky looks have two surfaces and one, in that order, so the background's
    // limit depends on the look drawn.
    const int surfaces = planet->IndexRendering == 0 ? 2 : 1;
    EXPECT_GE(planet->IndexBackground, 0);
    EXPECT_LT(planet->IndexBackground, surfaces);
    // The goal's planet stays out of the run's count, or it would shift which later worlds get an
    // emissary or an artifact.
    EXPECT_EQ(fixture.run.CountRockyPlanetsGenerated, 0);
}

TEST(StarSystemGeneration, EmissariesAndArtifactsComeWithTheRunsRockyWorlds) {
    StarSystemFixture fixture;
    Dice::Seed(13);
    std::vector<int> emissaries;
    std::vector<int> artifacts;
    // Every red dwarf holds one rocky world; stars 9 and 18 add a station, which changes nothing here.
    for (int index = 3; fixture.run.CountRockyPlanetsGenerated < 31; ++index) {
        const Star star = fixture.Generate(index, SolarSystemType::RedDwarf);
        for (auto* planet : PlanetsOf(star)) {
            // One rocky world is added per star, so the count read after the generation is that
            // planet's own number in the run.
            if (planet->HasEmissary) emissaries.push_back(fixture.run.CountRockyPlanetsGenerated);
            if (planet->HasArtifact) artifacts.push_back(fixture.run.CountRockyPlanetsGenerated);
        }
    }
    // An emissary comes with every tenth world after the first, which itself has none, and an
    // artifact with every fifteenth.
    EXPECT_EQ(emissaries, (std::vector{11, 21, 31}));
    EXPECT_EQ(artifacts, (std::vector{15, 30}));
}

TEST(StarSystemGeneration, PlanetsGetTheirLooksSizesAndTilts) {
    for (uint64_t seed = 0; seed < 100; ++seed) {
        StarSystemFixture fixture;
        Dice::Seed(seed);
        const Star star = fixture.Generate(5);
        for (auto* planet : PlanetsOf(star)) {
            // Sizes fall into two bands or are exactly 1; a value between, such as 0.80, is wrong.
            const bool large = planet->Size >= 0.85F && planet->Size <= 0.95F;
            const bool small = planet->Size >= 0.65F && planet->Size <= 0.75F;
            EXPECT_TRUE(large || small || planet->Size == 1.0F) << planet->Size;
            const glm::vec2 r = planet->InitialRotation;
            if (planet->Type == K::GasPlanet) {
                // The two tilts are drawn as a pair from one of two ranges: 44.6 with 304.5 fits
                // the first and 67.3 with 145.4 the second, but 44.6 with 145.4 fits neither.
                EXPECT_TRUE((r.x >= 20 && r.x <= 60 && r.y >= 290 && r.y <= 310) ||
                            (r.x >= 60 && r.x <= 80 && r.y >= 120 && r.y <= 160));
                // The fixture's gas looks have no surfaces, so there is no background to choose
                // and the index stays at -1.
                EXPECT_EQ(planet->IndexBackground, -1);
            } else {
                EXPECT_TRUE(r.x >= 45 && r.x <= 85 && r.y >= 100 && r.y <= 200);
                EXPECT_GE(planet->IndexBackground, 0);
            }
            EXPECT_GE(planet->IndexRendering, 0);
            EXPECT_LT(planet->IndexRendering, planet->Type == K::GardenPlanet ? 1 : 2);
            // Generation leaves the ring undecided; GetRingId settles it at the first request.
            EXPECT_EQ(planet->RingId, -1);
        }
    }
}

TEST(StarSystemGeneration, DerelictsDriftAtEveryEleventhStar) {
    StarSystemFixture fixture;
    Dice::Seed(17);
    for (int index : {11, 22, 99}) {
        const Star star = fixture.Generate(index);
        EXPECT_EQ(KindsOf(star).back(), K::AbandonedSpaceShip);
        EXPECT_NE(star.GetSpatialObjectInfo<AbandonnedSpaceShipInfo>(), nullptr);
    }
    // 99 is a multiple of both 9 and 11, so this star has a station as well, and the derelict must
    // come after it.
    EXPECT_EQ(KindsOf(fixture.Generate(99)).rbegin()[1], K::SpaceStation);
    EXPECT_EQ(fixture.Generate(12).GetSpatialObjectInfo<AbandonnedSpaceShipInfo>(), nullptr);
    // The flag belongs to the run and not to the star: with it off, star 33 gets no derelict
    // although 33 is a multiple of 11.
    fixture.run.HasSpaceShip = false;
    EXPECT_EQ(fixture.Generate(33).GetSpatialObjectInfo<AbandonnedSpaceShipInfo>(), nullptr);
}

TEST(StarSystemGeneration, TheSameSeedGivesTheSameSystems) {
    EXPECT_EQ(RunOf(40), RunOf(40));
    // Guards against a generator that ignores its seed, which would pass the line above.
    EXPECT_NE(RunOf(40), RunOf(41));
}
// Systems of two runs, pinned: any change to the order or the number of draws shows here. Star 11 of the first
// run has a Croissant derelict whose technologies sit on the lowest slots left free by its broken ones.
TEST(StarSystemGeneration, TwoRunsArePinned) {
    const auto first = RunOf(40);
    EXPECT_EQ(first[3], "6(3:20 ); 1(0:14 1:30 )s0.715 r82.9,101.8 l0 b1 m1 E; ");
    // In this derelict slots 1 and 4 are broken, and 2 and 5 take cargo only in the fixture's
    // grid, so its four technologies land on 0, 3, 6 and 7.
    EXPECT_EQ(first[11], "6(2:10 ); 0(3:43 4:19 7:4 )s1.000 r66.6,125.4 l0 b-1 m3; "
                         "1(0:18 5:9 6:31 )s1.000 r64.4,112.6 l1 b0 m6 M; 2(5:1 )s0.902 r51.9,131.2 l0 b2 m5; "
                         "4t9 h100 [0:0/12 1:2/100 3:0/0 4:2/100 6:0/9 7:0/14 ]; ");
    const auto second = RunOf(77);
    EXPECT_EQ(second[3], "6(3:21 4:16 ); 0(3:41 4:20 )s1.000 r67.3,145.4 l1 b-1 m3; "
                         "0(2:34 3:18 4:16 )s0.949 r44.6,304.5 l0 b-1 m2; ");
    // Here slot 6 is the single broken one, so five technologies fill 0, 1, 3, 4 and 7, again
    // passing over the cargo slots 2 and 5.
    EXPECT_EQ(second[11], "6(3:28 ); 1(0:26 1:28 6:1 10:1 )s0.869 r74.0,129.5 l1 b0 m1; "
                          "4t7 h100 [0:0/5 1:0/18 3:0/1 4:0/4 6:2/100 7:0/6 ]; ");
}
