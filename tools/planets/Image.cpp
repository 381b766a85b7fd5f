/*
 * Turns colour strings, gradients and a paint function into pixels, and pixels into a PNG. Hex
 * parses the stops once when a Ramp is built, so reading the ramp only blends ready colours with
 * Mix. BakeSphere walks the picture row by row, hands paint a point on the unit sphere and stores
 * what it returns. Channels may leave 0 to 1 until SavePng clamps them.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

namespace planets {

// The first character is skipped unread, and a length of 9 with it means alpha is present;
// otherwise alpha is 1.
Rgba Hex(const char* text) {
    const auto value = std::strtoul(text + 1, nullptr, 16);
    const bool alpha = std::char_traits<char>::length(text) == 9;
    const auto channel = [&](int shift) { return static_cast<double>((value >> shift) & 0xFF) / 255; };
    return alpha ? Rgba{channel(24), channel(16), channel(8), channel(0)}
                 : Rgba{channel(16), channel(8), channel(0), 1};
}

Rgba Mix(Rgba a, Rgba b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

double Clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

double Smooth(double from, double to, double x) {
    const double t = Clamp01((x - from) / (to - from));
    return t * t * (3 - 2 * t);
}

Ramp::Ramp(std::initializer_list<std::pair<double, const char*>> stops) {
    for (const auto& [place, colour] : stops) stops_.emplace_back(place, Hex(colour));
}

// Places outside the stops take the end colours. The list must not be empty and must rise, since
// the first stop at or past t ends the search.
Rgba Ramp::operator()(double t) const {
    if (t <= stops_.front().first) return stops_.front().second;
    for (size_t i = 1; i < stops_.size(); ++i)
        if (t <= stops_[i].first) {
            const auto& [a, ca] = stops_[i - 1];
            const auto& [b, cb] = stops_[i];
            return Mix(ca, cb, (t - a) / std::max(b - a, 1e-9));
        }
    return stops_.back().second;
}

bool Image::SavePng(const std::filesystem::path& path) const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    const auto byte = [](double x) { return static_cast<std::uint8_t>(std::lround(Clamp01(x) * 255)); };
    for (const Rgba& c : pixels_) {
        bytes.push_back(byte(c.r));
        bytes.push_back(byte(c.g));
        bytes.push_back(byte(c.b));
        bytes.push_back(byte(c.a));
    }
    // The surface borrows the bytes rather than copying them, so the vector must outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool saved = IMG_SavePNG(surface, path.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

Image BakeSphere(int width, int height, const std::function<Rgba(const SpherePoint&)>& paint) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // Sampled at pixel centres, north at the top: a height of 2 gives latitudes 0.5 and -0.5,
        // never a pole itself.
        const double latitude = 1 - 2 * (y + 0.5) / height;
        const double phi = latitude * std::numbers::pi / 2;
        for (int x = 0; x < width; ++x) {
            const double theta = 2 * std::numbers::pi * (x + 0.5) / width;
            const Vec3 p{std::cos(phi) * std::cos(theta), std::sin(phi), std::cos(phi) * std::sin(theta)};
            image.At(x, y) = paint({p, latitude});
        }
    }
    return image;
}

} // namespace planets
