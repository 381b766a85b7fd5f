/*
 * Keeps each line in one of two forms, slope and intercept or a fixed x, and picks the formula by
 * form, so no slope is ever computed for a vertical line.
 */
#include "galaxy/map/Line.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace {
constexpr float kVerticalTolerance = 0.01F;
constexpr float kFlatSlope = 0.01F;
} // namespace

Line::Line(glm::vec2 pointA, glm::vec2 pointB) : PointA(pointA), PointB(pointB) {
    if (std::abs(pointA.x - pointB.x) < kVerticalTolerance) {
        X = pointA.x;
        return;
    }
    A = (pointB.y - pointA.y) / (pointB.x - pointA.x);
    // Snapping before B is computed keeps the line through pointA: (0, 0) to (1000, 5) has slope
    // 0.005, which becomes y = 0.
    if (std::abs(A) < kFlatSlope) A = 0;
    B = pointA.y - A * pointA.x;
}

Line::Line(glm::vec2 point, const Line& line) {
    if (line.IsVertical()) {
        X = point.x;
        return;
    }
    A = line.A;
    B = point.y - A * point.x;
}

glm::vec2 Line::Intersection(const Line& other) const {
    if (IsVertical() != other.IsVertical()) {
        const Line& vertical = IsVertical() ? *this : other;
        const Line& slanted = IsVertical() ? other : *this;
        return {vertical.X, vertical.X * slanted.A + slanted.B};
    }
    if (IsVertical()) return {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    // Equal slopes divide by zero here, giving infinity, or NaN when the intercepts match too.
    const float x = (other.B - B) / (A - other.A);
    return {x, B + A * x};
}

Line Line::GetPerpendicularLine(glm::vec2 point) const {
    Line perpendicular;
    if (IsVertical()) {
        // A keeps its default of 0, so this is the horizontal y = point.y.
        perpendicular.B = point.y;
    } else if (A != 0) {
        perpendicular.A = -1 / A;
        perpendicular.B = point.y - perpendicular.A * point.x;
    } else {
        perpendicular.X = point.x;
    }
    return perpendicular;
}

float Line::Length() const { return glm::distance(PointA, PointB); }
