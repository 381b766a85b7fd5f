#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/ext/vector_int2.hpp>

#include "engine/render/DrawList.h"

namespace engine {

/// Draws a frame with OpenGL ES 3 into a framebuffer, layer over layer and each layer in painter's order; there is
/// no depth buffer, so a layer's clearDepth has nothing to clear. It needs a current context for its whole life,
/// and one renderer draws at a time: the GPU copies of pictures belong to it, and go with it.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws into `framebuffer` (0: the window's), `pixels` wide and high.
    void Draw(const DrawList& frame, glm::ivec2 pixels, uint32_t framebuffer = 0);
    /// The framebuffer's pixels as RGBA, the top row first.
    [[nodiscard]] static std::vector<uint8_t> ReadPixels(glm::ivec2 pixels, uint32_t framebuffer = 0);

    /// How many draw calls the last frame made: batching shows here.
    [[nodiscard]] int DrawCalls() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
