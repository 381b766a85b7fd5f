#include "galaxy/map/CameraStars.h"

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace {

// Where a ray meets the plane z = 0, behind its origin too: a footprint corner seen past the horizon is then far on
// the other side, and one along the plane is nowhere (the rebuild then keeps the last sound footprint).
glm::vec2 OnPlane(const engine::Ray& ray) {
    const float t = -ray.origin.z / ray.direction.z;
    const glm::vec3 hit = ray.origin + ray.direction * t;
    return {hit.x, hit.y};
}

} // namespace

ReachableArea::View ViewOnStarPlane(const engine::Camera& camera) {
    const glm::vec2 window = engine::Platform::Current().WindowSize();
    ReachableArea::View view;
    // Window pixels count from the top left; the footprint starts at the bottom left, going round anticlockwise.
    const glm::vec2 corners[] = {{0, window.y}, window, {window.x, 0}, {0, 0}};
    for (size_t i = 0; i < 4; ++i) view.footprint[i] = OnPlane(camera.ScreenToRay(corners[i]));
    view.centre = OnPlane(camera.ScreenToRay(window * 0.5F));
    const glm::vec3 eye = camera.GetNode().WorldPosition();
    view.camera = {eye.x, eye.y};
    return view;
}

void CameraStars::OnEnable() { Instance = *this; }

void CameraStars::Rebuild() {
    if (const auto* camera = Get<engine::Camera>()) Area.Rebuild(ViewOnStarPlane(*camera), CircleCentre, CircleRadius);
}
