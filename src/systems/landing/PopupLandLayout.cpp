// The landing question's look: its title and words, the fuel and (on gardens) hull that the landing costs beside
// the amber button that pays them.

#include "engine/ui/Button.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "systems/SystemIcons.h"
#include "systems/landing/LastChanceWatch.h"
#include "systems/landing/PopupLand.h"

using namespace engine;

PopupLand& PopupLand::Build(Node& canvas) {
    constexpr glm::vec2 kSize{600, 320};
    auto& popup = kit::AddPopup<PopupLand>(canvas, "PopupLand", kSize);
    Node& panel = *popup.GetNode().FindChild("Panel");
    auto& title = kit::Label(panel, "Title", "landTitle", theme::HeadingSize, kit::Face::Title, theme::Amber);
    title.Box().Pin(Anchor::TopLeft, {40, 32}, {kSize.x - 80, 40});
    auto& words = kit::Label(panel, "Description", "landText", theme::ReadingSize);
    words.Box().Pin(Anchor::TopLeft, {40, 84}, {kSize.x - 80, 90});

    auto& foot = ui::Child(panel, "Answers");
    foot.Pin(Anchor::Bottom, {0, -30}, {kSize.x - 80, theme::ButtonHeight});
    auto& cancel = kit::Button(foot.GetNode(), "ShowPanel", "cancel", HANDLER(popup, ShowPanel));
    RectOf(cancel.GetNode()).Pin(Anchor::Left, {0, 0}, {160, theme::ButtonHeight});
    auto cost = [&foot](const std::string& name, float x, void (*draw)(Shape&)) -> std::pair<Node&, Text&> {
        auto& icon = ui::Child(foot.GetNode(), name + "Icon");
        icon.Pin(Anchor::Right, {x, 0}, {28, 34});
        auto& shape = icon.Add<Shape>();
        shape.raycastTarget = false;
        draw(shape);
        auto& value = kit::Caption(foot.GetNode(), name, "", 32, kit::Face::Title);
        value.Box().Pin(Anchor::Right, {x + 62, 0}, {56, 44});
        value.SetAlign(HAlign::Left, VAlign::Middle).SetWrap(false);
        return {icon.GetNode(), value};
    };
    popup.ui.FuelText = cost("FuelText", -300, icons::Fuel).second;
    auto hull = cost("HullText", -214, icons::Hull);
    popup.ui.HullIcon = hull.first;
    popup.ui.HullText = hull.second;
    auto& land = kit::PrimaryButton(foot.GetNode(), "Land", "land", HANDLER(popup, Land));
    RectOf(land.GetNode()).Pin(Anchor::Right, {0, 0}, {180, theme::ButtonHeight});
    popup.EscapeButton = cancel;
    popup.ValidateButton = land;
    // The watch lives beside the popup's parent, which stays active while the popup sleeps.
    popup.ui.Watch = canvas.AddChild("LandingLastChance").Add<LastChanceWatch>();
    return popup;
}
