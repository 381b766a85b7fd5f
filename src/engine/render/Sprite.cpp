/*
 * Works out a quad's four corners in world space from its node and appends it to the layer's
 * commands, to be drawn later.
 */
#include "engine/render/Sprite.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/Camera.h"

namespace engine {

void Sprite::Draw(DrawContext& context) {
    Color shown = color;
    shown.a *= context.alpha;
    if (shown.a <= 0) return;
    const glm::mat4 world = GetNode().WorldMatrix();
    const glm::vec3 centre(world[3]);
    glm::vec3 right, down;
    if (billboard) {
        const glm::mat4 eye = context.camera.GetNode().WorldMatrix();
        // The camera gives the direction alone, normalised so its scale has no effect; the length
        // comes from the node's scale.
        right = glm::normalize(glm::vec3(eye[0])) * glm::length(glm::vec3(world[0]));
        down = -glm::normalize(glm::vec3(eye[1])) * glm::length(glm::vec3(world[1]));
    } else {
        right = glm::vec3(world[0]);
        down = -glm::vec3(world[1]);
    }
    const glm::vec3 r = right * (size.x / 2), d = down * (size.y / 2);
    QuadCommand quad;
    // Clockwise from the top left, in step with the uv order below; reordering one alone would
    // twist the picture.
    quad.corners = {centre - r - d, centre + r - d, centre + r + d, centre - r + d};
    quad.uv = {glm::vec2{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    quad.texture = texture;
    quad.color = shown;
    quad.blend = blend;
    context.layer.commands.emplace_back(std::move(quad));
}

} // namespace engine
