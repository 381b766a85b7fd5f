#pragma once

#include "engine/scene/Node.h"

namespace engine {
class RectTransform;
class Image;
} // namespace engine

/// The ship of the title screen, drifting: a slow bob and sway about where it was placed, and a thruster that
/// breathes.
class DriftingShip final : public engine::Component {
public:
    engine::Ref<engine::Image> thrust;
    float bob = 7;       // canvas units up and down
    float sway = 10;     // canvas units along its course
    float period = 9;    // seconds for one bob

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    glm::vec2 home_{0};
};

/// A star's glint that swells and fades now and then.
class Twinkle final : public engine::Component {
public:
    float period = 5;
    float phase = 0;

protected:
    void OnFrame() override;
};
