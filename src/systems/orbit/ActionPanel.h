#pragma once

#include <string>

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
class Text;
} // namespace engine
class Popup;

/// The panel of what can be done around a body, at the foot of the orbit, surface and station screens: the
/// body's name, a line about it, and a row of buttons. It eases in and out like every popup, but lies under them
/// and never dims the screen; a screen hides it while one of its own popups asks a question, and shows it again
/// when the question is answered or turned down.
namespace actions {

struct PanelParts {
    Popup& panel;
    engine::Text& title;
    engine::Text& description;
    /// The buttons' row: each button added with `Add` takes an equal share of it.
    engine::Node& row;
};

/// The panel under `screen`, at its bottom right, named "ActionPanel".
PanelParts ActionPanel(engine::Node& screen);
/// One button of the row; the amber one is the action the body is there for.
engine::Button& Add(PanelParts& parts, const std::string& name, const std::string& key, engine::Action<> action,
                    bool primary = false);

/// Shows or hides the panel, doing nothing when it is already so.
void SetShown(Popup* panel, bool shown);

} // namespace actions
