/*
 * Splits the take-off into three steps: Ask puts the panel away and opens the question, Confirm
 * closes it and chooses between paying and the last chance, and LiftOff changes the gauges and
 * returns to orbit. Nothing is stored between them, so Confirm and LiftOff have to be given the
 * same price, and `lift` has to lead to LiftOff.
 */
#include "systems/landing/TakeOff.h"

#include "core/GameplayManager.h"
#include "screens/popup/Popup.h"
#include "systems/SolarSystemView.h"
#include "systems/landing/LastChanceWatch.h"
#include "systems/orbit/ActionPanel.h"

using engine::Action;
using engine::Ref;

namespace takeoff {

void Ask(Popup* question, Popup* panel, Action<> bringPanelBack) {
    auto* manager = GameplayManager::Instance.Get();
    if (!manager || !question) return;
    actions::SetShown(panel, false);
    Ref<Popup> asked = question;
    manager->DoActionWithTechnology(
        TechnologyType::InterplanetaryReactor,
        [asked] {
            if (asked) asked->Show();
        },
        [bringPanelBack] { bringPanelBack(); });
}

bool Confirm(Popup* question, LastChanceWatch* watch, Price price, const std::function<void(bool)>& lift,
             Action<> stay) {
    auto* manager = GameplayManager::Instance.Get();
    if (!manager || !question || !question->IsVisible) return false;
    question->Hide();
    // Both tanks must hold their share: 5 fuel and 1 oxygen against a price of 4 and 2 goes to the
    // last chance.
    if (manager->Player.Fuel >= price.fuel && manager->Player.Oxygen >= price.oxygen) {
        lift(true);
        return true;
    }
    if (watch)
        watch->Offer(lift, std::move(stay));
    else
        manager->ShowPopupLastChance(lift);
    return true;
}

void LiftOff(bool consumeResources, Price price) {
    auto* manager = GameplayManager::Instance.Get();
    if (!manager) return;
    if (consumeResources) {
        manager->ChangeFuel(-price.fuel, true);
        manager->ChangeOxygen(-price.oxygen, true);
    }
    if (SolarSystemView::Instance) SolarSystemView::Instance->ChooseOrbitSpatialObject();
}

} // namespace takeoff
