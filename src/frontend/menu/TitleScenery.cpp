/*
 * Animates the title screen's scenery and lays it out for the canvas width. A width change re-pins
 * the giant, moon, ship and glint in the late pass, then gives the ship's drift its new middle.
 * The ship's motion is recomputed each frame from the clock and that stored middle, so no error
 * builds up. The glint's brightness follows the clock in the same way.
 */
#include "frontend/menu/TitleScenery.h"

#include <cmath>
#include <numbers>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kTau = 2 * std::numbers::pi_v<float>;
}

void DriftingShip::OnWake() { Rehome(); }

void DriftingShip::Rehome() { home_ = engine::RectOf(GetNode()).Position(); }

// With the default period of 9 the bob repeats every 9 seconds and the sway every 20.7, so the
// path does not visibly loop.
void DriftingShip::OnFrame() {
    const auto t = static_cast<float>(engine::Now());
    const glm::vec2 drift{sway * std::sin(t * kTau / (period * 2.3F)), bob * std::sin(t * kTau / period)};
    engine::RectOf(GetNode()).SetPosition(home_ + drift);
    if (thrust) thrust->color.a = 0.78F + 0.12F * std::sin(t * 11.0F) + 0.08F * std::sin(t * 4.3F);
}

void TitleComposition::OnLateFrame() {
    const glm::vec2 canvas = engine::Camera::CanvasSize();
    // A missing piece returns before the width is recorded, so the layout is tried again next
    // frame.
    if (canvas.x == laidOutFor_ || !giant || !moon || !ship || !glint) return;
    laidOutFor_ = canvas.x;
    // Sizes are those of the 16:9 picture, scaled with the room there is: less on a 4:3 screen, more at 21:9.
    const float room = std::max(canvas.x - buttonsRight, 300.0F);
    const float k = std::clamp(room / 962.0F, 0.62F, 1.15F);
    const float size = 820 * k;
    const glm::vec2 centre{canvas.x - size * 0.5F + 150 * k, canvas.y * 0.5F + 210 * k};
    auto place = [](engine::RectTransform& box, glm::vec2 middle, glm::vec2 extent) {
        box.Pin(engine::Anchor::TopLeft, middle - extent * 0.5F, extent);
    };
    place(*giant, centre, {size, size});
    place(*moon, centre + glm::vec2{-510, 10} * k, glm::vec2{78 * k});
    place(*ship, centre + glm::vec2{-290, -395} * k, glm::vec2{460, 230} * k);
    place(*glint, {canvas.x - 132, 90}, {56, 56});
    // The ship drifts about where it now stands.
    if (auto* drift = ship->Get<DriftingShip>()) drift->Rehome();
}

void Twinkle::OnFrame() {
    const auto t = static_cast<float>(engine::Now()) / period + phase;
    // Squaring the wave keeps the glint dim for longer: halfway, 0.5 gives an alpha of about 0.66,
    // not 0.775.
    const float wave = 0.5F + 0.5F * std::sin(t * kTau);
    if (auto* image = Get<engine::Image>()) image->color.a = 0.55F + 0.45F * wave * wave;
}
