/*
 * Flattens a list of turned, tinted pictures into one texture. A first pass finds the bounds that
 * hold them all and fixes the pixel grid; a second lays the pictures on a float canvas in list
 * order, later ones on top, and the result is rounded to bytes only at the end. The returned
 * centre and size are in the pictures' own units, so the texture can stand in their place.
 */
#include "galaxy/map/NebulaBake.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/common.hpp>

#include "engine/render/Texture.h"

namespace {

using Rgba = std::array<float, 4>;

// The texture's colour at (u, v), 0..1 from the top left, between its four nearest pixels.
Rgba Sample(const engine::Texture& texture, float u, float v) {
    const int w = texture.Width(), h = texture.Height();
    // Pixel centres lie half a pixel in: at width 4, u = 0.5 gives x = 1.5, an equal mix of pixels
    // 1 and 2.
    const float x = u * static_cast<float>(w) - 0.5F, y = v * static_cast<float>(h) - 0.5F;
    // Floor, not a plain cast, because x reaches -0.5 at the left edge and a cast would round it
    // to 0, making the weight fx negative.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const auto& pixels = texture.Pixels();
    Rgba out{};
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            // Neighbours outside the picture repeat its edge pixel, so the four weights still add
            // up to 1.
            const int px = std::clamp(x0 + dx, 0, w - 1), py = std::clamp(y0 + dy, 0, h - 1);
            const float weight = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            const size_t at = (static_cast<size_t>(py) * static_cast<size_t>(w) + static_cast<size_t>(px)) * 4;
            for (size_t c = 0; c < 4; ++c) out[c] += weight * static_cast<float>(pixels[at + c]) / 255;
        }
    return out;
}

} // namespace

BakedNebulaLayer BakeNebulaLayer(const std::vector<NebulaPicture>& pictures, int longestSide) {
    BakedNebulaLayer baked;
    // The bounds start inside out, so the first usable picture sets both corners; if there is none
    // they stay that way and the check below returns an empty result.
    glm::vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const auto& picture : pictures) {
        if (!picture.Texture || picture.Size <= 0) continue;
        const glm::vec2 reach{picture.Size * std::numbers::sqrt2_v<float> / 2}; // a turned square stays in here
        low = glm::min(low, picture.Centre - reach);
        high = glm::max(high, picture.Centre + reach);
    }
    if (!(low.x < high.x) || longestSide < 1) return baked;
    baked.Centre = (low + high) / 2.0F;
    baked.Size = high - low;
    // The longer side sets the scale for both axes, keeping pixels square: 2000 by 1000 units at
    // 512 gives 3.90625 units per pixel and 512 by 256 pixels.
    const float unitsPerPixel = std::max(baked.Size.x, baked.Size.y) / static_cast<float>(longestSide);
    const int width = std::max(1, static_cast<int>(std::ceil(baked.Size.x / unitsPerPixel)));
    const int height = std::max(1, static_cast<int>(std::ceil(baked.Size.y / unitsPerPixel)));
    // Rounding up to whole pixels can add a little, so the size is taken again from the grid;
    // otherwise the texture would be slightly squeezed when shown. The top left corner depends on
    // this final size.
    baked.Size = glm::vec2(static_cast<float>(width), static_cast<float>(height)) * unitsPerPixel;
    const glm::vec2 topLeft{baked.Centre.x - baked.Size.x / 2, baked.Centre.y + baked.Size.y / 2};

    // Straight colour and coverage, each picture laid over what lies below it.
    std::vector<Rgba> canvas(static_cast<size_t>(width) * static_cast<size_t>(height), Rgba{});
    for (const auto& picture : pictures) {
        if (!picture.Texture || picture.Size <= 0 || picture.Texture->Pixels().empty()) continue;
        const float turn = picture.Degrees * std::numbers::pi_v<float> / 180;
        const float c = std::cos(turn), s = std::sin(turn);
        const float reach = picture.Size * std::numbers::sqrt2_v<float> / 2;
        // Only the pixels around the turned square are visited, cut to the canvas; the ends x1 and
        // y1 are exclusive. The u and v test below decides what truly lies inside.
        const int x0 = std::max(0, static_cast<int>((picture.Centre.x - reach - topLeft.x) / unitsPerPixel));
        const int x1 = std::min(width, static_cast<int>((picture.Centre.x + reach - topLeft.x) / unitsPerPixel) + 1);
        const int y0 = std::max(0, static_cast<int>((topLeft.y - picture.Centre.y - reach) / unitsPerPixel));
        const int y1 = std::min(height, static_cast<int>((topLeft.y - picture.Centre.y + reach) / unitsPerPixel) + 1);
        for (int row = y0; row < y1; ++row)
            for (int column = x0; column < x1; ++column) {
                const glm::vec2 at{topLeft.x + (static_cast<float>(column) + 0.5F) * unitsPerPixel,
                                   topLeft.y - (static_cast<float>(row) + 0.5F) * unitsPerPixel};
                // Back into the picture's own square: turned the other way, y down from its top.
                const glm::vec2 d = at - picture.Centre;
                // With a turn of 90 degrees and size 100, a point 50 above the centre gives u = 1,
                // v = 0.5, the middle of the picture's right edge.
                const float u = (c * d.x + s * d.y) / picture.Size + 0.5F;
                const float v = 0.5F - (-s * d.x + c * d.y) / picture.Size;
                if (u < 0 || u > 1 || v < 0 || v > 1) continue;
                Rgba source = Sample(*picture.Texture, u, v);
                const float alpha = source[3] * picture.Tint.a;
                // Skipping clear pixels also keeps total above 0 for the division below.
                if (alpha <= 0) continue;
                Rgba& below =
                    canvas[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)];
                // Half coverage over half coverage keeps 0.25 of the lower one, 0.75 in total, so
                // the colour is two thirds new and one third old.
                const float kept = below[3] * (1 - alpha), total = alpha + kept;
                const std::array<float, 3> tint{picture.Tint.r, picture.Tint.g, picture.Tint.b};
                for (size_t k = 0; k < 3; ++k) below[k] = (source[k] * tint[k] * alpha + below[k] * kept) / total;
                below[3] = total;
            }
    }
    // Values are clamped before rounding, since a tint above 1 could carry a channel past what a
    // byte holds.
    std::vector<uint8_t> rgba(canvas.size() * 4);
    for (size_t i = 0; i < canvas.size(); ++i)
        for (size_t k = 0; k < 4; ++k)
            rgba[i * 4 + k] = static_cast<uint8_t>(std::lround(std::clamp(canvas[i][k], 0.0F, 1.0F) * 255));
    baked.Texture = engine::Texture::FromPixels(width, height, std::move(rgba));
    return baked;
}
