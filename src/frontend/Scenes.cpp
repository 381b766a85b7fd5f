#include "frontend/Scenes.h"

#include "core/Constant.h"
#include "core/GameplayManager.h"
#include "core/catalogue/CatalogueLoader.h"
#include "core/catalogue/Data.h"
#include "core/services/AchievementCreator.h"
#include "core/services/AnalyticsManager.h"
#include "core/services/GameServiceManager.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "frontend/game/GameScene.h"
#include "frontend/intro/GameChoice.h"
#include "frontend/intro/IntroSceneCanvas.h"
#include "frontend/intro/IntroSceneVideo.h"
#include "frontend/intro/IntroSceneVideoMobile.h"
#include "frontend/loading/LoadingScene.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/splash/GameSplashScreen.h"
#include "screens/LanguageDictionary.h"
#include "screens/LanguageDictionaryItem.h"
#include "screens/RenderingReference.h"
#include "screens/device/Adapters.h"
#include "screens/device/PhoneNotchCanvasFix.h"
#include "screens/popup/PopupManager.h"
#include "screens/services/ServiceScreens.h"
#include "screens/sound/Audio.h"
#include "screens/sound/SoundReference.h"

engine::Node& AddSceneEssentials(engine::Node& root) {
    auto& data = root.Add<Data>();
    for (auto& mistake : LoadCatalogue(data)) engine::Log::Error(mistake);
    root.Add<AchievementCreator>();
    root.Add<RenderingReference>();
    root.Add<LanguageDictionary>();
    root.Add<PopupManager>();
    // The music player of the first scene lives on; the one each later scene brings destroys itself.
    engine::World::Current().AddRoot("Audio", true).Add<Audio>();

    auto& canvas = root.AddChild("Canvas");
    auto& camera = canvas.Add<engine::Camera>();
    camera.mode = engine::Camera::Mode::Canvas;
    camera.depth = 10;
    canvas.Add<AutoFontSetter>();
    // Keeps the interface clear of a phone's notch, and tells the map's arrows how much of the screen it covers.
    canvas.Add<PhoneNotchCanvasFix>();
    return canvas;
}

void RegisterScenes(engine::World& world) {
    world.RegisterScene(Constant::SPLASH_SCREEN_SCENE, [](engine::Node& root) {
        // Play is timed from the first start of the splash to the quit, across every scene between.
        if (!AnalyticsManager::Instance) engine::World::Current().AddRoot("Analytics", true).Add<AnalyticsManager>();
        GameSplashScreen::Build(AddSceneEssentials(root));
    });
    world.RegisterScene(Constant::MAIN_MENU_SCENE, [](engine::Node& root) {
        // The menu's manager carries the run's flags, the settings and the profile into the scenes that follow.
        engine::World::Current().AddRoot("GameplayManager", true).Add<GameplayManager>();
        // The menu plays its own music: its scene's machine waits.
        root.Add<SoundReference>().IsMainMenu = true;
        root.Add<Android_GooglePlayGamesManager>();
        root.Add<IOS_GameCenterManager>();
        // The store build's identifier, which picks the store pages of the outside links.
        root.Add<BundleIdentificator>();
        engine::Node& canvas = AddSceneEssentials(root);
        MainMenu::Build(canvas);
        BuildServiceScreens(canvas);
    });
    // The intros. Only the film of a new run is on a road; the captioned film and the animated intro wait for one.
    world.RegisterScene(Constant::INTRO_ID_SCENE_MOBILE,
                        [](engine::Node& root) { IntroSceneVideoMobile::Build(AddSceneEssentials(root)); });
    world.RegisterScene(Constant::INTRO_ID_SCENE_PC, [](engine::Node& root) {
        IntroSceneVideoBase::Build<IntroSceneVideo>(AddSceneEssentials(root));
    });
    world.RegisterScene(Constant::INTRO_ID_SCENE_CANVAS,
                        [](engine::Node& root) { IntroSceneCanvas::Build(AddSceneEssentials(root)); });
    world.RegisterScene(Constant::GAME_CHOICE_SCENE,
                        [](engine::Node& root) { GameChoice::Build(AddSceneEssentials(root)); });
    world.RegisterScene(Constant::LOADING_SCENE,
                        [](engine::Node& root) { LoadingScene::Build(AddSceneEssentials(root)); });
    world.RegisterScene(Constant::GAME_SCENE, [](engine::Node& root) { BuildGameScene(root); });
}
