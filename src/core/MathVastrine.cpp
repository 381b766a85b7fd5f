#include "core/MathVastrine.h"

#include <cmath>
#include <numbers>

namespace MathVastrine {

float EaseOutExpo(float t) { return 1.0F - std::pow(2.0F, -10.0F * t); }

float EaseInOutSin(float t) { return -0.5F * (std::cos(std::numbers::pi_v<float> * t) - 1.0F); }

bool PointInPolygon(glm::vec2 p, const std::vector<glm::vec2>& polyPoints) {
    bool inside = false;
    const size_t n = polyPoints.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const glm::vec2 a = polyPoints[i];
        const glm::vec2 b = polyPoints[j];
        // The half-open test on y also keeps horizontal edges, whose division would be by zero, out of it.
        const bool crosses = (a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y);
        if (crosses && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

} // namespace MathVastrine
