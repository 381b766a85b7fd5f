/*
 * Animates nodes and pictures frame by frame: rotation, shaking, scrolling, brightness,
 * transparency and keyboard movement. Rotations are computed from the game clock, while the scroll
 * offset and keyboard movement build up from frame times. Positions and scales go through the
 * placement helpers, and the shaking draws its random targets from Dice.
 */
#include "screens/helpers/Decorations.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "core/Dice.h"
#include "engine/input/Buttons.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {
/// Degrees turned in `seconds` at `speed`, within one turn, so that a long game keeps its precision.
float Turned(double seconds, float speed) { return static_cast<float>(std::fmod(seconds * speed, 360.0)); }

/// A point drawn evenly from the disc of radius 1.
glm::vec2 InsideUnitDisc() {
    // Area grows with the square of the radius, so the root keeps the draw even: a quarter of the
    // draws must fall within radius 0.5, and a value of 0.25 gives just that. Without it points
    // would crowd the centre.
    const float radius = std::sqrt(Dice::value());
    const float angle = Dice::Range(0.0F, 2 * std::numbers::pi_v<float>);
    return radius * glm::vec2(std::cos(angle), std::sin(angle));
}
} // namespace

void Autosize::OnWake() {
    _image = Get<Image>();
    auto* image = _image.Get();
    if (!image || !image->texture || image->texture->Width() <= 0 || image->texture->Height() <= 0) return;
    // This is the height-to-width ratio of the part shown, not of the whole texture; a full
    // 1600x900 texture gives 0.5625.
    _initialRatio = static_cast<float>(image->texture->Height()) * image->uv.h /
                    (static_cast<float>(image->texture->Width()) * image->uv.w);
}

void Autosize::OnFrame() {
    if (_initialRatio <= 0) return;
    const glm::vec2 screen = Camera::CanvasSize();
    const float screenRatio = screen.y / screen.x;
    // The larger over the smaller is never below 1: a picture at 0.5625 on a screen at 0.75 is
    // scaled by about 1.33.
    const float scale = std::max(_initialRatio, screenRatio) / std::min(_initialRatio, screenRatio);
    scaler_.Apply(GetNode(), glm::vec3(scale));
}

void AutoRotate::OnWake() { _initialRotation = placement::AnglesOf(GetNode().rotation); }

void AutoRotate::OnFrame() {
    // The angle follows the clock rather than a running sum, so uneven frames add no drift and a
    // changed Speed makes the angle jump.
    GetNode().rotation = placement::FromAngles({_initialRotation.x, _initialRotation.y, Turned(Now(), Speed)});
}

void ManualAndAutoRotate::OnFrame() {
    const double now = Now();
    const glm::vec3 turned{Turned(now, Rotation.x), Turned(now, Rotation.y), Turned(now, Rotation.z)};
    GetNode().rotation = placement::FromAngles(ManualRotation + turned);
}

void Shacking::OnEnable() {
    _startTime = Now();
    _nextShack = _startTime + DurationBetweenShack;
    const glm::vec3 here = placement::PositionOf(GetNode());
    if (!restFound_) {
        restFound_ = true;
        _initialPosition = here;
    }
    // Until the first shake the object stays where it is, rather than heading for a target left from before.
    _startPosition = _endPosition = here;
}

void Shacking::OnFrame() {
    const double now = Now();
    if (_nextShack <= now) {
        // Counting from now, not from the missed moment, means a long frame brings one new target
        // instead of a burst of overdue ones.
        _nextShack = now + DurationBetweenShack;
        // Each leg starts from where the object stands, so a target not quite reached causes no
        // jump.
        _startPosition = placement::PositionOf(GetNode());
        // Age is the share of Duration passed, 0.5 after 3 of 6 seconds, and runs beyond 1 later;
        // a Duration of zero goes straight to 1.
        const float age = Duration > 0 ? static_cast<float>((now - _startTime) / Duration) : 1.0F;
        _endPosition = _initialPosition + glm::vec3(InsideUnitDisc(), 0) * Amplitude.Evaluate(age);
    }
    // The share of the current leg already covered: with 0.1 seconds between shakes and 0.025
    // left, t is 0.75.
    const float t = DurationBetweenShack > 0 ? 1 - static_cast<float>((_nextShack - now) / DurationBetweenShack) : 1.0F;
    placement::SetPositionOf(GetNode(), glm::mix(_startPosition, _endPosition, std::clamp(t, 0.0F, 1.0F)));
}

void UVAnim::OnLateFrame() {
    // The offset advances before the picture is checked, so scrolling continues behind a hidden
    // picture.
    uvOffset += uvAnimationRate * static_cast<float>(DeltaTime());
    auto* image = Get<Image>();
    if (!image || !image->IsActive()) return;
    // A whole turn of the texture shows the same, and keeps the offset small enough to stay precise.
    const glm::vec2 shown = glm::fract(uvOffset);
    image->uv.x = shown.x;
    image->uv.y = shown.y;
}

void SpriteLayer::OnWake() {
    if (!Sprite) Sprite = Get<Image>();
}

void SpriteLayer::OnFrame() {
    // Written every frame, so an alpha set elsewhere does not last; 255 is opaque.
    if (auto* sprite = Sprite.Get()) sprite->color.a = Layer / 255;
}

void SpriteLuminous::OnWake() {
    if (!Sprite) Sprite = Get<Image>();
}

void SpriteLuminous::OnFrame() {
    auto* sprite = Sprite.Get();
    if (!sprite) return;
    sprite->tint.r = sprite->tint.g = sprite->tint.b = Intensity;
}

void MoveWithArrows::OnFrame() {
    const auto& keys = Buttons::Current();
    auto held = [&keys](const std::string& key) { return keys.GetKey(key) ? 1.0F : 0.0F; };
    // Opposite keys cancel out, and a diagonal is not normalised: two keys at speed 1 move about
    // 1.41 units per second.
    glm::vec2 move{held(Right) - held(Left), held(Up) - held(Down)};
    move *= speed * static_cast<float>(DeltaTime());
    // A box's y points down the screen.
    if (GetNode().Get<RectTransform>()) move.y = -move.y;
    placement::SetPositionOf(GetNode(), placement::PositionOf(GetNode()) + glm::vec3(move, 0));
}
