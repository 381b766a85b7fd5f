#include <gtest/gtest.h>

#include <numeric>

#include "core/Dice.h"
#include "core/catalogue/CatalogueLoader.h"
#include "core/catalogue/Data.h"
#include "core/catalogue/NebularLayer.h"
#include "core/catalogue/SolarSystem.h"
#include "engine/scene/World.h"
#include "galaxy/GalaxyLayout.h"
#include "galaxy/GoalPlacement.h"
#include "galaxy/NebulaLayout.h"
#include <glm/geometric.hpp>

namespace {

SolarSystem Kind(SolarSystemType type, int probability, int sizeMin = 40, int sizeMax = 80) {
    SolarSystem record;
    record.Type = type;
    record.Probability = probability;
    record.StarSizeMin = sizeMin;
    record.StarSizeMax = sizeMax;
    return record;
}

// A small catalogue of the shape the game's has: thresholds rising to 100, the three kinds the layout names.
std::vector<SolarSystem> Catalogue() {
    return {Kind(SolarSystemType::RedDwarf, 30),   Kind(SolarSystemType::YellowDwarf, 55),
            Kind(SolarSystemType::RedGiant, 70),   Kind(SolarSystemType::BlueGiant, 80),
            Kind(SolarSystemType::WhiteDwarf, 90), Kind(SolarSystemType::BlackHole, 100, 60, 60)};
}

std::vector<StarPlacement> Layout(uint64_t seed, const std::vector<SolarSystem>& catalogue = Catalogue()) {
    Dice::Seed(seed);
    return LayOutGalaxy(GalaxySettings{}, catalogue);
}

} // namespace

TEST(GalaxyLayout, TheDefaultRiverHasItsFixedStars) {
    const auto stars = Layout(7);
    ASSERT_EQ(stars.size(), 255U);
    for (size_t i = 0; i < stars.size(); ++i) ASSERT_EQ(stars[i].Index, static_cast<int>(i));
    EXPECT_EQ(stars[0].map, glm::vec2(0, 0));
    EXPECT_EQ(stars[0].Type, SolarSystemType::RedDwarf);
    EXPECT_EQ(stars[1].Type, SolarSystemType::YellowDwarf);
    EXPECT_EQ(stars[2].Type, SolarSystemType::YellowDwarf);
    EXPECT_EQ(stars[253].Type, SolarSystemType::BlackHole);
    EXPECT_EQ(stars[253].map, stars[252].map + glm::vec2(1000, 1000));
    EXPECT_EQ(stars[254].Type, SolarSystemType::YellowDwarf);
    EXPECT_EQ(stars[254].map, stars[252].map + glm::vec2(1200, 1200));
}

TEST(GalaxyLayout, TheSameSeedGivesTheSameGalaxyAndAnotherSeedAnother) {
    const auto a = Layout(42), b = Layout(42), c = Layout(43);
    ASSERT_EQ(a.size(), b.size());
    bool differs = false;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].map, b[i].map);
        EXPECT_EQ(a[i].Type, b[i].Type);
        EXPECT_EQ(a[i].StarSize, b[i].StarSize);
        differs |= i < c.size() && (a[i].map != c[i].map || a[i].Type != c[i].Type);
    }
    EXPECT_TRUE(differs);
}

TEST(GalaxyLayout, ARingDrawnAtFullRadiusLiesOnTheAxesThroughItsCentre) {
    // Every word at its largest: r = 1, so vy = 0; rolls of 100 and the largest sizes.
    Dice::ScriptedWords words([] { return 0xFFFFFFFFU; });
    const auto stars = LayOutGalaxy(GalaxySettings{.CountStar = 6}, Catalogue());
    ASSERT_GE(stars.size(), 7U);
    for (int i : {1, 3, 5}) EXPECT_EQ(stars[static_cast<size_t>(i)].map.y, 0.0F) << i;
    for (int i : {2, 6}) EXPECT_EQ(stars[static_cast<size_t>(i)].map.x, 0.0F) << i;
    EXPECT_EQ(stars[4].map, glm::vec2(80, 320)) << "the fourth star is (vx, 4 vx)";
}

