// The map's scene: the star layer seen through a perspective camera drawn between the backdrop and the
// interface, and the map's record of transitions.

#include "engine/render/Camera.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"

using namespace engine;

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
    auto& stars = node.AddChild("GalaxyStars");
    camera.content = stars;
    map.ui.CameraStars = camera;
    map.ui.GalaxyStars = stars;
    node.SetActive(false);

    registry.GalaxyView = map;
    registry.GalaxyScreen = configuration;
    registry.CameraStars = camera;
    return map;
}
