// The options' look: the title, then two columns under it. On the left what is heard and read (music and sound,
// each a switch and a slider, the language between two arrows, the travel animation); on the right the screen
// (resolution and quality between arrows, full screen) with a quiet line saying that these wait for Apply. Cancel
// and Apply along the foot, and a dark cover for the moment the screen changes.

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/kit/Controls.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/options/PopupOptions.h"
#include "screens/sound/PressButton.h"

using namespace engine;

namespace {

constexpr glm::vec2 kSize{980, 560};
constexpr float kMargin = 40;
constexpr float kGutter = 60;
constexpr float kColumn = (kSize.x - 2 * kMargin - kGutter) / 2;
constexpr float kControl = 56; // the smallest height a control may have
constexpr float kLabelWidth = 150;
constexpr float kRowStep = 84;
constexpr float kFirstRow = 104;

// The row's name at its left, in the title face.
RectTransform& NamedRow(Node& panel, const std::string& name, const std::string& key, float left, float top) {
    auto& row = ui::Child(panel, name);
    row.Pin(Anchor::TopLeft, {left, top}, {kColumn, kControl});
    auto& words = kit::Label(row.GetNode(), "Label", key, theme::ReadingSize, kit::Face::Title);
    words.Box().Pin(Anchor::Left, {0, 0}, {kLabelWidth, kControl});
    words.SetAlign(HAlign::Left, VAlign::Middle).SetWrap(false);
    return row;
}

// A switch and a slider from 0 to 1 beside it: a dark groove, the amber bar up to the value and a light handle.
void VolumeRow(Node& panel, const std::string& name, const std::string& key, float top, Action<> toggle,
               const std::string& toggleName, std::shared_ptr<Texture> icon, Ref<Image>& button,
               const std::string& sliderName, Action<float> onChange, Ref<Slider>& slot) {
    auto& row = NamedRow(panel, name, key, kMargin, top);
    auto& toggleIcon = kit::IconButton(row.GetNode(), toggleName, std::move(icon), 32, std::move(toggle));
    RectOf(*toggleIcon.GetNode().Parent()).Pin(Anchor::Left, {kLabelWidth, 0}, {kControl, kControl});
    button = toggleIcon;

    auto& track = ui::Child(row.GetNode(), sliderName);
    track.SetAnchors({0, 0.5F}, {1, 0.5F});
    track.SetOffsets({kLabelWidth + kControl + 24, -22}, {-12, 22});
    // The track itself takes the press, so a tap anywhere along it moves the volume there.
    track.Add<Image>(Color{0, 0, 0, 0});
    auto& slider = track.Add<Slider>(0.0F, 1.0F);
    auto& groove = ui::Child(track.GetNode(), "Groove");
    groove.SetAnchors({0, 0.5F}, {1, 0.5F});
    groove.SetOffsets({0, -5}, {0, 5});
    groove.Add<Image>(theme::PanelEdge).raycastTarget = false;
    auto& fill = ui::Child(groove.GetNode(), "Bar");
    fill.Stretch();
    fill.Add<Image>(theme::Amber).raycastTarget = false;
    auto& handle = ui::Child(track.GetNode(), "Handle");
    handle.SetAnchors({0, 0.5F}, {0, 0.5F});
    handle.SetSize({20, 40});
    auto& knob = handle.Add<Shape>();
    knob.raycastTarget = false;
    knob.AddCutRect(6, TopLeftCorner | BottomRightCorner, theme::Ink);
    slider.fill = fill;
    slider.handle = handle;
    slider.onChange = std::move(onChange);
    slot = slider;
}

// Two arrows around the choice they make, of one width whatever the words, so the arrows stay put under the
// pointer. Returns the words.
Text& Chooser(Node& panel, const std::string& name, const std::string& key, float left, float top,
              const std::string& handler, PopupOptions& popup, void (PopupOptions::*change)(int)) {
    auto& row = NamedRow(panel, name, key, left, top);
    auto& chooser = ui::Child(row.GetNode(), "Chooser");
    chooser.SetAnchors({0, 0}, {1, 1});
    chooser.SetOffsets({kLabelWidth, 0}, {0, 0});
    chooser.Add<engine::Row>(engine::Row::Options{.spacing = 12, .fillMain = false});
    Node& line = chooser.GetNode();
    const float wordsWidth = kColumn - kLabelWidth - 2 * kControl - 24;
    kit::IconButton(line, handler + " -1", Texture::Load("Texture/Icons/Previous.png"), 26,
                    Action<>(popup, [&popup, change] { (popup.*change)(-1); }));
    auto& words = kit::Caption(line, name + "Text", "", theme::ButtonTextSize, kit::Face::Title, theme::Amber);
    words.GetNode().Add<LayoutElement>().Preferred(wordsWidth, kControl);
    words.SetAlign(HAlign::Center, VAlign::Middle).SetWrap(false);
    kit::IconButton(line, handler + " 1", Texture::Load("Texture/Icons/Next.png"), 26,
                    Action<>(popup, [&popup, change] { (popup.*change)(1); }));
    return words;
}

// A check box and its words in one column; returns the check mark.
Image& Check(Node& panel, const std::string& name, const std::string& key, float left, float top, Action<> action) {
    auto& mark = kit::CheckRow(panel, name, key, kColumn, std::move(action));
    RectOf(*panel.FindChild(name)).Pin(Anchor::TopLeft, {left, top}, {kColumn, kControl});
    return mark;
}

// The dark cover over the whole canvas while the screen changes; it takes every tap meant for what lies under.
Node& Cover(Node& canvas) {
    auto& rect = ui::Child(canvas, "ScreenCleaner");
    rect.Stretch();
    rect.Add<Image>(theme::DeepSpace);
    rect.GetNode().SetActive(false);
    return rect.GetNode();
}

} // namespace

