#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/DrawList.h"

namespace engine {

class TextRaster;

/// A pixel rectangle of the target, origin bottom left as OpenGL counts it.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

struct SpriteVertex {
    glm::vec3 position;
    glm::vec2 uv;
    uint8_t color[4];
};

/// One draw call: a run of sprite triangles that share a picture, a blend and a clip, or one planet.
struct DrawStep {
    uint32_t firstIndex = 0, indexCount = 0;
    std::shared_ptr<Texture> texture; // none: plain colour
    Blend blend = Blend::Alpha;
    PixelRect scissor;
    const PlanetCommand* planet = nullptr;
};

/// Turns one layer's commands into vertices and the fewest draw calls that keep the painter's order: quads,
/// polygons and text run together for as long as their picture, blend and clip stay the same.
class LayerBatch {
public:
    void Build(const DrawLayer& layer, glm::ivec2 pixels, TextRaster& text);

    std::vector<SpriteVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawStep> steps;

private:
    void Add(const QuadCommand& quad);
    void Add(const PolygonCommand& polygon);
    void Add(const TextCommand& text);
    void Add(const PlanetCommand& planet);
    void Add(const ClipCommand& clip);
    // Opens a new step unless the last one can take these triangles too.
    void Extend(const std::shared_ptr<Texture>& texture, Blend blend, uint32_t indexCount);
    [[nodiscard]] glm::vec3 ToPixel(glm::vec3 point) const; // x, y in pixels from the top left; z: clip w

    glm::mat4 viewProjection_{1.0F};
    glm::ivec2 pixels_{0};
    TextRaster* text_ = nullptr;
    std::vector<PixelRect> clips_;
};

} // namespace engine
