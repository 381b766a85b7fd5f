#include "frontend/intro/IntroSceneVideoMobile.h"

#include "core/Constant.h"
#include "engine/movie/MoviePlayer.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/sound/Audio.h"

namespace movie = engine::movie;

IntroSceneVideoMobile& IntroSceneVideoMobile::Build(engine::Node& canvas) {
    auto& rect = engine::ui::Child(canvas, "IntroSceneVideoMobile");
    rect.Stretch();
    // Black before and after the film, as the film's own background.
    rect.Add<engine::Image>(engine::Color{0, 0, 0, 1});
    return rect.Add<IntroSceneVideoMobile>();
}

void IntroSceneVideoMobile::OnFirstFrame() { PlayMovie(); }

engine::Routine IntroSceneVideoMobile::PlayMovie() {
    // Nobody touches anything for half a minute: the screen must not dim under the film.
    engine::Platform::Current().KeepScreenAwake(true);
    if (Audio::Instance) Audio::Instance->StopMusic(0.5);
    co_await engine::Seconds{0.5};
    co_await movie::PlayFullScreen(kIntroMovie);
    co_await engine::Seconds{1};
    LoadGame();
}

void IntroSceneVideoMobile::LoadGame() {
    PlayMusic();
    engine::World::Current().LoadScene(Constant::LOADING_SCENE);
}

void IntroSceneVideoMobile::PlayMusic() {
    if (Audio::Instance) Audio::Instance->PlayMusic(TitleMusic, 2, true);
}
