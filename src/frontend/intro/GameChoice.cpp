/*
 * Fills the canvas with the theme's deep-space colour and loads the loading scene 0.3 seconds
 * after the first frame; calling LoadLevel directly skips that wait.
 */
#include "frontend/intro/GameChoice.h"

#include "core/Constant.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/kit/Theme.h"

GameChoice& GameChoice::Build(engine::Node& canvas) {
    auto& rect = engine::ui::Child(canvas, "GameChoice");
    rect.Stretch();
    rect.Add<engine::Image>(theme::DeepSpace).raycastTarget = false;
    return rect.Add<GameChoice>();
}

void GameChoice::OnFirstFrame() {
    engine::World::Current().After(0.3, engine::Action<>(*this, [this] { LoadLevel(); }));
}

void GameChoice::LoadLevel() { engine::World::Current().LoadScene(Constant::LOADING_SCENE); }
