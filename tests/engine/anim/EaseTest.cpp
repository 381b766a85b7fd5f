/*
 * Checks the easing shapes as plain functions and then the curves that use them between keys. The
 * shapes are sampled over 0 to 1 for their ends, smoothness and symmetry. The curve tests cover
 * unsorted keys, times outside the keys, colours and sudden steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "engine/anim/Curve.h"
#include "engine/anim/Ease.h"

using namespace engine;

namespace {

// Kept by hand: a shape missing from this list is not covered by the loops below.
constexpr Ease kAll[] = {Ease::Linear,   Ease::InSine,     Ease::OutSine,  Ease::InOutSine, Ease::InCubic,
                         Ease::OutCubic, Ease::InOutCubic, Ease::InExpo,   Ease::OutExpo,   Ease::InOutExpo,
                         Ease::InBack,   Ease::OutBack,    Ease::InOutBack};

// The Back shapes leave the range between 0 and 1 on their way, so they cannot be held to rising
// all the time.
bool Overshoots(Ease e) { return e == Ease::InBack || e == Ease::OutBack || e == Ease::InOutBack; }

} // namespace

TEST(Ease, EveryShapeLandsExactlyOnItsEndsAndClampsItsInput) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        // Compared exactly, so that an animation which has ended rests on its final value and not
        // just near it.
        EXPECT_EQ(Eased(e, 0.0F), 0.0F);
        EXPECT_EQ(Eased(e, 1.0F), 1.0F);
        EXPECT_EQ(Eased(e, -3.0F), 0.0F);
        EXPECT_EQ(Eased(e, 7.0F), 1.0F);
    }
}

TEST(Ease, ShapesRiseSmoothlyAndOnTheirSide) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        // The value at time 0, where each shape starts. A change of 0.08 per hundredth allows a
        // slope of up to 8 times that of a straight line.
        float previous = 0;
        for (int i = 1; i <= 100; ++i) {
            const float t = static_cast<float>(i) / 100.0F;
            const float v = Eased(e, t);
            // No jump anywhere: the exponential shapes' ends are forced, so they must meet the formula there.
            EXPECT_LT(std::abs(v - previous), 0.08F) << "at " << t;
            if (!Overshoots(e)) {
                EXPECT_GE(v, previous) << "at " << t;
            }
            previous = v;
        }
    }
    // "In" lags behind a straight line, "Out" runs ahead of it, "InOut" crosses it half way.
    for (auto [in, out, inOut] : {std::tuple{Ease::InSine, Ease::OutSine, Ease::InOutSine},
                                  std::tuple{Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
                                  std::tuple{Ease::InExpo, Ease::OutExpo, Ease::InOutExpo}}) {
        EXPECT_LT(Eased(in, 0.3F), 0.3F);
        EXPECT_GT(Eased(out, 0.3F), 0.3F);
        EXPECT_NEAR(Eased(inOut, 0.5F), 0.5F, 1e-6F);
        // In and Out mirror each other. For the cubic pair, 0.3 cubed is 0.027 and Out at 0.7 is
        // 0.973, which add up to 1.
        EXPECT_NEAR(Eased(in, 0.3F) + Eased(out, 0.7F), 1.0F, 1e-5F);
    }
    EXPECT_LT(Eased(Ease::InBack, 0.2F), 0.0F);
    EXPECT_GT(Eased(Ease::OutBack, 0.8F), 1.0F);
}

TEST(Curve, HoldsItsEndsAndEasesEachSegmentByTheKeyItLeadsInto) {
    // Linear is the ease for keys that name none. The last key's InCubic governs only the segment
    // from 1 to 2: half way, 0.5 cubed is 0.125, which gives 11.25.
    Curve<float> curve({{1.0, 10.0F}, {0.0, 0.0F}, {2.0, 20.0F, Ease::InCubic}}, Ease::Linear);
    EXPECT_EQ(curve.Sample(-1), 0.0F);
    EXPECT_EQ(curve.Sample(5), 20.0F);
    EXPECT_FLOAT_EQ(curve.Sample(0.5), 5.0F);                   // linear, keys given out of order
    EXPECT_FLOAT_EQ(curve.Sample(1.5), 10.0F + 10.0F * 0.125F); // the last key's own ease
    EXPECT_FLOAT_EQ(curve.Sample(1.0), 10.0F);

    Curve<Color> fade({{0, Color{1, 0, 0, 1}}, {1, Color{0, 0, 1, 0}}});
    // Each channel is blended separately, alpha included.
    EXPECT_EQ(fade.Sample(0.5), (Color{0.5F, 0, 0.5F, 0.5F}));

    // Two keys at one time make a step.
    Curve<float> step({{0, 0.0F}, {1, 0.0F}, {1, 5.0F}, {2, 5.0F}});
    EXPECT_EQ(step.Sample(0.999), 0.0F);
    EXPECT_EQ(step.Sample(1.001), 5.0F);
}
