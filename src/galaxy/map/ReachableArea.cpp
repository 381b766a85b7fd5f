#include "galaxy/map/ReachableArea.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/MathVastrine.h"

namespace {

bool Finite(glm::vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The point of the circle where a tangent parallel to `edge` touches it, on the side of the edge.
glm::vec2 TangentPoint(const Line& edge, glm::vec2 centre, glm::vec2 star, float radius) {
    glm::vec2 first;
    if (edge.A == 0 && std::abs(edge.PointA.x - edge.PointB.x) < 1) {
        first = {radius, 0};
    } else if (edge.A == 0) {
        first = {0, radius};
    } else {
        const float m = -1 / edge.A;
        first = glm::vec2{1, m} * (radius / std::sqrt(m * m + 1));
    }
    const glm::vec2 side = edge.PointA - centre;
    return star + (glm::distance(side, first) < glm::distance(side, -first) ? first : -first);
}

// Moves the candidate by -offset, unless that leads nowhere finite.
bool Shift(glm::vec2& candidate, glm::vec2 offset) {
    const glm::vec2 moved = candidate - offset;
    if (!Finite(moved)) return false;
    candidate = moved;
    return true;
}

} // namespace

void ReachableArea::Rebuild(const View& view, glm::vec2 star, float radius) {
    const bool finite = std::all_of(view.footprint.begin(), view.footprint.end(), Finite) && Finite(view.centre) &&
                        Finite(view.camera) && Finite(star) && std::isfinite(radius);
    if (!finite) return;

    std::array<Line, 4> little, big;
    std::array<glm::vec2, 4> tangents;
    for (size_t i = 0; i < 4; ++i) {
        little[i] = Line(view.footprint[i], view.footprint[(i + 1) % 4]);
        tangents[i] = TangentPoint(little[i], view.centre, star, radius);
        big[i] = Line(tangents[i], little[i]);
    }
    // Corner i is where edge i meets the next; edge i runs from its own corner back to the previous one.
    std::array<glm::vec2, 4> corners;
    for (size_t i = 0; i < 4; ++i) corners[i] = big[i].Intersection(big[(i + 1) % 4]);
    if (!std::all_of(corners.begin(), corners.end(), Finite) || glm::distance(corners[0], corners[1]) <= 1) return;
    for (size_t i = 0; i < 4; ++i) {
        big[i].PointA = corners[i];
        big[i].PointB = corners[(i + 3) % 4];
    }

    // Both quadrilaterals change together or not at all: the clamp measures one against the other.
    LittleTrapezium.assign(view.footprint.begin(), view.footprint.end());
    PointCenter = view.centre;
    PointCenterZero = view.centre - view.camera;
    LinesLittleTrapezium = little;
    LinesBigTrapezium = big;
    TangentPoints = tangents;
    BigTrapezium.assign(corners.begin(), corners.end());
}

float ReachRadius(float telescopeRange, float spaceFolderRange, float minimumRange, float marge) {
    return std::max({telescopeRange, spaceFolderRange, minimumRange}) + marge;
}

bool CanMoveInsideTelescope(const ReachableArea& area, bool shipHasRangeInstrument, glm::vec2& candidate) {
    // How far the candidate lies from where the camera stood when the footprint was taken.
    const glm::vec2 cameraThen = area.PointCenter - area.PointCenterZero;
    if (!Finite(candidate)) {
        candidate = cameraThen;
        return false;
    }
    if (!shipHasRangeInstrument) return false;
    if (area.BigTrapezium.empty()) return true;
    const auto delta = [&] { return candidate - cameraThen; };

    // Corners first: a reachable corner inside the moved footprint pins the matching footprint corner on it.
    bool shifted = false;
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec2 d = delta();
        const glm::vec2 corner = area.BigTrapezium[i];
        if (!MathVastrine::PointInPolygon(corner - d, area.LittleTrapezium)) continue;
        shifted |= Shift(candidate, area.LittleTrapezium[(i + 1) % 4] + d - corner);
    }
    if (shifted) return false;

    // Then edges: a footprint edge wholly outside slides along its normal onto the reachable edge.
    bool inside = true;
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec2 d = delta();
        const Line& edge = area.LinesLittleTrapezium[i];
        const glm::vec2 a = edge.PointA + d;
        const glm::vec2 b = edge.PointB + d;
        if (MathVastrine::PointInPolygon(a, area.BigTrapezium) || MathVastrine::PointInPolygon(b, area.BigTrapezium))
            continue;
        const size_t k = edge.Length() > area.LinesBigTrapezium[i].Length() ? (i + 3) % 4 : i;
        const glm::vec2 target = edge.GetPerpendicularLine(a).Intersection(area.LinesBigTrapezium[k]);
        if (Shift(candidate, a - target)) inside = false;
    }
    return inside;
}