TEST(GalaxyLayout, TheFirstEntryThatReachesTheRollWins) {
    // Rolls of exactly 50: the first entry whose threshold reaches it, in catalogue order, even if a later one has
    // a smaller threshold that reaches it too.
    const std::vector<SolarSystem> catalogue = {
        Kind(SolarSystemType::RedDwarf, 10), Kind(SolarSystemType::YellowDwarf, 20),
        Kind(SolarSystemType::RedGiant, 50, 33, 33), Kind(SolarSystemType::BlueGiant, 50),
        Kind(SolarSystemType::BlackHole, 100)};
    Dice::ScriptedWords words([] { return 0x7FFFFFFFU; }); // the middle of every range: rolls of 50
    const auto stars = LayOutGalaxy(GalaxySettings{.CountStar = 6}, catalogue);
    ASSERT_GE(stars.size(), 4U);
    EXPECT_EQ(stars[3].Type, SolarSystemType::RedGiant);
    EXPECT_EQ(stars[3].StarSize, 33.0F) << "equal size bounds give that size";
}

TEST(GalaxyLayout, ANoStarPickLeavesItsPointEmptyWithoutTakingAnIndex) {
    // Every roll picks NoStar: only the stars of fixed kind are made, numbered without gaps.
    const std::vector<SolarSystem> empty = {Kind(SolarSystemType::NoStar, 100), Kind(SolarSystemType::RedDwarf, 100),
                                            Kind(SolarSystemType::YellowDwarf, 100),
                                            Kind(SolarSystemType::BlackHole, 100)};
    Dice::Seed(3);
    const auto sparse = LayOutGalaxy(GalaxySettings{.CountStar = 12, .PositionYellowObjective = 4}, empty);
    ASSERT_EQ(sparse.size(), 3U) << "star 0 and the two fixed yellow dwarfs";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sparse[static_cast<size_t>(i)].Index, i);
    EXPECT_EQ(sparse[1].Type, SolarSystemType::YellowDwarf);
}

TEST(GalaxyLayout, PinnedSeedsKeepTheirGalaxies) {
    // A change here would move every star of every saved run: these figures must never change.
    struct Pin {
        uint64_t seed;
        size_t star;
        glm::vec2 map;
        SolarSystemType type;
        float size;
    };
    for (const Pin& pin : {Pin{1, 100, {1154.60852F, 1072.22632F}, SolarSystemType::BlackHole, 60},
                           Pin{20261229, 252, {2610.07324F, 3761.31714F}, SolarSystemType::RedDwarf, 78}}) {
        const auto stars = Layout(pin.seed);
        ASSERT_GT(stars.size(), pin.star);
        const auto& star = stars[pin.star];
        EXPECT_EQ(star.map.x, pin.map.x) << pin.seed;
        EXPECT_EQ(star.map.y, pin.map.y) << pin.seed;
        EXPECT_EQ(star.Type, pin.type) << pin.seed;
        EXPECT_EQ(star.StarSize, pin.size) << pin.seed;
    }
}

TEST(GoalPlacement, GoalStarsTakeTheirKindsAndKeepTheirSizes) {
    auto stars = Layout(11);
    const auto rolled = stars;
    ForceGoalTypes(stars, GoalTuning{});
    const std::pair<size_t, SolarSystemType> goals[] = {{200, SolarSystemType::NeutronStar},
                                                        {100, SolarSystemType::NeutronStar},
                                                        {180, SolarSystemType::YellowDwarf},
                                                        {240, SolarSystemType::RedDwarf},
                                                        {254, SolarSystemType::YellowDwarf}};
    for (auto [index, type] : goals) {
        EXPECT_EQ(stars[index].Type, type) << index;
        EXPECT_EQ(stars[index].StarSize, rolled[index].StarSize) << index;
    }
    // After a load, a goal star that a death seed made a black hole stays one.
    stars[100].Type = SolarSystemType::BlackHole;
    ForceGoalTypes(stars, GoalTuning{}, [](int index) { return index == 100; });
    EXPECT_EQ(stars[100].Type, SolarSystemType::BlackHole);
    EXPECT_EQ(stars[200].Type, SolarSystemType::NeutronStar);
}

