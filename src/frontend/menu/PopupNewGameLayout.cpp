// The new game's look: its title, the difficulty between two arrows, the tutorial and cemetery check boxes,
// a quiet line under each choice saying what it does, and Cancel and OK along the foot.

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "frontend/menu/PopupNewGame.h"
#include "screens/kit/Controls.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/sound/PressButton.h"

using namespace engine;

namespace {

constexpr glm::vec2 kSize{640, 620};
constexpr float kMargin = 40;
constexpr float kInner = kSize.x - 2 * kMargin;
constexpr float kControl = 56; // the smallest height a control may have
constexpr float kLineHeight = 56;

// The quiet line under a choice, saying what it does.
void Help(Node& panel, const std::string& key, float top) {
    auto& help = kit::Label(panel, key, key, theme::SmallSize, kit::Face::Reading, theme::QuietInk);
    help.Box().Pin(Anchor::TopLeft, {kMargin, top}, {kInner, kLineHeight});
    help.SetAlign(HAlign::Left, VAlign::Top);
}

// A square arrow in the look of the dark buttons, named after what it runs.
void ArrowButton(Node& parent, const std::string& name, const std::string& picture, Action<> action) {
    kit::IconButton(parent, name, Texture::Load(picture), 26, std::move(action));
}

void DifficultyChoice(Node& panel, PopupNewGame& popup, float top) {
    auto& heading = kit::Label(panel, "DifficultyTitle", "difficulty", theme::ReadingSize, kit::Face::Title);
    heading.Box().Pin(Anchor::TopLeft, {kMargin, top}, {200, kControl});
    heading.SetAlign(HAlign::Left, VAlign::Middle);

    // Left goes to easy and right to normal, the two arrows around the choice they make.
    auto& chooser = ui::Child(panel, "Difficulty");
    chooser.Pin(Anchor::TopRight, {-kMargin, top}, {330, kControl});
    chooser.Add<Row>(Row::Options{.spacing = 12, .fillMain = false});
    Node& row = chooser.GetNode();
    ArrowButton(row, "ChangeDifficulty -1", "Texture/Icons/Previous.png",
                Action<>(popup, [&popup] { popup.ChangeDifficulty(-1); }));
    auto& label = kit::Caption(row, "DifficultyText", "", theme::ButtonTextSize, kit::Face::Title, theme::Amber);
    // Of one width whatever the words, so the arrows stay put under the finger.
    label.GetNode().Add<LayoutElement>().Preferred(330 - 2 * kControl - 24, kControl);
    label.SetAlign(HAlign::Center, VAlign::Middle).SetWrap(false);
    auto style = label.Style();
    style.capitals = true;
    label.SetStyle(style);
    popup.ui.DifficultyText = label;
    ArrowButton(row, "ChangeDifficulty 1", "Texture/Icons/Next.png",
                Action<>(popup, [&popup] { popup.ChangeDifficulty(1); }));
    Help(panel, "difficultyHelp", top + kControl + 8);
}

// A check box and its words across the popup; returns the check mark.
Image& CheckChoice(Node& panel, const std::string& name, const std::string& key, float top, Action<> action) {
    auto& mark = kit::CheckRow(panel, name, key, kInner, std::move(action));
    RectOf(*panel.FindChild(name)).Pin(Anchor::TopLeft, {kMargin, top}, {kInner, kControl});
    return mark;
}

} // namespace

PopupNewGame& PopupNewGame::Build(Node& canvas, Action<> onApplied) {
    auto& popup = kit::AddPopup<PopupNewGame>(canvas, "PopupNewGame", kSize);
    popup.CheckOn = theme::Amber;
    popup.CheckOff = theme::Amber.WithAlpha(0);
    Node& panel = *popup.GetNode().FindChild("Panel");

    auto& title = kit::Label(panel, "Title", "newGameTitle", theme::HeadingSize, kit::Face::Title, theme::Amber);
    title.Box().Pin(Anchor::TopLeft, {kMargin, 32}, {kInner, 40});

    DifficultyChoice(panel, popup, 100);
    popup.ui.TutoCheck = CheckChoice(panel, "ToggleTutorial", "tutorialChoice", 232, HANDLER(popup, ToggleTutorial));
    Help(panel, "tutorialHelp", 232 + kControl + 8);
    popup.ui.CemetryCheck = CheckChoice(panel, "ToggleCemetry", "cemeteryChoice", 364, HANDLER(popup, ToggleCemetry));
    Help(panel, "cemeteryHelp", 364 + kControl + 8);

    auto& answers = ui::Child(panel, "Answers");
    answers.Pin(Anchor::Bottom, {0, -30}, {480, theme::ButtonHeight});
    answers.Add<Row>(Row::Options{.spacing = 20, .fillMain = true});
    auto& cancel = kit::Button(answers.GetNode(), "Cancel", "cancel", HANDLER(popup, Cancel));
    // OK starts the run once the choices are in it; a second press while the popup eases out starts nothing.
    auto& ok =
        kit::PrimaryButton(answers.GetNode(), "Apply", "ok", Action<>(popup, [&popup, then = std::move(onApplied)] {
                               if (!popup.IsVisible) return;
                               popup.Apply();
                               auto next = then;
                               next();
                           }));
    for (auto* button : {&cancel, &ok}) RectOf(button->GetNode()).SetSize({230, theme::ButtonHeight});
    popup.EscapeButton = cancel;
    popup.ValidateButton = ok;
    return popup;
}
