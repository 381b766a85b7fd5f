/*
 * Checks small core records with values built inside each test, so no state is shared and the
 * tests can run in any order. Resource stock is checked alone and through a body summing it, keyed
 * curves and gradients at points inside and outside their keys.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Curve.h"
#include "core/Extensions.h"
#include "core/ResourceQuantity.h"

namespace {
struct Body : IHasResources {
    std::vector<ResourceQuantity> stock;
    std::vector<ResourceQuantity>& ListResourceQuantity() override { return stock; }
    const std::vector<ResourceQuantity>& ListResourceQuantity() const override { return stock; }
};
} // namespace

TEST(ResourceQuantity, ATypeAndTonsSetBothAmounts) {
    const ResourceQuantity gold(ResourceType::Gold, 7);
    EXPECT_EQ(gold.ResourceType, ResourceType::Gold);
    EXPECT_EQ(gold.Tons, 7);
    EXPECT_EQ(gold.InitialTons, 7);
    const ResourceQuantity blank;
    EXPECT_EQ(blank.ResourceType, ResourceType::undef);
    EXPECT_EQ(blank.Tons, 0);
    EXPECT_EQ(blank.InitialTons, 0);
}

TEST(ResourceQuantity, ABodyHasResourcesWhenItsTonsAddUpToMoreThanZero) {
    Body body;
    EXPECT_FALSE(body.HasResources());
    // The list is filled but sums to 0, which tells a sum of tons apart from a mere count of
    // entries.
    body.stock = {{ResourceType::Iron, 0}, {ResourceType::Gold, 0}};
    EXPECT_FALSE(body.HasResources());
    body.stock[1].Tons = 1;
    EXPECT_TRUE(body.HasResources());
}

TEST(Curve, RunsStraightBetweenKeysAndFlatBeyondThem) {
    const Curve curve{{{0.2F, 1}, {0.6F, 3}, {1, 3}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 1);
    // 0.4 is halfway from key 0.2 to key 0.6, so the value is 1 + 0.5 × (3 - 1) = 2.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.4F), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.8F), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(7), 3);
    // With no keys there is nothing to hold flat, and the result is 0.
    EXPECT_FLOAT_EQ(Curve{}.Evaluate(0.5F), 0);

    const Gradient gradient{{{0, engine::Color::Hex("#000000")}, {1, engine::Color::Hex("#FFFFFF")}}};
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.25F).g, 0.25F);
    EXPECT_EQ(gradient.Evaluate(1.5F), engine::Color::Hex("#FFFFFF"));
    EXPECT_EQ(Gradient{}.Evaluate(0.5F), engine::Color{});
}

TEST(Extensions, ToVector2DropsZ) { EXPECT_EQ(Extensions::ToVector2({1, 2, 3}), glm::vec2(1, 2)); }
