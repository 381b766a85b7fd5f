#pragma once

#include <cstdint>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

/// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 1.0F, g = 1.0F, b = 1.0F, a = 1.0F;

    /// "#RRGGBB" or "#RRGGBBAA"; anything else gives opaque magenta, which is easy to spot.
    static Color Hex(std::string_view hex);
    [[nodiscard]] Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    [[nodiscard]] glm::vec4 Vec() const { return {r, g, b, a}; }
    static Color Lerp(const Color& from, const Color& to, float t);
    bool operator==(const Color&) const = default;
};

} // namespace engine
