#include "frontend/splash/GameSplashScreen.h"

#include <chrono>

#include "core/Constant.h"
#include "engine/anim/Animator.h"
#include "engine/files/SettingsStore.h"
#include "engine/input/Buttons.h"

namespace {
// Taken when the program starts, before main(): the real time that "StartTime" counts from.
const auto start = std::chrono::steady_clock::now();

double SecondsSinceStart() { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }
} // namespace

void GameSplashScreen::OnFirstFrame() { LoadMainMenu(); }

engine::Routine GameSplashScreen::LoadMainMenu() {
    // The first frame shows before the settings go to disk: a synced write takes longer than a frame.
    co_await engine::NextFrame{};
    auto& settings = engine::SettingsStore::Current();
    settings.SetFloat("StartTime", static_cast<float>(SecondsSinceStart()));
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
    if (Animator) Animator->speed = 0;
    ShowMainMenu();
}
