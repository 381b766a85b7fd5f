/*
 * Builds the body of a popup that asks the player to pay for something, from a description of its
 * words, costs and answers. BuildQuestion lays the parts into the popup's panel and hands back
 * pointers to the cost figures. TakeOffQuestion makes such a popup for leaving the ground and
 * turns those pointers into named references, through which the view later writes the prices.
 */
#include "systems/landing/CostQuestion.h"

#include "engine/ui/Button.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/popup/Popup.h"
#include "systems/SystemIcons.h"

using namespace engine;

namespace landing {

// The popup must already have its "Panel" child, which is used unchecked. Widths leave 40 on
// either side: a size of 640 gives words 560 wide.
std::vector<CostParts> BuildQuestion(Popup& popup, glm::vec2 size, const Question& question) {
    Node& panel = *popup.GetNode().FindChild("Panel");
    auto& title = kit::Label(panel, "Title", question.titleKey, theme::HeadingSize, kit::Face::Title, theme::Amber);
    title.Box().Pin(Anchor::TopLeft, {40, 32}, {size.x - 80, 40});
    auto& words = kit::Label(panel, "Description", question.textKey, theme::ReadingSize);
    words.Box().Pin(Anchor::TopLeft, {40, 84}, {size.x - 80, 90});

    auto& foot = ui::Child(panel, "Answers");
    foot.Pin(Anchor::Bottom, {0, -30}, {size.x - 80, theme::ButtonHeight});
    auto& cancel = kit::Button(foot.GetNode(), question.cancelName, "cancel", question.cancel);
    RectOf(cancel.GetNode()).Pin(Anchor::Left, {0, 0}, {160, theme::ButtonHeight});
    std::vector<CostParts> parts;
    // Offsets count from the right edge, hence negative: the fuel icon at -340 puts its figure at
    // -290 with the default gap, short of the oxygen icon at -250.
    for (const auto& cost : question.costs) {
        auto& icon = ui::Child(foot.GetNode(), cost.name + "Icon");
        icon.Pin(Anchor::Right, {cost.x, 0}, {28, 34});
        auto& shape = icon.Add<Shape>();
        shape.raycastTarget = false;
        if (cost.draw) cost.draw(shape);
        auto& figure = kit::Caption(foot.GetNode(), cost.name, "", 32, kit::Face::Title);
        figure.Box().Pin(Anchor::Right, {cost.x + question.figureGap, 0}, {question.figureWidth, 44});
        figure.SetAlign(HAlign::Left, VAlign::Middle).SetWrap(false);
        // The parts only point at nodes in the popup's tree, so they must not be used once the
        // popup is gone.
        parts.push_back({&icon.GetNode(), &figure});
    }
    auto& confirm = kit::PrimaryButton(foot.GetNode(), question.confirmName, question.confirmKey, question.confirm);
    RectOf(confirm.GetNode()).Pin(Anchor::Right, {0, 0}, {180, theme::ButtonHeight});
    popup.EscapeButton = cancel;
    popup.ValidateButton = confirm;
    return parts;
}

TakeOffParts TakeOffQuestion(Node& canvas, Action<> hide, Action<> takeOff) {
    constexpr glm::vec2 kSize{640, 320};
    auto& popup = kit::AddPopup<Popup>(canvas, "PopupTakeOff", kSize);
    // The two costs stand apart from each other and from the button, with room for two figures each.
    const auto costs = BuildQuestion(popup, kSize,
                                     {.titleKey = "takeOffTitle",
                                      .textKey = "takeOffText",
                                      .cancelName = "HidePopupTakeOff",
                                      .cancel = std::move(hide),
                                      .confirmName = "TakeOff",
                                      .confirmKey = "takeOff",
                                      .confirm = std::move(takeOff),
                                      .costs = {{"FuelText", -340, icons::Fuel}, {"OxygenText", -250, icons::Oxygen}}});
    // The indices follow the order of the costs above: moving fuel behind oxygen there would swap
    // the two figures here.
    return {popup, *costs[0].figure, *costs[1].figure};
}

} // namespace landing
