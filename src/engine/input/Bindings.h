#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// A named button: held while any of its keys or gamepad buttons is. Keys and gamepad buttons go by their SDL
/// names ("Return", "Space", "Escape"; "a", "start", "dpup"); key names match whatever their case.
struct ButtonBinding {
    std::string name;
    std::vector<std::string> keys;
    std::vector<std::string> pad;
};

/// A named axis, -1..1: keys and gamepad buttons push it to its ends, and a stick moves it in between once past
/// the dead zone. When both speak, the stronger wins.
struct AxisBinding {
    std::string name;
    std::vector<std::string> negative, positive;       // keys
    std::vector<std::string> padNegative, padPositive; // gamepad buttons
    std::string stick;                                 // a gamepad axis ("leftx", "lefty"), or none
    bool invert = false;                               // SDL's sticks point down for positive y
    float deadZone = 0.2F;
};

/// The table of every named button and axis. The game keeps its own in its data, in this form:
///
///     {"buttons": {"Validation": {"keys": ["Return", "Space"], "pad": ["a"]}},
///      "axes": {"Vertical": {"negative": ["Down", "S"], "positive": ["Up", "W"], "padNegative": ["dpdown"],
///                            "padPositive": ["dpup"], "stick": "lefty", "invert": true, "deadZone": 0.2}}}
struct Bindings {
    std::vector<ButtonBinding> buttons;
    std::vector<AxisBinding> axes;

    /// Reads the table; a malformed entry is logged with `source` and its name, and left out.
    static Bindings FromJson(const nlohmann::json& json, std::string_view source);
};

} // namespace engine
