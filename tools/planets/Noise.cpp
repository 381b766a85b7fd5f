/*
 * Builds all its patterns from one table of 256 shuffled bytes, set by the seed and never changed
 * afterwards. Gradient and Hash look lattice corners up in that table. The call operator blends
 * eight corner gradients into smooth noise, which Fbm and Ridged sum over octaves, while Cells
 * uses Hash to scatter points. Lattice coordinates are masked to 8 bits, so the patterns repeat
 * every 256 units.
 */
#include "Noise.h"

#include <cmath>
#include <random>

namespace planets {

namespace {

// Its slope and curvature are zero at 0 and 1, so neighbouring lattice cells join without a
// visible crease.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
double Lerp(double a, double b, double t) { return a + (b - a) * t; }

} // namespace

Noise::Noise(std::uint32_t seed) {
    std::mt19937 random(seed);
    std::array<std::uint8_t, 256> order{};
    for (int i = 0; i < 256; ++i) order[i] = static_cast<std::uint8_t>(i);
    // Swapping downwards with a partner at or below i keeps every byte exactly once. The
    // generator's output sequence is fixed by the standard, unlike that of the library's
    // distributions.
    for (int i = 255; i > 0; --i) std::swap(order[i], order[random() % static_cast<unsigned>(i + 1)]);
    for (int i = 0; i < 512; ++i) perm_[i] = order[i & 255];
}

// The second lookup, with x shifted and y and z swapped, adds finer steps below the first. The
// largest sum is 255/256 + 255/65536, just under 1.
double Noise::Hash(int x, int y, int z) const {
    return perm_[(perm_[(perm_[x & 255] + y) & 255] + z) & 255] / 256.0 +
           perm_[(perm_[(perm_[(x + 71) & 255] + z) & 255] + y) & 255] / 65536.0;
}

double Noise::Gradient(int x, int y, int z, double dx, double dy, double dz) const {
    // Twelve edge directions of a cube, as in classic gradient noise.
    switch (perm_[(perm_[(perm_[x & 255] + y) & 255] + z) & 255] % 12) {
    case 0:
        return dx + dy;
    case 1:
        return -dx + dy;
    case 2:
        return dx - dy;
    case 3:
        return -dx - dy;
    case 4:
        return dx + dz;
    case 5:
        return -dx + dz;
    case 6:
        return dx - dz;
    case 7:
        return -dx - dz;
    case 8:
        return dy + dz;
    case 9:
        return -dy + dz;
    case 10:
        return dy - dz;
    default:
        return -dy - dz;
    }
}

double Noise::operator()(Vec3 p) const {
    // Floor, not a plain cast, keeps the fraction in 0 to 1 below zero: -0.3 lies in cell -1 at
    // 0.7, where a cast would give cell 0.
    const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y)),
              z = static_cast<int>(std::floor(p.z));
    const double fx = p.x - x, fy = p.y - y, fz = p.z - z;
    const double u = Fade(fx), v = Fade(fy), w = Fade(fz);
    auto g = [&](int i, int j, int k) { return Gradient(x + i, y + j, z + k, fx - i, fy - j, fz - k); };
    return Lerp(Lerp(Lerp(g(0, 0, 0), g(1, 0, 0), u), Lerp(g(0, 1, 0), g(1, 1, 0), u), v),
                Lerp(Lerp(g(0, 0, 1), g(1, 0, 1), u), Lerp(g(0, 1, 1), g(1, 1, 1), u), v), w);
}

double Noise::Fbm(Vec3 p, int octaves, double gain) const {
    double sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave is shifted so the lattices' zero points do not line up.
        sum += amplitude * (*this)(p + Vec3{i * 17.3, i * 5.1, i * 11.7});
        total += amplitude;
        amplitude *= gain;
        p = p * 2.03;
    }
    // Dividing by the summed amplitudes keeps the range alike for any number of octaves; the 1.6
    // then widens it. Nothing is clamped here.
    return sum / total * 1.6;
}

double Noise::Ridged(Vec3 p, int octaves) const {
    double sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Highest where the noise is zero; squaring narrows the crest, so noise of 0.5 leaves only
        // 0.25.
        const double crest = 1 - std::abs((*this)(p + Vec3{i * 7.7, i * 3.3, i * 9.1}));
        sum += amplitude * crest * crest;
        total += amplitude;
        amplitude *= 0.5;
        p = p * 2.1;
    }
    return sum / total;
}

CellSample Noise::Cells(Vec3 p) const {
    const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y)),
              z = static_cast<int>(std::floor(p.z));
    // Both distances start at 9, farther than any point in the 27 cells searched, so the first
    // point always replaces nearest.
    CellSample s{9, 9, 0, {}};
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            for (int k = -1; k <= 1; ++k) {
                // Reordered and offset arguments give each axis its own random number; the point
                // stays inside its cell.
                const Vec3 c{x + i + Hash(x + i, y + j, z + k), y + j + Hash(y + j, z + k, x + i + 31),
                             z + k + Hash(z + k, x + i + 57, y + j)};
                const double d =
                    std::sqrt((p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y) + (p.z - c.z) * (p.z - c.z));
                if (d < s.nearest) {
                    // The old nearest must move to second before it is overwritten.
                    s.second = s.nearest;
                    s.nearest = d;
                    s.id = Hash(x + i + 101, y + j + 13, z + k + 7);
                    s.centre = c;
                } else if (d < s.second) {
                    s.second = d;
                }
            }
    return s;
}

} // namespace planets
