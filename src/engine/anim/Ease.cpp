/*
 * Turns linear progress into eased progress. Only the "In" shapes have formulas; "Out" is the same
 * curve turned half round, 1 - In(1 - t), and "InOut" joins a half-size copy of each at t = 0.5.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158F;            // about a tenth of overshoot
// At half size the plain constant would dip only half as far; this one dips about 0.2, which
// halving brings back to 0.1.
constexpr float kBackInOut = kBack * 1.525F; // the same overshoot on each half

float InCubic(float t) { return t * t * t; }
float InExpo(float t) { return std::pow(2.0F, 10.0F * (t - 1.0F)); }
float InBack(float t, float c = kBack) { return t * t * ((c + 1.0F) * t - c); }

} // namespace

float Eased(Ease ease, float t) {
    t = std::clamp(t, 0.0F, 1.0F);
    // The exponential shapes never quite reach their ends on their own.
    if (t == 0.0F) return 0.0F;
    // InExpo(0) would be 2^-10, about 0.001, hence the exact returns for both ends.
    if (t == 1.0F) return 1.0F;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0F - std::cos(t * kPi / 2.0F);
    case Ease::OutSine:
        return std::sin(t * kPi / 2.0F);
    case Ease::InOutSine:
        return (1.0F - std::cos(t * kPi)) / 2.0F;
    case Ease::InCubic:
        return InCubic(t);
    case Ease::OutCubic:
        return 1.0F - InCubic(1.0F - t);
    case Ease::InOutCubic:
        // The factor 4 is 2 cubed, halved: 0.25 gives 0.0625 and 0.75 gives 0.9375.
        return t < 0.5F ? 4.0F * InCubic(t) : 1.0F - 4.0F * InCubic(1.0F - t);
    case Ease::InExpo:
        return InExpo(t);
    case Ease::OutExpo:
        return 1.0F - InExpo(1.0F - t);
    case Ease::InOutExpo:
        return t < 0.5F ? InExpo(2.0F * t) / 2.0F : 1.0F - InExpo(2.0F - 2.0F * t) / 2.0F;
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return 1.0F - InBack(1.0F - t);
    case Ease::InOutBack:
        return t < 0.5F ? InBack(2.0F * t, kBackInOut) / 2.0F : 1.0F - InBack(2.0F - 2.0F * t, kBackInOut) / 2.0F;
    }
    // Reached only by a value outside the enumerators, which passes through as linear.
    return t;
}

} // namespace engine
