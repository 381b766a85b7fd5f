// The game-over screen's look: the deep-space backdrop with the ship drifting in it, the title of the end in
// large capitals over an amber rule, the score and the best score, the three buttons at the bottom left, and on
// the right the log of the voyage, one line per counter.

#include "core/ResourceReferenceTemplate.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Text.h"
#include "frontend/menu/TitleScenery.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/view/ViewConfiguration.h"
#include "story/gameover/GameOverComposition.h"
#include "story/gameover/GameOverView.h"
#include "story/gameover/StatRow.h"

using namespace engine;

namespace {

// StatsPanel adds up its height from these four values, and Stat and the list use the same ones,
// so changing one here keeps the panel and its rows in step.
constexpr float kRowHeight = 40;
constexpr float kRowSpacing = 4;
constexpr float kPanelTop = 86;
constexpr float kPanelBottom = 34;
// Under the scene's main canvas, so that the fader and the shared popups still lie over the screen.
constexpr int kCanvasDepth = 8;

void Backdrop(Node& screen) {
    auto& rect = ui::Child(screen, "Backdrop");
    rect.Stretch();
    auto& image = rect.Add<Image>(Texture::Load("Texture/Backdrops/Map.png"));
    // Dims the map picture, blue the least, so that the backdrop comes out darker and a little
    // colder.
    image.color = Color{0.72F, 0.74F, 0.82F, 1};
    image.raycastTarget = false;
}

// The place and size given here hold only until GameOverComposition first lays out the screen. The
// image gets no texture here; the view is handed a reference to it.
RectTransform& Ship(Node& screen, GameOverView& view) {
    auto& rect = ui::Child(screen, "SpaceShip");
    rect.Pin(Anchor::TopRight, {-120, 40}, {300, 150});
    auto& image = rect.Add<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    auto& drift = rect.Add<DriftingShip>();
    // Slower and wider than a ship under way: nothing pushes it now.
    drift.period = 14;
    drift.bob = 9;
    drift.sway = 16;
    view.ui.SpaceShip = image;
    return rect;
}

// Makes an empty line of at most two rows of text; the caller keeps the reference through which it
// is filled later.
Text& Line(Node& column, const std::string& name, float size, kit::Face face, Color color) {
    auto& text = kit::Caption(column, name, "", size, face, color);
    text.SetMaxLines(2);
    return text;
}

RectTransform& Headline(Node& screen, GameOverView& view) {
    auto& block = ui::Child(screen, "Headline");
    // The composition replaces the position and the width but reads the height back, so 420 is the
    // value that lasts.
    block.Pin(Anchor::TopLeft, {96, 84}, {600, 420});
    block.Add<Column>(Column::Options{.spacing = 14});
    Node& column = block.GetNode();
    auto& heading = kit::Label(column, "Heading", "gameOverHeading", theme::SmallSize, kit::Face::Title, theme::Amber);
    auto style = heading.Style();
    style.capitals = true;
    heading.SetStyle(style);

    // GameOverComposition later sets this size to 80 or 62, depending on the width left beside the
    // log.
    auto& title = Line(column, "ScoreTitle", 80, kit::Face::Title, theme::Ink);
    // The heading's style variable is reused, but it is loaded afresh from the title, so nothing
    // of the heading's look carries over.
    style = title.Style();
    style.capitals = true;
    style.lineSpacing = 0.95F;
    title.SetStyle(style);
    view.ui.ScoreTitle = title;

    // The rule keeps its own length whatever the column's width.
    auto& ruleRow = ui::Child(column, "RuleRow");
    ruleRow.Add<LayoutElement>(LayoutElement::Values{.preferredHeight = 3});
    auto& rule = ui::Child(ruleRow.GetNode(), "Rule");
    rule.Pin(Anchor::TopLeft, {4, 0}, {150, 3});
    rule.Add<Image>(theme::Amber).raycastTarget = false;

    view.ui.Score = Line(column, "Score", 40, kit::Face::Title, theme::Ink);
    view.ui.BestScore = Line(column, "BestScore", 24, kit::Face::Reading, theme::QuietInk);
    return block;
}

RectTransform& Buttons(Node& screen, GameOverView& view) {
    auto& column = ui::Child(screen, "Buttons");
    // Four button heights and three gaps of 16, matching the four buttons below and the column's
    // spacing; another button means 5 and 4 here. The composition keeps this height and limits the
    // width to its kButtonsWidth.
    column.Pin(Anchor::BottomLeft, {96, -64}, {360, 4 * theme::ButtonHeight + 3 * 16});
    column.Add<Column>(Column::Options{.spacing = 16});
    Node& buttons = column.GetNode();
    kit::PrimaryButton(buttons, "Restart", "restart", HANDLER(view, Restart));
    view.ui.ShowSpaceShipButton = kit::Button(buttons, "ShowSpaceShip", "lookAtShip", HANDLER(view, ShowSpaceShip));
    kit::Button(buttons, "ShowIOSLeaderboard", "leaderboardButton", HANDLER(view, ShowIOSLeaderboard));
    kit::Button(buttons, "Quit", "backToMenu", HANDLER(view, Quit));
    return column;
}

// Builds one counter line in two levels: the outer node is what the list's column arranges, at the
// height its LayoutElement asks for, while Content is pinned inside it and can be moved without
// disturbing the other rows. The StatRow gets references to the group, the content and the value,
// and the value starts at "0".
Ref<StatRow> Stat(Node& list, const std::string& name, const std::string& key) {
    auto& rect = ui::Child(list, name + "Row");
    rect.Add<LayoutElement>(LayoutElement::Values{.preferredHeight = kRowHeight});
    auto& row = rect.Add<StatRow>();
    row.group = rect.Add<CanvasGroup>();
    auto& content = ui::Child(rect.GetNode(), "Content");
    content.Pin(Anchor::TopLeft, {0, 0}, {0, kRowHeight}).StretchX();
    row.content = content;
    auto& label = kit::Label(content.GetNode(), "Label", key, theme::ReadingSize, kit::Face::Reading, theme::QuietInk);
    // The inset of 96 on the right is exactly the width of the value's box, so a label and its
    // number never share space.
    label.Box().Stretch({0, 0, 96, 0});
    label.SetAlign(HAlign::Left, VAlign::Middle).SetWrap(false);
    auto& value = kit::Caption(content.GetNode(), name, "0", 26, kit::Face::Title, theme::Ink);
    value.Box().Pin(Anchor::Right, {0, 0}, {96, kRowHeight});
    value.SetAlign(HAlign::Right, VAlign::Middle).SetWrap(false);
    row.value = value;
    return row;
}

RectTransform& StatsPanel(Node& screen, GameOverView& view) {
    // Comes to 86 + 9 * 40 + 8 * 4 + 34 = 512. The 9 is the number of Stat calls below and the 8
    // the gaps between them, so a new counter raises both.
    const float height = kPanelTop + 9 * kRowHeight + 8 * kRowSpacing + kPanelBottom;
    auto& panel = kit::PanelBox(screen, "Stats");
    // The width of 480 is a starting value: the composition sets it between 420 and 540 and keeps
    // the height computed above.
    panel.Pin(Anchor::Right, {-96, 30}, {480, height});
    view.ui.statsGroup = panel.Add<CanvasGroup>();
    auto& heading =
        kit::Label(panel.GetNode(), "Heading", "voyageLog", theme::SmallSize, kit::Face::Title, theme::Amber);
    heading.Box().Pin(Anchor::TopLeft, {40, 34}, {0, 30}).StretchX(40, 40);
    auto style = heading.Style();
    style.capitals = true;
    heading.SetStyle(style);

    auto& list = ui::Child(panel.GetNode(), "Lines");
    // Top and bottom insets repeat the terms of the height sum, leaving 512 - 86 - 34 = 392 for
    // the rows, which is just what nine rows and eight gaps take.
    list.Stretch({40, kPanelTop, 40, kPanelBottom});
    list.Add<Column>(Column::Options{.spacing = kRowSpacing});
    Node& lines = list.GetNode();
    // From here on `ui` means the view's own struct, while `ui::Child` still finds the namespace.
    auto& ui = view.ui;
    ui.StarSystemsVisited = Stat(lines, "StarSystemsVisited", "statStarSystems");
    ui.TechnosLearned = Stat(lines, "TechnosLearned", "statTechnologies");
    ui.SpaceShipsUsed = Stat(lines, "SpaceShipsUsed", "statSpaceShips");
    ui.StarsDestroyed = Stat(lines, "StarsDestroyed", "statStarsDestroyed");
    ui.PlanetsTerraformed = Stat(lines, "PlanetsTerraformed", "statTerraformed");
    ui.WormholeJumps = Stat(lines, "WormholeJumps", "statWormholes");
    ui.AlienRacesDiscovered = Stat(lines, "AlienRacesDiscovered", "statAlienRaces");
    ui.LastChanceUsed = Stat(lines, "LastChanceUsed", "statLastChances");
    ui.HumansSaved = Stat(lines, "HumansSaved", "statHumans");
    ui.stats = panel.GetNode();
    // Starts hidden; ui.stats is the handle for switching it on. The composition can still place
    // it, since its reference is set all the same.
    panel.GetNode().SetActive(false);
    return panel;
}

} // namespace

