// The looks of the probe's and the drill's depth popups and of the geo-scan: the depth slider between its - and +
// buttons over a bar in the colour of the risk, the fuel beside the launch, and the scan's grid of resources.

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "ship/CatalogueIcon.h"
#include "systems/SystemIcons.h"
#include "systems/mining/MiningView.h"
#include "systems/mining/PopupGeoScan.h"
#include "systems/mining/PopupMining.h"

using namespace engine;

namespace {

// The inner widths are derived from this one: 620 less 40 on each side leaves 540 for the title,
// the words and the foot.
constexpr glm::vec2 kMiningSize{620, 410};

// The slider from 0 to 10 between its two buttons: a dark track, the coloured bar up to the value and a handle.
void DepthSlider(Node& panel, PopupMining& popup) {
    auto& row = ui::Child(panel, "DepthRow");
    row.Pin(Anchor::Top, {0, 190}, {kMiningSize.x - 64, theme::ButtonHeight});
    auto& less = kit::Button(row.GetNode(), "Subtract", "sliderLess", HANDLER(popup, Subtract));
    RectOf(less.GetNode()).Pin(Anchor::Left, {0, 0}, {theme::ButtonHeight, theme::ButtonHeight});
    auto& more = kit::Button(row.GetNode(), "Add", "sliderMore", HANDLER(popup, Add));
    RectOf(more.GetNode()).Pin(Anchor::Right, {0, 0}, {theme::ButtonHeight, theme::ButtonHeight});

    auto& track = ui::Child(row.GetNode(), "Slider");
    track.SetAnchors({0, 0.5F}, {1, 0.5F});
    // The square buttons take ButtonHeight at each end, and 28 more keeps a tap near the end of
    // the track from landing on them. The 44 of height matches the handle, so the whole handle
    // lies in the pressable area.
    track.SetOffsets({theme::ButtonHeight + 28, -22}, {-theme::ButtonHeight - 28, 22});
    // The track itself takes the press, so a tap anywhere along it moves the value there.
    track.Add<Image>(Color{0, 0, 0, 0});
    auto& slider = track.Add<Slider>(0.0F, 10.0F, 1.0F);
    auto& groove = ui::Child(track.GetNode(), "Groove");
    // The groove is as wide as the track, so the bar inside it and the handle on the track are
    // placed along the same length. Narrowing only one would pull them apart.
    groove.SetAnchors({0, 0.5F}, {1, 0.5F});
    groove.SetOffsets({0, -7}, {0, 7});
    // The groove, the bar and the knob all let the press through; any of them catching it would
    // take it from the track's slider.
    groove.Add<Image>(theme::PanelEdge).raycastTarget = false;
    auto& fill = ui::Child(groove.GetNode(), "SlideBar");
    fill.Stretch();
    auto& bar = fill.Add<Image>(theme::Amber);
    bar.raycastTarget = false;
    auto& handle = ui::Child(track.GetNode(), "Handle");
    handle.SetAnchors({0, 0.5F}, {0, 0.5F});
    handle.SetSize({22, 44});
    auto& knob = handle.Add<Shape>();
    knob.raycastTarget = false;
    knob.AddCutRect(6, TopLeftCorner | BottomRightCorner, theme::Ink);
    slider.fill = fill;
    slider.handle = handle;
    // The handler keeps a plain reference to the popup, so it counts on the slider staying inside
    // that popup's tree.
    slider.onChange = Action<float>(popup, [&popup](float value) { popup.Slider_ValueChanged(value); });
    popup.ui.Slider = slider;
    popup.ui.SlideBar = bar;

    // The depths at both ends, quiet, under the track.
    for (auto [name, text, anchor] :
         {std::tuple{"Shallow", "0", Anchor::BottomLeft}, {"Deep", "10", Anchor::BottomRight}}) {
        auto& mark = kit::Caption(track.GetNode(), name, text, theme::SmallSize, kit::Face::Title, theme::QuietInk);
        mark.Box().Pin(anchor, {0, 30}, {48, 26});
        // The anchor's x tells the ends apart: 0 aligns the text to the left edge, 1 to the right.
        mark.SetAlign(anchor.x < 0.5F ? HAlign::Left : HAlign::Right);
        // Only the right-hand mark is kept in the popup's references; the 0 on the left is never
        // needed again here.
        if (anchor.x > 0.5F) popup.ui.Deepest = mark;
    }
}

// Builds one depth card and ties it to its view. The slider and its two buttons call the popup,
// while cancel and launch call the view, which reaches the popup through `ui.Popup`. The popup is
// returned so that the caller can still give it its DescriptionKey.
PopupMining& MiningPopup(Node& canvas, MiningView& view, const std::string& name, const std::string& titleKey,
                         const std::string& launchName, const std::string& launchKey, const std::string& hideName) {
    auto& popup = kit::AddPopup<PopupMining>(canvas, name, kMiningSize);
    // AddPopup has to have made a child named "Panel", since everything below hangs on it.
    Node& panel = *popup.GetNode().FindChild("Panel");
    auto& title = kit::Label(panel, "Title", titleKey, theme::HeadingSize, kit::Face::Title, theme::Amber);
    title.Box().Pin(Anchor::TopLeft, {40, 32}, {kMiningSize.x - 80, 40});
    auto& words = kit::Caption(panel, "Description", "", theme::ReadingSize);
    // The words end at 80 + 96 = 176, just above the slider's row at 190, so a taller text needs
    // the row moved too.
    words.Box().Pin(Anchor::TopLeft, {40, 80}, {kMiningSize.x - 80, 96});
    popup.ui.Description = words;
    DepthSlider(panel, popup);

    auto& foot = ui::Child(panel, "Answers");
    foot.Pin(Anchor::Bottom, {0, -30}, {kMiningSize.x - 80, theme::ButtonHeight});
    auto& cancel = kit::Button(foot.GetNode(), hideName, "cancel", HANDLER(view, HidePopup));
    RectOf(cancel.GetNode()).Pin(Anchor::Left, {0, 0}, {180, theme::ButtonHeight});
    // The fuel that the launch burns stands beside its button.
    auto& icon = ui::Child(foot.GetNode(), "FuelIcon");
    // Measured from the foot's right end, the launch button takes 190, the figure lies between 200
    // and 256 and the icon between 262 and 290. Widening the button means shifting both of the
    // others.
    icon.Pin(Anchor::Right, {-262, 0}, {28, 34});
    auto& drop = icon.Add<Shape>();
    drop.raycastTarget = false;
    icons::Fuel(drop);
    auto& fuel = kit::Caption(foot.GetNode(), "FuelText", "", 32, kit::Face::Title);
    fuel.Box().Pin(Anchor::Right, {-200, 0}, {56, 44});
    fuel.SetAlign(HAlign::Left, VAlign::Middle).SetWrap(false);
    popup.ui.FuelText = fuel;
    auto& launch = kit::PrimaryButton(foot.GetNode(), launchName, launchKey, HANDLER(view, Launch));
    RectOf(launch.GetNode()).Pin(Anchor::Right, {0, 0}, {190, theme::ButtonHeight});
    // Escape has to go through the view's HidePopup, which also brings back the panel that was put
    // away; hiding the popup alone would leave the screen without it.
    popup.EscapeButton = cancel;
    popup.ValidateButton = launch;
    // Without this link the view's ShowPopup and Launch return at once.
    view.ui.Popup = popup;
    return popup;
}

} // namespace

