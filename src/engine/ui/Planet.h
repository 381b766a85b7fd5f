#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A lit sphere filling the largest circle of its box, its surface turning about the vertical axis: planets and
/// stars shown among interface elements.
class Planet final : public Graphic {
public:
    std::shared_ptr<Texture> surface;
    std::shared_ptr<Texture> clouds;
    float turnSpeed = 0.05F;  // radians of longitude a second
    float cloudSpeed = 0.08F; // clouds drift a little faster than the ground
    float tilt = 0.25F;       // radians the axis leans towards the viewer's right
    glm::vec3 lightDirection{-0.8F, 0.45F, 0.6F};
    Color shade{0.05F, 0.06F, 0.12F, 1};
    Color atmosphere{0, 0, 0, 0};
    bool emissive = false;

    void Draw(DrawContext& context) override;

protected:
    void OnFrame() override;

private:
    float turn_ = 0, cloudTurn_ = 0;
};

} // namespace engine
