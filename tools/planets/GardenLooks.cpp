// The gardens: seas, land and ice from one height field, and a cloud layer of their own with alpha. Each garden
// differs in how much sea it has and what grows on its land: tidal flats, a dark forest lit by lanterns, mossy
// terraces, coral reefs round scattered islands.
#include <cmath>
#include <string>

#include "Bakes.h"

namespace planets {

namespace {

const std::string kDir = "Texture/Planets/Looks/";

double Land(const Noise& n, Vec3 p, double scale) {
    const Vec3 warped = p + Vec3{n.Fbm(p * 1.5, 3), n.Fbm(p * 1.5 + Vec3{3, 3, 3}, 3), 0} * 0.35;
    return n.Fbm(warped * scale, 6);
}

/// Ice where it is cold: near the poles, and a little further from them on high ground.
Rgba Ice(const Noise& n, const SpherePoint& s, Rgba ground, double reach) {
    const double cold = std::abs(s.latitude) + 0.08 * n.Fbm(s.p * 6, 3);
    return Mix(ground, Hex("#F2F8FF"), Smooth(reach, reach + 0.04, cold));
}

Rgba Sea(double depth, const Ramp& ramp) { return ramp(Clamp01(depth)); }

/// Clouds: white, their alpha the noise above a threshold; `stretch` draws them out along the winds.
Bake Clouds(const std::string& name, std::uint32_t seed, double scale, double stretch, double cover, double softness) {
    return Surface(kDir + name + "Clouds.png", seed, [=](const Noise& n, const SpherePoint& s) {
        Vec3 p = s.p + Vec3{n.Fbm(s.p * 2, 3), 0, n.Fbm(s.p * 2 + Vec3{7, 1, 2}, 3)} * 0.4;
        p = Vec3{p.x * scale, p.y * scale * stretch, p.z * scale};
        const double v = n.Fbm(p, 6);
        const double alpha = Smooth(1 - cover, 1 - cover + softness, 0.5 + 0.5 * v);
        // The thickest clouds are a touch darker underneath, which reads as depth when lit.
        const double grey = 1 - 0.12 * Smooth(0.6, 0.9, 0.5 + 0.5 * v);
        return Rgba{grey, grey, grey * 1.02, 0.92 * alpha};
    });
}

} // namespace

std::vector<Bake> GardenLooks() {
    std::vector<Bake> looks;
    looks.push_back(Surface(kDir + "TideGarden.png", 201, [](const Noise& n, const SpherePoint& s) {
        static const Ramp sea{{0, "#3FA8B8"}, {0.12, "#2A7FA8"}, {0.4, "#1A5488"}, {1, "#0E2E5E"}};
        static const Ramp land{{0, "#D8C890"}, {0.08, "#7AB85A"}, {0.35, "#3E8A48"}, {0.7, "#5E7A40"}, {1, "#9A9070"}};
        const double h = Land(n, s.p, 2.2) - 0.12;
        // Wide, pale tidal flats just under the sea's edge.
        const Rgba ground = h < 0 ? Mix(Hex("#8FD8C8"), Sea(-h * 3, sea), Smooth(0.0, 0.08, -h)) : land(h * 2.2);
        return Ice(n, s, ground, 0.82);
    }));
    looks.push_back(Surface(kDir + "LanternForest.png", 203, [](const Noise& n, const SpherePoint& s) {
        static const Ramp sea{{0, "#1E4A6A"}, {0.5, "#122E4E"}, {1, "#0A1A34"}};
        static const Ramp forest{{0, "#2E5A3A"}, {0.3, "#1E4230"}, {0.7, "#163426"}, {1, "#2E3A2E"}};
        const double h = Land(n, s.p, 2.6);
        if (h < 0) return Sea(-h * 2.5, sea);
        Rgba ground = forest(h * 2);
        // Lanterns: small warm lights in clusters under the canopy.
        const CellSample lamp = n.Cells(s.p * 16);
        const double grove = Smooth(-0.1, 0.25, n.Fbm(s.p * 4 + Vec3{2, 9, 4}, 3));
        if (lamp.id < 0.8 * grove) {
            ground = Mix(ground, Hex("#8A7A2A"), 0.6 * Smooth(0.45, 0.2, lamp.nearest));
            ground = Mix(ground, Hex("#FFE066"), Smooth(0.22, 0.12, lamp.nearest));
        }
        return Ice(n, s, ground, 0.9);
    }));
    looks.push_back(Surface(kDir + "MossTerraces.png", 205, [](const Noise& n, const SpherePoint& s) {
        static const Ramp sea{{0, "#3A8A8A"}, {1, "#1A4A5E"}};
        static const Ramp moss{{0, "#4A6E2E"}, {0.3, "#6E9A3E"}, {0.6, "#9CC25E"}, {0.85, "#C8DC8E"}, {1, "#E4E8C0"}};
        const double h = Land(n, s.p, 2.0) + 0.25;
        if (h < 0) return Sea(-h * 4, sea);
        // Steps of moss, each shelf lighter than the one below, with a dark wall between.
        const double step = Terrace(Clamp01(h * 1.3), 8, 4);
        const double wall = Clamp01(h * 1.3) * 8 - std::floor(Clamp01(h * 1.3) * 8);
        const Rgba ground = Mix(moss(step), Hex("#2E4420"), 0.5 * Smooth(0.8, 0.95, wall));
        return Ice(n, s, ground, 0.9);
    }));
    looks.push_back(Surface(kDir + "Reef.png", 207, [](const Noise& n, const SpherePoint& s) {
        static const Ramp sea{{0, "#4FD8D0"}, {0.2, "#2AA8C0"}, {0.6, "#1A6AA0"}, {1, "#103E70"}};
        static const Ramp isle{{0, "#F2E2B8"}, {0.2, "#8ACB6A"}, {1, "#3E8A4E"}};
        const double h = Land(n, s.p, 3.4) - 0.42;
        if (h >= 0) return isle(h * 4);
        Rgba water = Sea(-h * 1.6, sea);
        // Coral rings the islands in the shallows, in branching pink patches.
        const double coral = Smooth(0.25, 0.45, n.Ridged(s.p * 14, 3)) * Smooth(-0.28, -0.06, h);
        water = Mix(water, Mix(Hex("#FF7A94"), Hex("#FFB8A8"), 0.5 + 0.5 * n(s.p * 30)), coral);
        return water;
    }));
    looks.push_back(Clouds("TideGarden", 301, 2.4, 3.0, 0.5, 0.25));
    looks.push_back(Clouds("LanternForest", 303, 3.0, 1.0, 0.48, 0.35));
    looks.push_back(Clouds("MossTerraces", 305, 4.5, 1.5, 0.4, 0.12));
    looks.push_back(Clouds("Reef", 307, 6.0, 1.2, 0.42, 0.1));
    return looks;
}

} // namespace planets