TEST(NebulaLayout, TwoLayersDrawnInOrderFromTheirRecords) {
    NebularLayer first, second;
    first.LayerID = 1;
    second.LayerID = 2;
    second.CountInLayer = 3;
    first.Textures.resize(2);
    second.Textures.resize(1);
    first.Color.Keys = {{0, engine::Color::Hex("#5A3D9E")}, {1, engine::Color::Hex("#2A8C9E")}};
    second.Color = first.Color;
    Dice::Seed(5);
    const auto nebulas = LayOutNebulas({second, first});
    ASSERT_EQ(nebulas.size(), 9U);
    EXPECT_EQ(nebulas[0].LayerID, 1);
    EXPECT_EQ(nebulas[6].LayerID, 2);
    for (auto& n : nebulas) {
        EXPECT_GE(n.Size, 2500);
        EXPECT_LE(n.Size, 4500);
        EXPECT_GE(n.RotationDegrees, 130);
        EXPECT_LE(n.RotationDegrees, 350);
    }
    EXPECT_EQ(nebulas[8].Texture, 0);
    // Each nebula drifts about its step along the diagonal, by the same offset on both axes.
    EXPECT_FLOAT_EQ(nebulas[2].Local.x - 2000, -(nebulas[2].Local.y + 2000));
}

namespace {
// The shipped catalogue's star kinds, read as the game reads them.
const std::vector<SolarSystem>& ShippedStarTypes() {
    static const std::vector<SolarSystem> types = [] {
        engine::World world;
        auto& data = world.SceneRoot().Add<Data>();
        EXPECT_TRUE(LoadCatalogue(data).empty());
        return data.SolarSystems;
    }();
    return types;
}

// Fewest jumps from star 0 to every star, for a ship whose range reaches `range` as taps measure distance.
std::vector<int> Jumps(const std::vector<StarPlacement>& stars, float range) {
    constexpr float kTapScale = 1.1275F;
    std::vector<int> jumps(stars.size(), -1);
    std::vector<size_t> queue{0};
    jumps[0] = 0;
    for (size_t head = 0; head < queue.size(); ++head) {
        const auto from = queue[head];
        for (size_t to = 0; to < stars.size(); ++to)
            if (jumps[to] < 0 && glm::length(stars[to].map - stars[from].map) * kTapScale <= range) {
                jumps[to] = jumps[from] + 1;
                queue.push_back(to);
            }
    }
    return jumps;
}
} // namespace

TEST(GalaxyLayout, TheShippedCatalogueKeepsItsPinnedGalaxy) {
    const auto stars = Layout(7, ShippedStarTypes());
    ASSERT_EQ(stars.size(), 255U) << "the shipped catalogue has no empty picks";
    // Changing the star kinds' thresholds or sizes changes every saved galaxy: these must stay.
    EXPECT_EQ(stars[37].map, glm::vec2(491.057251F, 240.256134F));
    EXPECT_EQ(stars[37].Type, SolarSystemType::YellowDwarf);
    EXPECT_EQ(stars[37].StarSize, 65);
    EXPECT_EQ(stars[199].map, glm::vec2(1990.91699F, 2224.09717F));
    EXPECT_EQ(stars[199].Type, SolarSystemType::YellowDwarf);
    EXPECT_EQ(stars[199].StarSize, 57);
}

TEST(GalaxyLayout, AJumpRangeOf320ReachesEveryRingGoal) {
    const size_t goals[] = {100, 180, 200, 240};
    double total[4] = {};
    constexpr int kSeeds = 100;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const auto jumps = Jumps(Layout(seed, ShippedStarTypes()), 320);
        for (size_t g = 0; g < 4; ++g) {
            ASSERT_GT(jumps[goals[g]], 0) << "seed " << seed << " cannot reach star " << goals[g];
            total[g] += jumps[goals[g]];
        }
    }
    // About 7 jumps to the orange goal, 15 to the green, 13 to the blue and 20 to the red.
    const double expected[] = {7, 15, 13, 20};
    for (size_t g = 0; g < 4; ++g) EXPECT_NEAR(total[g] / kSeeds, expected[g], 2) << "goal star " << goals[g];
}
