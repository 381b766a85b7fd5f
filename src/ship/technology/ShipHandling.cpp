#include "ship/technology/ShipHandling.h"

#include "core/GameplayManager.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"

namespace ship_handling {

namespace {
bool canMove = true;
}

bool CanMoveResourceItem() { return canMove; }

void SetCanMoveResourceItem(bool value) { canMove = value; }

void Select(ResourceItem* stack) {
    if (GameplayManager::Instance) GameplayManager::Instance->SetSelectedResourceItem(stack);
}

bool IsShipScreenShown() {
    auto* view = View::Instance.Get();
    return view && view->SpaceShipScreen && view->CurrentView == &view->SpaceShipScreen->GetNode();
}

void Feed(ResourceItem& /*stack*/, SpaceShipResourceType /*gauge*/) {}

void SendToCargo(ResourceItem& /*stack*/) {}

void ShowPopupSplit() {}

} // namespace ship_handling
