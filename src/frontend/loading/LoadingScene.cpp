/*
 * Covers the window with a plain colour, waits a tenth of a second from its first frame, then
 * records the start time and switches to the game scene.
 */
#include "frontend/loading/LoadingScene.h"

#include "core/Constant.h"
#include "engine/files/SettingsStore.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/Application.h"
#include "screens/kit/Theme.h"

void LoadingScene::Build(engine::Node& canvas) {
    auto& rect = engine::ui::Child(canvas, "LoadingScene");
    rect.Stretch();
    rect.Add<engine::Image>(theme::DeepSpace).raycastTarget = false;
    rect.Add<LoadingScene>();
}

void LoadingScene::OnFirstFrame() {
    engine::World::Current().After(0.1, engine::Action<>(*this, [this] { LoadLevel(); }));
}

void LoadingScene::LoadLevel() {
    auto& settings = engine::SettingsStore::Current();
    settings.SetFloat("StartTime", static_cast<float>(Application::SecondsSinceStart()));
    // Written out before the scene change, so the game scene finds StartTime already stored.
    settings.Save();
    engine::World::Current().LoadScene(Constant::GAME_SCENE);
}
