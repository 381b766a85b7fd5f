#include "systems/SystemIcons.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ui/Shape.h"
#include "screens/kit/Theme.h"

using namespace engine;

namespace icons {

namespace {
constexpr float kWeight = 2.2F;
const Color kProblem = Color::Hex("#FF6B5E");

// An arc of the ellipse filling the part (cx, cy, rx, ry) of the box, from angle a to b (radians, y down).
std::vector<ShapePoint> Arc(float cx, float cy, float rx, float ry, float a, float b, int steps = 16) {
    std::vector<ShapePoint> points;
    for (int k = 0; k <= steps; ++k) {
        const float t = a + (b - a) * static_cast<float>(k) / static_cast<float>(steps);
        points.push_back({{cx + rx * std::cos(t), cy + ry * std::sin(t)}, {0, 0}});
    }
    return points;
}
constexpr float kPi = std::numbers::pi_v<float>;
} // namespace

void Fuel(Shape& shape) {
    // A drop: a round bottom and two sides meeting at the top.
    auto points = Arc(0.5F, 0.64F, 0.34F, 0.3F, -0.15F * kPi, 1.15F * kPi);
    points.insert(points.begin(), {{0.5F, 0.04F}, {0, 0}});
    shape.AddStroke(points, kWeight, theme::Ink, true);
    shape.AddStroke(Arc(0.5F, 0.64F, 0.16F, 0.14F, 0.6F * kPi, 1.0F * kPi, 6), kWeight, theme::Ink);
}

void Oxygen(Shape& shape) {
    shape.AddStroke(Arc(0.38F, 0.4F, 0.32F, 0.28F, 0, 2 * kPi), kWeight, theme::Ink, true);
    shape.AddStroke(Arc(0.78F, 0.8F, 0.16F, 0.14F, 0, 2 * kPi, 10), kWeight, theme::Ink, true);
}

void Hull(Shape& shape) {
    auto points = Arc(0.5F, 0.35F, 0.42F, 0.6F, 0, kPi, 12);
    points.insert(points.begin(), {{0.92F, 0.08F}, {0, 0}});
    points.push_back({{0.08F, 0.08F}, {0, 0}});
    points.push_back({{0.5F, 0}, {0, 0}});
    shape.AddStroke(points, kWeight, theme::Ink, true);
    shape.AddStroke({{{0.5F, 0}, {0, 0}}, {{0.5F, 0.95F}, {0, 0}}}, kWeight, theme::Ink);
}

void Warning(Shape& shape) {
    shape.AddPolygon(
        {{{0.1F, 0.08F}, {0, 0}}, {{0.9F, 0.08F}, {0, 0}}, {{0.7F, 0.66F}, {0, 0}}, {{0.3F, 0.66F}, {0, 0}}}, kProblem);
    shape.AddPolygon({{{0.2F, 0.8F}, {0, 0}}, {{0.8F, 0.8F}, {0, 0}}, {{0.8F, 0.98F}, {0, 0}}, {{0.2F, 0.98F}, {0, 0}}},
                     kProblem);
}

void Enemy(Shape& shape) {
    // A red disc with a white cross: the planet is held.
    auto disc = Arc(0.5F, 0.5F, 0.5F, 0.5F, 0, 2 * kPi, 20);
    shape.AddPolygon(disc, kProblem);
    shape.AddStroke({{{0.3F, 0.3F}, {0, 0}}, {{0.7F, 0.7F}, {0, 0}}}, 3, theme::Ink);
    shape.AddStroke({{{0.7F, 0.3F}, {0, 0}}, {{0.3F, 0.7F}, {0, 0}}}, 3, theme::Ink);
}

} // namespace icons
