// The landing question's look: its title and words, the fuel and (on gardens) hull that the landing costs beside
// the amber button that pays them.

#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "systems/SystemIcons.h"
#include "systems/landing/CostQuestion.h"
#include "systems/landing/LastChanceWatch.h"
#include "systems/landing/PopupLand.h"

using namespace engine;

PopupLand& PopupLand::Build(Node& canvas) {
    constexpr glm::vec2 kSize{600, 320};
    auto& popup = kit::AddPopup<PopupLand>(canvas, "PopupLand", kSize);
    const auto costs =
        landing::BuildQuestion(popup, kSize,
                               {.titleKey = "landTitle",
                                .textKey = "landText",
                                .cancelName = "ShowPanel",
                                .cancel = HANDLER(popup, ShowPanel),
                                .confirmName = "Land",
                                .confirmKey = "land",
                                .confirm = HANDLER(popup, Land),
                                .costs = {{"FuelText", -300, icons::Fuel}, {"HullText", -214, icons::Hull}},
                                .figureGap = 62,
                                .figureWidth = 56});
    popup.ui.FuelText = *costs[0].figure;
    popup.ui.HullIcon = *costs[1].icon;
    popup.ui.HullText = *costs[1].figure;
    // The watch lives beside the popup's parent, which stays active while the popup sleeps.
    popup.ui.Watch = canvas.AddChild("LandingLastChance").Add<LastChanceWatch>();
    return popup;
}
