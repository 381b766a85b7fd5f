#include "frontend/Scenes.h"

#include "core/Constant.h"
#include "core/catalogue/CatalogueLoader.h"
#include "core/catalogue/Data.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/splash/GameSplashScreen.h"
#include "screens/LanguageDictionary.h"
#include "screens/LanguageDictionaryItem.h"
#include "screens/RenderingReference.h"
#include "screens/popup/PopupManager.h"

engine::Node& AddSceneEssentials(engine::Node& root) {
    auto& data = root.Add<Data>();
    for (auto& mistake : LoadCatalogue(data)) engine::Log::Error(mistake);
    root.Add<RenderingReference>();
    root.Add<LanguageDictionary>();
    root.Add<PopupManager>();

    auto& canvas = root.AddChild("Canvas");
    auto& camera = canvas.Add<engine::Camera>();
    camera.mode = engine::Camera::Mode::Canvas;
    camera.depth = 10;
    canvas.Add<AutoFontSetter>();
    return canvas;
}

void RegisterScenes(engine::World& world) {
    world.RegisterScene(Constant::SPLASH_SCREEN_SCENE,
                        [](engine::Node& root) { GameSplashScreen::Build(AddSceneEssentials(root)); });
    world.RegisterScene(Constant::MAIN_MENU_SCENE,
                        [](engine::Node& root) { MainMenu::Build(AddSceneEssentials(root)); });
}
