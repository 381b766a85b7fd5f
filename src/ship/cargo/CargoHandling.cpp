#include "ship/cargo/CargoHandling.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/GameplayManager.h"
#include "engine/App.h"
#include "engine/input/Buttons.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "screens/sound/SoundReference.h"
#include "ship/Feeding.h"
#include "ship/SpaceShip.h"
#include "ship/cargo/CargoGrid.h"
#include "ship/cargo/FeedSlot.h"
#include "ship/cargo/SlotView.h"
#include "ship/cargo/StackView.h"

using namespace engine;

namespace {

GameplayManager* Manager() { return GameplayManager::Instance.Get(); }

bool ShiftHeld() {
    const auto& buttons = Buttons::Current();
    return buttons.GetKey("Left Shift") || buttons.GetKey("Right Shift");
}

ResourceItem* StackIn(const EmptySlot* slot) {
    SlotItem* item = slot ? slot->Item() : nullptr;
    ResourceItem* stack = item ? item->AsResource() : nullptr;
    return stack && !stack->IsDestroyed ? stack : nullptr;
}

void PlayGaugeSound(SpaceShipResourceType gauge) {
    auto* sound = SoundReference::Instance.Get();
    if (!sound) return;
    switch (gauge) {
    case SpaceShipResourceType::Fuel:
        sound->PlayFuel();
        break;
    case SpaceShipResourceType::Oxygen:
        sound->PlayOxygen();
        break;
    case SpaceShipResourceType::Hull:
        sound->PlayHull();
        break;
    default:
        break;
    }
}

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
    // One stack at a time: a second finger, or a press during a lift, is not a new lift.
    if (selected_) return;
    if (stack.GetState() != StackView::State::Resting || !stack.Item) return;
    CargoGrid* grid = GridOf(stack);
    if (ShiftHeld() && grid && !grid->IsShip) {
        if (CanMove()) SendToCargo(stack);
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
    stack.ShowDropIcon(!InTutorial() && !InsideZones(event.position));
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
    const float radius = stack.Home ? stack.Home->Side() * 0.3F : 30;
    Target best;
    float bestDistance = 1e9F;
    auto overlaps = [&](const Rect& box) {
        const glm::vec2 nearest{std::clamp(at.x, box.x, box.x + box.w), std::clamp(at.y, box.y, box.y + box.h)};
        return glm::length(nearest - at) <= radius;
    };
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

bool CargoHandling::InsideZones(glm::vec2 point) const {
    if (Zones.empty()) return true;
    for (const auto& zone : Zones)
        if (zone && zone->GetNode().ActiveInTree() && zone->GetRect().Contains(point)) return true;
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

// --- Verbs ---

bool CargoHandling::Drop() {
    StackView* stack = Selected();
    SetUnlocked(true);
    if (!stack) return false;
    ResourceItem* item = stack->Item;
    Select(nullptr);
    HideAllMaintenanceArrows();
    if (auto* sound = SoundReference::Instance.Get()) sound->PlayProbe();
    if (item) {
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

bool CargoHandling::Split(int rightTons) {
    StackView* stack = Selected();
    ResourceItem* item = stack ? stack->Item : nullptr;
    EmptySlot* slot = item ? item->ParentSlot : nullptr;
    if (!stack || !item || !slot || !slot->SpaceShip) return false;
    ResourceItem* part = slot->SpaceShip->SplitStack(*item, rightTons);
    if (!part) return false;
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
    LightTargets(nullptr);
    SetUnlocked(true);
}

bool CargoHandling::SendToCargo(StackView& stack) {
    ResourceItem* item = stack.Item;
    SpaceShip* ship = PlayerShip();
    if (!item || !ship || (item->ParentSlot && item->ParentSlot->SpaceShip == ship)) return false;
    EmptySlot* last = ship->StoreStack(*item);
    if (!last) return false;
    if (item->IsDestroyed) {
        // All of it went into stacks already aboard: the view flies to the last of them and goes.
        stack.Forget();
        if (SlotView* slot = ShipGrid ? ShipGrid->ViewOf(last) : nullptr)
            stack.FlyAwayTo(slot->Center());
        else
            stack.Leave();
    }
    Sync();
    NotifyLock();
    return true;
}

void CargoHandling::StartMaintenance(StackView& stack, SpaceShipResourceType gauge) {
    FeedSlot* feed = nullptr;
    for (auto& slot : FeedSlots)
        if (slot && slot->SpaceShipResource == gauge) feed = slot.Get();
    SpaceShip* ship = PlayerShip();
    if (!feed || !ship || !stack.Item || feeding_ || !FindMaintenance(*ship, stack.Type(), gauge)) {
        if (stack.Home && stack.GetState() != StackView::State::Resting) stack.FlyTo(*stack.Home);
        return;
    }
    if (selected_.Get() == &stack) Select(nullptr);
    feeding_ = stack;
    feedGauge_ = gauge;
    nextTick_ = World::Current().FixedNow() + FeedSeconds;
    feed->SetFeeding(true);
    stack.FlyToFeed(feed->Center());
    PlayGaugeSound(gauge);
    NotifyLock();
}

void CargoHandling::OnFixedStep() {
    if (feeding_) Tick();
}

void CargoHandling::Tick() {
    StackView& stack = *feeding_;
    if (stack.GetState() == StackView::State::Flying) return;
    if (World::Current().FixedNow() <= nextTick_) return;
    nextTick_ = World::Current().FixedNow() + FeedSeconds;
    auto* manager = Manager();
    SpaceShip* ship = PlayerShip();
    ResourceItem* item = stack.Item;
    if (!manager || !ship || !item || item->IsDestroyed) {
        EndFeed();
        stack.Leave();
        return;
    }
    auto& player = manager->Player;
    int& value = feedGauge_ == SpaceShipResourceType::Fuel     ? player.Fuel
                 : feedGauge_ == SpaceShipResourceType::Oxygen ? player.Oxygen
                                                               : player.Hull;
    const ResourceMaintenance* line = FindMaintenance(*ship, item->Type(), feedGauge_);
    int fed = value;
    const FeedStep step = line ? FeedOneTon(*ship, *item, feedGauge_, fed) : FeedStep::NotAccepted;
    if (step == FeedStep::Fed || step == FeedStep::UsedUp) {
        // The gauge rises through the rules, so that the display follows it.
        const int gain = fed - value;
        switch (feedGauge_) {
        case SpaceShipResourceType::Fuel:
            manager->ChangeFuel(gain, line->Unit, true);
            break;
        case SpaceShipResourceType::Oxygen:
            manager->ChangeOxygen(gain, line->Unit, true);
            break;
        default:
            manager->ChangeHull(gain, line->Unit, true);
            break;
        }
        stack.Refresh();
        if (step == FeedStep::UsedUp) {
            EndFeed();
            stack.Leave();
            Sync();
        }
        return;
    }
    // The gauge is full, or the stack is not fed here after all: the rest flies home.
    for (auto& feed : FeedSlots)
        if (feed && feed->SpaceShipResource == feedGauge_ && step == FeedStep::GaugeFull) feed->ShowFull();
    EndFeed();
    if (stack.Home) stack.FlyTo(*stack.Home);
}

void CargoHandling::EndFeed() {
    for (auto& feed : FeedSlots)
        if (feed) feed->SetFeeding(false);
    feeding_.Reset();
    if (auto* sound = SoundReference::Instance.Get()) sound->StopSound();
    NotifyLock();
}

void CargoHandling::HideAllMaintenanceArrows() {
    for (auto& feed : FeedSlots)
        if (feed) feed->HideArrow();
}

void CargoHandling::InvisibleAllMaintenanceArrows() {
    for (auto& feed : FeedSlots)
        if (feed) feed->InvisibleArrow();
}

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

// --- Views following the model ---

StackView& CargoHandling::MakeView(ResourceItem& item, SlotView& slot) {
    auto& rect = ui::Child(slot.GetNode(), "Stack");
    auto& view = rect.Add<StackView>();
    World::Current().FlushPending(); // its pieces are made at its wake, before it is placed
    view.Bind(item, slot);
    views_.emplace_back(view);
    return view;
}

void CargoHandling::Sync() {
    std::erase_if(views_, [](const Ref<StackView>& view) { return !view; });
    std::vector<StackView*> seen;
    for (CargoGrid* grid : Grids()) {
        grid->Refresh();
        for (SlotView* slot : grid->Slots()) {
            ResourceItem* item = StackIn(slot->Slot);
            if (!item) {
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
                if (view->GetState() == StackView::State::Lifted) {
                    view->Home = *slot; // it goes there when it is let go
                    slot->Stack = *view;
                } else if (view != feeding_.Get()) {
                    view->FlyTo(*slot);
                }
            } else {
                slot->Stack = *view;
            }
            seen.push_back(view);
        }
    }
    flyFrom_.clear();
    for (auto& view : views_) {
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
