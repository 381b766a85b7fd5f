#pragma once

#include <array>
#include <cstdint>

namespace planets {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator*(Vec3 p, double k) { return {p.x * k, p.y * k, p.z * k}; }
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

/// The distances from a point to the nearest two points of a cellular pattern, and a number in [0, 1) that names
/// the nearest cell, so features can vary from cell to cell.
struct CellSample {
    double nearest = 0, second = 0, id = 0;
    Vec3 centre;
};

/// Seeded gradient noise in three dimensions. Surfaces sample it on the unit sphere, so a picture wraps round at
/// its seam and does not pinch at the poles. The permutation is shuffled by our own loop, not the library's, so
/// the same seed gives the same picture everywhere.
class Noise {
public:
    explicit Noise(std::uint32_t seed);

    /// About -1 to 1.
    double operator()(Vec3 p) const;
    /// Octaves of noise summed, each twice as fine and half as strong as the one before; about -1 to 1.
    double Fbm(Vec3 p, int octaves, double gain = 0.5) const;
    /// Sharp crests where the noise crosses zero, from 0 to 1: ridges, ribs, cracks.
    double Ridged(Vec3 p, int octaves) const;
    /// A cellular pattern with about one point in each unit cube.
    CellSample Cells(Vec3 p) const;
    /// A fixed random number in [0, 1) for a lattice cell.
    double Hash(int x, int y, int z) const;

private:
    double Gradient(int x, int y, int z, double dx, double dy, double dz) const;
    std::array<std::uint8_t, 512> perm_{};
};

} // namespace planets
