#pragma once

#include <limits>

#include <glm/vec2.hpp>

/// A straight line of the star plane, kept as y = A x + B, or as x = X when it is vertical, together with the two
/// points it was made from. The map's reachable-area clamp builds its quadrilaterals from these. Near-vertical and
/// near-horizontal segments snap to exactly vertical or horizontal, so that the footprint of an untilted camera
/// keeps its right angles.
struct Line {
    static constexpr float kNotVertical = std::numeric_limits<float>::lowest();

    glm::vec2 PointA{0};
    glm::vec2 PointB{0};
    float A = 0; // slope
    float B = 0; // intercept
    float X = kNotVertical;

    Line() = default;
    /// The line through two points.
    Line(glm::vec2 pointA, glm::vec2 pointB);
    /// The parallel to `line` through `point`; its end points are left unset.
    Line(glm::vec2 point, const Line& line);

    [[nodiscard]] bool IsVertical() const { return X != kNotVertical; }
    /// Where the two lines cross. Two parallel lines have no finite crossing: the result is then not finite.
    [[nodiscard]] glm::vec2 Intersection(const Line& other) const;
    /// The line through `point` at right angles to this one.
    [[nodiscard]] Line GetPerpendicularLine(glm::vec2 point) const;
    /// The distance between the two end points.
    [[nodiscard]] float Length() const;
};
