// Handling stacks by the pointer: the lock, the press, the drag, and where a release puts a stack.

#include "ship/cargo/CargoHandling.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/App.h"
#include "engine/input/Buttons.h"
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

namespace {

bool ShiftHeld() {
    const auto& buttons = Buttons::Current();
    return buttons.GetKey("Left Shift") || buttons.GetKey("Right Shift");
}

// Whether a stack's round reach, around `at`, touches the box.
bool Touches(const Rect& box, glm::vec2 at, float radius) {
    const glm::vec2 nearest{std::clamp(at.x, box.x, box.x + box.w), std::clamp(at.y, box.y, box.y + box.h)};
    return glm::length(nearest - at) <= radius;
}

// How far around its centre a handled stack reaches for a slot or an area.
float ReachOf(const StackView& stack) { return stack.Home ? stack.Home->Side() * 0.3F : 30; }

} // namespace

void CargoHandling::OnEnable() {
    Instance = this;
    // The game going to the background lets go of the pointer: whatever was lifted goes back where it lies.
    pauseListener_ = InputHub::Current().Listen([self = Ref<CargoHandling>(this)](const InputEvent& event) {
        if (auto* pause = std::get_if<ApplicationPaused>(&event); pause && pause->paused && self) self->CancelAll();
    });
}

void CargoHandling::OnDisable() {
    InputHub::Current().Forget(pauseListener_);
    CancelAll();
}

SpaceShip* CargoHandling::PlayerShip() const {
    auto* manager = Manager();
    return manager ? manager->Player.SpaceShip.get() : nullptr;
}

bool CargoHandling::InTutorial() const {
    auto* manager = Manager();
    return manager && manager->Player.IsPlayingTutorial;
}

bool CargoHandling::Busy() const {
    for (const auto& view : views_)
        if (view && view->IsBusy()) return true;
    return false;
}

void CargoHandling::SetUnlocked(bool unlocked) {
    unlocked_ = unlocked;
    NotifyLock();
}

void CargoHandling::NotifyLock() {
    const bool canMove = CanMove();
    if (canMove == lastCanMove_) return;
    lastCanMove_ = canMove;
    OnLockChanged(canMove);
}

std::vector<CargoGrid*> CargoHandling::Grids() const {
    std::vector<CargoGrid*> grids;
    for (const auto* grid : {&ShipGrid, &OtherGrid})
        if (*grid && (*grid)->GetNode().ActiveInTree()) grids.push_back(grid->Get());
    return grids;
}

CargoGrid* CargoHandling::GridOf(const StackView& stack) const { return stack.Home ? stack.Home->Grid.Get() : nullptr; }

std::vector<StackView*> CargoHandling::Views() const {
    std::vector<StackView*> views;
    for (const auto& view : views_)
        if (view) views.push_back(view.Get());
    return views;
}

StackView* CargoHandling::ViewOf(const ResourceItem* item) const {
    if (!item) return nullptr;
    for (const auto& view : views_)
        if (view && view->Item == item) return view.Get();
    return nullptr;
}

StackView* CargoHandling::Selected() const {
    if (selected_) return selected_.Get();
    auto* manager = Manager();
    return manager ? ViewOf(manager->SelectedResourceItem()) : nullptr;
}

void CargoHandling::Select(StackView* stack) {
    selected_ = stack;
    auto* manager = Manager();
    if (!manager) return;
    manager->SetSelectedResourceItem(stack ? stack->Item : nullptr);
    manager->CurrentEmptySlot = stack && stack->Home ? stack->Home->Slot : nullptr;
}

// --- Press, drag, release ---

void CargoHandling::Press(StackView& stack, const PointerEvent& event) {
    // A press that lands before the grid has followed a new ship reaches no stack of the old one.
    FollowShip();
    if (!stack.IsActive()) return;
    // One stack at a time: a second finger, or a press during a lift, is not a new lift.
    if (selected_) return;
    if (stack.GetState() != StackView::State::Resting || !stack.Item) return;
    // Shift sends a stack of the other grid (a find, a derelict's hold) aboard the player's ship in one press, and
    // a stack of the player's ship into the other ship when the second grid is a ship's.
    CargoGrid* grid = GridOf(stack);
    if (ShiftHeld() && grid && grid != ShipGrid.Get()) {
        if (CanMove()) SendToCargo(stack);
        return;
    }
    if (ShiftHeld() && grid && grid == ShipGrid.Get() && OtherGrid && OtherGrid->IsShip &&
        OtherGrid->GetNode().ActiveInTree()) {
        if (CanMove()) SendToOther(stack);
        return;
    }
    if (!CanMove()) return;
    if (event.right && !InTutorial()) return; // the release opens the menu
    pointer_ = event.pointer;
    pressTime_ = World::Current().Now();
    Select(&stack);
    stack.Lift();
    if (FeedShown)
        if (SpaceShip* ship = PlayerShip())
            for (auto& feed : FeedSlots)
                if (feed && FindMaintenance(*ship, stack.Type(), feed->SpaceShipResource)) feed->ShowArrow();
    LightTargets(&stack);
    if (auto* sound = SoundReference::Instance.Get()) sound->PlayGrabResource();
}

