#include "core/services/AchievementManager.h"

#include <algorithm>

#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "core/services/GameServiceManager.h"
#include "engine/Log.h"

void AchievementManager::Serve(GameplayManager& manager) {
    served_ = manager;
    manager.Achievements = this;
}

void AchievementManager::OnDestroy() {
    // The run's manager may outlive this scene for a moment; it must not report to a manager that is gone.
    if (served_ && served_->Achievements == this) served_->Achievements = nullptr;
}

void AchievementManager::UnlockAchievement(AchievementType achievement) {
    const Achievement* record = nullptr;
    if (Data::Instance) {
        auto found = std::ranges::find(Data::Instance->Achievements, achievement, &Achievement::Type);
        if (found != Data::Instance->Achievements.end()) record = &*found;
    }
    engine::Log::Info("Achievement unlocked : " + NameOf(achievement));
    if (Android_GooglePlayGamesManager::Instance && record)
        Android_GooglePlayGamesManager::Instance->UnlockAchievement(record->GoogleID, 100.0);
}
