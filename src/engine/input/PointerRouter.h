#pragma once

#include <map>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/input/InputEvent.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
class Node;

/// Turns pointer events in window pixels into calls on the interface's handlers. At a press it finds the topmost
/// node under the pointer on every canvas (last in drawing order among those that catch the pointer, inside the
/// scroll areas that clip them, where no canvas group lets the pointer through) and hands the press to the
/// nearest press handler at or above it. Whatever takes the press keeps its drag and its release, even when it
/// is moved or re-parented meanwhile; a press that finds no handler, or one that cannot be used now, is
/// swallowed, so nothing beneath a panel ever hears it. Each pointer is followed on its own, for pinches.
class PointerRouter {
public:
    /// Canvas units that a pointer must move from its press before a drag begins.
    static constexpr float kDragThreshold = 10;

    /// Routes one event; events that are not the pointer's are ignored.
    void Handle(const InputEvent& event);

    [[nodiscard]] bool IsDown(int pointer) const;
    /// The pointer's last position in canvas units, while it is down (and for the mouse, always once moved).
    [[nodiscard]] std::optional<glm::vec2> Position(int pointer) const;
    /// The component that holds the pointer's press, or none.
    [[nodiscard]] Component* PressHolder(int pointer) const;

private:
    struct Pointer {
        bool down = false;
        bool right = false;
        bool dragging = false;
        glm::vec2 position{0}, pressPosition{0};
        double pressTime = 0;
        Ref<Component> press, drag, hover;
    };

    void Down(const PointerDown& event);
    void Move(const PointerMove& event);
    void Up(const PointerUp& event);
    void Turn(const Wheel& event);
    void Hover(int pointer, Node* hit);
    [[nodiscard]] PointerEvent EventFor(int pointer, const Pointer& state, glm::vec2 position) const;

    std::map<int, Pointer> pointers_;
};

} // namespace engine
