#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Image.h"
#include "Noise.h"

namespace planets {

/// One picture to bake: where it goes under the asset folder, and how it is made.
struct Bake {
    std::string path;
    std::function<Image()> make;
};

constexpr int kSurfaceWidth = 512, kSurfaceHeight = 256;

/// A surface of the usual size whose every point is painted from a noise of its own seed.
Bake Surface(const std::string& path, std::uint32_t seed, std::function<Rgba(const Noise&, const SpherePoint&)> paint);

std::vector<Bake> RockyLooks();
std::vector<Bake> GasLooks();
std::vector<Bake> GardenLooks();
std::vector<Bake> EarthLook();
std::vector<Bake> StarSurfaces();
std::vector<Bake> Rings();

// Shapes that several looks share.

/// Bowls with raised rims, one in a share `density` of the cells of frequency `scale`; from about -1 (a floor) to
/// 0.5 (a rim), 0 between craters.
double Craters(const Noise& noise, Vec3 p, double scale, double density);
/// Heights cut into `steps` flat shelves with steep walls between: mesas and terraces.
double Terrace(double height, int steps, double steepness);
/// `p` turned about the axis `centre` by an angle that grows towards the centre: the swirl of a storm.
Vec3 Swirl(Vec3 p, Vec3 centre, double radius, double turns);

} // namespace planets
