#pragma once

#include <limits>
#include <optional>

/// The map camera's two heights and the motion between them. Heights are distances above the star plane: the near
/// height shows a few stars large and tilted, the far one the whole reach from straight above. The farthest height
/// allowed shrinks with the window's shape and the ship's reach, so that the view always fits inside the area that
/// the map lets the camera show.
struct ZoomTuning {
    float CameraZoomIn = 300;                 // near height
    float CameraZoomOut = 1400;               // far height, when the reach allows it
    float WheelZoom = 120;                    // height change per notch of the wheel
    float ZoomSpeed = 0.002F;                 // seconds of motion per unit of height change
    float FOVZoomIn = 40, FOVZoomOut = 70;    // the space backdrop's field of view at the two ends
    float ZoomInAngle = 15, ZoomOutAngle = 0; // forward tilt in degrees at the two ends
    float DistancePinchToZoom = 20;           // pixels of pinch that switch the zoom
};

/// One applied step of the zoom: the camera's height and tilt, the backdrop's field of view, and the camera offset,
/// the distance that the camera stands short of the point it looks at in y, so that the tilted view stays on it.
struct ZoomStep {
    float Height = 0;
    float Tilt = 0;
    float BackdropFieldOfView = 0;
    float Offset = 0;
    float OffsetChange = 0; // to add to the camera's y
};

class MapZoom {
public:
    static constexpr float kNone = std::numeric_limits<float>::lowest();

    ZoomTuning Tuning;
    double StartTime = kNone, EndTime = kNone;
    float StartHeight = kNone, EndHeight = kNone;
    bool IsZoomed = true; // the last switch went to the near height
    float MaxZoomOut = 0; // the farthest height allowed now
    float LastPercentHeight = 0;
    float LastOffset = 0;

    /// The farthest height allowed with the reach's circle of `reachRadius`, the view's vertical field of view and
    /// the window's aspect: the view then lies inside the square about the circle, for windows from 4:3 to 21:9.
    /// Never beyond the far height nor nearer than the near one.
    float ComputeMaxZoomOut(float reachRadius, float fieldOfView, float aspect);
    /// 0 at the near height, 1 at the farthest allowed.
    [[nodiscard]] float Fraction(float height) const;
    /// The camera offset at a zoom fraction: what keeps a view tilted forward on the point below its centre.
    [[nodiscard]] float OffsetAt(float fraction) const;

    /// The wheel: `notches` towards the near height when positive; no notches re-clamps the current height.
    void Wheel(double now, float height, float notches);
    /// A double tap or a pinch: towards the near height (true) or the far one. Nothing when already there.
    void Switch(double now, float height, bool zoomIn);
    /// Sets the motion to end at once at `height`, as the map does when it puts the camera somewhere new.
    void JumpTo(double now, float height);

    /// The step of this frame while the motion lasts, and once more when it ends so that it lands exactly; with
    /// `progress` above 0 that progress, whatever the time.
    [[nodiscard]] std::optional<ZoomStep> Advance(double now, float progress = 0);

private:
    void StartMotion(double now, float from, float to);
    bool landed_ = true;
};
