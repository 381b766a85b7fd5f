#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Graphic.h"

namespace engine {

/// A point of a shape: a fraction of the box plus an offset in canvas units, so that a corner cut of 16 units
/// stays 16 units however the box is sized.
struct ShapePoint {
    glm::vec2 at{0};
    glm::vec2 offset{0};
};

/// Corners of a box, to cut or round.
enum Corner : uint8_t {
    TopLeftCorner = 1,
    TopRightCorner = 2,
    BottomRightCorner = 4,
    BottomLeftCorner = 8,
    AllCorners = 15
};

/// Flat polygons in its box, each convex and of one colour (times the shape's colour): panels with cut corners,
/// their edges, the amber tick, gauge segments, dashed frames. Built once from points relative to the box, so the
/// shape follows the box as it is resized.
class Shape final : public Graphic {
public:
    struct Polygon {
        std::vector<ShapePoint> points;
        Color color;
    };
    /// A line through points, drawn as one quad per segment, mitred at its joints.
    struct Stroke {
        std::vector<ShapePoint> points;
        float width = 1;
        bool closed = false;
        Color color;
    };
    std::vector<Polygon> polygons;
    std::vector<Stroke> strokes;

    Shape() = default;
    explicit Shape(Color fill) { color = fill; }

    Shape& Clear();
    Shape& AddPolygon(std::vector<ShapePoint> points, Color color = {});
    /// A box filling the shape's box less `inset`, with the chosen corners cut at 45 degrees by `cut` units.
    Shape& AddCutRect(float cut, uint8_t corners, Color color = {}, Insets inset = {});
    /// A box with rounded corners, each a quarter circle of `segments` steps.
    Shape& AddRoundedRect(float radius, Color color = {}, int segments = 4, Insets inset = {});
    /// A line `width` units wide through the points.
    Shape& AddStroke(const std::vector<ShapePoint>& points, float width, Color color = {}, bool closed = false);
    /// The edge of AddCutRect, drawn inside the box.
    Shape& AddCutRectEdge(float cut, uint8_t corners, float width, Color color = {});

    /// The points of a cut box, for strokes and hit areas.
    [[nodiscard]] static std::vector<ShapePoint> CutRectPoints(float cut, uint8_t corners, Insets inset = {});

    void Draw(DrawContext& context) override;
};

} // namespace engine
