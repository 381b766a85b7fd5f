/*
 * Checks how a map pointer is placed for a target that may lie off screen. The first tests call
 * PlacePointer and ArrowBounds directly, with viewport positions, directions and bounds as plain
 * numbers. The last one builds a small scene and steps it, so that an AlienArrow has to work out
 * the same things from a camera and a marker. The platform is global state: tests that need a
 * window install a headless one first and take it away at the end.
 */
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "galaxy/map/Arrows.h"
#include "screens/device/PhoneNotchCanvasFix.h"

using namespace engine;

namespace {

// The order is least x, greatest x, least y, greatest y, as fractions of the canvas.
const ScreenBounds kSafe{0.03F, 0.97F, 0.03F, 0.97F};
const glm::vec2 kCanvas{1422, 800};

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2);
    EXPECT_NEAR(actual.y, expected.y, 1e-2);
}

} // namespace

TEST(PlacePointer, HoldsTheTargetInsideTheSafeAreaAndSaysWhenItIsOffScreen) {
    struct Case {
        const char* what;
        glm::vec2 viewport;
        bool below;
        glm::vec2 at; // fractions of the canvas
        bool offScreen;
    };
    // A target at x = 0.01 is inside the window but outside the 0.03 margin, so it already counts
    // as off screen. The mirrored case flips both axes before clamping: {0.2, -0.5} becomes {0.8,
    // 1.5}, then {0.8, 0.97}. A NaN position must still give a usable place, the middle of the
    // 0.97 edge.
    for (const Case& c : {
             Case{"on screen", {0.4F, 0.6F}, false, {0.4F, 0.6F}, false},
             Case{"off to the right", {1.8F, 0.5F}, false, {0.97F, 0.5F}, true},
             Case{"off to the left, just", {0.01F, 0.5F}, false, {0.03F, 0.5F}, true},
             Case{"off below", {0.2F, 1.5F}, true, {0.2F, 0.97F}, true},
             Case{"off above, ahead", {0.2F, -0.5F}, false, {0.2F, 0.97F - 0.94F}, true},
             Case{"behind the camera, seen mirrored above", {0.2F, -0.5F}, true, {0.8F, 0.97F}, true},
             Case{"nowhere: behind the camera, below", {std::nanf(""), 0}, true, {0.5F, 0.97F}, true},
         }) {
        const PointerPlacement placement = PlacePointer(c.viewport, {1, 1}, c.below, kSafe, kCanvas);
        ExpectNear(placement.Canvas, c.at * kCanvas);
        EXPECT_EQ(placement.OffScreen, c.offScreen) << c.what;
    }
}

TEST(PlacePointer, TurnsTowardsTheTargetAndLeansItsPivotThatWay) {
    struct Case {
        glm::vec2 direction;
        float degrees;
        glm::vec2 pivot;
    };
    // The angle is that of the direction less 90 degrees, because the arrow points up at 0. It is
    // not wrapped: {-1, -1} gives -135 - 90 = -225. The pivot changes side only for a negative
    // component, so zero counts as positive.
    for (const Case& c : {Case{{0, 1}, 0, {1, 1.25F}}, Case{{1, 0}, -90, {1, 1.25F}}, Case{{-1, 0}, 90, {0, 1.25F}},
                          Case{{0, -1}, -180, {1, 0}}, Case{{-1, -1}, -225, {0, 0}}}) {
        const PointerPlacement placement = PlacePointer({0.5F, 0.5F}, c.direction, false, kSafe, kCanvas);
        EXPECT_NEAR(placement.Degrees, c.degrees, 1e-3) << c.direction.x << ", " << c.direction.y;
        EXPECT_EQ(placement.Pivot, c.pivot) << c.direction.x << ", " << c.direction.y;
    }
}

