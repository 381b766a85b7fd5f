/*
 * Fills the event popup and fits it to its content. Show keeps a copy of the event, and Fill
 * writes the day line and, for a popup with choices, the text and the answer buttons from that
 * copy. Each answer button carries only its id back to AdventureView, which acts on it. FitPanel
 * then sizes the panel from the measured text and the button column, so it has to come after Fill;
 * OnFrame repeats it and refreshes the edge fades.
 */
#include "story/PopupAdventure.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameplayManager.h"
#include "core/Sprite.h"
#include "core/catalogue/Data.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionary.h"
#include "screens/LanguageDictionaryItem.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "story/AdventureView.h"
#include "story/AnswerButtons.h"

using namespace engine;

namespace {

constexpr float kButtonSpacing = 12;
constexpr float kButtonsBottom = 30;
constexpr float kTextTop = 80;
// Equals kPanelWidth less the insets of 40 that AddAnswerButtons leaves on both sides of Container
// (760 - 80 = 680), so these values change together.
constexpr float kTextWidth = 680;
constexpr float kPanelWidth = 760;
constexpr float kPanelMinHeight = 340;
constexpr float kPanelMaxHeight = 640;

/// The picture that an answer's condition names, on the left of its button: the resource it costs (with the one
/// it takes) or the equipment it needs.
void ConditionIcon(engine::Button& button, const Choice& choice, const Player& player) {
    // The player's own catalogue wins over the shared one. Without either, or for a condition of
    // another kind, the button keeps its plain look and its full label width.
    const Data* catalogue = player.Catalogue ? player.Catalogue : Data::Instance.Get();
    if (!catalogue || (choice.ConditionKey != "resource" && choice.ConditionKey != "equipment")) return;
    std::shared_ptr<Sprite> sprite;
    if (choice.ConditionKey == "resource") {
        const ResourceType type = player.GetResourceType(choice.ConditionValue);
        // The condition's value is first turned into a type, and the record is found by that type.
        // When no record matches, the sprite stays null and the badge is still added, only
        // transparent.
        const auto record = std::ranges::find(catalogue->Resources, type, &Resource::Type);
        if (record != catalogue->Resources.end()) sprite = record->IconBuild.Reference();
    } else {
        const TechnologyType type = player.GetTechnologyType(choice.ConditionValue);
        const auto record = std::ranges::find(catalogue->Technologies, type, &Technology::Type);
        if (record != catalogue->Technologies.end()) sprite = record->Icon.Reference();
    }
    Node& node = button.GetNode();
    auto& badge = ui::Child(node, choice.ConditionKey == "resource" ? "ResourceQuantity" : "Icon");
    badge.Pin(Anchor::Left, {14, 0}, {40, 40});
    auto& image = badge.Add<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    if (sprite && sprite->Texture) {
        image.texture = sprite->Texture;
        image.uv = sprite->Uv;
    } else {
        image.color.a = 0; // a record whose picture is still to come keeps its place, not a blank square
    }
    if (choice.ConditionKey == "resource") {
        auto& quantity =
            kit::Caption(badge.GetNode(), "Quantity", "1", theme::SmallSize, kit::Face::Title, theme::Amber);
        quantity.Box().Pin(Anchor::BottomRight, {8, 6}, {24, 28});
        quantity.SetWrap(false);
    }
    // The badge covers 14 to 54 from the left edge, so a label starting at 66 clears it by 12.
    if (auto* label = node.FindChild("Label")) label->Get<RectTransform>()->Stretch({66, 0, 16, 0});
}

} // namespace

void PopupAdventure::Show(const Adventure& adventure) {
    _adventure = adventure;
    Fill();
    Popup::Show();
    // Sized before the first frame draws it: buttons that moved under a finger would lose its tap.
    FitPanel();
}

void PopupAdventure::Fill() {
    const auto* manager = GameplayManager::Instance.Get();
    const int visited = manager ? manager->Player.CountVisitedStars : 0;
    const auto* dictionary = LanguageDictionary::Instance.Get();
    // Nine days for each star visited, plus nine: no star gives 9, four stars give 9 * 4 + 9 = 45.
    // Without a manager the count is taken as 0.
    if (ui.DayTip)
        ui.DayTip->Set(fmt::format("{} {} _", dictionary ? dictionary->GetInterfaceDesc("day") : "", 9 * visited + 9));
    // A popup without choices gets only its day line here; Description and the buttons are left as
    // they are.
    if (!IsPopupWithChoices) return;
    if (Description) Description->Set(_adventure.Text);
    AddAnswerButtons();
}

