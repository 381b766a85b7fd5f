// The rocky worlds. Each is a height field with one kind of ground of its own (craters, mesas, glass, ribs of ice,
// embers, salt vents, strata, dunes), coloured by a ramp; a second height a little to the east shades the slopes,
// so relief reads even before the sphere is lit.
#include <algorithm>
#include <cmath>
#include <string>

#include "Bakes.h"

namespace planets {

namespace {

constexpr Vec3 kEast{0.006, 0.004, 0.006};

/// Colour by height, lighter where the ground rises towards the east and darker where it falls.
Rgba Relief(const Ramp& ramp, double height, double east, double strength) {
    const Rgba base = ramp(height);
    const double slope = std::clamp((east - height) * strength, -0.35, 0.35);
    return slope > 0 ? Mix(base, Rgba{1, 1, 1, 1}, slope * 0.5) : Mix(base, Rgba{0, 0, 0, 1}, -slope);
}

double BasaltHeight(const Noise& n, Vec3 p) {
    const double maria = Smooth(-0.1, 0.15, n.Fbm(p * 1.4, 3));
    const double ground = 0.55 + 0.18 * n.Fbm(p * 3, 5) * maria;
    return ground - 0.25 * (1 - maria) + 0.22 * Craters(n, p, 4, 0.55) + 0.12 * Craters(n, p, 10, 0.45);
}

double RustHeight(const Noise& n, Vec3 p) {
    return Terrace(0.5 + 0.45 * n.Fbm(p * 2.2, 5), 5, 5) + 0.04 * n.Fbm(p * 12, 2);
}

double IceHeight(const Noise& n, Vec3 p) {
    const Vec3 warped = p + Vec3{n.Fbm(p * 2, 3), 0, n.Fbm(p * 2 + Vec3{5, 5, 5}, 3)} * 0.25;
    return 0.3 + 0.6 * n.Ridged(Vec3{warped.x * 2, warped.y * 9, warped.z * 2}, 3);
}

double ArchesHeight(const Noise& n, Vec3 p) { return Terrace(Clamp01(0.5 + 0.5 * n.Fbm(p * 1.8, 5)), 5, 4); }

double DuneHeight(const Noise& n, Vec3 p) {
    const double field = Smooth(-0.2, 0.2, n.Fbm(p * 1.8, 3));
    const double ripple = 0.5 + 0.5 * std::sin((p.x * 0.8 + p.z * 0.6 + p.y * 0.3) * 70 + 6 * n.Fbm(p * 3, 3));
    const double rock = Smooth(0.25, 0.45, n.Fbm(p * 4 + Vec3{9, 1, 3}, 4));
    return 0.2 + 0.35 * field * ripple * ripple + 0.5 * rock;
}

} // namespace

std::vector<Bake> RockyLooks() {
    std::vector<Bake> looks;
    const std::string dir = "Texture/Planets/Looks/";
    looks.push_back(Surface(dir + "Basalt.png", 11, [](const Noise& n, const SpherePoint& s) {
        static const Ramp ramp{{0.1, "#15181F"}, {0.35, "#2B3040"}, {0.6, "#4A5062"}, {0.85, "#7E8496"}};
        return Relief(ramp, BasaltHeight(n, s.p), BasaltHeight(n, s.p + kEast), 40);
    }));
    looks.push_back(Surface(dir + "Rust.png", 23, [](const Noise& n, const SpherePoint& s) {
        static const Ramp ramp{{0.2, "#4A1C14"}, {0.4, "#7E3020"}, {0.6, "#B4532E"}, {0.8, "#DC8A58"}, {1, "#F0B88A"}};
        const Rgba ground = Relief(ramp, RustHeight(n, s.p), RustHeight(n, s.p + kEast), 30);
        // Pale dust blown out in streaks along the winds.
        const double dust = Smooth(0.2, 0.6, n.Fbm(Vec3{s.p.x * 3, s.p.y * 14, s.p.z * 3}, 3));
        return Mix(ground, Hex("#E8B08A"), 0.35 * dust);
    }));
    looks.push_back(Surface(dir + "GlassFlats.png", 37, [](const Noise& n, const SpherePoint& s) {
        static const Ramp ramp{{0, "#6F8499"}, {0.5, "#A9BED2"}, {1, "#D8E6F2"}};
        // Plates of fused sand, each its own shade, parted by bright cracks.
        const CellSample plate = n.Cells(s.p * 7 + Vec3{n.Fbm(s.p * 5, 2) * 0.3, 0, 0});
        const Rgba ground = ramp(0.3 * plate.id + 0.5 + 0.25 * n.Fbm(s.p * 3, 3));
        const double crack = 1 - Smooth(0.0, 0.05, plate.second - plate.nearest);
        const double sheen = Smooth(0.3, 0.7, n.Fbm(Vec3{s.p.x * 2, s.p.y * 6, s.p.z * 2}, 2));
        return Mix(Mix(ground, Hex("#EAF6FF"), 0.3 * sheen), Hex("#F6FCFF"), 0.85 * crack);
    }));
    looks.push_back(Surface(dir + "IceRibs.png", 41, [](const Noise& n, const SpherePoint& s) {
        static const Ramp ramp{{0.25, "#3E5F8E"}, {0.45, "#7FA6D6"}, {0.7, "#CFE2F8"}, {0.9, "#FFFFFF"}};
        return Relief(ramp, IceHeight(n, s.p), IceHeight(n, s.p + kEast), 25);
    }));
    looks.push_back(Surface(dir + "Cinder.png", 53, [](const Noise& n, const SpherePoint& s) {
        static const Ramp ramp{{0.2, "#0E0C10"}, {0.5, "#231E24"}, {0.8, "#3E3438"}};
        const double h = 0.5 + 0.3 * n.Fbm(s.p * 3, 4) + 0.2 * Craters(n, s.p, 6, 0.5);
        const double he = 0.5 + 0.3 * n.Fbm((s.p + kEast) * 3, 4) + 0.2 * Craters(n, s.p + kEast, 6, 0.5);
        // Embers glow in the lowlands' cracks.
        const double crack = std::pow(n.Ridged(s.p * 5, 2), 6) * Smooth(0.65, 0.4, h);
        const Rgba ember = Mix(Hex("#C8401A"), Hex("#FFB547"), Smooth(0.5, 0.95, crack));
        return Mix(Relief(ramp, h, he, 30), ember, Smooth(0.15, 0.5, crack));
    }));
    looks.push_back(Surface(dir + "SaltGeysers.png", 67, [](const Noise& n, const SpherePoint& s) {
        static const Ramp ramp{{0, "#A89072"}, {0.45, "#D8CCB2"}, {1, "#F4EEE0"}};
        const CellSample crust = n.Cells(s.p * 14);
        Rgba ground = ramp(0.55 + 0.45 * n.Fbm(s.p * 2.5, 4));
        ground = Mix(ground, Hex("#BCA98A"), 0.5 * (1 - Smooth(0.0, 0.04, crust.second - crust.nearest)));
        // A few vents, each with a dark mouth and a pale fan of fallen spray blown one way.
        const CellSample vent = n.Cells(s.p * 3);
        if (vent.id < 0.6) {
            const Vec3 d{s.p.x * 3 - vent.centre.x, s.p.y * 3 - vent.centre.y, s.p.z * 3 - vent.centre.z};
            const double rays = 0.5 + 0.5 * std::sin(std::atan2(d.y, d.x + d.z) * 7);
            ground = Mix(ground, Hex("#8E7A5E"), 0.55 * Smooth(0.5, 0.2, vent.nearest) * rays);
            ground = Mix(ground, Hex("#FFFDF6"), Smooth(0.2, 0.12, vent.nearest));
            ground = Mix(ground, Hex("#3E342A"), Smooth(0.08, 0.05, vent.nearest));
        }
        return ground;
    }));
    looks.push_back(Surface(dir + "Arches.png", 79, [](const Noise& n, const SpherePoint& s) {
        // Mesas of sandstone: each shelf one flat tone, and the walls between them striped with the strata.
        static const Ramp shelves{{0, "#8E4A26"}, {0.4, "#C9803E"}, {0.7, "#E8B470"}, {1, "#F4D7A0"}};
        static const Ramp strata{{0, "#A85E30"}, {0.3, "#F2CF8E"}, {0.5, "#C9803E"}, {0.7, "#F4D7A0"}, {1, "#A85E30"}};
        const double h = ArchesHeight(n, s.p);
        const double raw = Clamp01(0.5 + 0.5 * n.Fbm(s.p * 1.8, 5)) * 5;
        const double wall = Smooth(0.72, 0.8, raw - std::floor(raw));
        const Rgba c = Mix(shelves(h), strata(std::fmod(raw * 4, 1.0)), wall);
        const double slope = std::clamp((ArchesHeight(n, s.p + kEast) - h) * 30, -0.3, 0.3);
        return slope > 0 ? Mix(c, Hex("#FFF0D0"), slope) : Mix(c, Hex("#3A1A10"), -slope);
    }));
    looks.push_back(Surface(dir + "IronDunes.png", 83, [](const Noise& n, const SpherePoint& s) {
        static const Ramp ramp{{0.15, "#2E1512"}, {0.35, "#5E2A20"}, {0.55, "#8E4634"}, {0.75, "#B4684A"}};
        return Relief(ramp, DuneHeight(n, s.p), DuneHeight(n, s.p + kEast), 30);
    }));
    return looks;
}

} // namespace planets
