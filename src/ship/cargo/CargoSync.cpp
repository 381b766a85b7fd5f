// The views following the model: each stack's view goes where its stack lies.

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

// `slot` is where the view appears, not always where its stack lies: for the part of a split,
// `Sync` passes the slot it was split from and then flies the view on. `views_` keeps only a
// reference, so an entry can turn empty once its node is gone.
StackView& CargoHandling::MakeView(ResourceItem& item, SlotView& slot) {
    auto& rect = ui::Child(slot.GetNode(), "Stack");
    auto& view = rect.Add<StackView>();
    World::Current().FlushPending(); // its pieces are made at its wake, before it is placed
    view.Bind(item, slot);
    views_.emplace_back(view);
    return view;
}

// Returns at once while the grid already follows the ship, so it is cheap enough for `Sync` to
// call each frame. On a change the old views go before the grid shows the new ship.
void CargoHandling::FollowShip() {
    SpaceShip* ship = PlayerShip();
    if (!ship || !ShipGrid || ShipGrid->Follows(*ship)) return;
    DropViews();
    ShipGrid->Show(*ship);
    unlocked_ = true;
    NotifyLock();
}

void CargoHandling::ShowOther(CargoGrid* grid, SpaceShip* holder) {
    CargoGrid* before = OtherGrid.Get();
    // A missing grid or holder counts as a change too, so closing the second grid also drops the
    // views. The same grid with the same holder keeps them.
    if (before != grid || !grid || !holder || !grid->Follows(*holder)) {
        DropViews();
        if (before) before->Clear();
        if (grid && grid != before) grid->Clear();
    }
    OtherGrid = grid;
    if (grid && holder) grid->Show(*holder);
    Sync();
    NotifyLock();
}

// The feed ends first, while the view that `feeding_` refers to still stands.
void CargoHandling::DropViews() {
    if (feeding_) EndFeed();
    // The old ship's stacks are gone with it: their views are let go of without a look at them.
    for (auto& view : views_)
        if (view) {
            view->Forget();
            view->GetNode().Destroy();
        }
    views_.clear();
    selected_.Reset();
    flyFrom_.clear();
    // The manager's selection goes as well, since `Selected` falls back on it.
    if (auto* manager = Manager()) {
        manager->SetSelectedResourceItem(nullptr);
        manager->CurrentEmptySlot = nullptr;
    }
}

void CargoHandling::Sync() {
    FollowShip();
    std::erase_if(views_, [](const Ref<StackView>& view) { return !view; });
    std::vector<StackView*> seen;
    for (CargoGrid* grid : Grids()) {
        grid->Refresh();
        for (SlotView* slot : grid->Slots()) {
            ResourceItem* item = StackIn(slot->Slot);
            if (!item) {
                // The slot is empty in the model. A view that still has an item is left alone
                // here, as its stack may simply have moved to another slot.
                if (slot->Stack && slot->Stack->Home.Get() == slot && !slot->Stack->Item) slot->Stack.Reset();
                continue;
            }
            StackView* view = ViewOf(item);
            if (!view) {
                auto from = flyFrom_.find(item);
                SlotView* origin = from != flyFrom_.end() && from->second ? from->second.Get() : slot;
                view = &MakeView(*item, *origin);
                if (origin != slot) view->FlyTo(*slot);
            } else if (view->Home.Get() != slot) {
                // A lifted view stays with the pointer: only its home changes.
                if (view->GetState() == StackView::State::Lifted) {
                    view->Home = *slot; // it goes there when it is let go
                    slot->Stack = *view;
                } else if (view != feeding_.Get()) {
                    // The feeding view is passed over, so a sync does not call it away from its
                    // gauge.
                    view->FlyTo(*slot);
                }
            } else {
                slot->Stack = *view;
            }
            if (view->Tons() != item->Tons && view->GetState() != StackView::State::Leaving) view->Refresh();
            seen.push_back(view);
        }
    }
    // An origin counts for one sync only; the views that needed it are made by now.
    flyFrom_.clear();
    for (auto& view : views_) {
        // A view without an item has already been let go of and is on its way out.
        if (!view || !view->Item || std::ranges::find(seen, view.Get()) != seen.end()) continue;
        // Its stack is gone, or lies where no grid shows it.
        if (view.Get() == selected_.Get()) Select(nullptr);
        view->Forget();
        view->Leave();
    }
}

void CargoHandling::OnFrame() {
    Sync();
    NotifyLock();
}
