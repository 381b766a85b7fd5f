/*
 * Turns hex text into float channels and mixes two colours channel by channel, keeping no state
 * between calls.
 */
#include "engine/render/Color.h"

#include <charconv>

namespace engine {

Color Color::Hex(std::string_view hex) {
    const Color invalid{1.0F, 0.0F, 1.0F, 1.0F};
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return invalid;
    float channels[4] = {1.0F, 1.0F, 1.0F, 1.0F};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned value = 0;
        auto [end, error] = std::from_chars(hex.data() + i * 2, hex.data() + i * 2 + 2, value, 16);
        // The end check catches a bad second digit: "1G" parses as 1 without an error but stops
        // one character early.
        if (error != std::errc() || end != hex.data() + i * 2 + 2) return invalid;
        channels[i] = static_cast<float>(value) / 255.0F;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// `t` is not clamped, so values outside 0..1 run past the two ends.
Color Color::Lerp(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace engine
