/*
 * Flattens a layer's commands into shared vertex and index lists and the draw steps over them.
 * Build resets the state and sends each command to the Add for its type, which appends triangles
 * and lets Extend grow the last step or open a new one. Text ends as a quad, a planet becomes a
 * step without indices, and a clip draws nothing but changes the top of `clips_`, which later
 * steps take as their scissor.
 */
#include "engine/render/LayerBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextRaster.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
void Pack(const Color& color, uint8_t (&out)[4]) {
    const float channels[4] = {color.r, color.g, color.b, color.a};
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(std::lround(std::clamp(channels[i], 0.0F, 1.0F) * 255));
}

PixelRect IntersectPixels(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w), top = std::min(a.y + a.h, b.y + b.h);
    return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

// Text beyond this is scaled up from this size rather than rasterised ever larger.
constexpr int kLargestTextPixels = 512;
} // namespace

void LayerBatch::Build(const DrawLayer& layer, glm::ivec2 pixels, TextRaster& text) {
    vertices.clear();
    indices.clear();
    steps.clear();
    viewProjection_ = layer.viewProjection;
    pixels_ = pixels;
    text_ = &text;
    clips_.assign(1, PixelRect{0, 0, pixels.x, pixels.y});
    // Passed by reference because a planet's step keeps its command's address: the layer must stay
    // alive and unchanged while the steps are in use.
    for (const auto& command : layer.commands) std::visit([this](const auto& c) { Add(c); }, command);
}

// Divides by w and flips y, which points up in clip space: on a 1280 by 720 target, normalised (0,
// 0.5) becomes pixel (640, 180).
glm::vec3 LayerBatch::ToPixel(glm::vec3 point) const {
    const glm::vec4 clip = viewProjection_ * glm::vec4(point, 1);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x + 1) / 2 * static_cast<float>(pixels_.x), (1 - ndc.y) / 2 * static_cast<float>(pixels_.y), clip.w};
}

// Expects the new indices to be in the list already, since it counts back from the end to find the
// first. Only the last step is tried: joining an earlier one would draw these triangles before
// what came between.
void LayerBatch::Extend(const std::shared_ptr<Texture>& texture, Blend blend, uint32_t indexCount) {
    const PixelRect& scissor = clips_.back();
    if (!steps.empty()) {
        DrawStep& last = steps.back();
        if (!last.planet && last.texture == texture && last.blend == blend && last.scissor == scissor) {
            last.indexCount += indexCount;
            return;
        }
    }
    steps.push_back({static_cast<uint32_t>(indices.size() - indexCount), indexCount, texture, blend, scissor, nullptr});
}

void LayerBatch::Add(const QuadCommand& quad) {
    const auto base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) {
        SpriteVertex& v = vertices.emplace_back(SpriteVertex{quad.corners[i], quad.uv[i], {}});
        Pack(quad.color, v.color);
    }
    for (uint32_t i : {0U, 1U, 2U, 0U, 2U, 3U}) indices.push_back(base + i);
    Extend(quad.texture, quad.blend, 6);
}

void LayerBatch::Add(const PolygonCommand& polygon) {
    const auto count = static_cast<uint32_t>(polygon.points.size());
    if (count < 3) return;
    // A ring one pixel wide around the edge fades the colour out, so that slanted edges are smooth without
    // multisampling; edges on whole pixels stay sharp, since the ring's middle lies on the edge.
    const glm::vec3 at = ToPixel(glm::vec3(polygon.points[0], 0)),
                    right = ToPixel(glm::vec3(polygon.points[0] + glm::vec2(1, 0), 0));
    // Measured along x at the first point and used for the whole outline: at 0.9 pixels per unit,
    // `half` is 0.5 / 0.9, about 0.56 units.
    const float perUnit = glm::length(glm::vec2(right - at));
    const float half = perUnit > 0 ? 0.5F / perUnit : 0;
    float area = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const glm::vec2 a = polygon.points[i], b = polygon.points[(i + 1) % count];
        area += a.x * b.y - b.x * a.y;
    }
    const float outwards = area > 0 ? 1.0F : -1.0F; // positive area: the points turn from +x towards +y
    const auto base = static_cast<uint32_t>(vertices.size());
    Color clear = polygon.color;
    clear.a = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const glm::vec2 previous = polygon.points[(i + count - 1) % count], point = polygon.points[i],
                        next = polygon.points[(i + 1) % count];
        auto normal = [&](glm::vec2 from, glm::vec2 to) {
            const glm::vec2 d = to - from;
            const float length = glm::length(d);
            // Repeated points make an edge without length; its zero normal leaves the offset to
            // the other edge.
            return length > 0 ? glm::vec2(d.y, -d.x) * (outwards / length) : glm::vec2(0);
        };
        const glm::vec2 n1 = normal(previous, point), n2 = normal(point, next);
        // The mitre keeps the ring's width along both edges; at sharp corners it is held to twice that.
        const float bend = std::max(1 + glm::dot(n1, n2), 0.5F);
        // At a right angle `bend` is 1 and the offset is both normals times `half`; on a straight
        // run it is 2, which leaves one normal times `half`.
        const glm::vec2 offset = (n1 + n2) * (half / bend);
        SpriteVertex& inner = vertices.emplace_back(SpriteVertex{glm::vec3(point - offset, 0), glm::vec2(0), {}});
        // Packed before the next emplace_back, which may move the vertices and leave `inner`
        // dangling.
        Pack(polygon.color, inner.color);
        SpriteVertex& outer = vertices.emplace_back(SpriteVertex{glm::vec3(point + offset, 0), glm::vec2(0), {}});
        Pack(clear, outer.color);
    }
    for (uint32_t i = 1; i + 1 < count; ++i)
        for (uint32_t corner : {0U, i, i + 1}) indices.push_back(base + corner * 2);
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t j = (i + 1) % count;
        for (uint32_t v : {i * 2, i * 2 + 1, j * 2 + 1, i * 2, j * 2 + 1, j * 2}) indices.push_back(base + v);
    }
    // Must equal the number of indices pushed above: four points give 6 for the fan and 24 for the
    // ring.
    Extend(nullptr, polygon.blend, (count - 2) * 3 + count * 6);
}

