#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

class Popup;

/// Who made the game, and the libraries and typefaces it is built with, each with its licence.
namespace credits {

struct Work {
    std::string Name;
    /// What the game uses it for, in a few words.
    std::string Use;
    std::string Licence;
};

struct Section {
    /// The interface text of its heading.
    std::string TitleKey;
    std::vector<Work> Works;
};

/// Everything the credits list, in the order they show.
[[nodiscard]] const std::vector<Section>& Sections();

/// The credits popup under the canvas, hidden: its title, the list scrolling in its window, and one button that
/// closes it.
Popup& BuildPopup(engine::Node& canvas);

} // namespace credits