void MiningView::Build(Node& canvas) {
    // Each view gets a node of its own beside its popup, so hiding the popup leaves the view's
    // node active.
    auto& probe = canvas.AddChild("ProbeView").Add<MiningView>();
    // Both fields belong together: Technology is the tool that is checked, while Probe picks the
    // sound and lets SelectedStock accept bodies other than planets.
    probe.config = {.Technology = TechnologyType::HydrogenProbe, .Probe = true};
    MiningPopup(canvas, probe, "PopupProbe", "probeTitle", "LaunchProbe", "launchProbe", "HidePopupProbe")
        .DescriptionKey = "mineDepth";
    ProbeView = probe;

    auto& drill = canvas.AddChild("DrillView").Add<MiningView>();
    drill.config = {.Technology = TechnologyType::Drill, .Probe = false};
    MiningPopup(canvas, drill, "PopupDrill", "drillTitle", "Drill", "launchDrill", "HidePopupDrill").DescriptionKey =
        "mineFuel";
    DrillView = drill;

    PopupGeoScan::Build(canvas);
}

PopupGeoScan& PopupGeoScan::Build(Node& canvas) {
    constexpr glm::vec2 kSize{700, 400};
    // Seven cells fit the width of 620: the last starts at 6 * 88 = 528, ends at 584, and its mark
    // reaches 612.
    constexpr int kPerRow = 7;
    auto& popup = kit::AddPopup<PopupGeoScan>(canvas, "PopupGeoScan", kSize);
    Node& panel = *popup.GetNode().FindChild("Panel");
    auto& title = kit::Label(panel, "Title", "geoScanTitle", theme::HeadingSize, kit::Face::Title, theme::Amber);
    title.Box().Pin(Anchor::TopLeft, {40, 32}, {kSize.x - 80, 40});
    auto& words =
        kit::Label(panel, "Description", "geoScanText", theme::ReadingSize, kit::Face::Reading, theme::QuietInk);
    words.Box().Pin(Anchor::TopLeft, {40, 80}, {kSize.x - 80, 30});
    auto& grid = ui::Child(panel, "Resources");
    grid.Pin(Anchor::TopLeft, {40, 126}, {kSize.x - 80, 140});
    for (int i = 0; i < kIconCount; ++i) {
        auto& cell = ui::Child(grid.GetNode(), "Resource " + std::to_string(i));
        // Cells fill row by row: number 9 lands in column 2 of row 1, at 176, 72.
        cell.Pin(Anchor::TopLeft, {static_cast<float>(i % kPerRow) * 88.0F, static_cast<float>(i / kPerRow) * 72.0F},
                 {56, 56});
        // Show finds the cell as the parent of the icon's node, so the picture has to stay
        // directly under the cell.
        auto& picture = ui::Child(cell.GetNode(), "ResourceIcon");
        picture.Stretch();
        auto& icon = CatalogueIcon::Fill(picture.GetNode(), theme::SmallSize);
        auto& mark = kit::Caption(cell.GetNode(), "ResourceValue", "", 30, kit::Face::Title);
        mark.Box().Pin(Anchor::Right, {28, 0}, {26, 40});
        mark.SetAlign(HAlign::Center, VAlign::Middle).SetWrap(false);
        // Both lists grow once per cell, which is what lets Show use one index for an icon and its
        // mark.
        popup.ui.ResourceIcon.emplace_back(&icon);
        popup.ui.ResourceValue.emplace_back(&mark);
        // Cells start hidden, and Show wakes as many as the scan needs.
        cell.GetNode().SetActive(false);
    }
    auto& anomaly = ui::Child(panel, "PanelAnomaly");
    anomaly.Pin(Anchor::BottomLeft, {40, -120}, {kSize.x - 330, 44});
    auto& mark = ui::Child(anomaly.GetNode(), "AnomalyIcon");
    mark.Pin(Anchor::Left, {0, 0}, {40, 40});
    auto& picture = mark.Add<Image>(Texture::Load("Texture/Icons/Anomaly.png"));
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    picture.color = theme::Amber;
    auto& label = kit::Label(anomaly.GetNode(), "AnomalyText", "geoScanAnomaly", theme::ReadingSize);
    // The icon's 40 and a gap of 14 give the 54, and 54 + 310 = 364 stays within the row's 370.
    label.Box().Pin(Anchor::Left, {54, 0}, {kSize.x - 390, 40});
    label.SetAlign(HAlign::Left, VAlign::Middle);
    // Keeping the parent node lets Show switch the icon and its words together.
    popup.ui.PanelAnomaly = anomaly.GetNode();
    auto& close = kit::PrimaryButton(panel, "Hide", "ok", HANDLER(popup, Hide));
    RectOf(close.GetNode()).Pin(Anchor::BottomRight, {-40, -30}, {220, theme::ButtonHeight});
    // There is nothing to choose here, so the one button serves both as the escape and as the
    // confirmation.
    popup.EscapeButton = close;
    popup.ValidateButton = close;
    Instance = popup;
    return popup;
}