void LayerBatch::Add(const TextCommand& command) {
    if (command.text.empty() || command.color.a <= 0) return;
    // How the layer's units show at the text's origin: its size in pixels, and which way is down on screen.
    const glm::vec3 origin(command.origin, 0);
    const glm::vec3 at = ToPixel(origin), right = ToPixel(origin + glm::vec3(1, 0, 0)),
                    below = ToPixel(origin + glm::vec3(0, 1, 0));
    if (at.z <= 0) return; // behind a perspective camera
    const float perUnitX = glm::length(glm::vec2(right - at)), perUnitY = glm::length(glm::vec2(below - at));
    if (perUnitX <= 0 || perUnitY <= 0) return;
    const float down = below.y > at.y ? 1.0F : -1.0F;
    // Size 22 at 0.9 pixels per unit shows 19.8 pixels high and is rasterised at 20.
    const int pixelSize = std::min(static_cast<int>(std::lround(command.size * perUnitY)), kLargestTextPixels);
    if (pixelSize < 2) return;
    auto texture = text_->Get(command.font, pixelSize, command.text);
    if (!texture) return;

    // One texel to one pixel, its corner on a whole pixel: text stays crisp.
    const float unitsPerTexel =
        pixelSize == kLargestTextPixels ? command.size / static_cast<float>(pixelSize) : 1 / perUnitY;
    // The distance to the nearest whole pixel, turned back into units; where y points up, moving
    // down the screen lowers y, hence the factor `down`.
    const glm::vec2 snap{(std::round(at.x) - at.x) / perUnitX, (std::round(at.y) - at.y) / perUnitY * down};
    const glm::vec3 topLeft = origin + glm::vec3(snap, 0);
    // Texels are sized along y; the ratio converts that to x units, so glyphs keep their shape
    // when the axes scale differently.
    const glm::vec3 across(static_cast<float>(texture->Width()) * unitsPerTexel * perUnitY / perUnitX, 0, 0);
    const glm::vec3 downwards(0, static_cast<float>(texture->Height()) * unitsPerTexel * down, 0);
    QuadCommand quad;
    quad.corners = {topLeft, topLeft + across, topLeft + across + downwards, topLeft + downwards};
    quad.texture = std::move(texture);
    quad.color = command.color;
    Add(quad);
}

void LayerBatch::Add(const PlanetCommand& planet) {
    steps.push_back({static_cast<uint32_t>(indices.size()), 0, nullptr, Blend::Alpha, clips_.back(), &planet});
}

void LayerBatch::Add(const ClipCommand& clip) {
    if (clip.action == ClipAction::Pop) {
        if (clips_.size() > 1) clips_.pop_back(); // an unmatched Pop leaves the whole target
        return;
    }
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (glm::vec2 corner : {glm::vec2(clip.rect.x, clip.rect.y), glm::vec2(clip.rect.x + clip.rect.w, clip.rect.y),
                             glm::vec2(clip.rect.x, clip.rect.y + clip.rect.h),
                             glm::vec2(clip.rect.x + clip.rect.w, clip.rect.y + clip.rect.h)}) {
        const glm::vec3 p = ToPixel(glm::vec3(corner, 0));
        left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y),
        bottom = std::max(bottom, p.y);
    }
    const int x0 = static_cast<int>(std::lround(left)), x1 = static_cast<int>(std::lround(right));
    const int y0 = static_cast<int>(std::lround(top)), y1 = static_cast<int>(std::lround(bottom));
    // Flips to the bottom-left origin: on a target 720 high, a clip from 100 to 300 below the top
    // starts at 720 - 300 = 420 and is 200 high.
    const PixelRect rect{x0, pixels_.y - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // Cut by the current clip, so a nested Push can only narrow it and a Pop just drops the last
    // entry.
    clips_.push_back(IntersectPixels(clips_.back(), rect));
}

} // namespace engine
