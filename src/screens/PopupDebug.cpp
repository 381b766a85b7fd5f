/*
 * Passes the panel's switches and buttons on to the gameplay manager and the game service, looking
 * each up at the moment of use and doing nothing when it is absent. The effect flags live in the
 * manager alone; the panel reads them back when it loads.
 */
#include "screens/PopupDebug.h"

#include "core/GameplayManager.h"
#include "engine/Log.h"
#include "engine/platform/GameService.h"
#include "engine/ui/Toggle.h"

void PopupDebug::ChangeWarpZonePostProcess(bool isChecked) {
    if (auto* manager = GameplayManager::Instance.Get()) manager->EnablePostProcessWarpZone = isChecked;
}

void PopupDebug::ChangeWarpZoneParticles(bool isChecked) {
    if (auto* manager = GameplayManager::Instance.Get()) manager->EnableParticlesWarpZone = isChecked;
}

void PopupDebug::ClearAchievements() {}

void PopupDebug::UnlockAchievement() {
    if (auto* manager = GameplayManager::Instance.Get()) manager->UnlockAchievement(AchievementType::BuildDeathSeed);
}

void PopupDebug::ShowAchievements() {
    if (auto* service = engine::GameService::Current()) service->ShowAchievements();
}

void PopupDebug::LoadInfo() {
    Popup::LoadInfo();
    // Without a manager the toggles are left as they last stood.
    const auto* manager = GameplayManager::Instance.Get();
    if (!manager) return;
    if (WarpZonePostProcess) WarpZonePostProcess->SetOn(manager->EnablePostProcessWarpZone, false);
    if (WarpZoneParticles) WarpZoneParticles->SetOn(manager->EnableParticlesWarpZone, false);
}
