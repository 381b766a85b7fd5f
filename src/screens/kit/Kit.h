#pragma once

#include <string>

#include "engine/scene/Action.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Button;
class Text;
} // namespace engine
class Popup;
class Panel;

/// Builds the game's interface from the engine's widgets, in the game's look: labels, the two kinds of button,
/// panels with two cut corners and an amber tick, popups that ease in and out, and the modal backdrop. A screen's
/// layout file reads like a description of the screen because the look lives here.
namespace kit {

enum class Face { Title, Reading };

/// Binds a button to a handler of `owner`: kit::Button(parent, "Quit", "quit", HANDLER(menu, QuitGame)).
#define HANDLER(owner, method) (::engine::Action<>((owner), [&_o = (owner)] { _o.method(); }))

/// The face of the current language's font.
[[nodiscard]] std::string FontOf(Face face);

/// A label whose text is the interface text `key`, kept up to date with the language. Its node is named `name`.
engine::Text& Label(engine::Node& parent, const std::string& name, const std::string& key, float size = 22,
                    Face face = Face::Reading, engine::Color color = {});
/// A label showing `text` as it stands (numbers, names already looked up).
engine::Text& Caption(engine::Node& parent, const std::string& name, const std::string& text, float size = 22,
                      Face face = Face::Reading, engine::Color color = {});

/// The one amber button of a panel.
engine::Button& PrimaryButton(engine::Node& parent, const std::string& name, const std::string& key,
                              engine::Action<> action);
/// Every other button: dark, with a light edge.
engine::Button& Button(engine::Node& parent, const std::string& name, const std::string& key, engine::Action<> action);

/// A panel's body: dark fill, two cut corners, an edge and an amber tick at the top left.
engine::RectTransform& PanelBox(engine::Node& parent, const std::string& name);

/// A popup of the given kind under `parent`, filling the canvas, with its panel of `size` in the middle. It eases
/// in and out over a fifth of a second, and raises "LoadInfoExtern" when in place. Returns the popup; its panel's
/// node is the popup node's child "Panel".
template <class P>
P& AddPopup(engine::Node& parent, const std::string& name, glm::vec2 size, bool modal = true);

/// The modal backdrop: it dims what lies behind the modal popup on top, and stops every tap meant for it.
Panel& ModalBackdrop(engine::Node& parent);

namespace detail {
void DressPopup(Popup& popup, glm::vec2 size, bool modal);
}

template <class P>
P& AddPopup(engine::Node& parent, const std::string& name, glm::vec2 size, bool modal) {
    auto& rect = engine::ui::Child(parent, name);
    rect.Stretch();
    auto& popup = rect.Add<P>();
    detail::DressPopup(popup, size, modal);
    return popup;
}

} // namespace kit
