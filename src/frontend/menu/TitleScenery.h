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
    float bob = 7;    // canvas units up and down
    float sway = 10;  // canvas units along its course
    float period = 9; // seconds for one bob

    /// Takes where the ship stands now as the middle of its drift.
    void Rehome();

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    glm::vec2 home_{0};
};

/// Keeps the scenery of the title screen in the room right of the buttons, whatever the window's shape: the gas
/// giant grows with that room and keeps its moon, the ship and the glint placed around it.
class TitleComposition final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> giant, moon, ship, glint;
    float buttonsRight = 460; // canvas units taken by the title and the buttons

protected:
    void OnLateFrame() override;

private:
    float laidOutFor_ = -1;
};

/// A star's glint that swells and fades now and then.
class Twinkle final : public engine::Component {
public:
    float period = 5;
    float phase = 0;

protected:
    void OnFrame() override;
};