void CargoHandling::Drag(StackView& stack, const PointerEvent& event) {
    if (selected_.Get() != &stack || event.pointer != pointer_ || stack.GetState() != StackView::State::Lifted ||
        !CanMove())
        return;
    stack.MoveTo(event.position);
    stack.ShowDropIcon(!InTutorial() && !InsideZones(event.position, ReachOf(stack)));
    LightTargets(&stack);
}

void CargoHandling::Release(StackView& stack, const PointerEvent& event) {
    if (stack.GetState() == StackView::State::Flying || stack.GetState() == StackView::State::Feeding) return;
    const bool lifted = stack.GetState() == StackView::State::Lifted;
    // A lifted stack is always put down, whatever started meanwhile, so that none is left hanging.
    if (!lifted && !CanMove()) return;
    if (event.right) {
        if (!InTutorial() && !lifted && !selected_) {
            OnMenuAsked(stack, event.position);
            if (auto* sound = SoundReference::Instance.Get()) sound->PlayButtonPush();
        }
        return;
    }
    if (selected_.Get() != &stack || event.pointer != pointer_ || !lifted) return;
    HideAllMaintenanceArrows();
    LightTargets(nullptr);
    if (auto* sound = SoundReference::Instance.Get()) sound->PlayButtonPush();
    CargoGrid* grid = GridOf(stack);
    if (!InTutorial()) {
        if (stack.IsDropIconShown()) {
            OnDropAsked();
            return;
        }
        if (World::Current().Now() - pressTime_ < TapSeconds && grid && grid->IsShip) {
            stack.FlyTo(*stack.Home);
            OnTap();
            return;
        }
    }
    const Target target = FindTarget(stack);
    Select(nullptr);
    // It flies home unless the release gives its stack another slot, which bends the flight there.
    stack.FlyTo(*stack.Home);
    PutDown(stack, target);
    Sync();
    NotifyLock();
}

void CargoHandling::PutDown(StackView& stack, Target target) {
    ResourceItem* item = stack.Item;
    SpaceShip* ship = PlayerShip();
    if (target.feed) {
        if (ship && item && FindMaintenance(*ship, item->Type(), target.feed->SpaceShipResource))
            return StartMaintenance(stack, target.feed->SpaceShipResource);
        return stack.FlyTo(*stack.Home);
    }
    if (!target.slot || !item || InTutorial()) return stack.FlyTo(*stack.Home);
    EmptySlot* slot = target.slot->Slot;
    ResourceItem* other = StackIn(slot);
    if (!other || other == item) {
        SpaceShip::MoveStack(*item, *slot);
        return;
    }
    if (item->Type() == other->Type() && item->Type() != ResourceType::Alien) {
        SpaceShip* holder = slot->SpaceShip;
        const EmptySlot* from = item->ParentSlot;
        if (holder) holder->MergeStacks(*item, *other);
        if (item->IsDestroyed || !from || from->Item() != item) {
            // All of it poured into the other stack: the view flies there and goes.
            stack.Forget();
            stack.FlyAwayTo(target.slot->Center());
            return;
        }
        CargoGrid* targetGrid = target.slot->Grid.Get();
        if (targetGrid && targetGrid->IsShip && holder)
            if (EmptySlot* empty = holder->GetEmptySlot()) SpaceShip::MoveStack(*item, *empty);
        return; // Sync sends the rest where it now lies
    }
    SpaceShip::SwapStacks(*item, *other);
}

CargoHandling::Target CargoHandling::FindTarget(const StackView& stack) const {
    const glm::vec2 at = stack.Center();
    const float radius = ReachOf(stack);
    Target best;
    float bestDistance = 1e9F;
    auto overlaps = [&](const Rect& box) { return Touches(box, at, radius); };
    for (CargoGrid* grid : Grids())
        for (SlotView* slot : grid->Slots()) {
            const Rect box = RectOf(slot->GetNode()).GetRect();
            const float d = glm::length(box.Center() - at);
            if (!slot->TakesStacks() || !overlaps(box) || d >= bestDistance) continue;
            bestDistance = d;
            best = {slot, nullptr};
        }
    if (FeedShown)
        for (const auto& feed : FeedSlots) {
            if (!feed || !feed->GetNode().ActiveInTree()) continue;
            const Rect box = RectOf(feed->GetNode()).GetRect();
            const float d = glm::length(box.Center() - at);
            if (!overlaps(box) || d >= bestDistance) continue;
            bestDistance = d;
            best = {nullptr, feed.Get()};
        }
    return best;
}

bool CargoHandling::InsideZones(glm::vec2 point, float radius) const {
    // A stack that still touches an area where it stays aboard is not offered for jettison.
    if (Zones.empty()) return true;
    for (const auto& zone : Zones)
        if (zone && zone->GetNode().ActiveInTree() && Touches(zone->GetRect(), point, radius)) return true;
    return false;
}

void CargoHandling::LightTargets(const StackView* lifted) {
    SlotView* target = nullptr;
    if (lifted) target = FindTarget(*lifted).slot;
    for (CargoGrid* grid : Grids())
        for (SlotView* slot : grid->Slots()) {
            SlotView::Light light = SlotView::Light::None;
            if (lifted && slot->TakesStacks() && !InTutorial())
                light = slot == target ? SlotView::Light::Target : SlotView::Light::Possible;
            slot->SetLight(light);
        }
}
