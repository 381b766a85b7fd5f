#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {
class Shape;
class Text;
} // namespace engine
class Popup;

/// The body shared by the landing and the take-off questions: an amber title over its words, and across the foot
/// the cancel button, the costs with their icons and the amber button that pays them. Each cost's figure is named
/// after its line, its icon after the figure with "Icon" added.
namespace landing {

struct Cost {
    std::string name;
    /// From the popup's right edge to the cost's icon.
    float x = 0;
    void (*draw)(engine::Shape&) = nullptr;
};

struct Question {
    std::string titleKey, textKey;
    std::string cancelName;
    engine::Action<> cancel;
    std::string confirmName, confirmKey;
    engine::Action<> confirm;
    std::vector<Cost> costs;
    /// From a cost's icon to its figure, and the figure's width: room for its digits.
    float figureGap = 50, figureWidth = 44;
};

struct CostParts {
    engine::Node* icon = nullptr;
    engine::Text* figure = nullptr;
};

/// Lays the question in `popup` of `size`, made by kit::AddPopup, and wires its Escape and its confirmation;
/// answers the costs' parts in the order given.
std::vector<CostParts> BuildQuestion(Popup& popup, glm::vec2 size, const Question& question);

struct TakeOffParts {
    Popup& popup;
    engine::Text& fuel;
    engine::Text& oxygen;
};

/// The take-off question of every surface, "PopupTakeOff" under `canvas`, with its fuel and oxygen costs; its
/// buttons are named "HidePopupTakeOff" and "TakeOff" after the handlers they run.
TakeOffParts TakeOffQuestion(engine::Node& canvas, engine::Action<> hide, engine::Action<> takeOff);

} // namespace landing
