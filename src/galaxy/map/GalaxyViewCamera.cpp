// The map camera: its zoom between the two heights, the pan by drag and arrow keys, the wheel, the pinch and the
// double tap, and the clamp that keeps the view inside what the ship can reach.

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/DebugMode.h"
#include "core/GameplayManager.h"
#include "engine/input/Buttons.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "galaxy/map/CameraStars.h"
#include "galaxy/map/GalaxyView.h"
#include "ship/SpaceShip.h"

using namespace engine;

namespace {
::Player& RunPlayer() { return GameplayManager::Instance->Player; }
// The double tap is timed in seconds between two releases of pointer 0, on the world clock.
constexpr double kDoubleTap = 0.3;

// MoveCamera uses this to refuse NaN and infinite coordinates, which would stay in the camera's
// position and spoil every later sum built on CameraXY.
bool Finite(glm::vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
} // namespace

glm::vec2 GalaxyView::CameraXY() const {
    return ui.CameraStars ? glm::vec2(ui.CameraStars->GetNode().position) : glm::vec2{0};
}

// The pan, zoom and scroll code here all moves the camera through this method. The clamp works on
// the by-value copy of the target, and the finite test comes after it, so a bad number made by the
// clamp is dropped too and the camera keeps its last place.
void GalaxyView::MoveCamera(glm::vec2 cameraXY, bool clamp) {
    if (!ui.CameraStars) return;
    if (clamp && ui.Reach && DebugMode::Read(&DebugSwitches::ClampGalaxy))
        CanMoveInsideTelescope(ui.Reach->Area, ShipHasRangeInstrument(), cameraXY);
    // Whatever asks, the camera stays somewhere.
    if (!Finite(cameraXY)) return;
    Node& camera = ui.CameraStars->GetNode();
    camera.position.x = cameraXY.x;
    camera.position.y = cameraXY.y;
}

// The tilted camera stands CameraOffset away in y from the point it shows, so callers pass the map
// point and the offset is added here.
void GalaxyView::LookAt(glm::vec2 point, bool clamp) { MoveCamera(point + glm::vec2{0, CameraOffset()}, clamp); }

void GalaxyView::ComputeMaxZoomOut() {
    zoom_.Tuning = Zoom;
    // A window of zero height would divide by zero in the aspect ratio below, so each side counts
    // as at least one pixel.
    const glm::vec2 window = glm::max(glm::vec2(Platform::Current().WindowSize()), glm::vec2(1));
    const float fov = ui.CameraStars ? ui.CameraStars->fieldOfView : 60;
    zoom_.ComputeMaxZoomOut(ReachRadius(RunPlayer().TelescopeRange, RunPlayer().SpaceFolderRange), fov,
                            window.x / window.y);
}

void GalaxyView::ApplyZoom(float progress) {
    if (!ui.CameraStars) return;
    const auto step = zoom_.Advance(World::Current().Now(), progress);
    if (!step) return;
    Node& camera = ui.CameraStars->GetNode();
    camera.position.z = step->Height;
    camera.rotation = glm::angleAxis(glm::radians(step->Tilt), glm::vec3{1, 0, 0});
    // Only the change of offset is added, so the zoom keeps any pan made meanwhile. The clamp then
    // applies to the new place.
    MoveCamera(CameraXY() + glm::vec2{0, step->OffsetChange}, true);
}

void GalaxyView::OnScroll(const PointerEvent* event) {
    if (StartTimeScrollingToStar != -1 || !ShipHasRangeInstrument() || !ui.CameraStars) return;
    ComputeMaxZoomOut();
    zoom_.Wheel(World::Current().Now(), ui.CameraStars->GetNode().position.z, event ? event->wheel : 0);
}

void GalaxyView::SetZoom(bool isZoomed) {
    // Asking for the state already held does nothing, so a pinch may repeat its request without
    // restarting the zoom.
    if (isZoomed == zoom_.IsZoomed || !ui.CameraStars) return;
    ComputeMaxZoomOut();
    zoom_.Switch(World::Current().Now(), ui.CameraStars->GetNode().position.z, isZoomed);
}

void GalaxyView::OnPointerDown(const PointerEvent& event) {
    if (_isTravelling) return;
    _pointers.emplace_back(event.pointer, event.pixel);
    if (_pointers.size() == 2) _initialDistancePinch = glm::distance(_pointers[0].second, _pointers[1].second);
    // A goal tour can't be cut short by a press, but a scroll to a star can: the next line stops
    // it.
    if (_isScrollingToObjective) return;
    StartTimeScrollingToStar = -1;
    _initialGalaxyPosition = CameraXY();
    HidePopupStar();
    DeselectStar();
    HideDots(false);
}

void GalaxyView::OnPointerUp(const PointerEvent& event) {
    // The lifted pointer leaves the list first, so the counts below are of the fingers still down.
    std::erase_if(_pointers, [&](const auto& entry) { return entry.first == event.pointer; });
    if (_pointers.size() == 2) _initialDistancePinch = glm::distance(_pointers[0].second, _pointers[1].second);
    if (_pointers.size() > 1) return;
    _initialGalaxyPosition.reset();
    if (event.pointer != 0) return;
    const double now = World::Current().Now();
    // Releases at 10.0 and 10.2 are 0.2 apart and switch the zoom; at 10.0 and 10.4 they don't.
    if (StartTimeScrollingToStar == -1 && now - _lastTimeClick < kDoubleTap && ShipHasRangeInstrument())
        SetZoom(!zoom_.IsZoomed);
    _lastTimeClick = now;
}

void GalaxyView::OnDrag(const PointerEvent& event) {
    const ::Player& player = RunPlayer();
    if (StartTimeScrollingToStar != -1 || (player.TelescopeRange <= 0 && player.SpaceFolderRange <= 0)) return;
    if (!Platform::Current().mobileLayout && event.pointer != 0) return;
    // A pointer pressed during a trip was never listed by OnPointerDown, so its drag finds no
    // entry and is ignored.
    auto entry = std::find_if(_pointers.begin(), _pointers.end(), [&](auto& e) { return e.first == event.pointer; });
    if (entry == _pointers.end()) return;
    entry->second = event.pixel;
    if (_pointers.size() >= 2) {
        // Spreading the fingers zooms out; each switch resets the reference spread.
        const float spread = glm::distance(_pointers[0].second, _pointers[1].second);
        if (spread - _initialDistancePinch > Zoom.DistancePinchToZoom)
            SetZoom(false);
        else if (spread - _initialDistancePinch < -Zoom.DistancePinchToZoom)
            SetZoom(true);
        else
            return;
        // With a threshold of 50 and a reference of 200, a spread of 260 zooms out and becomes the
        // reference; zooming in then needs less than 210.
        _initialDistancePinch = spread;
        return;
    }
    if (!ui.CameraStars) return;
    if (!_initialGalaxyPosition) _initialGalaxyPosition = CameraXY();
    // A window pixel of drag takes the camera a map unit the other way; pixels count down, the map up.
    const glm::vec2 dragged = Camera::CanvasToPixel(event.pressPosition) - event.pixel;
    // The target is counted from the place held at the press, not from the last frame. A pointer
    // going from (100, 100) to (130, 80) gives dragged (-30, 20), so the camera goes 30 left and
    // 20 down from there.
    MoveCamera(*_initialGalaxyPosition + glm::vec2{dragged.x, -dragged.y}, true);
}

void GalaxyView::MoveGalaxyWithKeyboard() {
    const ::Player& player = RunPlayer();
    if (StartTimeScrollingToStar != -1 || player.IsPlayingTutorial) return;
    if (player.TelescopeRange <= 0 && player.SpaceFolderRange <= 0) return;
    const auto& input = Buttons::Current();
    const glm::vec2 axes{input.GetAxis("Horizontal"), input.GetAxis("Vertical")};
    if (axes == glm::vec2{0}) return;
    MoveCamera(CameraXY() + axes * SpeedScrollingWithKeyboard, true);
}
