// The map's scene: the star plane seen through a tilting perspective camera between the backdrop and the
// interface, over two nebula layers that lie deeper, with the route dots, the goal markers, the selection ring and
// the ship with its two range circles (the telescope's solid green, the space folder's dashed blue); on the canvas,
// under the interface, the area that hears the pointer and the stars' tap areas, the goals' pointers, the star
// popup, the black-hole cancel button and the jump screen.

#include "core/GameplayManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "galaxy/Star.h"
#include "galaxy/map/Arrows.h"
#include "galaxy/map/CameraStars.h"
#include "galaxy/map/GalaxyView.h"
#include "galaxy/map/MapPieces.h"
#include "galaxy/map/NebulaLayers.h"
#include "galaxy/map/PopupStar.h"
#include "galaxy/map/RouteDots.h"
#include "galaxy/map/WarpZone.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/SpaceShip.h"

using namespace engine;

namespace {

// The goals' colours, in the order of GalaxyView::Goal: red, green, blue, yellow, orange.
const std::array<Color, 5> kGoalColors{Color::Hex("#FF6B5E"), Color::Hex("#5FD3A6"), Color::Hex("#5AA9FF"),
                                       Color::Hex("#FFE066"), Color::Hex("#FF9446")};

engine::Sprite& WorldPicture(Node& parent, const std::string& name, const std::string& picture, glm::vec2 size) {
    auto& node = parent.AddChild(name);
    return node.Add<engine::Sprite>(Texture::Load(picture), size);
}

void ShipAndRanges(Node& world, GalaxyView& map) {
    auto& moveable = world.AddChild("GalaxyMoveable");
    map.ui.GalaxyMoveable = moveable;
    auto& invert = WorldPicture(moveable, "GalaxyInvertColor", "Texture/Map/InvertDisc.png", {1400, 1400});
    invert.blend = Blend::Invert;
    invert.billboard = false;
    map.ui.GalaxyInvertColor = invert.GetNode();
    invert.GetNode().SetActive(false);

    auto& telescope = moveable.AddChild("TelescopeRange").Add<RangeRing>();
    telescope.Color = Color::Hex("#5FD3A6").WithAlpha(0.9F);
    telescope.Width = 3;
    map.ui.TelescopeRange = telescope;
    auto& folder = moveable.AddChild("SpaceFolderRange").Add<RangeRing>();
    folder.Color = Color::Hex("#5AA9FF").WithAlpha(0.85F);
    folder.Dashed = true;
    folder.Segments = 160;
    folder.Width = 2.5F;
    map.ui.SpaceFolderRange = folder;

    // A faint circle marks the star the ship is at; the ship stands just above it, so that the star stays visible.
    auto& circle = moveable.AddChild("GalaxyStarShipCircle").Add<RangeRing>();
    circle.Radius = 40;
    circle.Width = 1.5F;
    circle.Segments = 48;
    circle.Color = Color{1, 1, 1, 0.45F};
    auto& ship = WorldPicture(moveable, "GalaxyStarShip", "Texture/Ships/Nomad.png", {56, 28});
    ship.GetNode().position = {0, 34, 2};
    map.ui.GalaxyStarShip = ship;
}

void Markers(Node& world, GalaxyView& map) {
    auto& objectives = world.AddChild("GalaxyObjectives");
    map.ui.GalaxyObjectives = objectives;
    const char* names[5] = {"RedObjective", "GreenObjective", "BlueObjective", "YellowObjective", "OrangeObjective"};
    for (size_t g = 0; g < 5; ++g) {
        auto& marker = WorldPicture(objectives, names[g], "Texture/Map/GoalMarker.png", {64, 64});
        marker.color = kGoalColors[g].WithAlpha(0);
        map.ui.Objectives[g] = marker;
    }
    auto& ring = WorldPicture(world, "SelectedStarSprite", "Texture/Map/SelectionRing.png", {58, 58});
    ring.color = theme::Amber.WithAlpha(0);
    ring.billboard = false;
    map.ui.SelectedStarSprite = ring;
}

void Dots(Node& world, GalaxyView& map) { map.ui.GalaxyDots = world.AddChild("GalaxyDots").Add<RouteDots>(); }

void Pointers(Node& canvas, GalaxyView& map) {
    auto& input = ui::Child(canvas, "GalaxyInput");
    input.Stretch();
    input.Add<Image>(Color{0, 0, 0, 0});
    input.Add<GalaxyInput>();
    // Under everything else on the canvas: the interface takes its taps first.
    input.GetNode().SetSiblingIndex(0);
    auto& buttons = ui::Child(input.GetNode(), "StarButtons");
    buttons.Stretch();
    map.ui.GalaxyInput = input.GetNode();
    map.ui.StarButtons = buttons.GetNode();

    auto& arrows = ui::Child(canvas, "GalaxyArrows");
    arrows.Stretch();
    arrows.GetNode().SetSiblingIndex(1);
    map.ui.GalaxyArrows = arrows.GetNode();
    const char* names[5] = {"", "GreenArrow", "BlueArrow", "YellowArrow", "OrangeArrow"};
    for (size_t g = 1; g < 5; ++g) {
        auto& rect = ui::Child(arrows.GetNode(), names[g]);
        rect.SetSize({44, 44});
        auto& image = rect.Add<Image>(Texture::Load("Texture/Map/GoalArrow.png"));
        image.color = kGoalColors[g];
        image.raycastTarget = false;
        auto& arrow = rect.Add<Arrow>();
        arrow.ObjectToPoint = map.ui.Objectives[g]->GetNode();
        arrow.ObjectCenter = map.ui.GalaxyMoveable;
        arrow.MapCamera = map.ui.CameraStars;
        arrow.Picture = image;
        map.ui.ObjectiveArrows[g] = arrow;
        rect.GetNode().SetActive(false);
    }
    input.GetNode().SetActive(false);
    arrows.GetNode().SetActive(false);
}

void StarPopup(Node& canvas, GalaxyView& map) {
    auto& popup = PopupStar::Build(canvas);
    popup.Facts = [] {
        PopupStarFacts facts;
        auto* view = GalaxyView::Instance.Get();
        if (!view || !GameplayManager::Instance) return facts;
        const auto& manager = *GameplayManager::Instance;
        facts.star = manager.Player.SelectedStar();
        facts.ReadInstruments(manager.Player.SpaceShip.get());
        facts.blackHoleMode = manager.IsInBlackHoleMode;
        facts.blueObjectiveVisible = manager.IsBlueObjectiveVisible();
        if (facts.star && manager.Player.CurrentStar())
            std::tie(facts.fuel, facts.oxygen) = view->TripCost(*facts.star);
        return facts;
    };
    popup.OnTravel = HANDLER(map, AbstractTravelToSelectesStar);
    popup.OnDismiss = Action<>(map, [&map] {
        map.DeselectStar();
        map.HideDots(false);
    });
    map.ui.PopupStar = popup;

    auto& cancel = kit::Button(canvas, "ReturnToBlackHole", "cancelBlackHole", HANDLER(map, ReturnToBlackHole));
    RectOf(cancel.GetNode()).Pin(Anchor::Bottom, {0, -40}, {300, theme::ButtonHeight});
    cancel.GetNode().SetActive(false);
    map.ui.CancelButton = cancel;
}

void JumpScreen(Node& canvas, GalaxyView& map, ViewConfiguration& mapScreen) {
    auto& warp = WarpZone::Build(canvas);
    warp.ui.MapView = mapScreen;
    warp.ArriveOnMap = [&map, &mapScreen](bool consume) {
        map.ApplyTravelToSelectedStar(consume);
        mapScreen.ChangeView();
    };
    // A run lost on the way is ended by the arrival; one that leaves by its ending ends when the jump does.
    warp.IsGameOver = [] {
        const auto* manager = GameplayManager::Instance.Get();
        return manager && (manager->Player.IsGameOver || IsEnding(manager->Player.GameOver));
    };
    warp.ShowGameOver = [] {
        if (GameplayManager::Instance) GameplayManager::Instance->ShowGameOverView();
    };
    map.ui.WarpZone = warp;
    // The arrival from the jump screen: its own record, whose fade the jump screen chooses.
    ScreenTransition arrival = mapScreen.ScreenTransitions.front();
    arrival.FromView = *warp.Get<ViewConfiguration>();
    mapScreen.ScreenTransitions.push_back(arrival);
    View::Instance->WarpZoneScreen = *warp.Get<ViewConfiguration>();
}

} // namespace

