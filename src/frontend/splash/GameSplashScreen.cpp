#include "frontend/splash/GameSplashScreen.h"

#include "core/Constant.h"
#include "core/GameplayManager.h"
#include "engine/anim/Animator.h"
#include "engine/files/SettingsStore.h"
#include "engine/input/Buttons.h"
#include "frontend/Application.h"

void GameSplashScreen::OnFirstFrame() {
    // On the way out the menu's manager is still about, and says so: the splash only bids farewell.
    if (GameplayManager::Instance && GameplayManager::Instance->Parameters.IsQuitting) {
        if (Animator) Animator->Play("FadeSplashScreen_Out");
        return;
    }
    LoadMainMenu();
}

engine::Routine GameSplashScreen::LoadMainMenu() {
    // The first frame shows before the settings go to disk: a synced write takes longer than a frame.
    co_await engine::NextFrame{};
    auto& settings = engine::SettingsStore::Current();
    settings.SetFloat("StartTime", static_cast<float>(Application::SecondsSinceStart()));
    settings.Save();
    _async = engine::World::Current().LoadSceneInBackground(Constant::MAIN_MENU_SCENE);
    while (_async->Progress() < 0.8F) co_await engine::Seconds{0.1};
    if (Animator) Animator->Play("FadeSplashScreen_In");
}

void GameSplashScreen::ShowMainMenu() {
    if (_async) _async->AllowActivation();
}

void GameSplashScreen::OnFrame() {
    if (!canSkip || !engine::Buttons::Current().AnyDown()) return;
    canSkip = false;
    if (GameplayManager::Instance) {
        Application::Current().Quit();
        return;
    }
    if (Animator) Animator->speed = 0;
    ShowMainMenu();
}
