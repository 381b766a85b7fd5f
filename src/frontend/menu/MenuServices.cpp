// The menu's ways to the game service's screens.

#include "core/services/GameServiceManager.h"
#include "engine/platform/GameService.h"
#include "frontend/menu/MainMenu.h"

namespace {
// With no service, or one not signed in, the press goes to the manager's sign-in instead. With no
// manager either, it does nothing. The function does not wait for the sign-in or show the
// achievements after it.
void ShowAchievementsOr(GameServiceManager* manager) {
    auto* service = engine::GameService::Current();
    if (service && service->IsSignedIn())
        service->ShowAchievements();
    else if (manager)
        manager->Authenticate();
}
} // namespace

void MainMenu::ShowAndroidLeaderboard() {
    DismissNews();
    ShowAchievementsOr(Android_GooglePlayGamesManager::Instance.Get());
}

void MainMenu::ShowIOSLeaderboard() {
    DismissNews();
    ShowAchievementsOr(IOS_GameCenterManager::Instance.Get());
}
