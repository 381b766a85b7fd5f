#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

class Text;

/// A control that a tap at the centre of `pixels` would reach now: shown, interactable, on screen and not
/// covered. `pixels` is the part of its box that shows (scroll areas and the screen's edges cut it), in window
/// pixels; `label` is the first text inside it, without tags.
struct ReachableControl {
    Component* control;
    Node* node;
    Rect pixels;
    std::string label;
};

/// A text that shows: active, not empty and not faded out. `pixels` is where its lines are, in window pixels;
/// `size` its type size in canvas units. It fits when every line is shown inside its box, every character can be
/// drawn, and the lines lie on screen, or, inside a scroll area, where scrolling can bring them.
struct VisibleText {
    Text* text;
    Node* node;
    Rect pixels;
    float size;
    bool fits;
};

/// What the playtest driver and the game's tests read off the interface, in drawing order.
namespace ui {
[[nodiscard]] std::vector<ReachableControl> ReachableControls();
[[nodiscard]] std::vector<VisibleText> VisibleTexts();
} // namespace ui

} // namespace engine
