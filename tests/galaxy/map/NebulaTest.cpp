/*
 * Checks the numbers that make a nebula's picture drift. DrawFactors derives three factors from a
 * seed, and UvAt turns them and a time into the part of the picture to show.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "galaxy/map/Nebula.h"

TEST(Nebula, FactorsComeFromTheirSeedWithinTheirRanges) {
    int negative = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        Nebula nebula, twin;
        nebula.DrawFactors(seed);
        twin.DrawFactors(seed);
        EXPECT_EQ(nebula.Factor1, twin.Factor1);
        EXPECT_EQ(nebula.Factor3, twin.Factor3);
        for (float factor : {nebula.Factor1, nebula.Factor2}) {
            // The sign may go either way, so the range is checked on the size alone.
            EXPECT_GE(std::abs(factor), 30);
            EXPECT_LE(std::abs(factor), 100);
            negative += factor < 0;
        }
        EXPECT_GE(nebula.Factor3, 2);
        EXPECT_LE(nebula.Factor3, 5);
    }
    EXPECT_GT(negative, 120); // about half of 400
    EXPECT_LT(negative, 280);
}

TEST(Nebula, ItsPictureDriftsInACircleAndNeverShowsBeyondItsEdge) {
    Nebula nebula;
    // A negative factor must still give coordinates from 0 up. Its size sets the width of the
    // drift: x swings between 0 and 1 / 40 = 0.025.
    nebula.Factor1 = -40;
    nebula.Factor2 = 80;
    nebula.Factor3 = 3;
    float lowest = 1, highest = 0;
    // With Factor3 at 3 a turn takes about 18.8 seconds, so this covers some three turns and meets
    // both ends of the swing.
    for (double t = 1; t < 60; t += 0.1) {
        const engine::Rect uv = nebula.UvAt(t);
        EXPECT_GE(uv.x, 0);
        EXPECT_GE(uv.y, 0);
        EXPECT_FLOAT_EQ(uv.x + uv.w, 1);
        EXPECT_FLOAT_EQ(uv.y + uv.h, 1);
        lowest = std::min(lowest, uv.x);
        highest = std::max(highest, uv.x);
    }
    EXPECT_LT(lowest, 0.001F);
    EXPECT_GT(highest, 1 / 40.0F - 0.001F);
    const engine::Rect later = nebula.UvAt(1 + 2 * 3.14159265 * 3);
    EXPECT_NEAR(later.x, nebula.UvAt(1).x, 1e-4); // one turn every 2 pi x Factor3 seconds
    EXPECT_NE(nebula.UvAt(1).x, nebula.UvAt(2).x);
}
