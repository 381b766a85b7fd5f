#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Noise.h"

namespace planets {

/// A colour with straight (not premultiplied) alpha, each channel 0 to 1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

/// "#RRGGBB" or "#RRGGBBAA".
Rgba Hex(const char* text);
Rgba Mix(Rgba a, Rgba b, double t);
double Clamp01(double x);
double Smooth(double from, double to, double x);

/// A colour gradient: stops at rising places from 0 to 1, read anywhere between them.
class Ramp {
public:
    Ramp(std::initializer_list<std::pair<double, const char*>> stops);
    Rgba operator()(double t) const;

private:
    std::vector<std::pair<double, Rgba>> stops_;
};

/// Where a pixel of an equirectangular picture lies on the unit sphere, and its latitude in -1 (south) to 1.
struct SpherePoint {
    Vec3 p;
    double latitude = 0;
};

/// A picture in memory, written out as PNG.
class Image {
public:
    Image(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width * height)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgba& At(int x, int y) { return pixels_[static_cast<size_t>(y * width_ + x)]; }
    bool SavePng(const std::filesystem::path& path) const;

private:
    int width_, height_;
    std::vector<Rgba> pixels_;
};

/// An equirectangular surface: every pixel coloured by `paint` at its point of the sphere.
Image BakeSphere(int width, int height, const std::function<Rgba(const SpherePoint&)>& paint);

} // namespace planets
