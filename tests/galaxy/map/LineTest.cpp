/*
 * Checks how a line is built from two points, or from one point and another line, and what is then
 * read from it. A sloped line is held as y = A * x + B and a vertical one by X alone, so the cases
 * cover both forms and the snapping that chooses between them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "galaxy/map/Line.h"

TEST(Line, SnapsNearlyVerticalAndNearlyFlatSegments) {
    struct Case {
        glm::vec2 a, b;
        bool vertical;
        float slope, intercept;
    };
    for (const Case c : {
             // Ten units up for 0.005 across counts as vertical, and X is taken from the first
             // point: 3, not 3.005.
             Case{{3, 0}, {3.005F, 10}, true, 0, 0},
             Case{{0, 2}, {10, 2.05F}, false, 0, 2}, // slope 0.005 snaps flat
             Case{{0, 1}, {2, 5}, false, 2, 1},
             Case{{-1, 0}, {1, -1}, false, -0.5F, -0.5F},
         }) {
        const Line line(c.a, c.b);
        EXPECT_EQ(line.IsVertical(), c.vertical);
        EXPECT_FLOAT_EQ(line.A, c.slope);
        EXPECT_FLOAT_EQ(line.B, c.intercept);
        if (c.vertical) {
            EXPECT_FLOAT_EQ(line.X, c.a.x);
        }
    }
}

TEST(Line, ParallelsPerpendicularsAndLength) {
    const Line slanted({0, 0}, {4, 2});
    const Line parallel({1, 5}, slanted);
    EXPECT_FLOAT_EQ(parallel.A, 0.5F);
    // The slope is copied and the intercept worked out from the point: 5 - 0.5 * 1 = 4.5.
    EXPECT_FLOAT_EQ(parallel.B, 4.5F);
    EXPECT_TRUE(Line({7, 1}, Line({2, 0}, {2, 9})).IsVertical());
    EXPECT_FLOAT_EQ(Line({7, 1}, Line({2, 0}, {2, 9})).X, 7);

    const Line perpendicular = slanted.GetPerpendicularLine({2, 1});
    // The slope is -1 / 0.5 = -2, and B = 1 + 2 * 2 = 5. Flat and vertical lines have no such
    // finite quotient, so each turns into the other form below.
    EXPECT_FLOAT_EQ(perpendicular.A, -2);
    EXPECT_FLOAT_EQ(perpendicular.B, 5);
    const Line ofVertical = Line({2, 0}, {2, 9}).GetPerpendicularLine({5, 3});
    EXPECT_FALSE(ofVertical.IsVertical());
    EXPECT_FLOAT_EQ(ofVertical.B, 3);
    const Line ofFlat = Line({0, 4}, {9, 4}).GetPerpendicularLine({5, 3});
    EXPECT_TRUE(ofFlat.IsVertical());
    EXPECT_FLOAT_EQ(ofFlat.X, 5);

    EXPECT_FLOAT_EQ(Line({1, 1}, {4, 5}).Length(), 5);
}

TEST(Line, CrossesWhereBothEquationsHoldAndParallelsNowhere) {
    const Line vertical({2, 0}, {2, 9});
    const Line slanted({0, 1}, {1, 3}); // y = 2x + 1
    const Line flat({0, 4}, {9, 4});
    for (const auto& [first, second, expected] : {
             std::tuple{vertical, slanted, glm::vec2{2, 5}},
             std::tuple{slanted, vertical, glm::vec2{2, 5}},
             std::tuple{slanted, flat, glm::vec2{1.5F, 4}},
             std::tuple{flat, vertical, glm::vec2{2, 4}},
         }) {
        const glm::vec2 p = first.Intersection(second);
        EXPECT_FLOAT_EQ(p.x, expected.x);
        EXPECT_FLOAT_EQ(p.y, expected.y);
    }
    // Parallels have no common point, and a non-finite x is how a caller can tell.
    EXPECT_FALSE(std::isfinite(vertical.Intersection(Line({5, 0}, {5, 1})).x));
    EXPECT_FALSE(std::isfinite(flat.Intersection(Line({0, 7}, {1, 7})).x));
}
