// Feeding a gauge through its feed slot, a ton every tenth of a second, and the feed slots' arrows.

#include "ship/cargo/CargoHandling.h"

#include <algorithm>

#include "core/TutorialLink.h"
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

// A gauge other than these three stays silent. The sound started here is stopped by EndFeed.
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

// Feeding starts only with a slot for the gauge, a ship, a stack that still has its item, no other
// feeding under way and a maintenance rule for the type. On refusal a stack that is not resting is
// sent home, so that none is left in mid-air.
void CargoHandling::StartMaintenance(StackView& stack, SpaceShipResourceType gauge) {
    FeedSlot* feed = nullptr;
    for (auto& slot : FeedSlots)
        if (slot && slot->SpaceShipResource == gauge) feed = slot.Get();
    SpaceShip* ship = PlayerShip();
    if (!feed || !ship || !stack.Item || feeding_ || !FindMaintenance(*ship, stack.Type(), gauge)) {
        if (stack.Home && stack.GetState() != StackView::State::Resting) stack.FlyTo(*stack.Home);
        return;
    }
    // Press refuses a new lift while a stack is selected, so the selection must not outlast the
    // lift.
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
    // The tutorial goes on once the rest of a stack fed to the top has landed back in the hold.
    if (auto* fed = _maintenanceIntutorial.Get(); fed && !feeding_ && fed->GetState() == StackView::State::Resting) {
        _maintenanceIntutorial.Reset();
        if (InTutorial() && TutorialLink::Current) TutorialLink::Current->NextStep(10);
    }
}

// Takes at most one ton per call and runs until the stack is used up, the gauge is full or the
// feeding is no longer possible. Each of those ways out calls EndFeed and then sends the stack
// view away or home.
void CargoHandling::Tick() {
    StackView& stack = *feeding_;
    // The deadline set at the start keeps running during the flight, so after a flight longer than
    // FeedSeconds the first ton goes in on the first step after landing.
    if (stack.GetState() == StackView::State::Flying) return;
    if (World::Current().FixedNow() <= nextTick_) return;
    // Counted from now and not from the old deadline, so a late step feeds one ton and does not
    // catch up with several.
    nextTick_ = World::Current().FixedNow() + FeedSeconds;
    auto* manager = Manager();
    SpaceShip* ship = PlayerShip();
    ResourceItem* item = stack.Item;
    if (!manager || !ship || !item || item->IsDestroyed) {
        // EndFeed resets `feeding_`, but `stack` refers to the view itself and can still be used
        // after it.
        EndFeed();
        stack.Leave();
        return;
    }
    auto& player = manager->Player;
    int& value = feedGauge_ == SpaceShipResourceType::Fuel     ? player.Fuel
                 : feedGauge_ == SpaceShipResourceType::Oxygen ? player.Oxygen
                                                               : player.Hull;
    const ResourceMaintenance* line = FindMaintenance(*ship, item->Type(), feedGauge_);
    // FeedOneTon raises this copy, not the player's gauge, which leaves the difference to be
    // applied below: a gauge at 40 with `fed` at 45 gives a gain of 5. Passing the gauge itself
    // would make the gain 0.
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
        // After FeedStep::Fed the stack stays in the slot and the next tick goes on with it; only
        // a used-up stack ends the feeding here.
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
    if (step == FeedStep::GaugeFull) _maintenanceIntutorial = stack;
    EndFeed();
    if (stack.Home) stack.FlyTo(*stack.Home);
}

// Clears the feeding mark on every feed slot, not just the one in use, and leaves the stack where
// it is: the caller has to move it. The lock is reported last, once `feeding_` is empty.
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
