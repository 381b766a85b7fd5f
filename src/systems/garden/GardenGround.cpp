// The garden's ground as any surface's: the panel of the landing's actions, the drill and the take-off.

#include "core/GameplayManager.h"
#include "galaxy/PlanetInfo.h"
#include "screens/kit/Kit.h"
#include "screens/popup/Popup.h"
#include "systems/garden/GardenView.h"
#include "systems/landing/LastChanceWatch.h"
#include "systems/landing/TakeOff.h"
#include "systems/mining/MiningView.h"
#include "systems/orbit/ActionPanel.h"

using namespace engine;

namespace {
GameplayManager* Manager() { return GameplayManager::Instance.Get(); }
} // namespace

void GardenView::ShowPanel() { actions::SetShown(ui.PanelButtons.Get(), true); }

void GardenView::ShowPopupDrill() {
    auto* manager = Manager();
    if (!MiningView::DrillView || !_planetInfo || !manager) return;
    MiningView::DrillView->ShowPopup(ui.PanelButtons.Get());
    // A drilled garden's people will not talk any more.
    _planetInfo->CanEncounterLife = false;
    RefreshButtonsPosition();
    manager->UnlockAchievement(AchievementType::DrillGarden);
}

// The garden's price to leave, which its question shows.
namespace {
takeoff::Price LeavingPrice(const GameplayManager& manager) {
    return {manager.ComputeFuelConsumptionLeaveGarden(), manager.ComputeOxygenConsumptionLeaveGarden()};
}
} // namespace

void GardenView::ShowPopupTakeOff() {
    takeoff::Ask(ui.PopupTakeOff.Get(), ui.PanelButtons.Get(), HANDLER(*this, ShowPanel));
}

void GardenView::HidePopupTakeOff() {
    if (auto* popup = ui.PopupTakeOff.Get(); popup && popup->IsVisible) popup->Hide();
    ShowPanel();
}

void GardenView::TakeOff() {
    auto* manager = Manager();
    auto* popup = ui.PopupTakeOff.Get();
    if (!manager || !popup || !popup->IsVisible) return;
    _wasShowing = false;
    Ref<GardenView> self = this;
    takeoff::Confirm(
        popup, ui.Watch.Get(), LeavingPrice(*manager),
        [self](bool consumeResources) {
            if (self) self->ApplyTakeOff(consumeResources);
        },
        // Turned down, the ship is still on the ground: the landing goes on as it was.
        Action<>(*this, [this] {
            _wasShowing = true;
            ShowPanel();
        }));
}

void GardenView::ApplyTakeOff(bool consumeResources) {
    auto* manager = Manager();
    if (!manager) return;
    ShowPanel();
    takeoff::LiftOff(consumeResources, LeavingPrice(*manager));
}
