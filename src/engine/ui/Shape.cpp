/*
 * Builds polygons and lines from points given relative to a box, and turns them into polygon
 * commands when drawn. The Add methods only store points, so nothing depends on the box's size
 * until Draw resolves them against the current rectangle. Polygons are emitted first and strokes
 * after them, each stroke split into one quad per segment. Both kinds pass through the same step,
 * which applies the shape's colour and drops what would not show.
 */
#include "engine/ui/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace engine {

Shape& Shape::Clear() {
    polygons.clear();
    strokes.clear();
    return *this;
}

Shape& Shape::AddPolygon(std::vector<ShapePoint> points, Color fill) {
    polygons.push_back({std::move(points), fill});
    return *this;
}

std::vector<ShapePoint> Shape::CutRectPoints(float cut, uint8_t corners, Insets inset) {
    // Clockwise from the top left, each corner either a point or two points `cut` apart along the edges.
    const ShapePoint tl{{0, 0}, {inset.left, inset.top}}, tr{{1, 0}, {-inset.right, inset.top}};
    // Right and bottom insets are negated because offsets count from the corner itself, where
    // moving inward means going left or up.
    const ShapePoint br{{1, 1}, {-inset.right, -inset.bottom}}, bl{{0, 1}, {inset.left, -inset.bottom}};
    auto shifted = [](ShapePoint p, glm::vec2 by) { return ShapePoint{p.at, p.offset + by}; };
    std::vector<ShapePoint> points;
    // A cut corner gives two points: first the one back along the edge that arrives, then the one
    // along the edge that leaves. This order keeps the outline clockwise. A cut of 16 at the top
    // left gives (0, 16) and then (16, 0).
    auto corner = [&](const ShapePoint& p, uint8_t flag, glm::vec2 in, glm::vec2 out) {
        if (corners & flag) {
            points.push_back(shifted(p, in * cut));
            points.push_back(shifted(p, out * cut));
        } else {
            points.push_back(p);
        }
    };
    corner(tl, TopLeftCorner, {0, 1}, {1, 0});
    corner(tr, TopRightCorner, {-1, 0}, {0, 1});
    corner(br, BottomRightCorner, {0, -1}, {-1, 0});
    corner(bl, BottomLeftCorner, {1, 0}, {0, -1});
    return points;
}

Shape& Shape::AddCutRect(float cut, uint8_t corners, Color fill, Insets inset) {
    return AddPolygon(CutRectPoints(cut, corners, inset), fill);
}

