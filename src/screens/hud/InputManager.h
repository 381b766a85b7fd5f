#pragma once

#include <limits>

#include "engine/scene/Node.h"

namespace engine {
class Button;
}

/// Keys and gamepad buttons as taps: "Galaxy", "SolarSystem" and "SpaceShip" press the heads-up display's main
/// buttons, "Validation" the current screen's confirm button. Nothing is taken during a fade, under a modal popup,
/// or within 0.6 s of the last shortcut.
class InputManager final : public engine::Component {
public:
    double lastInput = std::numeric_limits<double>::lowest();

    static inline engine::Ref<InputManager> Instance;

    /// Runs the button's action as a tap would.
    void ExecuteTrigger(engine::Button& button);

protected:
    void OnEnable() override { Instance = this; }
    void OnFrame() override;
};
