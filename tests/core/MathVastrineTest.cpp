/*
 * Tests the polygon hit test and the easing curves on values that can be worked out by hand. The
 * polygon cases dwell on points lying exactly on an edge, where neighbouring outlines must not
 * both claim a point or both miss it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/MathVastrine.h"

namespace {
// The outline is not closed by repeating its first corner; the edge from the last corner back to
// the first is implied.
const std::vector<glm::vec2> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
} // namespace

// For this square the rule comes to 0 <= x < 10 and 0 <= y < 10.
TEST(PointInPolygon, CountsAnEdgeWithItsLowerEndOnly) {
    struct Case {
        glm::vec2 point;
        bool inside;
    };
    for (const Case c : {
             Case{{5, 5}, true},
             Case{{5, 0}, true},   // on the bottom edge
             Case{{5, 10}, false}, // on the top edge
             Case{{0, 5}, true},   // on the left edge
             Case{{10, 5}, false}, // on the right edge
             Case{{15, 5}, false},
             Case{{-1, 5}, false},
             Case{{5, -0.001F}, false},
         }) {
        EXPECT_EQ(MathVastrine::PointInPolygon(c.point, kSquare), c.inside) << c.point.x << ", " << c.point.y;
    }
}

TEST(PointInPolygon, OfTwoSquaresSharingAnEdgeExactlyOneHoldsAPointOnIt) {
    const std::vector<glm::vec2> above{{0, 10}, {10, 10}, {10, 20}, {0, 20}};
    const std::vector<glm::vec2> right{{10, 0}, {20, 0}, {20, 10}, {10, 10}};
    // Unequal answers mean exactly one square holds the point: (5, 10) is on the top edge of the
    // first, which is excluded, and on the bottom edge of the other.
    EXPECT_NE(MathVastrine::PointInPolygon({5, 10}, kSquare), MathVastrine::PointInPolygon({5, 10}, above));
    EXPECT_NE(MathVastrine::PointInPolygon({10, 5}, kSquare), MathVastrine::PointInPolygon({10, 5}, right));
}

TEST(PointInPolygon, FollowsAConcaveOutlineAndHoldsNothingWhenEmpty) {
    // An L: the notch at the top right is outside.
    const std::vector<glm::vec2> ell{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}};
    EXPECT_TRUE(MathVastrine::PointInPolygon({2, 8}, ell));
    EXPECT_TRUE(MathVastrine::PointInPolygon({8, 2}, ell));
    // Within the outline's bounding box, so a test of the box alone would wrongly accept it.
    EXPECT_FALSE(MathVastrine::PointInPolygon({8, 8}, ell));
    EXPECT_FALSE(MathVastrine::PointInPolygon({0, 0}, {}));
}

TEST(Easing, StartsAtZeroAndSettlesWhereTheCurvesSay) {
    EXPECT_FLOAT_EQ(MathVastrine::EaseOutExpo(0), 0);
    EXPECT_FLOAT_EQ(MathVastrine::EaseOutExpo(1), 1 - 1.0F / 1024); // the curve never quite reaches 1
    // The usual curve, 1 - 2^(-10t), gives 1 - 2^-2 = 0.75 here.
    EXPECT_GT(MathVastrine::EaseOutExpo(0.2F), 0.7F);               // fast at first
    EXPECT_FLOAT_EQ(MathVastrine::EaseInOutSin(0), 0);
    EXPECT_FLOAT_EQ(MathVastrine::EaseInOutSin(0.5F), 0.5F);
    EXPECT_FLOAT_EQ(MathVastrine::EaseInOutSin(1), 1);
    // The usual half cosine gives (1 - cos(0.1 pi)) / 2, about 0.024.
    EXPECT_LT(MathVastrine::EaseInOutSin(0.1F), 0.1F); // slow at first
}
