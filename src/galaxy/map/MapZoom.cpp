/*
 * Turns wheel, switch and jump requests into one timed motion between two heights, which Advance
 * samples into camera steps. A new request replaces the running motion and starts from the height
 * the caller passes. ComputeMaxZoomOut has to run before Wheel or Switch, because both clamp to
 * MaxZoomOut, which starts at 0, below the near height.
 */
#include "galaxy/map/MapZoom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/MathVastrine.h"

namespace {
float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
} // namespace

float MapZoom::ComputeMaxZoomOut(float reachRadius, float fieldOfView, float aspect) {
    // Across the reach's square, side a, a view of this angle stands back d; the window's width divides it.
    const float a = 2 * reachRadius;
    const float c2 = a * a / (2 - std::cos(Radians(fieldOfView)));
    const float d = std::sqrt(c2 - a * a / 4);
    const float fit = d / aspect * 0.999F;
    // A fit that is not finite or not positive falls back to the far height. With heights 300 and
    // 1400, a fit of 900 gives 900, and a fit of 200 is raised to 300 below, so the clamp range
    // stays valid.
    MaxZoomOut = std::isfinite(fit) && fit > 0 ? std::min(Tuning.CameraZoomOut, fit) : Tuning.CameraZoomOut;
    MaxZoomOut = std::max(MaxZoomOut, Tuning.CameraZoomIn);
    return MaxZoomOut;
}

float MapZoom::Fraction(float height) const {
    const float span = MaxZoomOut - Tuning.CameraZoomIn;
    return span > 0 ? (height - Tuning.CameraZoomIn) / span : 0;
}

float MapZoom::OffsetAt(float fraction) const {
    const float height = Lerp(Tuning.CameraZoomIn, std::max(MaxZoomOut, Tuning.CameraZoomIn), fraction);
    // At the near end this is -300 * tan(15°), about -80; at the far end the tilt is 0 and so is
    // the offset.
    return -height * std::tan(Radians(Lerp(Tuning.ZoomInAngle, Tuning.ZoomOutAngle, fraction)));
}

void MapZoom::StartMotion(double now, float from, float to) {
    StartHeight = from;
    EndHeight = to;
    StartTime = now;
    // Duration grows with distance: one notch of 120 units takes 0.24 seconds.
    EndTime = now + Tuning.ZoomSpeed * std::abs(to - from);
    landed_ = false;
}

void MapZoom::Wheel(double now, float height, float notches) {
    StartMotion(now, height, std::clamp(height - notches * Tuning.WheelZoom, Tuning.CameraZoomIn, MaxZoomOut));
}

void MapZoom::Switch(double now, float height, bool zoomIn) {
    if (zoomIn == IsZoomed) return;
    IsZoomed = zoomIn;
    const float target = zoomIn ? Tuning.CameraZoomIn : Tuning.CameraZoomOut;
    StartMotion(now, height, std::clamp(target, Tuning.CameraZoomIn, MaxZoomOut));
}

void MapZoom::JumpTo(double now, float height) {
    StartHeight = EndHeight = height;
    StartTime = EndTime = now;
    landed_ = false;
}

std::optional<ZoomStep> MapZoom::Advance(double now, float progress) {
    if (progress <= 0) {
        // Once the end has been delivered, timed calls return nothing until a new motion clears
        // landed_.
        if (EndTime <= now && landed_) return std::nullopt;
        const double duration = EndTime - StartTime;
        // Past the end, progress is exactly 1, which also avoids dividing by a zero duration after
        // JumpTo.
        progress = EndTime <= now || duration <= 0
                       ? 1.0F
                       : MathVastrine::EaseOutExpo(static_cast<float>((now - StartTime) / duration));
        if (EndTime <= now) landed_ = true;
    }
    ZoomStep step;
    step.Height = Lerp(StartHeight, EndHeight, std::clamp(progress, 0.0F, 1.0F));
    const float span = MaxZoomOut - Tuning.CameraZoomIn;
    step.BackdropFieldOfView =
        Tuning.FOVZoomIn +
        (span > 0 ? (step.Height - Tuning.CameraZoomIn) * (Tuning.FOVZoomOut - Tuning.FOVZoomIn) / span : 0);
    const float fraction = Fraction(step.Height);
    step.Tilt = Lerp(Tuning.ZoomInAngle, Tuning.ZoomOutAngle, fraction);
    step.Offset = OffsetAt(fraction);
    // The change is measured from the previous step, so the caller must apply each step exactly
    // once or the camera's y drifts.
    step.OffsetChange = step.Offset - LastOffset;
    LastOffset = step.Offset;
    LastPercentHeight = fraction;
    return step;
}
