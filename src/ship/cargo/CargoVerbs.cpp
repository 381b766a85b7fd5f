// What is done to a stack by the popups, the menus and the found screen, and the end of everything in motion.

#include "ship/cargo/CargoHandling.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "screens/sound/SoundReference.h"
#include "ship/Feeding.h"
#include "ship/SpaceShip.h"
#include "ship/cargo/CargoGrid.h"
#include "ship/cargo/CargoParts.h"
#include "ship/cargo/FeedSlot.h"
#include "ship/cargo/SlotView.h"
#include "ship/cargo/StackView.h"

using namespace engine;
using cargo::Manager;
using cargo::StackIn;

// The stack is looked up before the lock opens and the selection goes. The lock opens even when
// there was nothing to drop.
bool CargoHandling::Drop() {
    StackView* stack = Selected();
    SetUnlocked(true);
    if (!stack) return false;
    ResourceItem* item = stack->Item;
    Select(nullptr);
    HideAllMaintenanceArrows();
    if (auto* sound = SoundReference::Instance.Get()) sound->PlayProbe();
    if (item) {
        // The type is read before the item is destroyed.
        if (item->Type() == ResourceType::Human)
            if (auto* manager = Manager()) manager->UnlockAchievement(AchievementType::JettisonHumans);
        item->Destroy();
        // A slot that no ship keeps lets go of its stack here, and this keeps it until the screen goes.
        if (EmptySlot* slot = item->ParentSlot; slot && slot->Item() == item) retired_.push_back(slot->Take());
    }
    stack->Leave();
    Sync();
    return true;
}

// With 10 tons selected and `rightTons` 4, the new stack holds 4 and the old one flies home with
// 6. When the ship refuses the split, the selection and the lock stay as they were.
bool CargoHandling::Split(int rightTons) {
    StackView* stack = Selected();
    ResourceItem* item = stack ? stack->Item : nullptr;
    EmptySlot* slot = item ? item->ParentSlot : nullptr;
    if (!stack || !item || !slot || !slot->SpaceShip) return false;
    ResourceItem* part = slot->SpaceShip->SplitStack(*item, rightTons);
    if (!part) return false;
    // `Sync` finds this entry when it makes the part's view, so it must be set before the call
    // below, which clears the map.
    if (stack->Home) flyFrom_[part] = stack->Home;
    stack->FlyTo(*stack->Home);
    Select(nullptr);
    SetUnlocked(true);
    Sync();
    return true;
}

void CargoHandling::Deselect() {
    if (StackView* stack = Selected()) {
        HideAllMaintenanceArrows();
        stack->ShowDropIcon(false);
        if (stack->Home && stack->Item) stack->FlyTo(*stack->Home);
        Select(nullptr);
    }
    // These two run with nothing selected as well, so the call always puts out the lights and
    // opens the lock.
    LightTargets(nullptr);
    SetUnlocked(true);
}

bool CargoHandling::SendToCargo(StackView& stack) {
    SpaceShip* ship = PlayerShip();
    return ship && SendInto(stack, *ship, ShipGrid.Get());
}

bool CargoHandling::SendToOther(StackView& stack) {
    CargoGrid* grid = OtherGrid.Get();
    // A grid that is set but hidden, or that does not show a ship, takes nothing.
    SpaceShip* holder = grid && grid->GetNode().ActiveInTree() && grid->IsShip ? grid->Holder() : nullptr;
    return holder && SendInto(stack, *holder, grid);
}

bool CargoHandling::SendInto(StackView& stack, SpaceShip& ship, CargoGrid* grid) {
    ResourceItem* item = stack.Item;
    // A stack already in this ship is refused. One that lies in no ship's slot, as in a find,
    // passes.
    if (!item || (item->ParentSlot && item->ParentSlot->SpaceShip == &ship)) return false;
    EmptySlot* last = ship.StoreStack(*item);
    if (!last) return false;
    // An item that lives on, moved whole or left with a remainder, needs nothing here: the sync
    // below flies its view to wherever it lies now and corrects its tons.
    if (item->IsDestroyed) {
        // All of it went into stacks already there: the view flies to the last of them and goes.
        stack.Forget();
        if (SlotView* slot = grid ? grid->ViewOf(last) : nullptr)
            stack.FlyAwayTo(slot->Center());
        else
            stack.Leave();
    }
    Sync();
    NotifyLock();
    return true;
}

// The feed ends before the views snap, and `NotifyLock` comes last because flights and feeds count
// toward the lock too.
void CargoHandling::CancelAll() {
    if (feeding_) EndFeed();
    for (auto& view : views_)
        if (view) view->Snap();
    Select(nullptr);
    pointer_ = -1;
    HideAllMaintenanceArrows();
    LightTargets(nullptr);
    unlocked_ = true;
    Sync();
    NotifyLock();
}
