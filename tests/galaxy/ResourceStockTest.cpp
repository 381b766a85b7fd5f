/*
 * Checks how the resource stock of a body is drawn and how a planet's main resource and look
 * follow from it. DrawStock rolls once for each of thirteen kinds against the weight that the kind
 * has for the body, and Helium takes a further draw for its tons when present. Some tests run
 * seeded dice and check bounds; others script the words, so that both the result and the number of
 * draws are exact. That number matters because one draw more or less would change what a seeded
 * run generates next.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "StarSystemFixture.h"
#include "core/Dice.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/ResourceStock.h"

namespace {

/// Words that all give `draw` for the 1..100 range, counted.
struct SameDraw {
    // A roll is 1 + word mod 100, so draw 100 gives the word 1099 and 1 + 99 = 100, while draw 1
    // gives 1000 and 1 + 0 = 1. The callback holds the address of this object, so a copy would go
    // on counting in the first one.
    explicit SameDraw(int draw)
        : scripted([this, draw] {
              ++count;
              return static_cast<uint32_t>(1000 + draw - 1);
          }) {}
    // Declared before the scripted words, so that it is set before the callback can be installed
    // and outlives it.
    int count = 0;
    Dice::ScriptedWords scripted;
};

} // namespace

TEST(ResourceStock, EveryStockStaysWithinItsBounds) {
    StarSystemFixture fixture;
    const SpatialObjectType bodies[] = {SpatialObjectType::GasPlanet, SpatialObjectType::TerrestrialPlanet,
                                        SpatialObjectType::GardenPlanet, SpatialObjectType::Star};
    for (auto body : bodies) {
        Dice::Seed(static_cast<uint64_t>(body) + 100);
        for (int draw = 0; draw < 300; ++draw) {
            const auto stock = DrawStock(fixture.data.Resources, body);
            // Below the first kind, whose number is 0, so that the strict comparison accepts it.
            int previous = -1;
            for (const auto& entry : stock) {
                const int kind = static_cast<int>(entry.ResourceType);
                // The fixture adds its records in the order of the enum, so the kind's number is
                // also its place.
                const Resource& record = fixture.data.Resources[static_cast<size_t>(kind)];
                EXPECT_GT(kind, previous) << "kinds in order, once each";
                previous = kind;
                EXPECT_LE(kind, static_cast<int>(ResourceType::Platinum));
                EXPECT_GT(PresenceWeight(record, body), 0) << kind;
                EXPECT_EQ(entry.InitialTons, entry.Tons);
                // The fixture's rarities run from 60 to 100, so this lies between 30 and 50.
                // Helium ignores it and has a range of its own; Iron, Oxygen and Hydrogen have a
                // floor of 10 tons; the other kinds stay strictly below it and are listed with at
                // least 1 ton.
                const int most = record.Rarity / 2;
                switch (entry.ResourceType) {
                case ResourceType::Helium:
                    EXPECT_GE(entry.Tons, 15);
                    EXPECT_LE(entry.Tons, 20);
                    break;
                case ResourceType::Iron:
                case ResourceType::Oxygen:
                case ResourceType::Hydrogen:
                    EXPECT_GE(entry.Tons, 10);
                    EXPECT_LE(entry.Tons, std::max(10, most));
                    break;
                default:
                    EXPECT_GE(entry.Tons, 1);
                    EXPECT_LT(entry.Tons, most);
                    break;
                }
            }
        }
    }
}

TEST(ResourceStock, ARollAtTheWeightLeavesOnlyTheFlooredKinds) {
    StarSystemFixture fixture;
    for (auto& resource : fixture.data.Resources) resource.Star = 100;
    // The weight is 100 and the roll is 100, the edge where nothing is left for a kind. Ten kinds
    // drop out, Helium among them, and the three with a floor are lifted to 10 tons.
    SameDraw words(100);
    const auto stock = DrawStock(fixture.data.Resources, SpatialObjectType::Star);
    ASSERT_EQ(stock.size(), 3U);
    EXPECT_EQ(stock[0].ResourceType, ResourceType::Iron);
    EXPECT_EQ(stock[1].ResourceType, ResourceType::Oxygen);
    EXPECT_EQ(stock[2].ResourceType, ResourceType::Hydrogen);
    for (const auto& entry : stock) EXPECT_EQ(entry.Tons, 10);
    EXPECT_EQ(words.count, 13) << "one draw a kind, and none for an absent Helium";
}

TEST(ResourceStock, HeliumTakesOneMoreDrawForItsTons) {
    StarSystemFixture fixture;
    for (auto& resource : fixture.data.Resources) resource.Star = resource.Type == ResourceType::Helium ? 100 : 0;
    SameDraw words(1); // a = 1; the Helium tons draw takes the same word: 15 + 1000 mod 6 = 19
    const auto stock = DrawStock(fixture.data.Resources, SpatialObjectType::Star);
    ASSERT_EQ(stock.size(), 1U);
    EXPECT_EQ(stock[0].ResourceType, ResourceType::Helium);
    EXPECT_EQ(stock[0].Tons, 19);
    EXPECT_EQ(stock[0].InitialTons, 19);
    // Thirteen rolls, twelve of them for kinds of weight 0, and the draw for the Helium tons.
    EXPECT_EQ(words.count, 14);
}

TEST(ResourceStock, AKindWithNoWeightStillTakesItsDraw) {
    StarSystemFixture fixture;
    for (auto& resource : fixture.data.Resources) resource.Gas = 0;
    // Even the lowest roll must not let in a kind of weight 0, and the floor of 10 tons must not
    // bring back Iron, Oxygen or Hydrogen.
    SameDraw words(1);
    EXPECT_TRUE(DrawStock(fixture.data.Resources, SpatialObjectType::GasPlanet).empty());
    EXPECT_EQ(words.count, 13);
}

TEST(ResourceStock, APlanetsMainResourceAndLookFollowItsStock) {
    StarSystemFixture fixture;
    Dice::Seed(31);
    for (int i = 0; i < 100; ++i) {
        PlanetInfo planet(SpatialObjectType::GardenPlanet);
        ComputePlanetResources(planet, fixture.data.Resources, fixture.looks);
        const auto& stock = planet.ListResourceQuantity();
        EXPECT_EQ(planet.IndexRendering, 0) << "one garden look";
        EXPECT_GE(planet.IndexBackground, 0);
        EXPECT_LT(planet.IndexBackground, 3);
        if (stock.empty()) {
            EXPECT_EQ(planet.MainResource, ResourceType::undef);
            continue;
        }
        // On a tie max_element gives the first of the largest entries, so the main resource must
        // also be the earliest one.
        const auto largest = std::ranges::max_element(stock, std::less<>{}, &ResourceQuantity::Tons);
        EXPECT_EQ(planet.MainResource, largest->ResourceType);
    }
}
