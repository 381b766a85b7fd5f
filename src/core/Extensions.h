#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// Small conversions that many places need.
namespace Extensions {

/// The x and y of a 3D vector; z is dropped.
[[nodiscard]] inline glm::vec2 ToVector2(glm::vec3 v) { return {v.x, v.y}; }

} // namespace Extensions