TEST(PlacePointer, PhonesKeepTheArrowsClearOfTheScreensInsets) {
    Platform::Install(std::make_unique<HeadlessPlatform>(glm::ivec2{1000, 500}));
    Platform::Current().safeArea = {100, 0, 50, 25};
    Platform::Current().mobileLayout = true;
    // The arrows learn the insets from the interface's notch fix.
    PhoneNotchCanvasFix fix;
    // Refresh must come after the platform's insets are set and before ArrowBounds, which relies
    // on what it publishes. On the 1000x500 window the insets narrow kSafe to 0.03 + 100/1000 =
    // 0.13, 0.97 - 50/1000 = 0.92 and 0.97 - 25/500 = 0.92.
    fix.Refresh();
    const ScreenBounds phone = ArrowBounds(kSafe);
    EXPECT_NEAR(phone.x, 0.13F, 1e-5);
    EXPECT_NEAR(phone.y, 0.92F, 1e-5);
    EXPECT_NEAR(phone.z, 0.03F, 1e-5);
    EXPECT_NEAR(phone.w, 0.92F, 1e-5);
    Platform::Current().mobileLayout = false;
    // No second Refresh is needed: with the mobile layout off, the bounds come back unchanged.
    EXPECT_EQ(ArrowBounds(kSafe), kSafe);
    // ScreenSafeArea is static and outlives the test, so the insets would otherwise carry over
    // into later ones.
    PhoneNotchCanvasFix::ScreenSafeArea = {0, 1, 0, 1};
    Platform::Install(nullptr);
}

namespace {

// GoogleTest constructs the fixture before SetUp and destroys it after TearDown, so the world is
// created before this platform is installed and destroyed after it is gone.
struct EscortArrow : ::testing::Test {
    void SetUp() override { Platform::Install(std::make_unique<HeadlessPlatform>(glm::ivec2{1280, 720})); }
    void TearDown() override { Platform::Install(nullptr); }
    World world;
};

} // namespace

TEST_F(EscortArrow, ShowsTheMarkerOnScreenAndThePointerOffScreen) {
    Node& cameraNode = world.SceneRoot().AddChild("CameraStars");
    cameraNode.position = {0, 0, 500};
    auto& camera = cameraNode.Add<Camera>();
    camera.mode = Camera::Mode::Perspective;
    Node& marker = world.SceneRoot().AddChild("AlienObjective");
    Node& canvas = world.SceneRoot().AddChild("GalaxyArrows");
    auto& pointerRect = ui::Child(canvas, "AlienArrow");
    auto& pointer = pointerRect.Add<AlienArrow>();
    pointer.arrow = ui::Child(pointerRect.GetNode(), "Arrow").GetNode();
    pointer.alienFace = ui::Child(pointerRect.GetNode(), "Face").Add<Image>();
    pointer.MapCamera = camera;
    world.FlushPending();
    pointer.Load(3, marker); // no catalogue: the face stays as it is

    marker.position = {50, 30, 0};
    world.Step(1 / 60.0);
    EXPECT_TRUE(marker.ActiveSelf());
    EXPECT_FALSE(pointer.arrow->ActiveSelf());
    EXPECT_FALSE(pointer.alienFace->GetNode().ActiveSelf());

    // Seen from 500 units above the plane, x = 4000 is about 83 degrees off the view axis, far
    // outside the picture.
    marker.position = {4000, 30, 0};
    world.Step(1 / 60.0);
    EXPECT_FALSE(marker.ActiveSelf());
    EXPECT_TRUE(pointer.arrow->ActiveSelf());
    EXPECT_TRUE(pointer.alienFace->GetNode().ActiveSelf());
    const glm::vec2 canvasSize = Camera::CanvasSize();
    EXPECT_NEAR(RectOf(pointerRect.GetNode()).Position().x, canvasSize.x, 1e-2); // held at the right edge
    // With a pivot x of 1 the rectangle's right side sits on the canvas edge, so its body stays in
    // view.
    EXPECT_EQ(RectOf(pointerRect.GetNode()).Pivot(), glm::vec2(1, 1.25F));

    // The pointer switched the marker off itself, so it must go on following an inactive node's
    // position to notice the return.
    marker.position = {50, 30, 0};
    world.Step(1 / 60.0);
    EXPECT_TRUE(marker.ActiveSelf()); // back on screen, though it was switched off
}