PopupOptions& PopupOptions::Build(Node& canvas, Action<> onClosed) {
    auto& popup = kit::AddPopup<PopupOptions>(canvas, "PopupOptions", kSize);
    popup.CheckOn = theme::Amber;
    popup.CheckOff = theme::Amber.WithAlpha(0);
    popup.MusicOn = Texture::Load("Texture/Icons/MusicOn.png");
    popup.MusicOff = Texture::Load("Texture/Icons/MusicOff.png");
    popup.SoundOn = Texture::Load("Texture/Icons/SoundOn.png");
    popup.SoundOff = Texture::Load("Texture/Icons/SoundOff.png");
    Node& panel = *popup.GetNode().FindChild("Panel");

    auto& title = kit::Label(panel, "Title", "options", theme::HeadingSize, kit::Face::Title, theme::Amber);
    title.Box().Pin(Anchor::TopLeft, {kMargin, 32}, {kSize.x - 2 * kMargin, 40});

    const float right = kMargin + kColumn + kGutter;
    VolumeRow(panel, "Music", "musicOption", kFirstRow, HANDLER(popup, ToggleMusic), "ToggleMusic", popup.MusicOn,
              popup.ui.ButtonMusic, "SetMusicVolume",
              Action<float>(popup, [&popup](float value) { popup.SetMusicVolume(value); }), popup.ui.MusicSlider);
    VolumeRow(panel, "Sound", "soundOption", kFirstRow + kRowStep, HANDLER(popup, ToggleSound), "ToggleSound",
              popup.SoundOn, popup.ui.ButtonSound, "SetSoundVolume",
              Action<float>(popup, [&popup](float value) { popup.SetSoundVolume(value); }), popup.ui.SoundSlider);
    popup.ui.LanguageText = Chooser(panel, "Language", "languageOption", kMargin, kFirstRow + 2 * kRowStep,
                                    "ChangeLanguage", popup, &PopupOptions::ChangeLanguage);
    popup.ui.SkipTravelAnimationCheck = Check(panel, "ToggleSkipTravelAnimation", "skipTravelOption", kMargin,
                                              kFirstRow + 3 * kRowStep, HANDLER(popup, ToggleSkipTravelAnimation));

    // A thin rule between what is heard and what is seen.
    auto& rule = ui::Child(panel, "Rule");
    rule.Pin(Anchor::TopLeft, {kMargin + kColumn + kGutter / 2 - 1, kFirstRow}, {2, 3 * kRowStep + kControl});
    rule.Add<Image>(theme::PanelEdge).raycastTarget = false;

    popup.ui.ResolutionText = Chooser(panel, "Resolution", "resolutionOption", right, kFirstRow, "ChangeResolution",
                                      popup, &PopupOptions::ChangeResolution);
    popup.ui.QualityText = Chooser(panel, "Quality", "qualityOption", right, kFirstRow + kRowStep, "ChangeQuality",
                                   popup, &PopupOptions::ChangeQuality);
    popup.ui.FullScreenChek = Check(panel, "ToggleFullScreen", "fullScreenOption", right, kFirstRow + 2 * kRowStep,
                                    HANDLER(popup, ToggleFullScreen));
    auto& help =
        kit::Label(panel, "ScreenHelp", "screenOptionsHelp", theme::SmallSize, kit::Face::Reading, theme::QuietInk);
    help.Box().Pin(Anchor::TopLeft, {right, kFirstRow + 3 * kRowStep}, {kColumn, kControl});
    help.SetAlign(HAlign::Left, VAlign::Middle);

    auto& answers = ui::Child(panel, "Answers");
    answers.Pin(Anchor::Bottom, {0, -30}, {480, theme::ButtonHeight});
    answers.Add<engine::Row>(engine::Row::Options{.spacing = 20, .fillMain = true});
    auto closed = std::make_shared<Action<>>(std::move(onClosed));
    // A second press while the popup eases out does nothing more.
    auto& cancel = kit::Button(answers.GetNode(), "Cancel", "cancel", Action<>(popup, [&popup, closed] {
                                   if (!popup.IsVisible) return;
                                   popup.Cancel();
                                   (*closed)();
                               }));
    auto& apply = kit::PrimaryButton(answers.GetNode(), "Apply", "applyOptions", Action<>(popup, [&popup, closed] {
                                         if (!popup.IsVisible) return;
                                         popup.Apply();
                                         (*closed)();
                                     }));
    for (auto* button : {&cancel, &apply}) RectOf(button->GetNode()).SetSize({230, theme::ButtonHeight});
    popup.EscapeButton = cancel;
    popup.ValidateButton = apply;
    popup.screenCleaner = Cover(canvas);
    return popup;
}
