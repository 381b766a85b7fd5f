/*
 * Turns a draw list into OpenGL calls: the framebuffer is cleared, then each layer that has
 * commands is painted over those before it. A layer is batched into vertices, indices and steps,
 * uploaded once, and drawn step by step as indexed triangles or through the planet painter. Layers
 * with effects take the same path, but between BeginLayer and EndLayer, which redirect it to an
 * offscreen target and bring it back. The GL context's bindings are shared by all these helpers,
 * so the order of calls matters.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlProgram.h"
#include "engine/render/GpuTextures.h"
#include "engine/render/LayerBatch.h"
#include "engine/render/PlanetPainter.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Shaders.h"
#include "engine/render/TextRaster.h"

namespace engine {

namespace {
// Colours are premultiplied throughout, so each blend reads as its plain meaning. Alpha and the target's alpha are
// kept apart so that a layer drawn into a transparent target of its own composes as it would have drawn directly.
void SetBlend(Blend blend) {
    switch (blend) {
    case Blend::Alpha:
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case Blend::Additive:
        // Colour adds up while the target's alpha stays as it was. In a transparent target this
        // leaves colour above alpha, which the compose shader treats as light.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        break;
    // White turns what lies below into its negative; transparent leaves it.
    case Blend::Invert:
        // Result is source * (1 - below) + below * (1 - alpha). Opaque white over 0.2 gives 0.8;
        // white at half alpha, premultiplied to 0.5, gives 0.4 + 0.1 = 0.5.
        glBlendFuncSeparate(GL_ONE_MINUS_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        break;
    }
}
} // namespace

struct Renderer::Impl {
    gl::Program sprites{"sprites", shaders::kSpriteVertex, shaders::kSpriteFragment};
    gl::GpuTextures textures;
    TextRaster text;
    PlanetPainter planets;
    PostEffects post;
    LayerBatch batch;
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    int drawCalls = 0;

    Impl() {
        glGenVertexArrays(1, &vertexArray);
        glBindVertexArray(vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        // The vertex array records this index buffer binding, so binding the array brings it back.
        // GL_ARRAY_BUFFER is not recorded that way, so DrawLayer binds it again before uploading.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
        glEnableVertexAttribArray(2);
        // Normalised: the shader sees byte 255 as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
        glBindVertexArray(0);
    }
    ~Impl() {
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
    }

    void DrawLayer(const engine::DrawLayer& layer, glm::ivec2 pixels) {
        batch.Build(layer, pixels, text);
        if (batch.steps.empty()) return;
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        // Replaces the whole store for each layer, so draws already issued from the previous
        // contents are not disturbed.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(SpriteVertex)),
                     batch.vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices.size() * sizeof(uint32_t)),
                     batch.indices.data(), GL_STREAM_DRAW);
        glEnable(GL_SCISSOR_TEST);
        for (const DrawStep& step : batch.steps) {
            // An empty scissor would show nothing, and a negative width or height is a GL error.
            if (step.scissor.w <= 0 || step.scissor.h <= 0) continue;
            glScissor(step.scissor.x, step.scissor.y, step.scissor.w, step.scissor.h);
            // A planet ignores its step's blend, because its painter expects the premultiplied
            // one.
            SetBlend(step.planet ? Blend::Alpha : step.blend);
            // Counts steps rather than GL calls: a planet adds one however many times its sphere
            // is drawn. Renderer::Draw adds one for each effect layer's composite, and blur passes
            // are not counted.
            ++drawCalls;
            if (step.planet) {
                planets.Draw(*step.planet, layer.viewProjection, pixels, textures);
                continue;
            }
            // Set again for each step, since a planet before it uses its own vertex array and
            // programs.
            glBindVertexArray(vertexArray);
            sprites.Use();
            glUniformMatrix4fv(sprites.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(layer.viewProjection));
            glUniform1i(sprites.Uniform("uTexture"), 0);
            textures.Bind(step.texture, 0);
            // The offset is in bytes: firstIndex 6 starts at byte 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(step.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<uintptr_t>(step.firstIndex) * sizeof(uint32_t)));
        }
        // glClear obeys the scissor, so leaving it on would clip the clear of the next effect
        // layer or frame.
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
    }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& frame, glm::ivec2 pixels, uint32_t framebuffer) {
    Impl& r = *impl_;
    r.drawCalls = 0;
    r.textures.Sweep();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, pixels.x, pixels.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glClearColor(frame.clear.r, frame.clear.g, frame.clear.b, frame.clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
    // Layers are flat paintings over one another: no depth buffer, painter's order within each.
    for (const DrawLayer& layer : frame.layers) {
        if (layer.commands.empty()) continue; // an empty layer with effects would still cost two full passes
        if (!PostEffects::Needed(layer)) {
            // Draws into whatever is bound. That is the output framebuffer, bound above and bound
            // again by EndLayer after an effect layer.
            r.DrawLayer(layer, pixels);
            continue;
        }
        r.post.BeginLayer(pixels);
        r.DrawLayer(layer, pixels);
        r.post.EndLayer(layer, framebuffer);
        ++r.drawCalls;
    }
    r.text.EndFrame();
}

std::vector<uint8_t> Renderer::ReadPixels(glm::ivec2 pixels, uint32_t framebuffer) {
    std::vector<uint8_t> rgba(static_cast<size_t>(pixels.x) * static_cast<size_t>(pixels.y) * 4);
    // Changes the read binding alone; the framebuffer bound for drawing stays.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, pixels.x, pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // OpenGL counts rows from the bottom.
    const size_t row = static_cast<size_t>(pixels.x) * 4;
    std::vector<uint8_t> flipped(rgba.size());
    // With 3 rows, source row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
    for (int y = 0; y < pixels.y; ++y)
        std::copy_n(rgba.begin() + static_cast<ptrdiff_t>(row * y), row,
                    flipped.begin() + static_cast<ptrdiff_t>(row * (pixels.y - 1 - y)));
    return flipped;
}

int Renderer::DrawCalls() const { return impl_->drawCalls; }

} // namespace engine
