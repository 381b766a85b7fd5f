/*
 * Builds ready-made question and message popups from the kit's popup frame, captions and buttons.
 * Each builder adds the popup, fills its "Panel" child, and hands the popup its Description text
 * and its escape and validate buttons, so that it can reach them without searching. The words take
 * the space above the foot, where the buttons sit.
 */
#include "screens/kit/Popups.h"

#include "engine/ui/Button.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/popup/PopupConfirm.h"

using namespace engine;

namespace kit {

namespace {
// The two answers along a panel's foot: the quiet one first, the amber one last.
void Answers(Popup& popup, engine::Button& cancel, engine::Button& confirm) {
    // Two buttons of 230 and the row's spacing of 20 fill its width exactly: 230 + 20 + 230 = 480.
    for (auto* button : {&cancel, &confirm}) RectOf(button->GetNode()).SetSize({230, theme::ButtonHeight});
    popup.EscapeButton = cancel;
    popup.ValidateButton = confirm;
}

Node& AnswerRow(Node& panel) {
    auto& answers = ui::Child(panel, "Answers");
    answers.Pin(Anchor::Bottom, {0, -30}, {480, theme::ButtonHeight});
    answers.Add<Row>(Row::Options{.spacing = 20, .fillMain = true});
    return answers.GetNode();
}

Text& Words(Node& panel, Popup& popup, float top) {
    auto& words = Caption(panel, "Description", "", theme::ReadingSize);
    // The bottom inset of 110 clears the buttons, which take 30 + 64 = 94 units of the foot, and
    // leaves a gap of 16.
    words.Box().Stretch({40, top, 40, 110});
    words.SetAlign(HAlign::Center, VAlign::Middle);
    popup.Description = words;
    return words;
}
} // namespace

PopupConfirm& ConfirmPopup(Node& canvas) {
    auto& popup = AddPopup<PopupConfirm>(canvas, "PopupConfirmAction", {560, 250});
    // DressPopup has just made this child, so the result is used without a test.
    Node& panel = *popup.GetNode().FindChild("Panel");
    Words(panel, popup, 40);
    Node& answers = AnswerRow(panel);
    auto& cancel = Button(answers, "Cancel", "cancel", HANDLER(popup, Cancel));
    auto& confirm = PrimaryButton(answers, "Confirm", "confirm", HANDLER(popup, Confirm));
    Answers(popup, cancel, confirm);
    return popup;
}

Popup& MessagePopup(Node& canvas, const std::string& name, Action<> onClose) {
    auto& popup = AddPopup<Popup>(canvas, name, {600, 300});
    Node& panel = *popup.GetNode().FindChild("Panel");
    auto& words = Caption(panel, "Description", "", theme::ReadingSize);
    words.Box().Stretch({40, 40, 40, 110});
    popup.Description = words;
    // Without an action of its own the button only closes the popup.
    const bool closesOnly = !onClose;
    // The name matters beyond the scene tree: MakeButton gives "Hide" the closing sound and
    // "HidePopup" the normal one.
    auto& ok = PrimaryButton(panel, closesOnly ? "Hide" : "HidePopup", "ok",
                             closesOnly ? HANDLER(popup, Hide) : std::move(onClose));
    RectOf(ok.GetNode()).Pin(Anchor::Bottom, {0, -30}, {240, theme::ButtonHeight});
    popup.EscapeButton = ok;
    popup.ValidateButton = ok;
    return popup;
}

Popup& ChoicePopup(Node& canvas, const std::string& name, const std::string& titleKey, const std::string& confirmName,
                   const std::string& confirmKey, Action<> onConfirm) {
    auto& popup = AddPopup<Popup>(canvas, name, {600, 320});
    Node& panel = *popup.GetNode().FindChild("Panel");
    auto& title = Label(panel, "Title", titleKey, theme::HeadingSize, Face::Title, theme::Amber);
    title.Box().Pin(Anchor::TopLeft, {40, 32}, {520, 40});
    Words(panel, popup, 84);
    Node& answers = AnswerRow(panel);
    auto& cancel = Button(answers, "Hide", "cancel", HANDLER(popup, Hide));
    // This button runs `onConfirm` and nothing else, so the action itself has to hide the popup if
    // the answer should close it.
    auto& confirm = PrimaryButton(answers, confirmName, confirmKey, std::move(onConfirm));
    Answers(popup, cancel, confirm);
    return popup;
}

} // namespace kit
