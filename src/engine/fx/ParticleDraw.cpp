/*
 * Turns living particles into textured quads on a draw layer. Draw picks the two axes the quads
 * lie along, and AppendQuads works out each particle's place, size, colour and turn from its age,
 * changing nothing in the system.
 */
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"

namespace engine {

void ParticleSystem::Draw(DrawContext& context) {
    // On a canvas the quads lie flat in its units; in a perspective view they turn to face the camera.
    glm::vec3 right{1, 0, 0}, down{0, 1, 0};
    if (context.camera.mode == Camera::Mode::Perspective) {
        const glm::mat4 eye = context.camera.GetNode().WorldMatrix();
        right = glm::normalize(glm::vec3(eye[0]));
        // The camera's second axis points up, so it is negated to give down.
        down = -glm::normalize(glm::vec3(eye[1]));
    }
    AppendQuads(context.layer, right, down, context.alpha);
}

void ParticleSystem::AppendQuads(DrawLayer& layer, glm::vec3 right, glm::vec3 down, float alpha) const {
    const bool local = settings.space == ParticleSpace::Local;
    // World-space particles were already transformed at birth, so applying the node's matrix again
    // would move them twice.
    const glm::mat4 world = local ? GetNode().WorldMatrix() : glm::mat4(1.0F);
    const float scale = local ? glm::length(glm::vec3(world[0])) : 1.0F;
    for (const auto& p : particles_) {
        // Particles are kept only while their age is below their lifetime, so this stays below 1
        // and never divides by zero.
        const float life = p.age / p.lifetime;
        const float size = p.size * scale * (settings.sizeOverLife.Empty() ? 1.0F : settings.sizeOverLife.Sample(life));
        Color color = settings.colorOverLife.Empty() ? p.color : p.color * settings.colorOverLife.Sample(life);
        color.a *= alpha;
        if (size <= 0 || color.a <= 0) continue;
        const float turn = glm::radians(p.rotation + p.spin * p.age);
        const float c = std::cos(turn), s = std::sin(turn);
        // Half extents along the turned axes: a size of 10 reaches 5 each way, and a turn of 90
        // degrees carries right onto down.
        const glm::vec3 r = (right * c + down * s) * (size / 2);
        const glm::vec3 d = (down * c - right * s) * (size / 2);
        const glm::vec3 at = glm::vec3(world * glm::vec4(PositionOf(p), 1));
        QuadCommand quad;
        quad.corners = {at - r - d, at + r - d, at + r + d, at - r + d};
        quad.texture = settings.texture;
        quad.color = color;
        quad.blend = settings.blend;
        layer.commands.emplace_back(std::move(quad));
    }
}

} // namespace engine
