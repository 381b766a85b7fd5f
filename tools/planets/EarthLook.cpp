// Earth, for the ending that brings the pilot home: its own coasts under the garden manner, in flat tones. Seas
// pale over the shelves, forests along the equator, deserts in the dry belts, brown ranges with snow on their
// crests, and ice at both poles. Its clouds follow the winds: a band over the equator, storms in the middle
// latitudes, clear skies over the deserts.
#include <cmath>
#include <numbers>

#include "Bakes.h"
#include "EarthCoasts.h"

namespace planets {

namespace {

const std::string kPath = "Texture/Planets/Looks/Earth";

double Longitude(const SpherePoint& s) { return std::atan2(s.p.z, s.p.x) * 180 / std::numbers::pi - 180; }
double Latitude(const SpherePoint& s) { return s.latitude * 90; }

Rgba Sea(const Noise& n, const SpherePoint& s, double land) {
    // Flat bands rather than a blur: the shelf, the open ocean, the deeps.
    const double depth = -land + 1.5 * n.Fbm(s.p * 9, 3);
    Rgba water = Mix(Hex("#3C8EC2"), Hex("#22609E"), Smooth(0.6, 1.0, depth));
    water = Mix(water, Hex("#1A4A86"), Smooth(5, 6.5, depth));
    // Pack ice over the Arctic Ocean and round Antarctica.
    const double lat = Latitude(s) + 3 * n.Fbm(s.p * 8, 4);
    return Mix(water, Hex("#E6F0FA"), Smooth(77, 79, lat) + Smooth(-70, -72, lat));
}

Rgba Ground(const Noise& n, const SpherePoint& s, double lon, double lat, double land) {
    static const Ramp green{{0, "#2E7440"},    {0.13, "#3A8444"}, {0.25, "#86A852"}, {0.42, "#5E9A48"},
                            {0.66, "#3F6C46"}, {0.8, "#4E6A48"},  {0.9, "#8C8A6C"},  {1, "#9A9482"}};
    static const Ramp dry{{0, "#B8A464"}, {0.5, "#D6B678"}, {1, "#E4C890"}};
    const double grain = n.Fbm(s.p * 12, 4);
    // Green runs from rain forest at the equator through grass, woods and dark pines to tundra near the poles.
    Rgba ground = green(Clamp01(std::abs(lat) / 75 + 0.1 * grain));
    const double dryness =
        EarthDryness(lon + 5 * n.Fbm(s.p * 5 + Vec3{1, 7, 3}, 4), lat + 3 * n.Fbm(s.p * 5, 4)) + 0.3 * grain;
    ground = Mix(ground, dry(Clamp01(dryness + 0.2 * n.Fbm(s.p * 20, 3))), Smooth(0.3, 0.42, dryness));
    // A ragged, darker rim just inside the coast gives the land a shade where it meets the sea.
    ground = Mix(ground, Mix(ground, Hex("#1E3A2A"), 0.35), 0.5 * Smooth(0.8, 0.0, land));
    // The ranges broken up by ridged noise, so that they read as country rather than as strokes.
    const double height = EarthHeights(lon + 2 * n.Fbm(s.p * 9 + Vec3{4, 4, 1}, 3), lat + 1.5 * n.Fbm(s.p * 9, 3)) *
                          (0.5 + 0.55 * n.Ridged(s.p * 14, 3));
    ground = Mix(ground, Hex("#8A6A4A"), Smooth(0.1, 0.22, height));
    ground = Mix(ground, Hex("#6E5038"), Smooth(0.5, 0.6, height));
    ground = Mix(ground, Hex("#F2F4F8"), Smooth(0.82, 0.86, height + 0.003 * std::abs(lat)));
    // Ice caps: Antarctica and Greenland, and the far north of the other lands.
    const bool greenland = lon > -75 && lon < -12 && lat > 59.5;
    const double cold = std::abs(lat) + 4 * grain + (greenland ? 14 : 0) + (lat < 0 ? 6 : 0);
    return Mix(ground, Hex("#F4F8FC"), Smooth(72, 74, cold));
}

} // namespace

std::vector<Bake> EarthLook() {
    std::vector<Bake> looks;
    looks.push_back(Surface(kPath + ".png", 401, [](const Noise& n, const SpherePoint& s) {
        // Roughen the drawn coasts a little, so that they read as shore rather than as a ruled line.
        const double lon = Longitude(s) + 1.3 * n.Fbm(s.p * 7, 4);
        const double lat = Latitude(s) + 1.0 * n.Fbm(s.p * 7 + Vec3{5, 2, 8}, 4);
        const double land = EarthLand(lon, lat);
        return land < 0 ? Sea(n, s, land) : Ground(n, s, lon, lat, land);
    }));
    looks.push_back(Surface(kPath + "Clouds.png", 403, [](const Noise& n, const SpherePoint& s) {
        const double lat = Latitude(s);
        const Vec3 p = s.p + Vec3{n.Fbm(s.p * 2, 3), 0, n.Fbm(s.p * 2 + Vec3{7, 1, 2}, 3)} * 0.45;
        const double v = 0.5 + 0.5 * n.Fbm(Vec3{p.x * 3.5, p.y * 7, p.z * 3.5}, 5);
        // Cover by latitude: the equator's band, the clear belts near 25 degrees, the stormy fifties, thin poles.
        const double cover = 0.42 + 0.16 * std::exp(-lat * lat / 60) -
                             0.2 * std::exp(-(std::abs(lat) - 25) * (std::abs(lat) - 25) / 80) +
                             0.14 * std::exp(-(std::abs(lat) - 55) * (std::abs(lat) - 55) / 150) -
                             0.25 * EarthDryness(Longitude(s), lat);
        const double alpha = Smooth(1 - cover, 1 - cover + 0.22, v);
        const double grey = 1 - 0.12 * Smooth(0.65, 0.9, v);
        return Rgba{grey, grey, grey * 1.02, 0.92 * alpha};
    }));
    return looks;
}

} // namespace planets
