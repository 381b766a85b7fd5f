#pragma once

#include <glm/ext/vector_int2.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/GlProgram.h"

namespace engine {

namespace gl {
class GpuTextures;
}

/// Draws planets and stars: one uv sphere, shared, drawn up to three times per body: the atmosphere's glow
/// around the disc, the lit surface, and the cloud shell a little above it.
class PlanetPainter {
public:
    PlanetPainter();
    ~PlanetPainter();
    PlanetPainter(const PlanetPainter&) = delete;
    PlanetPainter& operator=(const PlanetPainter&) = delete;

    /// Draws with the blend for premultiplied colour already set.
    void Draw(const PlanetCommand& planet, const glm::mat4& viewProjection, glm::ivec2 pixels,
              gl::GpuTextures& textures);

private:
    // `margin` enlarges the mesh beyond the shell's true radius, which the shader keeps as the limb.
    void DrawShell(const gl::Program& program, float shell, float margin) const;

    gl::Program surface_, halo_;
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    GLsizei indexCount_ = 0;
};

} // namespace engine
