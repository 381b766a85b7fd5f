// The heads-up display's look: the three gauges along the top left, each an icon, its name, a bar of five
// segments and its number on a light tag; the three main buttons and the pause button at the top right; the mark
// that the run was saved; and the panels of the display (pause, end of run, revival notices, a ship unlocked).

#include "core/GameplayManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Bind.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "screens/RenderingReference.h"
#include "screens/hud/Gauge.h"
#include "screens/hud/InputManager.h"
#include "screens/hud/MainView.h"
#include "screens/hud/UnlockedShipIndicator.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/options/PopupOptions.h"
#include "screens/popup/Popup.h"
#include "screens/view/View.h"

using namespace engine;

namespace {

// The gauges take the room left of the main buttons: at their ease on a wide window, closer together on a
// square one, never under the buttons.
constexpr float kBarWidth = 100;
constexpr float kGaugeWidth = 210;
constexpr float kGaugeRoomyWidth = 240;
constexpr float kGaugeSpacing = 12;
constexpr float kButtonsRoom = 376; // from the right edge: the three main buttons, the pause button and a gap
constexpr float kButtonStep = 84;
constexpr float kShipButtonRight = -110;

Image& Icon(Node& parent, const std::string& name, const std::string& picture, glm::vec2 at, float size,
            Color color = theme::Ink) {
    auto& rect = ui::Child(parent, name);
    rect.Pin(Anchor::TopLeft, at, {size, size});
    auto& image = rect.Add<Image>(Texture::Load("Texture/Icons/" + picture + ".png"));
    image.color = color;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// Below half the gauge's icon beats slowly in the problem colour, so that a low gauge is seen without reading it.
Animator& WarningBeat(Node& node, Image& icon) {
    auto& anim = node.Add<Animator>();
    auto& layer = anim.Layer("Base");
    // On the tint, so that the icon's own colour stays free for the black hole's inverted look.
    auto tint = bind::Member<Graphic, Color>(icon, &Graphic::tint);
    const Color problem = RenderingReference::Look().ColorProblem, plain{1, 1, 1, 1};
    layer.AddState(Clip("Calm").Track(tint, {{0, plain}}));
    layer.AddState(Clip("Warning", 1.6)
                       .Track(tint, {{0, plain}, {0.4, problem}, {1.2, problem}, {1.6, plain}}, Ease::InOutSine)
                       .Loop());
    layer.AddTransition("Calm", "Warning").IfFlag("Warning", true);
    layer.AddTransition("Warning", "Calm").IfFlag("Warning", false);
    return anim;
}

// One gauge: its icon, its name over a bar of five segments, and its number on a light tag.
Gauge& AddGauge(Node& row, View& view, MainView::GaugeLook& look, SpaceShipResourceType type, const char* name,
                const char* key) {
    auto& block = ui::Child(row, std::string("Gauge") + name);
    block.Add<LayoutElement>(
        LayoutElement::Values{.minWidth = kGaugeWidth, .preferredWidth = kGaugeRoomyWidth, .flexibleWidth = 0});
    Node& node = block.GetNode();
    look.Icon = Icon(node, "Icon", name, {0, 10}, 36);
    look.Text = kit::Label(node, "Label", key, theme::SmallSize, kit::Face::Title);
    look.Text->Box().Pin(Anchor::TopLeft, {44, 0}, {kBarWidth + 8, 26});
    auto style = look.Text->Style();
    style.capitals = true;
    look.Text->SetStyle(style);

    auto& track = ui::Child(node, "Track");
    track.Pin(Anchor::TopLeft, {44, 30}, {kBarWidth, 10});
    track.Add<Image>(theme::PanelEdge).raycastTarget = false;
    auto& bar = ui::Child(track.GetNode(), "PercentageBar");
    // Pivoted on its left end, so that a lower value shortens it from the right.
    bar.SetAnchors({0, 0}, {0, 1}).SetOffsets({0, 0}, {kBarWidth, 0}).SetPivot({0, 0.5F});
    auto& barImage = bar.Add<Image>(theme::Ink);
    barImage.raycastTarget = false;
    // The gaps between the five segments, over the bar.
    for (int i = 1; i < 5; ++i) {
        auto& gap = ui::Child(track.GetNode(), "Gap" + std::to_string(i));
        gap.Pin(Anchor::TopLeft, {kBarWidth * static_cast<float>(i) / 5 - 1.5F, 0}, {3, 10});
        gap.Add<Image>(theme::Space).raycastTarget = false;
    }

    const float tagX = 44 + kBarWidth + 8;
    auto& tag = ui::Child(node, "Tag");
    tag.Pin(Anchor::TopLeft, {tagX, 10}, {56, 38});
    auto& tagBody = tag.Add<Shape>();
    MainView::PaintTag(tagBody, theme::Ink);
    look.PercentageBackground = tagBody;
    look.Value = kit::Caption(tag.GetNode(), "Value", "100", 24, kit::Face::Title, theme::Space);
    look.Value->Box().Stretch();
    look.Value->SetAlign(HAlign::Center, VAlign::Middle).SetWrap(false);

    auto& floating = ui::Child(node, "TextValues");
    floating.Pin(Anchor::TopLeft, {tagX + 28, 60}, {0, 0});

    auto& gauge = node.Add<Gauge>();
    gauge.ui.PercentageBar = bar;
    gauge.ui.PercentageBarImage = barImage;
    gauge.ui.Text = look.Value;
    gauge.ui.Animator = WarningBeat(node, *look.Icon);
    gauge._initialWidth = kBarWidth;
    gauge.SpaceShipResourceType = type;
    Ref<Gauge> made = gauge;
    (type == SpaceShipResourceType::Fuel     ? view.GaugeFuel
     : type == SpaceShipResourceType::Oxygen ? view.GaugeOxygen
                                             : view.GaugeHull) = made;
    (type == SpaceShipResourceType::Fuel     ? view.GaugeFuelTextValues
     : type == SpaceShipResourceType::Oxygen ? view.GaugeOxygenTextValues
                                             : view.GaugeHullTextValues) = floating.GetNode();
    return gauge;
}

// A main button: a square with a cut corner and an icon, amber while its screen is the current one. It eases in
// and out with the animator flag "IsShowed", and takes no tap while hidden.
Button& MainButton(Node& parent, const std::string& name, const std::string& icon, float x, Ref<Animator>& animator,
                   Action<> action) {
    auto& rect = ui::Child(parent, name);
    rect.Pin(Anchor::TopRight, {x, 20}, {74, 66});
    auto& group = rect.Add<CanvasGroup>();
    group.alpha = 0;
    group.interactable = group.blocksRaycasts = false;
    auto& body = rect.Add<Shape>();
    auto& button = rect.Add<Button>(std::move(action));
    button.target = body;
    auto& picture = Icon(rect.GetNode(), "Icon", icon, {19, 15}, 36);
    picture.GetNode().Get<RectTransform>()->Pin(Anchor::Center, {0, 0}, {38, 38});
    Ref<Shape> shape = body;
    Ref<Image> mark = picture;
    auto paint = [shape, mark](bool current) {
        if (!shape) return;
        shape->Clear();
        const uint8_t corners = TopLeftCorner | BottomRightCorner;
        shape->AddCutRect(10, corners, current ? theme::Amber : theme::PanelFill.WithAlpha(0.9F));
        if (!current) shape->AddCutRectEdge(10, corners, theme::EdgeWidth, theme::ControlEdge);
        if (mark) mark->color = current ? theme::Space : theme::Ink;
    };
    paint(false);
    // The button of the current screen can't be pressed, and shows that it is where the player is.
    button.onState = Action<Selectable::State>(
        button, [paint](Selectable::State state) { paint(state == Selectable::State::Disabled); });
    button.tints.hover = Color{1.3F, 1.3F, 1.4F, 1};
    button.tints.disabled = Color{1, 1, 1, 1};

    auto& anim = rect.Add<Animator>();
    auto& layer = anim.Layer("Base");
    auto alpha = bind::Alpha(group);
    Ref<RectTransform> box = rect;
    auto slide = [box, x](float dy) {
        if (box) box->SetPosition({x, 20 + dy});
    };
    const double t = theme::PopupSeconds;
    layer.AddState(Clip("Hidden").Track(alpha, {{0, 0}}));
    layer.AddState(Clip("Show", t)
                       .Track(alpha, {{0, 0}, {t, 1}}, Ease::OutCubic)
                       .Track(slide, {{0, -12}, {t, 0}}, Ease::OutCubic));
    layer.AddState(Clip("Shown").Track(alpha, {{0, 1}}));
    layer.AddState(Clip("Hide", t).Track(alpha, {{0, 1}, {t, 0}}, Ease::InCubic));
    layer.AddTransition("Hidden", "Show").IfFlag("IsShowed", true);
    layer.AddTransition("Show", "Shown").ExitTime(1);
    layer.AddTransition("Shown", "Hide").IfFlag("IsShowed", false);
    layer.AddTransition("Show", "Hide").IfFlag("IsShowed", false);
    layer.AddTransition("Hide", "Hidden").ExitTime(1);
    layer.AddTransition("Hide", "Show").IfFlag("IsShowed", true);
    animator = anim;
    return button;
}

void PauseButton(Node& hud, MainView& view) {
    auto& rect = ui::Child(hud, "ShowPausePanel");
    rect.Pin(Anchor::TopRight, {-24, 20}, {66, 66});
    rect.Add<Image>(Color{0, 0, 0, 0});
    auto& button = rect.Add<Button>(HANDLER(view, ShowPausePanel));
    auto& icon = Icon(rect.GetNode(), "Icon", "Pause", {15, 15}, 36);
    button.target = icon;
    button.tints.hover = Color{1, 0.8F, 0.5F, 1};
    view.ui.PauseButton = rect.GetNode();
}

void SavedMark(Node& hud, MainView& view) {
    auto& rect = ui::Child(hud, "ProgressSaved");
    // Under the main buttons, where no screen puts its own controls: the lower corners hold the action panels.
    rect.Pin(Anchor::TopRight, {-28, 92}, {260, 30});
    auto& text = kit::Label(rect.GetNode(), "ProgressSavedText", "progressSaved", theme::SmallSize, kit::Face::Reading,
                            theme::QuietInk);
    text.Box().Stretch();
    text.SetAlign(HAlign::Right, VAlign::Middle).SetWrap(false);
    text.tint = Color{1, 1, 1, 0};
    auto& anim = rect.Add<Animator>();
    auto tint = bind::Member<Text, Color>(text, &Text::tint);
    anim.Layer("Base").AddState(Clip("Idle"));
    // It rises, holds and eases away within the four seconds after which the display clears it for good.
    const Color clear{1, 1, 1, 0}, shown{1, 1, 1, 1};
    anim.Layer("Base").AddState(
        Clip("ProgressSaved", 4).Track(tint, {{0, clear}, {0.4, shown}, {3.4, shown}, {4, clear}}, Ease::InOutSine));
    view.ui.ProgressSaved = anim;
    view.ui.ProgressSavedText = text;
}

// A notice with a title, a line and one button. Without keys its words are set by whoever opens it.
Popup& Notice(Node& canvas, const std::string& name, const std::string& titleKey, const std::string& textKey,
              const std::string& buttonName, Action<> onOk, Ref<Text>* title = nullptr, Ref<Text>* line = nullptr) {
    auto& popup = kit::AddPopup<Popup>(canvas, name, {560, 300});
    Node& panel = *popup.GetNode().FindChild("Panel");
    auto& heading = titleKey.empty()
                        ? kit::Caption(panel, "Title", "", theme::HeadingSize, kit::Face::Title, theme::Amber)
                        : kit::Label(panel, "Title", titleKey, theme::HeadingSize, kit::Face::Title, theme::Amber);
    heading.Box().Pin(Anchor::TopLeft, {40, 34}, {480, 40});
    auto& text = textKey.empty() ? kit::Caption(panel, "Description", "", theme::ReadingSize)
                                 : kit::Label(panel, "Description", textKey, theme::ReadingSize);
    text.Box().Stretch({40, 86, 40, 104});
    if (title) *title = heading;
    if (line) *line = text;
    popup.Description = text;
    auto& ok = kit::PrimaryButton(panel, buttonName, "ok", Action<>(popup, [&popup, onOk] {
                                      popup.Hide();
                                      onOk();
                                  }));
    ok.GetNode().Get<RectTransform>()->Pin(Anchor::Bottom, {0, -30}, {240, theme::ButtonHeight});
    popup.ValidateButton = ok;
    popup.EscapeButton = ok;
    return popup;
}

void PausePanel(Node& canvas, MainView& view, GameplayManager& manager) {
    auto& popup = kit::AddPopup<Popup>(canvas, "PausePanel", {440, 548});
    Node& panel = *popup.GetNode().FindChild("Panel");
    auto& title = kit::Label(panel, "Title", "pause", theme::HeadingSize, kit::Face::Title, theme::Amber);
    title.Box().Pin(Anchor::TopLeft, {40, 32}, {360, 40});
    auto& column = ui::Child(panel, "Buttons");
    column.Pin(Anchor::Top, {0, 96}, {340, 5 * theme::ButtonHeight + 4 * 14});
    column.Add<Column>(Column::Options{.spacing = 14});
    auto& resume = kit::PrimaryButton(column.GetNode(), "HidePausePanel", "resume", HANDLER(view, HidePausePanel));
    kit::Button(column.GetNode(), "ShowOptions", "options", HANDLER(view, ShowOptions));
    view.ui.PauseGiveUpButton = kit::Button(column.GetNode(), "GiveUp", "giveUp", HANDLER(manager, GiveUp));
    kit::Button(column.GetNode(), "BackToMainMenu", "backToMenu", HANDLER(manager, BackToMainMenu));
    kit::Button(column.GetNode(), "QuitGame", "quit", HANDLER(manager, QuitGame));
    if (!std::string(VV_OUTSIDE_PAGE).empty())
        kit::Button(panel, "ShowSteamForum", "forum", HANDLER(view, ShowSteamForum))
            .GetNode()
            .Get<RectTransform>()
            ->Pin(Anchor::BottomLeft, {40, -30}, {160, 56});
    auto& version = kit::Caption(panel, "NumeroBuild", "", theme::SmallSize, kit::Face::Reading, theme::QuietInk);
    version.Box().Pin(Anchor::BottomRight, {-40, -34}, {160, 28});
    version.SetAlign(HAlign::Right, VAlign::Middle);
    view.ui.NumeroBuild = version;
    popup.EscapeButton = resume;
    popup.ValidateButton = resume;
    view.ui.PausePanel = popup;
}

void UnlockNotice(Node& canvas, View& registry) {
    // At the top: the scenes that unlock ships talk in the lower third.
    auto& rect = kit::PanelBox(canvas, "UnlockedShipIndicator");
    rect.Pin(Anchor::Top, {0, 40}, {520, 120});
    auto& notice = rect.Add<UnlockedShipIndicator>();
    auto& picture = ui::Child(rect.GetNode(), "Ship");
    picture.Pin(Anchor::Left, {24, 0}, {140, 90});
    notice.shipImage = picture.Add<Image>();
    notice.shipImage->preserveAspect = true;
    auto& line = kit::Caption(rect.GetNode(), "UnlockText", "", theme::ReadingSize);
    line.Box().Stretch({180, 20, 24, 20});
    line.SetAlign(HAlign::Left, VAlign::Middle);
    notice.unlockText = line;
    rect.GetNode().SetActive(false);
    registry.UnlockedShipIndicator = notice;
}

} // namespace

void MainView::PaintTag(Shape& tag, Color color) {
    tag.Clear();
    tag.AddCutRect(8, TopRightCorner | BottomLeftCorner, color);
}

MainView& MainView::Build(Node& canvas, GameplayManager& manager) {
    View& registry = *View::Instance;
    auto& rect = ui::Child(canvas, "MainView");
    rect.Stretch();
    auto& group = rect.Add<CanvasGroup>();
    auto& hud = rect.Add<MainView>();
    hud.ui.CanvasGroup = group;
    rect.Add<InputManager>();
    registry.MainView = hud;
    registry.CanvasMain = rect.GetNode();
    Node& node = rect.GetNode();

    auto& gauges = ui::Child(node, "Gauges");
    gauges.SetAnchors({0, 0}, {1, 0}).SetOffsets({36, 22}, {-kButtonsRoom, 78});
    gauges.Add<Row>(Row::Options{.spacing = kGaugeSpacing, .stretchCross = true});
    AddGauge(gauges.GetNode(), registry, hud.ui.Fuel, SpaceShipResourceType::Fuel, "Fuel", "fuel");
    AddGauge(gauges.GetNode(), registry, hud.ui.Oxygen, SpaceShipResourceType::Oxygen, "Oxygen", "oxygen");
    AddGauge(gauges.GetNode(), registry, hud.ui.Hull, SpaceShipResourceType::Hull, "Hull", "hull");
    // A badge on the corner of the ship button: it is the ship that has something broken.
    auto& warning = ui::Child(node, "WarningIcon");
    warning.Pin(Anchor::TopRight, {kShipButtonRight + 8, 66}, {30, 30});
    auto& warningIcon = warning.Add<Image>(Texture::Load("Texture/Icons/Warning.png"));
    warningIcon.color = RenderingReference::Look().ColorProblem;
    warningIcon.raycastTarget = false;
    warning.GetNode().SetActive(false);
    hud.ui.WarningIcon = warning.GetNode();

    auto& buttons = ui::Child(node, "MainButtons");
    buttons.Stretch();
    registry.GalaxyButton =
        MainButton(buttons.GetNode(), "ShowGalaxyView", "Galaxy", kShipButtonRight - 2 * kButtonStep,
                   hud.ui.GalaxyButtonAnimator, HANDLER(hud, ShowGalaxyView));
    registry.SolarSystemButton =
        MainButton(buttons.GetNode(), "ShowSolarSystemView", "SolarSystem", kShipButtonRight - kButtonStep,
                   hud.ui.SolarStemButtonAnimator, HANDLER(hud, ShowSolarSystemView));
    registry.SpaceShipButton = MainButton(buttons.GetNode(), "ShowSpaceShipView", "SpaceShip", kShipButtonRight,
                                          hud.ui.SpaceShipButtonAnimator, HANDLER(hud, ShowSpaceShipView));
    PauseButton(node, hud);
    SavedMark(node, hud);
    // Under the gauges, where no screen puts its controls; shown only in a development build.
    hud.ui.DebugButton = kit::Button(node, "ShowDebugPopup", "debugButton", HANDLER(hud, ShowDebugPopup));
    hud.ui.DebugButton->GetNode().Get<RectTransform>()->Pin(Anchor::TopLeft, {36, 90}, {120, 44});
    hud.ui.DebugButton->GetNode().SetActive(false);

    // The display's panels lie on the canvas itself, so that hiding the display leaves them be.
    hud.ui.PopupEnd = Notice(canvas, "PopupEnd", "", "", "ShowGameOverView", HANDLER(manager, ShowGameOverView),
                             &hud.ui.EndOfAdventureTitle, &hud.ui.EndOfAdventureText);
    hud.ui.PopupViableEmbryo = Notice(canvas, "PopupViableEmbryo", "viableEmbryoTitle", "viableEmbryo", "Hide", {});
    hud.ui.PopupUnviableEmbryo = Notice(canvas, "PopupUnviableEmbryo", "unviableEmbryoTitle", "unviableEmbryo",
                                        "ShowGameOverView", HANDLER(manager, ShowGameOverView));
    hud.ui.PopupSavedByCocoon = Notice(canvas, "PopupSavedByCocoon", "savedByCocoonTitle", "savedByCocoon", "Hide", {});
    PausePanel(canvas, hud, manager);
    hud.ui.PopupOptions = PopupOptions::Build(canvas, Action<>(hud, [&hud] {
                                                  if (hud.ui.PopupOptions) hud.ui.PopupOptions->Hide();
                                              }));
    UnlockNotice(canvas, registry);
    return hud;
}
