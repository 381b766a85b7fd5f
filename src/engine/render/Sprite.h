#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture in the world, for perspective cameras: a quad of `size` world units centred on its node, scaled by
/// the node's scale. A billboard faces the camera whatever the camera's tilt; otherwise the quad lies in the
/// node's own x-y plane. `uv` picks the part of the texture shown, top left first, in 0..1 of its size.
class Sprite final : public Component, public Drawable {
public:
    std::shared_ptr<Texture> texture;
    glm::vec2 size{1, 1};
    Color color{1, 1, 1, 1};
    Blend blend = Blend::Alpha;
    bool billboard = true;
    Rect uv{0, 0, 1, 1};

    Sprite() = default;
    Sprite(std::shared_ptr<Texture> picture, glm::vec2 worldSize) : texture(std::move(picture)), size(worldSize) {}

    void Draw(DrawContext& context) override;
};

} // namespace engine
