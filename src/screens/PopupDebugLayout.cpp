// The developers' panel: two switches for the jump screen's effects, each a box that an amber mark fills, and
// three buttons for the achievements.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/PopupDebug.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"

using namespace engine;

namespace {

// The title takes 80 less than this, 440, and starts 40 from the left, which leaves 40 free on the
// right as well.
constexpr float kWidth = 520;
constexpr float kRowHeight = 48;

// Builds one row and returns its Toggle, so that the popup can keep it. The toggle sits on the row
// itself; the box, its mark and the label are children that show its state and its name.
Toggle& Switch(Node& column, const std::string& name, const std::string& key, Action<bool> onChange) {
    auto& row = ui::Child(column, name);
    row.SetSize({kWidth - 80, kRowHeight});
    auto& toggle = row.Add<Toggle>(true);
    // Fully transparent: it draws nothing but gives the toggle a target as large as the row, so a
    // press beside the box counts too.
    auto& hit = row.Add<Image>(Color{0, 0, 0, 0});
    toggle.target = hit;
    toggle.onChange = std::move(onChange);

    auto& box = ui::Child(row.GetNode(), "Box");
    box.Pin(Anchor::Left, {0, 0}, {34, 34});
    auto& edge = box.Add<Shape>();
    edge.AddCutRect(6, TopLeftCorner | BottomRightCorner, theme::PanelFill);
    edge.AddCutRectEdge(6, TopLeftCorner | BottomRightCorner, theme::EdgeWidth, theme::ControlEdge);
    auto& mark = ui::Child(box.GetNode(), "Mark");
    // An inset of 8 on each side of the 34 box leaves a mark of 18 by 18.
    mark.Stretch({8, 8, 8, 8});
    auto& fill = mark.Add<Image>(theme::Amber);
    // The mark lies over the row's target, so it is kept out of the hit test.
    fill.raycastTarget = false;
    toggle.mark = fill;

    auto& label = kit::Label(row.GetNode(), "Label", key, theme::ReadingSize);
    // The box takes the first 34, so a start at 52 leaves a gap of 18 before the text.
    label.Box().Stretch({52, 0, 0, 0});
    label.SetAlign(HAlign::Left, VAlign::Middle);
    return toggle;
}

} // namespace

PopupDebug& PopupDebug::Build(Node& canvas) {
    auto& popup = kit::AddPopup<PopupDebug>(canvas, "PopupDebug", {kWidth, 560});
    // Relies on AddPopup having made a child named "Panel"; a change of that name must be made
    // here too.
    Node& panel = *popup.GetNode().FindChild("Panel");
    auto& title = kit::Label(panel, "Title", "debugTitle", theme::HeadingSize, kit::Face::Title, theme::Amber);
    title.Box().Pin(Anchor::TopLeft, {40, 32}, {kWidth - 80, 40});

    auto& column = ui::Child(panel, "Controls");
    // The height is that of the five controls below, two rows and three buttons, with the four
    // gaps of 12 between them. Another control needs its own height and one more gap added here.
    column.Pin(Anchor::Top, {0, 96}, {kWidth - 80, 2 * kRowHeight + 3 * theme::ButtonHeight + 4 * 12});
    column.Add<Column>(Column::Options{.spacing = 12});
    // LoadInfo sets the toggles from the manager's flags through these two references, and skips
    // one that is not set.
    popup.WarpZonePostProcess = Switch(column.GetNode(), "ChangeWarpZonePostProcess", "debugWarpPostProcess",
                                       Action<bool>(popup, [&popup](bool on) { popup.ChangeWarpZonePostProcess(on); }));
    popup.WarpZoneParticles = Switch(column.GetNode(), "ChangeWarpZoneParticles", "debugWarpParticles",
                                     Action<bool>(popup, [&popup](bool on) { popup.ChangeWarpZoneParticles(on); }));
    kit::Button(column.GetNode(), "ClearAchievements", "debugClearAchievements", HANDLER(popup, ClearAchievements));
    kit::Button(column.GetNode(), "UnlockAchievement", "debugUnlockAchievement", HANDLER(popup, UnlockAchievement));
    kit::Button(column.GetNode(), "ShowAchievements", "debugShowAchievements", HANDLER(popup, ShowAchievements));

    auto& close = kit::PrimaryButton(panel, "Hide", "ok", Action<>(popup, [&popup] { popup.Hide(); }));
    close.GetNode().Get<RectTransform>()->Pin(Anchor::Bottom, {0, -30}, {240, theme::ButtonHeight});
    // The one closing button fills both roles, and it only hides the popup: the switches took
    // effect when they were pressed.
    popup.EscapeButton = close;
    popup.ValidateButton = close;
    return popup;
}
