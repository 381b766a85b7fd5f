// The rings a gas giant may wear: a strip across the ring from its inner edge (left) to its outer edge (right),
// whose alpha holds the ringlets and gaps; the game sweeps it round the planet. Each ring has its own colour and
// its own pattern of gaps.
#include <cmath>
#include <string>

#include "Bakes.h"

namespace planets {

namespace {

constexpr int kRingWidth = 512, kRingHeight = 16;

struct Ring {
    Ramp ramp;                                   // colour from the inner edge to the outer
    double ringlets;                             // how fine the ringlets are
    double density;                              // overall opacity
    std::vector<std::pair<double, double>> gaps; // place and width of the dark gaps, 0 to 1 across the ring
};

Bake RingBake(int index, std::uint32_t seed, Ring ring) {
    return {"Texture/Planets/Rings/Ring" + std::to_string(index) + ".png", [seed, ring = std::move(ring)] {
                const Noise n(seed);
                Image image(kRingWidth, kRingHeight);
                for (int x = 0; x < kRingWidth; ++x) {
                    const double u = (x + 0.5) / kRingWidth;
                    double alpha = 0.55 + 0.45 * n.Fbm(Vec3{u * ring.ringlets, 0.5, 0.5}, 4);
                    alpha *= Smooth(0.0, 0.06, u) * Smooth(1.0, 0.9, u);
                    for (const auto& [place, width] : ring.gaps) alpha *= Smooth(0, width, std::abs(u - place));
                    Rgba colour = ring.ramp(u);
                    colour.a = Clamp01(alpha * ring.density);
                    for (int y = 0; y < kRingHeight; ++y) image.At(x, y) = colour;
                }
                return image;
            }};
}

} // namespace

std::vector<Bake> Rings() {
    std::vector<Bake> rings;
    rings.push_back(RingBake(1, 501, {{{0, "#9AA5BF"}, {0.5, "#E8EEF8"}, {1, "#C8D2E6"}}, 40, 0.9, {{0.62, 0.03}}}));
    rings.push_back(
        RingBake(2, 503, {{{0, "#8E6A44"}, {0.5, "#D6B486"}, {1, "#B08A5E"}}, 25, 0.8, {{0.35, 0.02}, {0.7, 0.05}}}));
    rings.push_back(RingBake(
        3, 505, {{{0, "#C8D8E8"}, {1, "#F2EBDD"}}, 90, 0.75, {{0.2, 0.03}, {0.4, 0.02}, {0.55, 0.04}, {0.8, 0.02}}}));
    rings.push_back(RingBake(4, 507, {{{0, "#5A7AB0"}, {0.6, "#8FB4E8"}, {1, "#5A7AB0"}}, 12, 0.45, {}}));
    return rings;
}

} // namespace planets
