#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// Mouse and fingers arrive alike: the left button and the first finger are pointer 0, the right button is
/// pointer 1 with `right` set, later fingers count on from 10. Positions are window pixels, origin top left.
struct PointerDown {
    int pointer = 0;
    glm::vec2 position{0};
    bool right = false;
};
struct PointerMove {
    int pointer = 0;
    glm::vec2 position{0};
};
struct PointerUp {
    int pointer = 0;
    glm::vec2 position{0};
};
/// The mouse wheel, in notches; positive zooms in (away from the user).
struct Wheel {
    glm::vec2 position{0};
    float notches = 0;
};
/// A key by its SDL name ("Escape", "Return", "Left", "A").
struct KeyDown {
    std::string key;
    bool repeat = false;
};
struct KeyUp {
    std::string key;
};
/// A gamepad button by its SDL name ("a", "b", "x", "y", "start", "rightshoulder", "dpup").
struct PadButtonDown {
    std::string button;
};
struct PadButtonUp {
    std::string button;
};
/// A gamepad axis by its SDL name ("leftx", "lefty"), -1..1.
struct PadAxis {
    std::string axis;
    float value = 0;
};
struct WindowResized {
    glm::ivec2 pixels{0};
};
struct QuitRequested {};
/// The application was sent to the background (minimised, the focus lost), or came back.
struct ApplicationPaused {
    bool paused = true;
};

using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, PadButtonDown, PadButtonUp,
                                PadAxis, WindowResized, QuitRequested, ApplicationPaused>;

} // namespace engine
