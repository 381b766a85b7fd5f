#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// What a pointer handler hears: positions in canvas units, origin top left.
struct PointerEvent {
    int pointer = 0;    // 0: the left button or the first finger; 1: the right button; 10 on: later fingers
    bool right = false; // the right button
    glm::vec2 position{0};
    glm::vec2 pixel{0};         // the same position in window pixels, for cameras that look into the world
    glm::vec2 pressPosition{0}; // where this pointer went down
    glm::vec2 delta{0};         // since this pointer's previous event
    float wheel = 0;            // notches; positive zooms in
    double pressTime = 0;       // game time of the press
};

// Interfaces that any component may take on, alone or together, to hear the pointer: the router finds the
// topmost node under the pointer and hands each kind of event to the nearest component at or above that node
// that takes it.

/// Presses, releases and clicks. The component that takes a press hears its release, wherever it has moved
/// since; a click follows when the release happens over it again.
class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnClick(const PointerEvent& /*event*/) {}
    /// Whether it takes presses now. One that does not still stops them: nothing beneath hears them either.
    [[nodiscard]] virtual bool Interactable() const { return true; }
};

/// Drags: once the pointer has moved a little from where it went down. When the component that took the press
/// does not drag, the nearest one above it that does takes the drag (a scroll area under its buttons), and the
/// press ends without a click.
class PointerDragHandler {
public:
    virtual ~PointerDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// The pointer coming over and leaving: hover highlights.
class PointerHoverHandler {
public:
    virtual ~PointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

/// The mouse wheel over it.
class PointerWheelHandler {
public:
    virtual ~PointerWheelHandler() = default;
    virtual void OnWheel(const PointerEvent& event) = 0;
};

/// Replaces the box as the area that catches the pointer: a round thing catches it in its circle only.
class PointerHitArea {
public:
    virtual ~PointerHitArea() = default;
    [[nodiscard]] virtual bool HitTest(glm::vec2 canvasPoint) = 0;
};

} // namespace engine
