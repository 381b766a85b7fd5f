// The stars' surfaces, one for each kind of star that has one (a black hole has none): granulation cells whose hot
// centres and cooler lanes come from a ramp that runs from the limb's colour to the core's, with spots, filaments
// or polar caps where the kind has them.
#include <cmath>
#include <string>

#include "Bakes.h"

namespace planets {

namespace {

struct Star {
    Ramp ramp;         // from the cool lanes (0) to the hot cell centres (1)
    double cells;      // granulation frequency: giants have few, large cells
    double mottle;     // how much larger-scale noise shifts the brightness
    double spots;      // share of the surface under dark spots
    double filaments;  // bright ridged threads across the surface
    double polarCaps;  // bright caps at the magnetic poles
    double fieldLines; // bright threads along the meridians
};

Rgba PaintStar(const Star& star, const Noise& n, const SpherePoint& s) {
    const Vec3 warped = s.p + Vec3{n.Fbm(s.p * 3, 3), n.Fbm(s.p * 3 + Vec3{4, 4, 4}, 3), 0} * 0.15;
    const CellSample cell = n.Cells(warped * star.cells);
    const double lane = Smooth(0.0, 0.25, cell.second - cell.nearest);
    double t = 0.4 + 0.4 * lane + 0.08 * cell.id + star.mottle * n.Fbm(s.p * 2.5, 4);
    if (star.spots > 0) t -= 0.6 * Smooth(1 - star.spots, 1 - star.spots + 0.06, 0.5 + 0.5 * n.Fbm(s.p * 4, 4));
    if (star.filaments > 0) t += star.filaments * std::pow(n.Ridged(s.p * 3, 3), 6);
    // Field lines run from pole to pole: noise drawn out along the meridians.
    if (star.fieldLines > 0) t += star.fieldLines * std::pow(n.Ridged(Vec3{s.p.x * 5, s.p.y * 0.8, s.p.z * 5}, 2), 6);
    if (star.polarCaps > 0) t += star.polarCaps * Smooth(0.4, 0.85, std::abs(s.latitude));
    return star.ramp(Clamp01(t));
}

Bake StarBake(const std::string& type, std::uint32_t seed, Star star) {
    return Surface("Texture/Stars/Surface" + type + ".png", seed,
                   [star = std::move(star)](const Noise& n, const SpherePoint& s) { return PaintStar(star, n, s); });
}

} // namespace

std::vector<Bake> StarSurfaces() {
    std::vector<Bake> stars;
    stars.push_back(
        StarBake("RedDwarf", 401,
                 {{{0, "#6A1408"}, {0.4, "#C2380E"}, {0.75, "#FF7A3A"}, {1, "#FFC49A"}}, 9, 0.2, 0.12, 0, 0, 0}));
    stars.push_back(
        StarBake("YellowDwarf", 403,
                 {{{0, "#E08A20"}, {0.4, "#FFC24A"}, {0.7, "#FFE88E"}, {1, "#FFFCEC"}}, 14, 0.1, 0.05, 0, 0, 0}));
    stars.push_back(StarBake(
        "RedGiant", 405, {{{0, "#4A0C0A"}, {0.35, "#A02A14"}, {0.7, "#E86A2A"}, {1, "#FFB47A"}}, 4, 0.35, 0, 0, 0, 0}));
    stars.push_back(
        StarBake("BlueGiant", 407,
                 {{{0, "#2A4AB8"}, {0.4, "#5A8CFF"}, {0.75, "#A8CCFF"}, {1, "#F4FAFF"}}, 14, 0.15, 0, 0, 0, 0}));
    stars.push_back(StarBake("Supernova", 409,
                             {{{0, "#5A0E4A"}, {0.3, "#D43A5A"}, {0.6, "#FF9446"}, {0.85, "#FFE6A0"}, {1, "#FFFFFF"}},
                              7,
                              0.3,
                              0,
                              0.7,
                              0,
                              0}));
    stars.push_back(
        StarBake("WhiteDwarf", 411, {{{0, "#B8C8E8"}, {0.5, "#E4ECFA"}, {1, "#FFFFFF"}}, 40, 0.05, 0, 0, 0, 0}));
    stars.push_back(
        StarBake("NeutronStar", 413,
                 {{{0, "#2A1A6A"}, {0.35, "#5A3AB0"}, {0.7, "#B48CFF"}, {1, "#F0FAFF"}}, 10, 0.05, 0, 0, 0.9, 0.9}));
    return stars;
}

} // namespace planets