void PopupAdventure::AddAnswerButtons() {
    auto* view = AdventureView::Instance.Get();
    const auto* manager = GameplayManager::Instance.Get();
    if (!ui.ButtonsPanel || !view || !manager) return;
    Node& panel = *ui.ButtonsPanel;
    // The same popup can show one event after another, so the previous event's buttons go before
    // the new ones are added.
    for (auto* old : panel.Children()) old->Destroy();
    const auto buttons = AnswerButtons(_adventure, manager->Player);
    for (const auto& answer : buttons) {
        // Ok marks the closing button and is not an index into ListChoices, so this branch has to
        // continue before the lookup at the end of the loop.
        if (answer.ChoiceId == AnswerButton::Ok) {
            auto& ok = kit::PrimaryButton(panel, "CloseAdventure", answer.Label, HANDLER(*view, CloseAdventure));
            ValidateButton = ok;
            continue;
        }
        // Copied so that the handler holds the id by value: `answer` belongs to a local list that
        // is gone by the time the button is pressed.
        const int id = answer.ChoiceId;
        auto& button = kit::Button(panel, "ChooseAction " + std::to_string(id), "",
                                   Action<>(*view, [view, id] { view->ChooseAction(id); }));
        // An answer is written as the player says it: no interface text, no capitals, and room for two lines.
        Node& label = *button.GetNode().FindChild("Label");
        label.Get<LanguageDictionaryItem>()->Destroy();
        auto& text = *label.Get<Text>();
        auto style = text.Style();
        style.capitals = false;
        text.SetStyle(style);
        text.SetSize(theme::SmallSize).SetWrap(true).Set(answer.Label);
        ConditionIcon(button, _adventure.ListChoices[static_cast<size_t>(id)], manager->Player);
    }
    // One gap fewer than there are buttons: three take 3 * ButtonHeight + 2 * 12. FitPanel reads
    // this height back from the panel's rectangle.
    const auto count = static_cast<float>(buttons.size());
    const float height = count * theme::ButtonHeight + (count - 1) * kButtonSpacing;
    ui.ButtonsPanel->Get<RectTransform>()->Pin(Anchor::Bottom, {0, -kButtonsBottom}, {kTextWidth, height});
    // The text box ends 24 above the top of the buttons. FitPanel adds the same 24, so a change
    // here belongs there too.
    if (ui.Container) ui.Container->Stretch({40, kTextTop, 40, height + kButtonsBottom + 24});
}

void PopupAdventure::FitPanel() {
    auto* panel = GetNode().FindChild("Panel");
    auto* buttons = ui.ButtonsPanel ? ui.ButtonsPanel->Get<RectTransform>() : nullptr;
    if (!panel || !buttons || !Description) return;
    // Measured at the width the text wraps at, which the scrolled column sets.
    const float width = Description->GetRect().w > 0 ? Description->GetRect().w : kTextWidth;
    const float text = Description->HeightHint(width).preferred + 24;
    // Adds up the column from top to bottom. A text of 200 over buttons of 100 gives 80 + 224 + 24
    // + 100 + 30 = 458, which is used as it is; a text of 500 gives 758 and is held at 640,
    // leaving the rest to scrolling.
    const float height = kTextTop + text + 24 + buttons->GetRect().h + kButtonsBottom;
    RectOf(*panel).SetSize({kPanelWidth, std::clamp(height, kPanelMinHeight, kPanelMaxHeight)});
}

void PopupAdventure::OnScrollBarValueChanged() {
    if (!ScrollBar) return;
    const float offset = ScrollBar->Offset();
    const float overflow = ScrollBar->Overflow();
    // Each edge fades in over its threshold, which must stay above zero because it divides. With
    // the default 20, an offset of 5 gives the top 0.25, and 10 left to scroll gives the bottom
    // 0.5. Text that fits has no offset and no overflow, so both are invisible.
    if (ui.GradientTop) ui.GradientTop->color.a = std::clamp(offset / gradientTopThreshold, 0.0F, 1.0F);
    if (ui.GradientBottom)
        ui.GradientBottom->color.a = std::clamp((overflow - offset) / gradientBottomThreshold, 0.0F, 1.0F);
}
