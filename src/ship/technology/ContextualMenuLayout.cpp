// How the two right-click menus look: a narrow panel of buttons, one a line, each technology action with what it
// costs or gives back beside it.

#include "engine/anim/Animator.h"
#include "engine/anim/Bind.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "ship/CatalogueIcon.h"
#include "ship/technology/ContextualMenu.h"

using namespace engine;

namespace {
// Inside the padding a line is 360 - 24 = 336 wide. The button takes 200 of it and leaves 136 for
// resources.
constexpr float kWidth = 360, kPadding = 12, kButtonWidth = 200, kLine = theme::ButtonHeight;

// Fades in and out in a tenth of a second: a menu answers the click at once.
void AddFade(ContextualMenu& menu, CanvasGroup& group) {
    auto& animator = menu.GetNode().Add<Animator>();
    auto& layer = animator.Layer("Base");
    auto alpha = bind::Alpha(group);
    const double t = 0.1;
    Clip show("Show", t), hide("Hide", t);
    show.Track(alpha, {{0, 0}, {t, 1}}, Ease::OutCubic);
    hide.Track(alpha, {{0, 1}, {t, 0}}, Ease::InCubic).Event(t, "EndHide");
    layer.AddState(Clip("Hidden").Track(alpha, {{0, 0}}));
    layer.AddState(std::move(show));
    layer.AddState(std::move(hide));
    layer.AddAnyTransition("Show").OnTrigger("Show");
    layer.AddAnyTransition("Hide").OnTrigger("Hide");
    // The animator is held by the Panel base class, so it has to be handed over once its layer is
    // complete.
    menu._animator = animator;
}

// Makes the frame both menus share. The width is fixed, while the height starts at kResourceHeight
// and then follows the lines through the size fitter. The box and the menu sit on the same node,
// which starts deactivated.
ContextualMenu& Menu(Node& canvas, const std::string& name) {
    auto& box = kit::PanelBox(canvas, name);
    box.Pin(Anchor::TopLeft, {0, 0}, {kWidth, ContextualMenu::kResourceHeight});
    box.Add<Column>(Column::Options{.spacing = 8, .padding = Insets::All(kPadding)});
    box.Add<ContentSizeFitter>();
    auto& menu = box.Add<ContextualMenu>();
    // Without this reference Open could not place the menu, and IsOutside would count every press
    // as outside.
    menu.Box = box;
    box.GetNode().SetActive(false);
    return menu;
}

// A line of the menu: its button, and room beside it for up to two resources.
Node& Line(Node& menu, const std::string& name) {
    auto& line = ui::Child(menu, name + "Line");
    // Only the height is a real size here; the column sets the lines one under another.
    line.Add<LayoutElement>().Preferred(-1, kLine);
    return line.GetNode();
}

Button& LineButton(Node& line, const std::string& name, const std::string& key, Action<> action, bool primary) {
    auto& button = primary ? kit::PrimaryButton(line, name, key, std::move(action))
                           : kit::Button(line, name, key, std::move(action));
    // Pinned to the left at a fixed width, so that Resources can count its positions from the
    // button's right edge.
    RectOf(button.GetNode()).Pin(Anchor::Left, {0, 0}, {kButtonWidth, kLine});
    return button;
}

// Fills two places, which is why the menu shows at most two resources for each action. Both arrays
// get the same index, so an icon and its quantity stay a pair.
void Resources(Node& line, std::array<Ref<CatalogueIcon>, 2>& icons, std::array<Ref<Text>, 2>& texts) {
    for (size_t i = 0; i < 2; ++i) {
        auto& icon = CatalogueIcon::Build(line, "Resource " + std::to_string(i), 38);
        // The icons start at 200 + 10 = 210 and 210 + 64 = 274.
        RectOf(icon.GetNode()).Pin(Anchor::Left, {kButtonWidth + 10 + 64 * static_cast<float>(i), 0}, {38, 38});
        // A child of the icon, so hiding the icon's node hides the number too.
        auto& text = kit::Caption(icon.GetNode(), "Quantity", "", theme::SmallSize, kit::Face::Title);
        text.Box().Pin(Anchor::Right, {30, 0}, {30, 26});
        text.SetAlign(HAlign::Left, VAlign::Middle).SetWrap(false);
        icons[i] = icon;
        texts[i] = text;
    }
}

// The button is a direct child of the menu. SetShown therefore switches the button itself, where
// for a button in a Line it switches the whole line.
Button& WholeLine(Node& menu, const std::string& name, const std::string& key, Action<> action) {
    auto& button = kit::Button(menu, name, key, std::move(action));
    button.GetNode().Add<LayoutElement>().Preferred(-1, kLine);
    return button;
}
} // namespace

ContextualMenu& ContextualMenu::BuildResourceMenu(Node& canvas) {
    auto& menu = Menu(canvas, "ContextuelResourceMenu");
    Node& node = menu.GetNode();
    auto& group = node.Add<CanvasGroup>();
    // Starts transparent, as in the Hidden state, until the Show clip raises it.
    group.alpha = 0;
    menu.uiResource.CanvasGroup = group;
    menu.uiResource.UseFuelButton = WholeLine(node, "UseForFuel", "menuFeedFuel", HANDLER(menu, UseForFuel));
    menu.uiResource.UseOxygenButton = WholeLine(node, "UseForOxygen", "menuFeedOxygen", HANDLER(menu, UseForOxygen));
    menu.uiResource.UseHullButton = WholeLine(node, "UseForHull", "menuFeedHull", HANDLER(menu, UseForHull));
    menu.uiResource.SendToCargoButton = WholeLine(node, "SendToCargo", "menuSendToCargo", HANDLER(menu, SendToCargo));
    menu.uiResource.SplitButton = WholeLine(node, "ShowPopupSplit", "menuSplit", HANDLER(menu, ShowPopupSplit));
    AddFade(menu, group);
    return menu;
}

// Only the uiTechnology part is filled; the uiResource references stay empty, and the code that
// touches both parts checks for that.
ContextualMenu& ContextualMenu::BuildTechnologyMenu(Node& canvas) {
    auto& menu = Menu(canvas, "ContextuelTechnologyMenu");
    Node& node = menu.GetNode();
    auto& group = node.Add<CanvasGroup>();
    group.alpha = 0;
    auto& ui = menu.uiTechnology;
    ui.CanvasGroup = group;

    Node& repair = Line(node, "Repair");
    ui.RepairButton = LineButton(repair, "RepareTechnology", "technologyRepair", HANDLER(menu, RepareTechnology), true);
    Resources(repair, ui.ResourceRepairIcon, ui.ResourceRepairText);

    // This line has no icons, because its price does not depend on the technology.
    Node& vexil = Line(node, "RepairVexil");
    ui.RepairVexilButton = LineButton(vexil, "RepareTechnologyWithVexil", "technologyRepairVexil",
                                      HANDLER(menu, RepareTechnologyWithVexil), false);

    Node& dismantle = Line(node, "Dismantle");
    // The dismantle and details buttons are not stored: both are offered for every technology, so
    // nothing has to hide them later.
    LineButton(dismantle, "DismantleTechnology", "technologyDismantle", HANDLER(menu, DismantleTechnology), false);
    Resources(dismantle, ui.ResourceDismantleIcon, ui.ResourceDismantleText);

    WholeLine(node, "ShowTechnologyInformations", "technologyDetails", HANDLER(menu, ShowTechnologyInformations));
    AddFade(menu, group);
    return menu;
}
