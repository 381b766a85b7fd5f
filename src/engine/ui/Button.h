#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

/// A control that runs its action when it is tapped: pressed and released over it with the left button or a
/// finger. A button that is not interactable takes no click, and stops the tap all the same.
class Button final : public Selectable {
public:
    Action<> onClick;

    Button() = default;
    explicit Button(Action<> action) : onClick(std::move(action)) {}

    /// Runs the action as a tap would, if the button can be used now: for keys and gamepads.
    void Press();
    void OnClick(const PointerEvent& event) override;
};

} // namespace engine
