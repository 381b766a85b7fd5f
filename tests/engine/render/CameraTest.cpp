/*
 * Checks the camera's conversions between world points, window pixels and canvas units, and the
 * meeting of a ray with a plane of constant z. The camera tests first install a headless window of
 * a chosen size, because the canvas and the projections follow its shape. Most then compare a
 * converted point with one worked out by hand, or send it there and back.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

struct CameraMath : ::testing::Test {
    // Call it before any conversion. Calling it again replaces the window, which lets one test go
    // through several shapes.
    void UseWindow(glm::ivec2 size) { Platform::Install(std::make_unique<HeadlessPlatform>(size)); }
    void TearDown() override { Platform::Install(nullptr); }

    World world;
    Camera& AddCamera(Camera::Mode mode) {
        Node& node = world.SceneRoot().AddChild("camera");
        auto& camera = node.Add<Camera>();
        camera.mode = mode;
        world.FlushPending();
        return camera;
    }
};

void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

} // namespace

TEST_F(CameraMath, TheCanvasIs800HighAndAsWideAsTheWindowsShape) {
    struct Case {
        glm::ivec2 window;
        float width;
    };
    for (const Case& c : {Case{{1280, 720}, 800 * 16 / 9.0F}, Case{{1024, 768}, 800 * 4 / 3.0F},
                          Case{{2560, 1080}, 800 * 2560 / 1080.0F}, Case{{800, 600}, 800 * 4 / 3.0F}}) {
        UseWindow(c.window);
        EXPECT_NEAR(Camera::CanvasSize().x, c.width, 1e-3F) << c.window.x << "x" << c.window.y;
        EXPECT_EQ(Camera::CanvasSize().y, 800);
    }
}

TEST_F(CameraMath, PixelsAndCanvasUnitsConvertBothWays) {
    UseWindow({1024, 768});
    // 768 pixels span 800 units, so a pixel is about 1.0417 units: 1024 pixels become 1066.667
    // units, and 400 units become 400 * 0.96 = 384 pixels.
    ExpectNear(Camera::PixelToCanvas({1024, 768}), {1066.667F, 800});
    ExpectNear(Camera::CanvasToPixel({400, 400}), {384, 384});
    for (glm::vec2 pixel : {glm::vec2(0, 0), glm::vec2(17.5F, 3), glm::vec2(1023, 767)})
        ExpectNear(Camera::CanvasToPixel(Camera::PixelToCanvas(pixel)), pixel);
}

TEST_F(CameraMath, ACanvasCameraPutsItsOriginTopLeftWithYDown) {
    UseWindow({1280, 720});
    const Camera& camera = AddCamera(Camera::Mode::Canvas);
    const glm::vec2 canvas = Camera::CanvasSize();
    ExpectNear(camera.WorldToPixel({0, 0, 0}), {0, 0});
    ExpectNear(camera.WorldToPixel({canvas.x, canvas.y, 0}), {1280, 720}, 1e-2F);
    // 200 of 800 units is a quarter of the height, and a quarter of 720 pixels is 180.
    ExpectNear(camera.WorldToPixel({canvas.x / 2, 200, 0}), {640, 180}, 1e-2F);
    // A ray through a pixel of the canvas meets its plane at that pixel's canvas point.
    const auto hit = camera.ScreenToRay({320, 540}).IntersectPlaneZ(0);
    ASSERT_TRUE(hit);
    ExpectNear(glm::vec2(*hit), Camera::PixelToCanvas({320, 540}), 1e-2F);
}

TEST_F(CameraMath, APerspectiveRayMeetsThePlaneWhereThePointShows) {
    UseWindow({1280, 720});
    Camera& camera = AddCamera(Camera::Mode::Perspective);
    Node& node = camera.GetNode();
    // glm's constructor takes w first, so this is the identity rotation, with which the camera
    // looks along -z.
    const glm::quat straightDown{1, 0, 0, 0};
    const glm::quat tilted = glm::angleAxis(glm::radians(25.0F), glm::vec3(1, 0, 0));
    for (const glm::quat& rotation : {straightDown, tilted}) {
        node.position = {30, -12, 400};
        node.rotation = rotation;
        for (glm::vec3 point : {glm::vec3(30, -12, 0), glm::vec3(110, 40, 0), glm::vec3(-60, 90, 0)}) {
            const glm::vec2 pixel = camera.WorldToPixel(point);
            // The way back: the ray through the pixel where the point shows has to strike z = 0 at
            // that same point, tilted camera or not.
            const Ray ray = camera.ScreenToRay(pixel);
            EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5F);
            const auto hit = ray.IntersectPlaneZ(0);
            ASSERT_TRUE(hit);
            EXPECT_NEAR(glm::distance(*hit, point), 0, 1e-2F) << point.x << "," << point.y;
        }
    }
    // Looking straight down, the camera's own spot is the window's centre, and +y is up on the screen.
    node.rotation = straightDown;
    ExpectNear(camera.WorldToPixel({30, -12, 0}), {640, 360}, 1e-2F);
    // Pixel rows count downwards, so a point further up in the world has a y smaller than the
    // centre's 360.
    EXPECT_LT(camera.WorldToPixel({30, 0, 0}).y, 360);
}

TEST_F(CameraMath, ANodesScaleDoesNotStretchTheView) {
    UseWindow({1280, 720});
    Camera& camera = AddCamera(Camera::Mode::Perspective);
    camera.GetNode().position = {0, 0, 100};
    const glm::vec2 unscaled = camera.WorldToPixel({20, 10, 0});
    camera.GetNode().scale = {3, 3, 3};
    ExpectNear(camera.WorldToPixel({20, 10, 0}), unscaled, 1e-2F);
}

TEST(Ray, MeetsAPlaneOnlyInFront) {
    const Ray down{{0, 0, 10}, {0, 0, -1}};
    ASSERT_TRUE(down.IntersectPlaneZ(0));
    EXPECT_EQ(*down.IntersectPlaneZ(0), glm::vec3(0, 0, 0));
    EXPECT_FALSE(down.IntersectPlaneZ(20));                        // behind
    EXPECT_FALSE((Ray{{0, 0, 10}, {1, 0, 0}}.IntersectPlaneZ(0))); // parallel
    // This direction drops as fast as it moves along x, so falling the 10 units to the plane also
    // carries it to x = 10.
    const auto slanted = Ray{{0, 0, 10}, glm::normalize(glm::vec3(1, 0, -1))}.IntersectPlaneZ(0);
    ASSERT_TRUE(slanted);
    EXPECT_NEAR(slanted->x, 10, 1e-4F);
}
