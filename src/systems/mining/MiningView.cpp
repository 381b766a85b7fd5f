/*
 * Drives a launch from the question to the find, with `config` telling the probe from the drill.
 * ShowPopup remembers and hides the caller's panel, checks the stock and the tool, then opens the
 * depth popup; Launch reads the depth, checks the tool again and passes on to ApplyLaunch. Each
 * way of giving up ends in ShowPanel, which restores the remembered panel, while a launch that
 * goes through forgets it.
 */
#include "systems/mining/MiningView.h"

#include "core/GameplayManager.h"
#include "engine/Log.h"
#include "galaxy/PlanetInfo.h"
#include "screens/kit/Kit.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "systems/mining/PopupMining.h"
#include "systems/orbit/ActionPanel.h"

using namespace engine;

IHasResources* MiningView::SelectedStock() const {
    auto* manager = GameplayManager::Instance.Get();
    auto* info = manager ? manager->Player.SelectedSpatialObjectInfo : nullptr;
    if (!info) return nullptr;
    // For a body that is no planet the cast gives null, which ShowPopup reports just like a planet
    // with nothing left.
    if (!config.Probe) return dynamic_cast<PlanetInfo*>(info);
    return dynamic_cast<IHasResources*>(info);
}

void MiningView::ShowPopup(Popup* panel) {
    auto* manager = GameplayManager::Instance.Get();
    auto* popup = ui.Popup.Get();
    auto* view = View::Instance.Get();
    if (!manager || !popup || !view) return;
    popup->WakeStep();
    _panel = panel;
    actions::SetShown(panel, false);
    const IHasResources* stock = SelectedStock();
    if (!stock || !stock->HasResources()) {
        view->ShowPopup("planetDry", HANDLER(*this, ShowPanel), HAlign::Center);
        return;
    }
    Ref<MiningView> self = this;
    manager->DoActionWithTechnology(
        config.Technology,
        [self] {
            auto* manager = GameplayManager::Instance.Get();
            if (!self || !self->ui.Popup || !manager) return;
            // The fuel is read here, after the tool check, so the range follows the tank as it is
            // when the popup opens.
            self->ui.Popup->SetRange(manager->Player.Fuel);
            self->ui.Popup->Show();
        },
        [self] {
            if (self) self->ShowPanel();
        });
}

void MiningView::Launch() {
    auto* manager = GameplayManager::Instance.Get();
    auto* popup = ui.Popup.Get();
    auto* view = View::Instance.Get();
    // A second press while the popup eases out is the same launch.
    if (!manager || !popup || !view || !popup->IsVisible) return;
    popup->Hide();
    const int depth = popup->Depth();
    // Refused before the tool check and before any fuel is burned.
    if (depth <= 0) {
        view->ShowPopup("mineErrorDepth0", HANDLER(*this, ShowPanel), HAlign::Center);
        return;
    }
    Ref<MiningView> self = this;
    manager->DoActionWithTechnology(
        config.Technology,
        [self, depth] {
            if (self) self->ApplyLaunch(depth);
        },
        [self] {
            if (self) self->ShowPanel();
        });
}

void MiningView::ApplyLaunch(int depth) {
    auto* manager = GameplayManager::Instance.Get();
    auto* view = View::Instance.Get();
    // A depth of 6 burns 6 fuel and leaves 6 in LevelMine before the find screen opens.
    manager->ChangeFuel(-depth, true);
    manager->LevelMine = depth;
    if (auto* sound = SoundReference::Instance.Get()) config.Probe ? sound->PlayProbe() : sound->PlayDrill();
    // Has to be read before ChangeView below, while the current view is still the screen the
    // launch came from.
    const bool fromStar = view->OrbitalStarScreen && view->CurrentView.Get() == &view->OrbitalStarScreen->GetNode();
    if (config.Probe && fromStar) manager->UnlockAchievement(AchievementType::ProbeAStarForFuel);
    // The panel stays away: the find lies over this screen, and coming back enters it anew.
    _panel = nullptr;
    if (view->ResourceFoundScreen) {
        view->ResourceFoundScreen->ChangeView();
        return;
    }
    Log::Error("No screen to show the find of a launch at depth {}", depth);
}

void MiningView::HidePopup() {
    if (auto* popup = ui.Popup.Get(); popup && popup->IsVisible) popup->Hide();
    ShowPanel();
}

void MiningView::ShowPanel() {
    actions::SetShown(_panel.Get(), true);
    _panel = nullptr;
}
