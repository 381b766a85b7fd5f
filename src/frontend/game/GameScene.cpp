/*
 * Assembles the playing scene: the run's manager on a root of its own, the components that serve
 * it on the scene root, then the View registry and the screens. The manager is handed to the parts
 * that watch or serve it, and reaches the screens through GameScreens. On the interface canvas the
 * order of building is the order of layers, so a call moved up or down changes what covers what.
 */
#include "frontend/game/GameScene.h"

#include "core/GameplayManager.h"
#include "core/save/CemeteryManager.h"
#include "core/save/EmbryoManager.h"
#include "core/services/AchievementManager.h"
#include "core/services/GameServiceManager.h"
#include "core/services/LeaderBoardManager.h"
#include "core/services/PlatformStubs.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/Scenes.h"
#include "frontend/game/GameScreens.h"
#include "frontend/game/RunShipObserver.h"
#include "galaxy/PlanetLooksLoader.h"
#include "galaxy/PlanetTexture.h"
#include "galaxy/Star.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/FadeToBlack.h"
#include "screens/PopupDebug.h"
#include "screens/device/PhoneNotchCanvasFix.h"
#include "screens/hud/MainView.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Popups.h"
#include "screens/popup/Popup.h"
#include "screens/popup/PopupConfirm.h"
#include "screens/popup/PopupManager.h"
#include "screens/services/ServiceScreens.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/View.h"
#include "ship/boarding/AbandonedSpaceShipView.h"
#include "ship/screen/SpaceShipView.h"
#include "ship/technology/TechnologyScreens.h"
#include "story/AdventureView.h"
#include "story/AlienDictionnary.h"
#include "story/citadel/CitadelView.h"
#include "story/gameover/GameOverView.h"
#include "story/scenes/SceneTemplates.h"
#include "story/tutorial/TutorialView.h"
#include "systems/SolarSystemView.h"
#include "systems/found/ResourceFoundView.h"
#include "systems/garden/GardenView.h"
#include "systems/orbit/BodyScreens.h"

using namespace engine;

namespace {
// Behind everything: the backdrop of the current screen, on a canvas of its own under the map's stars.
Image& Backdrop(Node& root) {
    auto& node = root.AddChild("CanvasBackground");
    auto& camera = node.Add<Camera>();
    camera.mode = Camera::Mode::Canvas;
    // The interface canvas takes depth 10 in AddSceneEssentials, so depth 0 puts this one behind
    // it.
    camera.depth = 0;
    auto& rect = ui::Child(node, "Background");
    rect.Stretch();
    auto& image = rect.Add<Image>(Texture::Load("Texture/Backdrops/Map.png"));
    // The image fills its whole canvas, so it is kept from catching the pointer.
    image.raycastTarget = false;
    return image;
}
} // namespace

void BuildGameScene(Node& root) {
    auto& manager = World::Current().AddRoot("GameplayManager", true).Add<GameplayManager>();
    auto& sound = root.Add<SoundReference>();
    // The music machine's two questions, answered by the run of the published manager.
    sound.IsLoadingGame = [] { return GameplayManager::Instance && GameplayManager::Instance->Player.IsLoadingGame; };
    // Both questions go through Instance on each call rather than through the local reference;
    // with no manager, or no current star, this one answers NoStar.
    sound.CurrentStarType = [] {
        const Star* star = GameplayManager::Instance ? GameplayManager::Instance->Player.CurrentStar() : nullptr;
        return star ? star->Type : SolarSystemType::NoStar;
    };
    root.Add<AlienDictionnary>();
    auto& looks = root.Add<PlanetTexture>();
    for (auto& mistake : LoadPlanetLooks(looks)) Log::Error(mistake);
    Image& background = Backdrop(root);
    // Has to come before the registry and the popups: the camera and the notch fix are fetched
    // from this canvas below, and the PopupManager from the root above it.
    Node& canvas = AddSceneEssentials(root);
    root.Add<EmbryoManager>();
    root.Add<CemeteryManager>();
    root.Add<RunShipObserver>().Observe(manager);
    // The game services: every report of the rules goes through the achievement manager.
    root.Add<AchievementManager>().Serve(manager);
    root.Add<LeaderBoardManager>();
    root.Add<Android_GooglePlayGamesManager>();
    root.Add<IOS_GameCenterManager>();
    root.Add<TwitterHandler>();
    auto& screens = root.Add<GameScreens>();
    // The manager sits outside the scene root while GameScreens belongs to it, so the link is made
    // again each time the scene is built.
    manager.Screens = &screens;

    // The registry is published before the screens are built: each registers its pieces with it.
    auto& view = root.Add<View>();
    View::Instance = view;
    view.Canvas = canvas;
    view.CameraGUI = *canvas.Get<Camera>();
    view.Background = background;
    view.Endings = root.AddChild("Endings");

    // The display is the interface that a phone's notch must not cover.
    canvas.Get<PhoneNotchCanvasFix>()->Panel = MainView::Build(canvas, manager).GetNode().Get<RectTransform>();
    SolarSystemView::Build(canvas);
    // Built on the root, not on the canvas, so the map is no layer of the interface.
    GalaxyView::Build(root);
    AdventureView::Build(canvas);
    // The screens around a body lie under the ship screen, whose cargo shows over the found screen.
    BuildBodyScreens(canvas);
    GardenView::Build(canvas);
    SpaceShipView::Build(canvas);
    ResourceFoundView::Build(canvas);
    AbandonedSpaceShipView::Build(canvas);
    CitadelView::Build(canvas);
    BuildTechnologyScreens(canvas);
    GameOverView::RegisterTemplate();
    scene_templates::Register();

    view.ModalPanelPopup = kit::ModalBackdrop(canvas);
    // The registry and the popup manager share one backdrop, built before the popups so that it
    // lies under them. The manager is looked for upwards because AddSceneEssentials puts it on the
    // root.
    canvas.GetInParents<PopupManager>()->ModalPanelPopup = view.ModalPanelPopup;
    view.Popup = kit::MessagePopup(canvas, "Popup", HANDLER(view, HidePopup));
    view.PopupLastChance = kit::ChoicePopup(canvas, "PopupLastChance", "lastChanceTitle", "OkPopupLastChance",
                                            "lastChanceTry", Action<>(manager, [&manager] {
                                                // Looked up at the press, through the registry, so a
                                                // view or popup that is not there is passed over and
                                                // the manager's call below still runs.
                                                if (View::Instance && View::Instance->PopupLastChance)
                                                    View::Instance->PopupLastChance->Hide();
                                                // Comes after the hiding, so that a popup shown by
                                                // this call is not hidden again.
                                                manager.OkPopupLastChance();
                                            }));
    view.PopupConfirm = kit::ConfirmPopup(canvas);
    view.PopupDebug = PopupDebug::Build(canvas);
    BuildServiceScreens(canvas);
    // Over every screen and popup, under the fader.
    TutorialView::Build(canvas);
    view.FadeToBlack = FadeToBlack::Build(canvas);
}
