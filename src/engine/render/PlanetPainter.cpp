#include "engine/render/PlanetPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GpuTextures.h"
#include "engine/render/Shaders.h"

namespace engine {

namespace {
constexpr int kSlices = 64, kStacks = 32;
// How far above the surface the clouds float, and how far out the atmosphere glows, in radii.
constexpr float kCloudShell = 1.015F, kHaloShell = 1.22F;

struct SphereVertex {
    glm::vec3 position;
    glm::vec2 uv;
};

void SetCommon(const gl::Program& program, const PlanetCommand& planet, const glm::mat4& viewProjection) {
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(program.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(planet.model));
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(planet.model)));
    glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    // The eye as a homogeneous point: where the layer's projection sends w to zero.
    const glm::vec4 eye = glm::inverse(viewProjection) * glm::vec4(0, 0, -1, 0);
    glUniform4fv(program.Uniform("uEye"), 1, glm::value_ptr(eye));
    const glm::vec3 light = glm::normalize(planet.lightDirection);
    glUniform3fv(program.Uniform("uLight"), 1, glm::value_ptr(light));
    glUniform4fv(program.Uniform("uAtmosphere"), 1, glm::value_ptr(planet.atmosphere.Vec()));
    glUniform1i(program.Uniform("uEmissive"), planet.emissive ? 1 : 0);
    glUniform3fv(program.Uniform("uCenter"), 1, glm::value_ptr(glm::vec3(planet.model[3])));
    glUniform1f(program.Uniform("uRadius"), glm::length(glm::vec3(planet.model[0])));
}

// The sphere's radius in pixels, near enough: the longest of its three axes as they show.
float RadiusInPixels(const PlanetCommand& planet, const glm::mat4& viewProjection, glm::ivec2 pixels) {
    auto toPixel = [&](glm::vec3 p) {
        const glm::vec4 clip = viewProjection * glm::vec4(p, 1);
        return glm::vec2(clip) / clip.w * (glm::vec2(pixels) / 2.0F);
    };
    const glm::vec3 center(planet.model[3]);
    const float radius = glm::length(glm::vec3(planet.model[0]));
    float longest = 0;
    for (int axis = 0; axis < 3; ++axis) {
        glm::vec3 offset(0);
        offset[axis] = radius;
        longest = std::max(longest, glm::length(toPixel(center + offset) - toPixel(center)));
    }
    return longest;
}
} // namespace

PlanetPainter::PlanetPainter()
    : surface_("planet surface", shaders::kPlanetVertex, shaders::kPlanetSurfaceFragment),
      halo_("planet halo", shaders::kPlanetVertex, shaders::kPlanetHaloFragment) {
    // Latitude runs from the north pole (+y, v = 0) to the south; longitude once around, the seam doubled so that u
    // runs 0..1 without a jump.
    std::vector<SphereVertex> vertices;
    for (int stack = 0; stack <= kStacks; ++stack) {
        const float v = static_cast<float>(stack) / kStacks;
        const float polar = v * std::numbers::pi_v<float>;
        for (int slice = 0; slice <= kSlices; ++slice) {
            const float u = static_cast<float>(slice) / kSlices;
            const float azimuth = u * 2 * std::numbers::pi_v<float>;
            vertices.push_back(
                {{std::sin(polar) * std::sin(azimuth), std::cos(polar), std::sin(polar) * std::cos(azimuth)}, {u, v}});
        }
    }
    std::vector<uint16_t> indices;
    for (int stack = 0; stack < kStacks; ++stack)
        for (int slice = 0; slice < kSlices; ++slice) {
            const auto a = static_cast<uint16_t>(stack * (kSlices + 1) + slice);
            const auto b = static_cast<uint16_t>(a + kSlices + 1);
            // Counter-clockwise seen from outside.
            for (uint16_t i :
                 {a, b, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 1), b, static_cast<uint16_t>(b + 1)})
                indices.push_back(i);
        }
    indexCount_ = static_cast<GLsizei>(indices.size());

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SphereVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SphereVertex),
                          reinterpret_cast<void*>(offsetof(SphereVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SphereVertex),
                          reinterpret_cast<void*>(offsetof(SphereVertex, uv)));
    glBindVertexArray(0);
}

PlanetPainter::~PlanetPainter() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void PlanetPainter::DrawShell(const gl::Program& program, float shell, float margin) const {
    glUniform1f(program.Uniform("uShell"), shell * margin);
    glUniform1f(program.Uniform("uLimb"), shell);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr);
}

void PlanetPainter::Draw(const PlanetCommand& planet, const glm::mat4& viewProjection, glm::ivec2 pixels,
                         gl::GpuTextures& textures) {
    if (!surface_.Valid() || !halo_.Valid()) return;
    // Two pixels beyond the limb, for its smooth edge.
    const float margin = 1 + 2 / std::max(RadiusInPixels(planet, viewProjection, pixels), 1.0F);
    glBindVertexArray(vertexArray_);
    // Only the near half shows. Which winding faces the eye depends on whether the layer mirrors the sphere (a
    // canvas with y down does): the sign of the transform's determinant tells.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(glm::determinant(viewProjection * planet.model) < 0 ? GL_CCW : GL_CW);

    if (planet.atmosphere.a > 0) {
        halo_.Use();
        SetCommon(halo_, planet, viewProjection);
        glUniform1f(halo_.Uniform("uOuter"), kHaloShell);
        DrawShell(halo_, kHaloShell, 1);
    }

    surface_.Use();
    SetCommon(surface_, planet, viewProjection);
    glUniform1i(surface_.Uniform("uSurface"), 0);
    glUniform4fv(surface_.Uniform("uLit"), 1, glm::value_ptr(planet.lit.Vec()));
    glUniform4fv(surface_.Uniform("uShade"), 1, glm::value_ptr(planet.shade.Vec()));
    const float turnsPerRadian = 0.5F / std::numbers::pi_v<float>;
    textures.Bind(planet.surface, 0, gl::GpuTextures::Wrap::AroundSphere);
    glUniform1f(surface_.Uniform("uTurn"), planet.turn * turnsPerRadian);
    DrawShell(surface_, 1, margin);

    if (planet.clouds) {
        // Clouds take the light but keep no atmosphere rim of their own; the surface below has it.
        glUniform4f(surface_.Uniform("uAtmosphere"), 0, 0, 0, 0);
        textures.Bind(planet.clouds, 0, gl::GpuTextures::Wrap::AroundSphere);
        glUniform1f(surface_.Uniform("uTurn"), planet.cloudTurn * turnsPerRadian);
        DrawShell(surface_, kCloudShell, margin);
    }
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

} // namespace engine