Shape& Shape::AddRoundedRect(float radius, Color fill, int segments, Insets inset) {
    const glm::vec2 ats[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const glm::vec2 insets[4] = {
        {inset.left, inset.top}, {-inset.right, inset.top}, {-inset.right, -inset.bottom}, {inset.left, -inset.bottom}};
    const glm::vec2 centres[4] = {{radius, radius}, {-radius, radius}, {-radius, -radius}, {radius, -radius}};
    std::vector<ShapePoint> points;
    for (int c = 0; c < 4; ++c) {
        // Each quarter turns on from where the last one ended: the top left starts pointing left (y down).
        const float start = std::numbers::pi_v<float> * (1.0F + 0.5F * static_cast<float>(c));
        // Both ends of the quarter are included, so a corner has segments + 1 points and the
        // straight edges join one arc to the next. With radius 10 and no inset, the top left runs
        // from (0, 10) to (10, 0). The count must be at least 1, as the angle is divided by it.
        for (int s = 0; s <= segments; ++s) {
            const float angle =
                start + std::numbers::pi_v<float> * 0.5F * static_cast<float>(s) / static_cast<float>(segments);
            points.push_back({ats[c], insets[c] + centres[c] + radius * glm::vec2(std::cos(angle), std::sin(angle))});
        }
    }
    return AddPolygon(std::move(points), fill);
}

Shape& Shape::AddStroke(const std::vector<ShapePoint>& points, float width, Color fill, bool closed) {
    strokes.push_back({points, width, closed, fill});
    return *this;
}

Shape& Shape::AddCutRectEdge(float cut, uint8_t corners, float width, Color fill) {
    // A stroke extends half its width to each side of its points, so this inset puts its outer
    // side on the box's edge.
    return AddStroke(CutRectPoints(cut, corners, Insets::All(width / 2)), width, fill, true);
}

namespace {
// In a box 200 wide at x 50, a point at fraction 1 with offset -16 lands at x 234.
glm::vec2 Place(const Rect& box, const ShapePoint& p) {
    return {box.x + p.at.x * box.w + p.offset.x, box.y + p.at.y * box.h + p.offset.y};
}

// The unit vector a quarter turn from the direction of travel: a line running right gives (0, 1).
// The two points must differ, since a zero length can't be normalized.
glm::vec2 Normal(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 d = glm::normalize(to - from);
    return {-d.y, d.x};
}

/// One quad per segment, meeting its neighbours on the mitre of each joint, so that a line neither overlaps
/// itself (which a translucent edge would show) nor pokes out past a corner. Open ends are cut square.
std::vector<std::vector<glm::vec2>> StrokeQuads(const std::vector<glm::vec2>& given, float width, bool closed) {
    std::vector<glm::vec2> points;
    for (auto p : given)
        if (points.empty() || glm::length(p - points.back()) >= 1e-4F) points.push_back(p);
    // A closed line may repeat its first point at the end; the segment that closes it would then
    // have no length and no normal.
    if (closed && points.size() > 1 && glm::length(points.front() - points.back()) < 1e-4F) points.pop_back();
    const size_t n = points.size();
    std::vector<std::vector<glm::vec2>> quads;
    if (n < 2) return quads;
    // The offset of each point to the left side of the line; the right side is its opposite.
    std::vector<glm::vec2> side(n);
    for (size_t i = 0; i < n; ++i) {
        const bool hasIn = closed || i > 0, hasOut = closed || i + 1 < n;
        // An end of an open line has one segment only, so both normals are the same and the mitre
        // is square to it.
        const glm::vec2 in = hasIn ? Normal(points[(i + n - 1) % n], points[i]) : Normal(points[i], points[i + 1]);
        const glm::vec2 out = hasOut ? Normal(points[i], points[(i + 1) % n]) : in;
        // Where the line doubles straight back the two normals cancel, leaving no mitre to
        // normalize.
        const glm::vec2 mitre = glm::length(in + out) > 1e-4F ? glm::normalize(in + out) : in;
        // Dividing by the cosine between mitre and normal keeps the sides half a width from the
        // line: at a right angle the offset is about 1.41 times that half. The floor of 0.2 stops
        // a sharp joint from reaching further than 5 times the half.
        side[i] = mitre * (width / 2 / std::max(0.2F, glm::dot(mitre, out)));
    }
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const size_t j = (i + 1) % n;
        quads.push_back({points[i] + side[i], points[j] + side[j], points[j] - side[j], points[i] - side[i]});
    }
    return quads;
}
} // namespace

void Shape::Draw(DrawContext& context) {
    const Rect box = GetRect();
    auto emit = [&](std::vector<glm::vec2> points, Color own) {
        const Color shown = Shown(context, own * color);
        if (shown.a <= 0 || points.size() < 3) return;
        context.layer.commands.emplace_back(PolygonCommand{std::move(points), shown});
    };
    for (auto& polygon : polygons) {
        std::vector<glm::vec2> points;
        points.reserve(polygon.points.size());
        for (auto& p : polygon.points) points.push_back(Place(box, p));
        emit(std::move(points), polygon.color);
    }
    for (auto& stroke : strokes) {
        // Points are placed before the line is widened, so its width stays in canvas units and the
        // mitres fit the angles of the box as it is now.
        std::vector<glm::vec2> points;
        for (auto& p : stroke.points) points.push_back(Place(box, p));
        for (auto& quad : StrokeQuads(points, stroke.width, stroke.closed)) emit(std::move(quad), stroke.color);
    }
}

} // namespace engine
