// The gas giants: bands of colour by latitude whose edges the winds comb into streaks, with storms that turn the
// bands around them. Each giant differs in its ramp, how many bands it has, how rough they are, and its storms.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Bakes.h"

namespace planets {

namespace {

struct Storm {
    double latitude, longitude, radius, turns;
    const char* colour; // the storm's own tint at its eye
};

struct Giant {
    Ramp ramp;
    double bands;      // bands from pole to pole
    double turbulence; // how far the band edges wander
    double contrast;   // how far a band's colour may differ from its neighbours'
    std::vector<Storm> storms;
};

Vec3 OnSphere(double latitude, double longitude) {
    const double phi = latitude * std::numbers::pi / 2, theta = longitude * 2 * std::numbers::pi;
    return {std::cos(phi) * std::cos(theta), std::sin(phi), std::cos(phi) * std::sin(theta)};
}

Rgba PaintGiant(const Giant& giant, const Noise& n, const SpherePoint& s) {
    Vec3 p = s.p;
    Rgba tint{0, 0, 0, 0};
    for (const Storm& storm : giant.storms) {
        const Vec3 centre = OnSphere(storm.latitude, storm.longitude);
        p = Swirl(p, centre, storm.radius, storm.turns);
        const double d = std::hypot(s.p.x - centre.x, s.p.y - centre.y, s.p.z - centre.z) / storm.radius;
        // A pale oval collar round a solid eye, so a storm reads as a storm and not as a spot.
        const double eye = std::max(Smooth(0.45, 0.3, d), 0.45 * Smooth(0.9, 0.7, d) * Smooth(0.45, 0.6, d));
        const Rgba c = Hex(storm.colour);
        if (eye > tint.a) tint = Rgba{c.r, c.g, c.b, eye};
    }
    // The latitude is read again after the swirl, so bands bend round the storms.
    const double wander = giant.turbulence * n.Fbm(Vec3{p.x * 3, p.y * 10, p.z * 3}, 5);
    const double u = (std::asin(std::clamp(p.y, -1.0, 1.0)) / std::numbers::pi + 0.5) * giant.bands + wander;
    const double band = std::floor(u), within = u - band;
    const auto shade = [&](double b) { return 0.5 + giant.contrast * (n.Hash(static_cast<int>(b), 3, 7) - 0.5); };
    double t = shade(band) + (shade(band + 1) - shade(band)) * Smooth(0.75, 1.0, within);
    t += 0.14 * n.Fbm(Vec3{p.x * 6, p.y * 40, p.z * 6}, 4);
    return Mix(giant.ramp(t), Rgba{tint.r, tint.g, tint.b, 1}, tint.a);
}

Bake GiantBake(const std::string& name, std::uint32_t seed, Giant giant) {
    return Surface(
        "Texture/Planets/Looks/" + name + ".png", seed,
        [giant = std::move(giant)](const Noise& n, const SpherePoint& s) { return PaintGiant(giant, n, s); });
}

} // namespace

std::vector<Bake> GasLooks() {
    std::vector<Bake> looks;
    looks.push_back(GiantBake("AmberBands", 101,
                              {{{0, "#7A3A16"}, {0.35, "#C86A28"}, {0.6, "#F0A04A"}, {1, "#FFE2A8"}},
                               14,
                               0.35,
                               1.0,
                               {{-0.35, 0.3, 0.22, 5, "#C8442A"}}}));
    looks.push_back(GiantBake("TealStorm", 103,
                              {{{0, "#0E3A44"}, {0.4, "#1E7080"}, {0.7, "#4FB4B0"}, {1, "#C8F0E6"}},
                               9,
                               0.6,
                               0.9,
                               {{0.3, 0.1, 0.3, 9, "#E8FFF8"},
                                {-0.2, 0.45, 0.22, -8, "#DFF8F0"},
                                {0.55, 0.7, 0.16, 7, "#9FE8DA"},
                                {-0.5, 0.85, 0.2, -7, "#E8FFF8"},
                                {0.05, 0.6, 0.12, 6, "#0A2C34"}}}));
    looks.push_back(
        GiantBake("CreamBands", 107, {{{0, "#B8A27E"}, {0.5, "#E4D6B8"}, {1, "#FBF4E4"}}, 8, 0.12, 0.7, {}}));
    looks.push_back(GiantBake("VioletDeep", 109,
                              {{{0, "#140E2E"}, {0.4, "#30205E"}, {0.7, "#5A3E9A"}, {0.92, "#A48CFF"}, {1, "#E0D6FF"}},
                               12,
                               0.45,
                               1.1,
                               {{0.25, 0.55, 0.2, -6, "#0A0618"}}}));
    looks.push_back(GiantBake("OchreRinged", 113,
                              {{{0, "#6A4418"}, {0.4, "#A8702E"}, {0.7, "#D6A050"}, {1, "#F2D49A"}},
                               26,
                               0.25,
                               1.0,
                               {{0.15, 0.2, 0.08, 6, "#F6E2B0"}, {-0.4, 0.7, 0.07, -6, "#5A3410"}}}));
    looks.push_back(GiantBake(
        "PaleBlue", 127,
        {{{0, "#7EA6D8"}, {0.5, "#AFD4FF"}, {1, "#E4F2FF"}}, 6, 0.08, 0.4, {{-0.25, 0.4, 0.1, 4, "#FFFFFF"}}}));
    return looks;
}

} // namespace planets
