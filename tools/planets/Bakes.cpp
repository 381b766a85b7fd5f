/*
 * Holds the recipe for a painted sphere and the shapes that paint functions can build on. Surface
 * only packs the work up: the noise is made and the points painted when `make` is called. The
 * shape functions keep no state, so equal input gives equal results.
 */
#include "Bakes.h"

#include <algorithm>
#include <cmath>

namespace planets {

Bake Surface(const std::string& path, std::uint32_t seed, std::function<Rgba(const Noise&, const SpherePoint&)> paint) {
    return {path, [seed, paint = std::move(paint)] {
                const Noise noise(seed);
                return BakeSphere(kSurfaceWidth, kSurfaceHeight, [&](const SpherePoint& s) { return paint(noise, s); });
            }};
}

double Craters(const Noise& noise, Vec3 p, double scale, double density) {
    const CellSample cell = noise.Cells(p * scale);
    // The cell's id decides both whether there is a crater and its size: at density 0.4 an id of
    // 0.1 gives radius 0.255, and 0.4 or more gives none.
    if (cell.id >= density) return 0;
    // Radius varies from cell to cell; the rim is a ring just outside the bowl.
    const double radius = 0.18 + 0.3 * (cell.id / density);
    const double x = cell.nearest / radius;
    const double bowl = x < 1 ? x * x - 1 : 0;
    const double rim = 0.5 * std::exp(-(x - 1) * (x - 1) / 0.03);
    return bowl + rim;
}

double Terrace(double height, int steps, double steepness) {
    const double scaled = height * steps;
    const double floor = std::floor(scaled);
    // The wall fills the last 1 / steepness of a step. With 4 steps and steepness 4, height 0.6
    // scales to 2.4 and flattens to 0.5, while 0.72 is on the wall at 0.63.
    const double rise = std::clamp((scaled - floor - (1 - 1 / steepness)) * steepness, 0.0, 1.0);
    return (floor + rise) / steps;
}

Vec3 Swirl(Vec3 p, Vec3 centre, double radius, double turns) {
    const double d = std::sqrt((p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y) +
                               (p.z - centre.z) * (p.z - centre.z));
    if (d >= radius) return p;
    const double falloff = 1 - d / radius;
    // In radians, and zero at the edge, so the swirl joins its surroundings without a seam;
    // halfway in, it is a quarter of `turns`.
    const double angle = turns * falloff * falloff;
    // Rodrigues' rotation of p about the unit axis `centre`.
    const double c = std::cos(angle), s = std::sin(angle);
    const double dot = p.x * centre.x + p.y * centre.y + p.z * centre.z;
    const Vec3 cross{centre.y * p.z - centre.z * p.y, centre.z * p.x - centre.x * p.z, centre.x * p.y - centre.y * p.x};
    return {p.x * c + cross.x * s + centre.x * dot * (1 - c), p.y * c + cross.y * s + centre.y * dot * (1 - c),
            p.z * c + cross.z * s + centre.z * dot * (1 - c)};
}

} // namespace planets