GalaxyView& GalaxyView::Build(Node& sceneRoot) {
    auto& node = sceneRoot.AddChild("GalaxyView");
    auto& map = node.Add<GalaxyView>();
    View& registry = *View::Instance;
    auto& configuration = node.Add<ViewConfiguration>();
    ScreenTransition record;
    record.Button = registry.GalaxyButton;
    configuration.ScreenTransitions.push_back(record);

    auto& cameraNode = node.AddChild("CameraStars");
    auto& camera = cameraNode.Add<Camera>();
    camera.mode = Camera::Mode::Perspective;
    camera.depth = 5;
    camera.fieldOfView = 60;
    map.ui.Reach = cameraNode.Add<CameraStars>();
    auto& world = node.AddChild("GalaxyWorld");
    camera.content = world;
    map.ui.CameraStars = camera;

    Dots(world, map);
    map.ui.Nebulas = NebulaLayers::Build(world);
    map.ui.GalaxyStars = world.AddChild("GalaxyStars");
    Markers(world, map);
    ShipAndRanges(world, map);

    Node& canvas = *registry.Canvas;
    Pointers(canvas, map);
    StarPopup(canvas, map);
    JumpScreen(canvas, map, configuration);
    node.SetActive(false);

    registry.GalaxyView = map;
    registry.GalaxyScreen = configuration;
    registry.CameraStars = camera;
    return map;
}
