/*
 * Passes requests about stacks on to the ship screen, or to the hands it holds, looking both up
 * afresh at each call and keeping no state of its own. When the screen, the hands or the stack's
 * view is absent, an action does nothing and a question still gets an answer.
 */
#include "ship/technology/ShipHandling.h"

#include "core/GameplayManager.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/EmptySlot.h"
#include "ship/cargo/CargoGrid.h"
#include "ship/cargo/CargoHandling.h"
#include "ship/cargo/SlotView.h"
#include "ship/cargo/StackView.h"
#include "ship/screen/SpaceShipView.h"

namespace ship_handling {

namespace {
// The ship screen of the scene, shown or not; none in a scene without one.
SpaceShipView* ShipScreen() {
    auto* view = View::Instance.Get();
    return view && view->SpaceShipScreen ? view->SpaceShipScreen->Get<SpaceShipView>() : nullptr;
}
CargoHandling* Hands() {
    auto* screen = ShipScreen();
    return screen ? screen->ui.Hands.Get() : nullptr;
}
} // namespace

// Without a ship screen nothing can hold the stacks, so the lock counts as open.
bool CanMoveResourceItem() {
    auto* screen = ShipScreen();
    return !screen || screen->CanMoveResourceItem();
}

void SetCanMoveResourceItem(bool canMove) {
    if (auto* screen = ShipScreen()) screen->SetCanMoveResourceItem(canMove);
}

void Select(ResourceItem* stack) {
    if (GameplayManager::Instance) GameplayManager::Instance->SetSelectedResourceItem(stack);
}

bool IsShipScreenShown() {
    auto* view = View::Instance.Get();
    return view && view->SpaceShipScreen && view->CurrentView == &view->SpaceShipScreen->GetNode();
}

bool IsAboardAShip(const ResourceItem& stack) {
    auto* hands = Hands();
    // The grid where the stack's view is at home decides first. A stack with no view, or with no
    // grid at home, is judged by its slot instead: aboard when that slot has a ship.
    if (const auto* view = hands ? hands->ViewOf(&stack) : nullptr; view && view->Home && view->Home->Grid)
        return view->Home->Grid->IsShip;
    return stack.ParentSlot && stack.ParentSlot->SpaceShip;
}

void Feed(ResourceItem& stack, SpaceShipResourceType gauge) {
    auto* hands = Hands();
    if (auto* view = hands ? hands->ViewOf(&stack) : nullptr) hands->StartMaintenance(*view, gauge);
}

void SendToCargo(ResourceItem& stack) {
    auto* hands = Hands();
    if (auto* view = hands ? hands->ViewOf(&stack) : nullptr) hands->SendToCargo(*view);
}

void ShowPopupSplit() {
    if (auto* screen = ShipScreen()) screen->ShowPopupSplit();
}

} // namespace ship_handling
