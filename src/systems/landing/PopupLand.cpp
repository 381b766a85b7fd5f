/*
 * Works out the price of landing on the selected planet, asks the player and moves the ship to the
 * ground. Show computes and stores both costs, Land compares them with the gauges and ApplyLand
 * pays the stored figures, so Show has to run before the other two. When a gauge is short,
 * ApplyLand becomes the move handed to the last chance, whose flag decides whether anything is
 * paid.
 */
#include "systems/landing/PopupLand.h"

#include "core/GameplayManager.h"
#include "engine/ui/Text.h"
#include "galaxy/SpatialObjectInfo.h"
#include "screens/kit/Kit.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "systems/landing/LastChanceWatch.h"
#include "systems/orbit/ActionPanel.h"

using namespace engine;

// With no manager or nothing selected the answer is false, so the callers fall back to the rocky
// costs, screen and panel.
bool PopupLand::OnGarden() const {
    const auto* manager = GameplayManager::Instance.Get();
    const auto* info = manager ? manager->Player.SelectedSpatialObjectInfo : nullptr;
    return info && info->Type == SpatialObjectType::GardenPlanet;
}

void PopupLand::Show() {
    auto* manager = GameplayManager::Instance.Get();
    if (!manager) return;
    Popup::Show();
    const bool garden = OnGarden();
    _fuelConsumption =
        garden ? manager->ComputeFuelConsumptionLandOnGarden() : manager->ComputeFuelConsumptionLandOnRocky();
    // Zero on rocky ground, which lets Land and ApplyLand treat both kinds of planet alike.
    _hullConsumption = garden ? manager->ComputeDamagesLandOnGarden() : 0;
    if (auto* fuel = ui.FuelText.Get()) fuel->Set(std::to_string(_fuelConsumption));
    if (auto* hull = ui.HullText.Get()) {
        hull->Set(std::to_string(_hullConsumption));
        hull->GetNode().SetActive(garden);
    }
    if (auto* icon = ui.HullIcon.Get()) icon->SetActive(garden);
}

void PopupLand::Land() {
    auto* manager = GameplayManager::Instance.Get();
    // A second press while the popup eases out is the same landing.
    if (!manager || !IsVisible) return;
    Hide();
    if (manager->Player.Fuel >= _fuelConsumption && manager->Player.Hull >= _hullConsumption) {
        ApplyLand(true);
        return;
    }
    // The move can be called later than this press, so it checks a Ref instead of keeping a bare
    // `this`.
    Ref<PopupLand> self = this;
    auto move = [self](bool consumeResources) {
        if (self) self->ApplyLand(consumeResources);
    };
    if (auto* watch = ui.Watch.Get())
        watch->Offer(move, HANDLER(*this, ShowPanel));
    else
        manager->ShowPopupLastChance(move);
}

void PopupLand::ApplyLand(bool consumeResources) {
    auto* manager = GameplayManager::Instance.Get();
    auto* view = View::Instance.Get();
    if (!manager || !view) return;
    if (consumeResources) {
        manager->ChangeFuel(-_fuelConsumption, true);
        manager->ChangeHull(-_hullConsumption, true);
    }
    auto* surface = OnGarden() ? view->GardenScreen.Get() : view->LandScreen.Get();
    if (surface) surface->ChangeView();
}

void PopupLand::ShowPanel() {
    if (IsVisible) Hide();
    actions::SetShown(OnGarden() ? ui.PanelGarden.Get() : ui.PanelRocky.Get(), true);
}
