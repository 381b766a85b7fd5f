/*
 * Turns a click on a slot into the popup or menu that fits its content. Refusals come first and
 * leave everything as it was; only then is the slot recorded and one window chosen.
 */
#include "ship/technology/SlotClick.h"

#include "core/GameplayManager.h"
#include "engine/input/PointerHandler.h"
#include "screens/view/View.h"
#include "ship/SpaceShip.h"
#include "ship/technology/ContextualMenu.h"
#include "ship/technology/PopupRepairSlot.h"
#include "ship/technology/PopupTechnology.h"
#include "ship/technology/PopupTechnologyOptions.h"
#include "ship/technology/ShipHandling.h"
#include "ship/technology/TechnologyRules.h"

namespace technology_slots {

void ShowPopupTechnology(EmptySlot& slot, const engine::PointerEvent& event) {
    auto* manager = GameplayManager::Instance.Get();
    auto* view = View::Instance.Get();
    if (!manager || !view) return;
    if (!technology_rules::SlotTakesClicks(slot, *manager, ship_handling::CanMoveResourceItem())) return;
    SlotItem* item = slot.Item();
    if (item && item->AsResource()) return;
    // On a caravan slot only a broken item passes: an empty one and a technology both stop here.
    if (slot.IsCaravanSlot && !(item && item->AsBroken())) return;
    // Set before anything opens, because the build list's rows take the slot to build in from
    // here.
    manager->CurrentEmptySlot = &slot;

    if (auto* technology = item ? item->AsTechnology() : nullptr) {
        // In the tutorial, or without a menu in the view, a right click falls through to the
        // detail popup.
        if (event.right && !manager->Player.IsPlayingTutorial && view->ContextuelTechnologyMenu)
            view->ContextuelTechnologyMenu->ShowContextualMenuTechnology(*technology, event.position);
        else if (view->PopupTechnologyOptions)
            view->PopupTechnologyOptions->Show(*technology);
    } else if (item && item->AsBroken()) {
        if (view->PopupRepairSlot) view->PopupRepairSlot->Show();
    } else if (view->PopupTechnology) {
        view->PopupTechnology->ShowPopupBuildOptions(slot);
    }
}

} // namespace technology_slots