void GameOverView::RegisterTemplate() {
    // Registers only the recipe: a screen is built when the template is used, under the parent
    // given then.
    ObjectTemplates::Register(kTemplate, [](Node& parent) -> Node& { return Build(parent).GetNode(); });
}

// Assembles the screen under its own canvas camera and returns it inactive, so whoever builds it
// has to switch it on. The view component comes before the blocks because their buttons bind to it
// and they store their references in its `ui`.
GameOverView& GameOverView::Build(Node& parent) {
    Node& root = parent.AddChild("GameOverView");
    auto& camera = root.Add<Camera>();
    camera.mode = Camera::Mode::Canvas;
    camera.depth = kCanvasDepth;
    auto& view = root.Add<GameOverView>();
    Instance = view;
    // The screen is the whole picture: no display, no main buttons, no small ship, and a backdrop of its own.
    auto& configuration = root.Add<ViewConfiguration>();
    ScreenTransition record;
    record.ShowBackground = false;
    record.ShowMain = false;
    record.ShowGalaxyButton = record.ShowSolarSystemButton = record.ShowSpaceShipButton = false;
    configuration.ScreenTransitions.push_back(record);

    auto& screen = ui::Child(root, "Screen");
    screen.Stretch();
    Node& node = screen.GetNode();
    Backdrop(node);
    // The composition needs all five references before it lays anything out; leaving one unset
    // would keep every block at its starting place.
    auto& composition = node.Add<GameOverComposition>();
    composition.ship = Ship(node, view);
    composition.headline = Headline(node, view);
    // Has to follow the Headline call, which is what sets ScoreTitle.
    composition.title = view.ui.ScoreTitle;
    composition.buttons = Buttons(node, view);
    composition.panel = StatsPanel(node, view);
    root.SetActive(false);
    return view;
}
