// The star popup's look: a panel at the right of the map, the star's type as its title, the body counts in rows
// with one icon per body, the enemy line, the trip's costs beside the amber travel button.

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "galaxy/map/PopupStar.h"
#include "screens/RenderingReference.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"

using namespace engine;

namespace {

constexpr float kWidth = 372;
// The panel's width less its left and right padding of 32 each: 372 - 64 = 308. `Build` sets that
// padding by hand, so the two must change together.
constexpr float kInner = kWidth - 2 * 32;

RectTransform& Block(Node& parent, const std::string& name, float spacing) {
    auto& rect = ui::Child(parent, name);
    rect.Add<Column>(Column::Options{.spacing = spacing});
    return rect;
}

Node& Rule(Node& parent, const std::string& name) {
    auto& rect = ui::Child(parent, name);
    rect.Add<LayoutElement>().Preferred(kInner, 2);
    // A mere line must not catch taps meant for what lies around it.
    rect.Add<Image>(theme::PanelEdge).raycastTarget = false;
    return rect.GetNode();
}

Text& Heading(Node& parent, const std::string& name, const std::string& key) {
    auto& text = kit::Label(parent, name, key, theme::SmallSize, kit::Face::Title, theme::QuietInk);
    // `auto` takes a copy of the style, so the change has no effect until `SetStyle` hands it
    // back.
    auto style = text.Style();
    style.capitals = true;
    text.SetStyle(style);
    text.SetWrap(false);
    text.GetNode().Add<LayoutElement>().Preferred(kInner, 28);
    return text;
}

Image& Icon(Node& parent, const std::string& name, const std::string& picture, float size, Color color) {
    auto& rect = ui::Child(parent, name);
    rect.Add<LayoutElement>().Preferred(size, size);
    auto& image = rect.Add<Image>(Texture::Load("Texture/Icons/" + picture + ".png"));
    image.color = color;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// One row of counts: the kind's name on the left, on the right a dash for none or one icon per body.
Node& CountRow(Node& parent, const std::string& name, const std::string& key, const std::string& picture, Color color,
               std::vector<Ref<Node>>& icons) {
    auto& row = ui::Child(parent, name);
    row.Add<LayoutElement>().Preferred(kInner, 34);
    auto& label = kit::Label(row.GetNode(), "Label", key, theme::ReadingSize);
    // Keeps 110 units free for the marks, which are 104 wide, leaving a gap of 6 between name and
    // icons.
    label.Box().Stretch({0, 0, 110, 0});
    label.SetAlign(HAlign::Left, VAlign::Middle).SetWrap(false);
    auto& marks = ui::Child(row.GetNode(), "Icons");
    // Wide enough for the fullest row: three icons of 24 with two gaps of 6 make 84. The dash
    // never stands beside them, because it shows for a count of 0 alone.
    marks.Pin(Anchor::Right, {0, 0}, {104, 34});
    marks.Add<Row>(Row::Options{.spacing = 6, .align = Anchor::Right, .stretchCross = false});
    auto& none =
        kit::Caption(marks.GetNode(), "None", "\u2014", theme::ReadingSize, kit::Face::Reading, theme::QuietInk);
    none.GetNode().Add<LayoutElement>().Preferred(22, 30);
    // The dash has to go in first, since `ShowInterferometerIndicator` treats index 0 as none.
    // Entries are appended, so the vector must arrive empty.
    icons.emplace_back(none.GetNode());
    // Three icons are the most a row can show; a higher count looks the same as three.
    for (int i = 1; i <= 3; ++i)
        icons.emplace_back(Icon(marks.GetNode(), "Icon" + std::to_string(i), picture, 24, color).GetNode());
    return row.GetNode();
}

Text& Cost(Node& parent, const std::string& name, const std::string& picture) {
    auto& pair = ui::Child(parent, name + "Cost");
    pair.Add<Row>(Row::Options{.spacing = 10, .align = Anchor::Left, .stretchCross = false});
    // Holds the icon, the gap and the number: 34 + 10 + 80 = 124 of 130. Two such pairs and the 30
    // between them take 290 of the 308 available.
    pair.Add<LayoutElement>().Preferred(130, 44);
    Icon(pair.GetNode(), "Icon", picture, 34, theme::Ink);
    // The number carries the bare name and the pair around it the name with "Cost" added. The "0"
    // stands until `LoadInfoAsync` writes the real cost.
    auto& value = kit::Caption(pair.GetNode(), name, "0", theme::HeadingSize, kit::Face::Title);
    value.SetWrap(false).GrowWithText(true, false);
    value.GetNode().Add<LayoutElement>().Preferred(80, 44);
    value.SetAlign(HAlign::Left, VAlign::Middle);
    return value;
}

// The exit: a square at the panel's top right corner, as tall as the smallest button.
void CloseButton(Node& panel, PopupStar& popup) {
    auto& rect = ui::Child(panel, "Close");
    // The panel is a column; without this the button would be stacked as one more row instead of
    // staying in the corner.
    rect.Add<LayoutElement>(LayoutElement::Values{.ignoreLayout = true});
    rect.Pin(Anchor::TopRight, {-6, 6}, {56, 56});
    auto& body = rect.Add<Shape>();
    // Almost invisible, yet it gives the button its full 56 by 56 area to be hit. The cross is
    // only 26 wide and takes no taps itself.
    body.AddRoundedRect(4, theme::PanelFill.WithAlpha(0.01F));
    auto& button = rect.Add<engine::Button>(HANDLER(popup, Close));
    auto& cross = ui::Child(rect.GetNode(), "Cross");
    cross.Pin(Anchor::Center, {0, 0}, {26, 26});
    auto& icon = cross.Add<Image>(Texture::Load("Texture/Icons/Close.png"));
    icon.color = theme::QuietInk;
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    // Tints go to the cross, as a tint on the nearly clear square would hardly be seen.
    button.target = icon;
    button.tints.hover = Color{1.4F, 1.4F, 1.4F, 1};
}

} // namespace

// Builds the tree once and stores a reference to each part that the fill switches or writes.
// `LoadInfoAsync` skips references that are unset, so a part left unassigned here would stay at
// its starting text without any error. The order of the calls is the order of the blocks down the
// panel.
PopupStar& PopupStar::Build(Node& canvas) {
    auto& popup = kit::AddPopup<PopupStar>(canvas, "PopupStar", {kWidth, 470}, false);
    // Beside the map, never over the ship in its middle: pinned at the right, the panel centred in that strip.
    RectOf(popup.GetNode()).Pin(Anchor::Right, {-40, 10}, {kWidth, 700});
    // Relies on `kit::AddPopup` having made a child called "Panel"; all the content hangs below
    // it.
    Node& panel = *popup.GetNode().FindChild("Panel");
    panel.Add<Column>(Column::Options{.spacing = 14, .padding = {32, 30, 32, 32}});
    // Together with the column this lets the panel's height follow its content, which varies as
    // blocks are switched on and off.
    panel.Add<ContentSizeFitter>();
    const auto& look = RenderingReference::Look();

    // Key and colour are only starting values; `SetLine` replaces both on the first fill with a
    // star.
    auto& title = kit::Label(panel, "TextStarType", "outOfRange", theme::HeadingSize, kit::Face::Title, look.Green);
    auto style = title.Style();
    style.capitals = true;
    title.SetStyle(style);
    title.GetNode().Add<LayoutElement>().Preferred(kInner - 40, 40);
    popup.TextStarType = title;
    Rule(panel, "TitleRule");

    auto& bodies = Block(panel, "InterferometerPanel", 2);
    popup.InterferometerPanel = bodies;
    popup.InterferometerText = Heading(bodies.GetNode(), "InterferometerText", "planets");
    // Sits between heading and rows and is shown when the bodies could be counted but the
    // Telescope is missing.
    auto& notice = kit::Label(bodies.GetNode(), "InterferometerTelescopeRequired", "reqTelCount", theme::ReadingSize,
                              kit::Face::Reading, theme::QuietInk);
    notice.GetNode().Add<LayoutElement>().Preferred(kInner, 60);
    popup.InterferometerTelescopeRequired = notice;
    // The rows share one parent, so a broken Interferometer hides them all with a single switch
    // while the heading stays to say so.
    auto& rows = Block(bodies.GetNode(), "InterferometerLine", 2);
    popup.InterferometerLine = rows.GetNode();
    // Each row fills its own icon vector, which `FillBodies` later pairs with a count: gas 0,
    // rocky 1, garden 2, anomaly 3.
    popup.InterferometerGas =
        CountRow(rows.GetNode(), "InterferometerGas", "gas", "Gas", Color::Hex("#E08A4A"), popup.IconInterferometerGas);
    popup.InterferometerRocky = CountRow(rows.GetNode(), "InterferometerRocky", "rocky", "Rocky", Color::Hex("#C09070"),
                                         popup.IconInterferometerRocky);
    popup.InterferometerGarden = CountRow(rows.GetNode(), "InterferometerGarden", "garden", "Garden",
                                          look.ColorNoProblem, popup.IconInterferometerGarden);
    popup.InterferometerAnomaly = CountRow(rows.GetNode(), "InterferometerAnomaly", "anomaly", "Anomaly",
                                           Color::Hex("#5AA9FF"), popup.IconInterferometerAnomaly);

    auto& enemies = Block(panel, "AnsiblePanel", 0);
    popup.AnsiblePanel = enemies;
    auto& enemyLine = kit::Label(enemies.GetNode(), "TextAnsible", "noEnemies", theme::ReadingSize);
    enemyLine.GetNode().Add<LayoutElement>().Preferred(kInner, 30);
    popup.TextAnsible = enemyLine;
    // Lies below both the body and enemy blocks and shows if either does, so the costs are not
    // ruled off from nothing.
    popup.CostRule = Rule(panel, "CostRule");

    auto& costs = ui::Child(panel, "InfosTravel");
    costs.Add<Row>(Row::Options{.spacing = 30, .stretchCross = false});
    popup.InfosTravel = costs.GetNode();
    popup.TextFuel = Cost(costs.GetNode(), "TextFuel", "Fuel");
    popup.TextOxygen = Cost(costs.GetNode(), "TextOxygen", "Oxygen");

    // Shares the column with the costs above. Only one of the two is active after a fill, so the
    // travel button follows directly on whichever is shown.
    auto& free =
        kit::Label(panel, "VexilTravel", "blackHoleTravel", theme::ReadingSize, kit::Face::Reading, look.Green);
    free.GetNode().Add<LayoutElement>().Preferred(kInner, 60);
    popup.VexilTravel = free.GetNode();

    // This wrapper has the size the column reads and is what gets switched on and off; the button
    // inside merely stretches to fill it.
    auto& travel = ui::Child(panel, "TravelButtonPanel");
    travel.Add<LayoutElement>().Preferred(kInner, theme::ButtonHeight);
    auto& button = kit::PrimaryButton(travel.GetNode(), "AbstractTravelToSelectesStar", "travel",
                                      HANDLER(popup, AbstractTravelToSelectesStar));
    button.GetNode().Get<RectTransform>()->Stretch();
    popup.TravelButtonPanel = travel;

    // Added last, after the column's blocks, so that it comes behind them in sibling order.
    CloseButton(panel, popup);
    return popup;
}
