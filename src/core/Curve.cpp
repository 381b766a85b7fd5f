/*
 * Finds the two keys around a time and blends their values, with one search shared by number
 * curves and colour gradients. Both callers handle an empty list themselves, because the search
 * reads the first key unchecked.
 */
#include "core/Curve.h"

namespace {

// Keys are kept in the order authored; the loader checks that their times rise.
template <class Keys, class Time, class Value, class Blend>
auto EvaluateKeys(const Keys& keys, float t, Time time, Value value, Blend blend) {
    if (t <= time(keys.front())) return value(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        // Stops at the first key not before t. With keys (0, 2) and (0.5, 6), t = 0.125 lies 0.25
        // along and gives 3.
        if (t > time(keys[i])) continue;
        const float span = time(keys[i]) - time(keys[i - 1]);
        const float along = span > 0 ? (t - time(keys[i - 1])) / span : 1.0F;
        return blend(value(keys[i - 1]), value(keys[i]), along);
    }
    return value(keys.back());
}

} // namespace

float Curve::Evaluate(float t) const {
    if (Keys.empty()) return 0;
    return EvaluateKeys(
        Keys, t, [](const glm::vec2& k) { return k.x; }, [](const glm::vec2& k) { return k.y; },
        [](float a, float b, float along) { return a + (b - a) * along; });
}

engine::Color Gradient::Evaluate(float t) const {
    if (Keys.empty()) return {};
    return EvaluateKeys(
        Keys, t, [](const auto& k) { return k.first; }, [](const auto& k) { return k.second; },
        [](const engine::Color& a, const engine::Color& b, float along) { return engine::Color::Lerp(a, b, along); });
}
