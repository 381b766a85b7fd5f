#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "galaxy/map/MapZoom.h"

namespace {

float HalfWidthOnPlane(float height, float fov, float aspect) {
    return height * std::tan(fov * std::numbers::pi_v<float> / 360) * aspect;
}

MapZoom Zoom(float reach = 550) {
    MapZoom zoom;
    zoom.ComputeMaxZoomOut(reach, 60, 16 / 9.0F);
    return zoom;
}

} // namespace

TEST(MapZoom, TheFarthestHeightFitsTheViewInsideTheReachWhateverTheWindow) {
    struct Case {
        float reach, aspect, height;
    };
    // a = 2 x reach; d = sqrt(a^2 / (2 - cos 60) - a^2 / 4) = 0.6455 a; the height is d / aspect x 0.999.
    for (const Case c : {Case{550, 16 / 9.0F, 399.0F}, Case{550, 21 / 9.0F, 304.0F}, Case{1010, 4 / 3.0F, 977.0F},
                         Case{800, 16 / 9.0F, 580.4F}}) {
        MapZoom zoom;
        const float height = zoom.ComputeMaxZoomOut(c.reach, 60, c.aspect);
        EXPECT_NEAR(height, c.height, 0.5F) << c.reach << " at " << c.aspect;
        const float halfWide = HalfWidthOnPlane(height, 60, c.aspect);
        EXPECT_LE(halfWide, c.reach) << c.reach << " at " << c.aspect;
        EXPECT_LE(HalfWidthOnPlane(height, 60, 1), c.reach) << c.reach << " at " << c.aspect;
    }
}

TEST(MapZoom, TheFarthestHeightStaysBetweenTheTwoTunedHeights) {
    MapZoom zoom;
    EXPECT_FLOAT_EQ(zoom.ComputeMaxZoomOut(5000, 60, 16 / 9.0F), zoom.Tuning.CameraZoomOut);
    EXPECT_FLOAT_EQ(zoom.ComputeMaxZoomOut(10, 60, 16 / 9.0F), zoom.Tuning.CameraZoomIn);
    for (float aspect : {0.0F, std::nanf(""), std::numeric_limits<float>::infinity()}) {
        const float height = zoom.ComputeMaxZoomOut(550, 60, aspect);
        EXPECT_TRUE(std::isfinite(height)) << aspect;
        EXPECT_GE(height, zoom.Tuning.CameraZoomIn) << aspect;
        EXPECT_LE(height, zoom.Tuning.CameraZoomOut) << aspect;
    }
}

TEST(MapZoom, TheWheelAimsWithinTheTwoEndsAndTakesTimeByTheDistance) {
    MapZoom zoom = Zoom();
    const float far = zoom.MaxZoomOut;
    zoom.Wheel(10, 480, 1); // one notch in
    EXPECT_FLOAT_EQ(zoom.EndHeight, 480 - zoom.Tuning.WheelZoom);
    EXPECT_NEAR(zoom.EndTime - zoom.StartTime, zoom.Tuning.ZoomSpeed * zoom.Tuning.WheelZoom, 1e-6);
    zoom.Wheel(10, 400, 40);
    EXPECT_FLOAT_EQ(zoom.EndHeight, zoom.Tuning.CameraZoomIn);
    zoom.Wheel(10, 400, -40);
    EXPECT_FLOAT_EQ(zoom.EndHeight, far);
    zoom.Wheel(10, far + 300, 0); // the reach shrank: no notch pulls the camera back in
    EXPECT_FLOAT_EQ(zoom.EndHeight, far);
    EXPECT_TRUE(zoom.IsZoomed); // the wheel never changes which end the switch goes to next
}

TEST(MapZoom, ASwitchGoesToTheOtherEndOnlyOnce) {
    MapZoom zoom = Zoom();
    zoom.Switch(10, zoom.Tuning.CameraZoomIn, true);
    EXPECT_EQ(zoom.EndTime, MapZoom::kNone); // already near
    zoom.Switch(10, zoom.Tuning.CameraZoomIn, false);
    EXPECT_FALSE(zoom.IsZoomed);
    EXPECT_FLOAT_EQ(zoom.EndHeight, zoom.MaxZoomOut); // the far height, clamped to what the reach allows
    const double end = zoom.EndTime;
    zoom.Switch(11, 500, false);
    EXPECT_EQ(zoom.EndTime, end);
    zoom.Switch(11, 500, true);
    EXPECT_FLOAT_EQ(zoom.EndHeight, zoom.Tuning.CameraZoomIn);
}

TEST(MapZoom, AMotionEasesOutAndLandsExactlyAtItsEnd) {
    MapZoom zoom = Zoom();
    const float near = zoom.Tuning.CameraZoomIn, far = zoom.MaxZoomOut;
    EXPECT_FALSE(zoom.Advance(1).has_value()); // idle
    zoom.Switch(1, near, false);
    const double duration = zoom.EndTime - zoom.StartTime;
    float cameraY = 0, last = near;
    for (double t = 1; t < zoom.EndTime; t += 1 / 60.0) {
        auto step = zoom.Advance(t);
        ASSERT_TRUE(step);
        EXPECT_GE(step->Height, last);
        last = step->Height;
        cameraY += step->OffsetChange;
    }
    const auto half = [&] {
        MapZoom copy = zoom;
        return copy.Advance(1 + duration / 2)->Height;
    }();
    EXPECT_GT(half, near + 0.9F * (far - near)); // fast at first
    auto end = zoom.Advance(zoom.EndTime + 0.01);
    ASSERT_TRUE(end);
    cameraY += end->OffsetChange;
    EXPECT_FLOAT_EQ(end->Height, far);
    EXPECT_FLOAT_EQ(end->Tilt, zoom.Tuning.ZoomOutAngle);
    EXPECT_FLOAT_EQ(end->BackdropFieldOfView, zoom.Tuning.FOVZoomOut);
    EXPECT_NEAR(cameraY, end->Offset, 1e-3); // the offsets added up leave the camera where the last one says
    EXPECT_FALSE(zoom.Advance(zoom.EndTime + 1).has_value());
}

TEST(MapZoom, TheNearEndTiltsTheViewAndStandsTheCameraShortOfItsPoint) {
    MapZoom zoom = Zoom();
    zoom.JumpTo(5, zoom.Tuning.CameraZoomIn);
    auto step = zoom.Advance(5);
    ASSERT_TRUE(step);
    EXPECT_FLOAT_EQ(step->Tilt, zoom.Tuning.ZoomInAngle);
    EXPECT_FLOAT_EQ(step->BackdropFieldOfView, zoom.Tuning.FOVZoomIn);
    // Tilted forward by the angle, the centre ray meets the plane the offset ahead of the camera.
    EXPECT_NEAR(-step->Offset, step->Height * std::tan(step->Tilt * std::numbers::pi_v<float> / 180), 1e-3);
    EXPECT_LT(step->Offset, 0);
    EXPECT_FLOAT_EQ(zoom.OffsetAt(1), 0); // straight down at the far end
}

TEST(MapZoom, AGivenProgressAppliesWhateverTheTime) {
    MapZoom zoom = Zoom();
    zoom.Wheel(1, 500, 1);
    auto step = zoom.Advance(0.5, 1); // before the motion even starts
    ASSERT_TRUE(step);
    EXPECT_FLOAT_EQ(step->Height, zoom.EndHeight);
}
