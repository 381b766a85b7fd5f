/*
 * Builds the action panel as a Popup inside a pinned holder and returns references to its parts,
 * which the caller hands to Add for each button that it wants. SetShown later moves the panel in
 * or out through the popup's own Show and Hide.
 */
#include "systems/orbit/ActionPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/popup/Popup.h"

using namespace engine;

namespace actions {

namespace {
constexpr glm::vec2 kSize{640, 236};
}

PanelParts ActionPanel(Node& screen) {
    auto& holder = ui::Child(screen, "ActionPanelHolder");
    holder.Pin(Anchor::BottomRight, {-24, -24}, kSize);
    auto& popup = kit::AddPopup<Popup>(holder.GetNode(), "ActionPanel", kSize, false);
    Node& panel = *popup.GetNode().FindChild("Panel");

    auto& title = kit::Caption(panel, "BodyName", "", 28, kit::Face::Title, theme::Amber);
    title.Box().Pin(Anchor::TopLeft, {32, 24}, {576, 38});
    title.SetWrap(false);
    auto style = title.Style();
    style.capitals = true;
    title.SetStyle(style);

    auto& description = kit::Caption(panel, "BodyDescription", "", theme::ReadingSize);
    description.Box().Pin(Anchor::TopLeft, {32, 68}, {576, 62});
    description.SetMaxLines(2);

    // The planets' orbit layout looks this row up again by the names "Panel" and "Actions", so a
    // rename here must be made there too.
    auto& row = ui::Child(panel, "Actions");
    row.Pin(Anchor::Bottom, {0, -28}, {kSize.x - 64, theme::ButtonHeight});
    row.Add<Row>(Row::Options{.spacing = 16, .fillMain = true});
    return {popup, title, description, row.GetNode()};
}

engine::Button& Add(PanelParts& parts, const std::string& name, const std::string& key, Action<> action, bool primary) {
    auto& button = primary ? kit::PrimaryButton(parts.row, name, key, std::move(action))
                           : kit::Button(parts.row, name, key, std::move(action));
    RectOf(button.GetNode()).SetSize({170, theme::ButtonHeight});
    // The panel has one ValidateButton: a second primary button in the same row would replace the
    // first.
    if (primary) parts.panel.ValidateButton = button;
    return button;
}

void SetShown(Popup* panel, bool shown) {
    if (!panel || panel->IsVisible == shown) return;
    shown ? panel->Show() : panel->Hide();
}

} // namespace actions
