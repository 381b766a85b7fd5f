/*
 * Turns targets on the map into pointers at the window's edge. In each late frame both components
 * project their target with Look, let PlacePointer work out the angle, the place and whether it is
 * off screen, then apply that with Turn and Place. The goal pointer turns as a whole; the escort
 * pointer turns its arrow alone and trades visibility with the destination's marker.
 */
#include "galaxy/map/Arrows.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/device/PhoneNotchCanvasFix.h"

using namespace engine;

namespace {

struct Seen {
    glm::vec2 viewport{0};
    glm::vec2 direction{0};
    bool below = false;
};

Seen Look(const Camera& camera, const Node& target, glm::vec3 from) {
    // A window reported as zero wide or high counts as one pixel, which keeps the division below
    // finite.
    const glm::vec2 window = glm::max(glm::vec2(Platform::Current().WindowSize()), glm::vec2(1));
    const glm::vec3 at = target.WorldPosition();
    const glm::vec3 eye = camera.GetNode().WorldPosition();
    return {camera.WorldToPixel(at) / window, glm::vec2(at - from), eye.y > at.y};
}

void Turn(Node& node, float degrees) { node.rotation = glm::angleAxis(glm::radians(degrees), glm::vec3{0, 0, 1}); }

void Place(Node& node, const PointerPlacement& placement, bool withPivot) {
    auto& rect = RectOf(node);
    rect.SetAnchors({0, 0}, {0, 0});
    if (withPivot) rect.SetPivot(placement.Pivot);
    rect.SetPosition(placement.Canvas);
}

} // namespace

PointerPlacement PlacePointer(glm::vec2 viewport, glm::vec2 direction, bool targetBelowCamera, ScreenBounds bounds,
                              glm::vec2 canvasSize) {
    PointerPlacement placement;
    // atan2 counts from the right while the result counts from up, hence the 90 less: direction
    // (1, 0) gives -90, a quarter turn clockwise.
    placement.Degrees = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float> - 90;
    placement.Pivot = {direction.x < 0 ? 0.0F : 1.0F, direction.y < 0 ? 0.0F : 1.25F};
    // NaN would pass through the clamp, so a failed projection becomes a point past the bottom or
    // top edge and counts as off screen.
    if (!std::isfinite(viewport.x) || !std::isfinite(viewport.y)) viewport = {0.5F, targetBelowCamera ? 2.0F : -1.0F};
    glm::vec2 q{std::clamp(viewport.x, bounds.x, bounds.y), std::clamp(viewport.y, bounds.z, bounds.w)};
    // With bounds of 0.03 to 0.97, a target below the camera seen at (0.2, -0.5) is first held at
    // (0.2, 0.03), then sent to (0.8, 0.97).
    if (q.y == bounds.z && viewport.y < bounds.z && targetBelowCamera) q = {1 - q.x, bounds.w};
    placement.OffScreen = q != viewport;
    placement.Canvas = q * canvasSize;
    return placement;
}

ScreenBounds ArrowBounds(ScreenBounds safeArea) {
    if (!GameplayManager::IsMobile()) return safeArea;
    // The notch fix gives the edges' offsets with y from the bottom (left, right, bottom, top); these bounds count
    // y from the top.
    const glm::vec4 edges = PhoneNotchCanvasFix::ScreenSafeArea;
    // The opposite y directions swap top with bottom and turn the sign: a bottom offset of 0.02
    // takes a maximum y of 0.97 to 0.95.
    return {safeArea.x + edges.x, safeArea.y + edges.y, safeArea.z - edges.w, safeArea.w - edges.z};
}

void Arrow::OnLateFrame() {
    const Camera* camera = MapCamera.Get();
    const Node* target = ObjectToPoint.Get();
    if (!camera || !target) return;
    const glm::vec3 centre = ObjectCenter ? ObjectCenter->WorldPosition() : camera->GetNode().WorldPosition();
    const Seen seen = Look(*camera, *target, centre);
    const PointerPlacement placement =
        PlacePointer(seen.viewport, seen.direction, seen.below, ArrowBounds(ScreenSafeArea), Camera::CanvasSize());
    Turn(GetNode(), placement.Degrees);
    Place(GetNode(), placement, false);
    // Only the picture is switched; the node is still turned and placed while its goal is on
    // screen.
    if (auto* picture = Picture.Get()) picture->SetEnabled(placement.OffScreen);
}

void AlienArrow::Load(int alienId, Node& linkedObjective) {
    // Linked before the checks, so an unknown race still gets a working pointer and merely keeps
    // its previous face.
    _linkedObjective = linkedObjective;
    const Data* data = Data::Instance.Get();
    auto* face = alienFace.Get();
    if (!data || !face || alienId < 0 || alienId >= static_cast<int>(data->AlienRaces.size())) return;
    if (auto sprite = data->AlienRaces[alienId].ResourceSlotSprite.Reference()) {
        face->texture = sprite->Texture;
        face->uv = sprite->Uv;
    }
}

void AlienArrow::OnLateFrame() {
    const Camera* camera = MapCamera.Get();
    Node* marker = _linkedObjective.Get();
    if (!camera || !marker) return;
    const Seen seen = Look(*camera, *marker, camera->GetNode().WorldPosition());
    const PointerPlacement placement =
        PlacePointer(seen.viewport, seen.direction, seen.below, {0, 1, 0, 1}, Camera::CanvasSize());
    // The arrow is turned by itself, which leaves the face upright.
    if (auto* pointer = arrow.Get()) {
        Turn(*pointer, placement.Degrees);
        pointer->SetActive(placement.OffScreen);
    }
    if (auto* face = alienFace.Get()) face->GetNode().SetActive(placement.OffScreen);
    marker->SetActive(!placement.OffScreen);
    Place(GetNode(), placement, true);
}
