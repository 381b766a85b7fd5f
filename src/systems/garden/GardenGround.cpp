// The garden's ground as any surface's: the panel of the landing's actions, the drill and the take-off.

#include "core/GameplayManager.h"
#include "galaxy/PlanetInfo.h"
#include "screens/popup/Popup.h"
#include "systems/SolarSystemView.h"
#include "systems/garden/GardenView.h"
#include "systems/landing/LastChanceWatch.h"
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

void GardenView::ShowPopupTakeOff() {
    auto* manager = Manager();
    auto* popup = ui.PopupTakeOff.Get();
    if (!manager || !popup) return;
    actions::SetShown(ui.PanelButtons.Get(), false);
    Ref<Popup> takeOff = popup;
    Ref<GardenView> self = this;
    manager->DoActionWithTechnology(
        TechnologyType::InterplanetaryReactor,
        [takeOff] {
            if (takeOff) takeOff->Show();
        },
        [self] {
            if (self) self->ShowPanel();
        });
}

void GardenView::HidePopupTakeOff() {
    if (auto* popup = ui.PopupTakeOff.Get(); popup && popup->IsVisible) popup->Hide();
    ShowPanel();
}

void GardenView::TakeOff() {
    auto* manager = Manager();
    auto* popup = ui.PopupTakeOff.Get();
    // A second press while the popup eases out is the same take-off.
    if (!manager || !popup || !popup->IsVisible) return;
    _wasShowing = false;
    popup->Hide();
    const int fuel = manager->ComputeFuelConsumptionLeaveGarden();
    const int oxygen = manager->ComputeOxygenConsumptionLeaveGarden();
    if (manager->Player.Fuel >= fuel && manager->Player.Oxygen >= oxygen) {
        ApplyTakeOff(true);
        return;
    }
    Ref<GardenView> self = this;
    auto move = [self](bool consumeResources) {
        if (self) self->ApplyTakeOff(consumeResources);
    };
    // Turned down, the ship is still on the ground: the landing goes on as it was.
    if (auto* watch = ui.Watch.Get())
        watch->Offer(move, Action<>(*this, [this] {
                         _wasShowing = true;
                         ShowPanel();
                     }));
    else
        manager->ShowPopupLastChance(move);
}

void GardenView::ApplyTakeOff(bool consumeResources) {
    auto* manager = Manager();
    if (!manager) return;
    if (consumeResources) {
        manager->ChangeFuel(-manager->ComputeFuelConsumptionLeaveGarden(), true);
        manager->ChangeOxygen(-manager->ComputeOxygenConsumptionLeaveGarden(), true);
    }
    ShowPanel();
    if (SolarSystemView::Instance) SolarSystemView::Instance->ChooseOrbitSpatialObject();
}
