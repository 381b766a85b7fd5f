#pragma once

#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"

/// A value over 0..1 given by keys (time, value), straight between keys and flat beyond the ends: the colour
/// correction curves of a star type. No keys give 0.
struct Curve {
    std::vector<glm::vec2> Keys;

    [[nodiscard]] float Evaluate(float t) const;
};

/// A colour over 0..1 given by keys (time, colour), blended between keys and flat beyond the ends: the tint of
/// the nebulas. No keys give white.
struct Gradient {
    std::vector<std::pair<float, engine::Color>> Keys;

    [[nodiscard]] engine::Color Evaluate(float t) const;
};
