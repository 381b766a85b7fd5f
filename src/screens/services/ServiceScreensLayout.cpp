// The game service's two screens: a panel with the title and the count of earned achievements over a scrolling
// list; and a wider panel with the two boards side by side, each a scrolling column of scores. Each has its way
// over to the other and a button to close.

#include "engine/platform/GameService.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/services/ServiceScreens.h"

using namespace engine;

namespace {

// The list gets what the insets leave of the height: 660 - 124 - 120 = 416 units.
constexpr glm::vec2 kAchievementsPanel{720, 660};
constexpr glm::vec2 kLeaderboardPanel{860, 620};
constexpr float kSide = 40;
// The title ends at 34 + 40 = 74 and the count line at 76 + 28 = 104, so a list starting at 124
// keeps a gap of 20 below them.
constexpr float kTop = 124;
constexpr float kBottom = 120;

/// While it is enabled, the game service shows this scene's screens.
class ServiceScreenHandlers final : public Component {
public:
    Ref<AchievementsPopup> achievements;
    Ref<LeaderboardPopup> leaderboard;

protected:
    // Without a service there is nobody to register with, and the popups can then be opened only
    // by other means. Both actions are bound to this component as their owner.
    void OnEnable() override {
        auto* service = GameService::Current();
        if (!service) return;
        service->SetAchievementsScreen(Action<>(*this, [this] {
            // The reference is read when the service calls, not when the action is made, so the
            // popups may be filled in after this component is added, and one that is gone is
            // skipped.
            if (achievements) achievements->Show();
        }));
        service->SetLeaderboardScreen(Action<>(*this, [this] {
            if (leaderboard) leaderboard->Show();
        }));
    }
};

// The zero width in the pin is a placeholder: StretchX sets the width from the two side insets, so
// the title follows the panel's size.
Text& Heading(Node& panel, const std::string& key) {
    auto& title = kit::Label(panel, "Title", key, theme::HeadingSize, kit::Face::Title, theme::Amber);
    title.Box().Pin(Anchor::TopLeft, {kSide, 34}, {0, 40}).StretchX(kSide, kSide);
    auto style = title.Style();
    style.capitals = true;
    title.SetStyle(style);
    return title;
}

// A scrolling window with its column of rows, under `parent` in `insets`.
std::pair<Ref<ScrollArea>, Ref<RectTransform>> ScrolledRows(Node& parent, const std::string& name, Insets insets,
                                                            float spacing) {
    // The window is the fixed frame and the rows are a child of it. The column stacks whatever is
    // added later, and the fitter lets its box follow the rows, so that their height can exceed
    // the window's.
    auto& window = ui::Child(parent, name);
    window.Stretch(insets);
    auto& scroll = window.Add<ScrollArea>();
    auto& rows = ui::Child(window.GetNode(), "Panel");
    rows.Add<Column>(Column::Options{.spacing = spacing, .padding = {0, 4, 12, 4}});
    rows.Add<ContentSizeFitter>();
    return {Ref<ScrollArea>(scroll), Ref<RectTransform>(rows)};
}

// Both buttons are pinned to the bottom centre, shifted by 240 / 2 + 10 = 130 either way. They
// cover -250 to -10 and 10 to 250, which leaves a gap of 20 between them.
void Footer(Node& panel, Popup& popup, const std::string& otherName, const std::string& otherKey, Action<> other) {
    constexpr float kWidth = 240;
    kit::Button(panel, otherName, otherKey, std::move(other))
        .GetNode()
        .Get<RectTransform>()
        ->Pin(Anchor::Bottom, {-(kWidth / 2 + 10), -30}, {kWidth, theme::ButtonHeight});
    // The close button doubles as the popup's escape button, so it must be stored before the next
    // line places it through that reference.
    popup.EscapeButton = kit::PrimaryButton(panel, "Hide", "serviceClose", HANDLER(popup, Hide));
    popup.EscapeButton->GetNode().Get<RectTransform>()->Pin(Anchor::Bottom, {kWidth / 2 + 10, -30},
                                                            {kWidth, theme::ButtonHeight});
}

AchievementsPopup& Achievements(Node& canvas) {
    auto& popup = kit::AddPopup<AchievementsPopup>(canvas, "PopupAchievements", kAchievementsPanel);
    Node& panel = *popup.GetNode().FindChild("Panel");
    Heading(panel, "achievementsTitle");
    // The key is empty because the layout knows no count; it only reserves the line and hands the
    // text to the popup.
    popup.ui.Count = kit::Caption(panel, "Count", "", theme::SmallSize, kit::Face::Reading, theme::QuietInk);
    popup.ui.Count->Box().Pin(Anchor::TopLeft, {kSide, 76}, {0, 28}).StretchX(kSide, kSide);
    // The right inset is 40 - 12 = 28, and the rows' own right padding of 12 makes up the
    // difference: the rows still end 40 from the panel's edge, in line with the title, while the
    // window reaches 12 further.
    auto [scroll, rows] = ScrolledRows(panel, "Achievements", {kSide, kTop, kSide - 12, kBottom}, 6);
    popup.ui.Scroll = scroll;
    popup.ui.Rows = rows;
    popup.ScrollBar = scroll;
    Footer(panel, popup, "ShowLeaderboard", "leaderboardButton", HANDLER(popup, ShowLeaderboard));
    return popup;
}

// `left` and `right` are insets from the panel's two edges, not positions. Inside the column the
// title takes 0 to 32, the rule 38 to 40, and the scores start at 48.
LeaderboardPopup::Board BoardColumn(Node& panel, const std::string& name, const std::string& key, float left,
                                    float right) {
    auto& column = ui::Child(panel, name);
    column.Stretch({left, 88, right, kBottom});
    auto& title = kit::Label(column.GetNode(), "Title", key, theme::ReadingSize, kit::Face::Title, theme::Ink);
    title.Box().Pin(Anchor::TopLeft, {0, 0}, {0, 32}).StretchX();
    auto& rule = ui::Child(column.GetNode(), "Rule");
    rule.Pin(Anchor::TopLeft, {0, 38}, {0, 2}).StretchX();
    // The rule is decoration, so it must not catch pointer hits.
    rule.Add<Image>(theme::PanelEdge).raycastTarget = false;
    auto [scroll, rows] = ScrolledRows(column.GetNode(), "Scores", {0, 48, 0, 0}, 2);
    // Board declares Rows before Scroll, the reverse of the pair that ScrolledRows returns.
    return {rows, scroll};
}

LeaderboardPopup& Leaderboard(Node& canvas) {
    auto& popup = kit::AddPopup<LeaderboardPopup>(canvas, "PopupLeaderboard", kLeaderboardPanel);
    Node& panel = *popup.GetNode().FindChild("Panel");
    Heading(panel, "leaderboardTitle");
    // With half = 430, the normal board spans 40 to 860 - 450 = 410 and the easy one 450 to 820:
    // 370 wide each, with 20 free on either side of the divider.
    const float half = kLeaderboardPanel.x / 2;
    popup.ui.Normal = BoardColumn(panel, "NormalBoard", "leaderboardNormal", kSide, half + 20);
    popup.ui.Easy = BoardColumn(panel, "EasyBoard", "leaderboardEasy", half + 20, kSide);
    auto& divider = ui::Child(panel, "Divider");
    // The height of 620 - 88 - 120 = 412 matches the columns, which use the same top and bottom
    // insets.
    divider.Pin(Anchor::Top, {0, 88}, {2, kLeaderboardPanel.y - 88 - kBottom});
    divider.Add<Image>(theme::PanelEdge).raycastTarget = false;
    Footer(panel, popup, "ShowAchievements", "achievementsButton", HANDLER(popup, ShowAchievements));
    return popup;
}

} // namespace

// The handlers live on the canvas itself, so their registration follows its life. They are added
// before the popups exist, which works because their actions look the references up only when
// called.
void BuildServiceScreens(Node& canvas) {
    auto& handlers = canvas.Add<ServiceScreenHandlers>();
    handlers.achievements = Achievements(canvas);
    handlers.leaderboard = Leaderboard(canvas);
}
