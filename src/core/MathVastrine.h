#pragma once

#include <vector>

#include <glm/vec2.hpp>

/// Easing curves and the point-in-polygon test that the map and the cargo flights share.
namespace MathVastrine {

/// 1 - 2^(-10 t): fast at first, settling slowly. The flight of cargo stacks and the map zoom.
[[nodiscard]] float EaseOutExpo(float t);
/// -0.5 (cos(pi t) - 1): slow at both ends. The map's scroll to a star.
[[nodiscard]] float EaseInOutSin(float t);
/// Even-odd test of p against the polygon of `polyPoints`. An edge's lower end counts and its upper end does not,
/// so of two squares sharing an edge exactly one holds a point on it. An empty list holds nothing.
[[nodiscard]] bool PointInPolygon(glm::vec2 p, const std::vector<glm::vec2>& polyPoints);

} // namespace MathVastrine
