/*
 * Checks what part of the star plane, z = 0, a perspective camera sees, and how CameraStars turns
 * that into the reachable area on each world step. Two tests compare ViewOnStarPlane with plain
 * trigonometry; the third steps the world and reads the area kept by the component.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "galaxy/map/CameraStars.h"

using namespace engine;

namespace {

struct MapCamera : ::testing::Test {
    void SetUp() override { UseWindow({1280, 720}); }
    void TearDown() override { Platform::Install(nullptr); }
    // Installing again replaces the current platform, which lets a test change the window while
    // its world and camera live on.
    void UseWindow(glm::ivec2 size) { Platform::Install(std::make_unique<HeadlessPlatform>(size)); }

    World world;
    Camera& AddCamera(glm::vec3 position, float tiltDegrees = 0) {
        Node& node = world.SceneRoot().AddChild("CameraStars");
        node.position = position;
        // A positive tilt about the x axis swings the downward view towards positive y.
        node.rotation = glm::angleAxis(glm::radians(tiltDegrees), glm::vec3{1, 0, 0});
        auto& camera = node.Add<Camera>();
        camera.mode = Camera::Mode::Perspective;
        camera.fieldOfView = 60;
        node.Add<CameraStars>();
        world.FlushPending();
        return camera;
    }
};

void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 0.05F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

} // namespace

TEST_F(MapCamera, AStraightDownViewSeesARectangleAboutItselfFromTheBottomLeft) {
    const Camera& camera = AddCamera({100, -40, 500});
    const ReachableArea::View view = ViewOnStarPlane(camera);
    // Half of the 60 degree vertical field is pi/6, so halfHigh is 500 * tan(30°), about 288.7,
    // and halfWide about 513.2. The corners run anticlockwise from the bottom left.
    const float halfHigh = 500 * std::tan(std::numbers::pi_v<float> / 6), halfWide = halfHigh * 1280 / 720;
    ExpectNear(view.footprint[0], {100 - halfWide, -40 - halfHigh});
    ExpectNear(view.footprint[1], {100 + halfWide, -40 - halfHigh});
    ExpectNear(view.footprint[2], {100 + halfWide, -40 + halfHigh});
    ExpectNear(view.footprint[3], {100 - halfWide, -40 + halfHigh});
    ExpectNear(view.centre, {100, -40});
    ExpectNear(view.camera, {100, -40});
}

TEST_F(MapCamera, ATiltedViewLooksAheadAndSeesWiderFarAway) {
    const Camera& camera = AddCamera({0, 0, 300}, 15);
    const ReachableArea::View view = ViewOnStarPlane(camera);
    EXPECT_NEAR(view.centre.y, 300 * std::tan(15 * std::numbers::pi_v<float> / 180), 0.05F);
    // The edge rays leave at -15 and 45 degrees from straight down, which makes the near edge
    // about 552 units wide and the far one about 754.
    const float nearWidth = view.footprint[1].x - view.footprint[0].x;
    const float farWidth = view.footprint[2].x - view.footprint[3].x;
    EXPECT_GT(farWidth, nearWidth);
}

TEST_F(MapCamera, ItRebuildsTheReachAfterEveryFrameAndKeepsItWhenTheWindowHasNoSize) {
    Camera& camera = AddCamera({0, 0, 400});
    auto& stars = *camera.GetNode().Get<CameraStars>();
    stars.CircleCentre = {50, 50};
    stars.CircleRadius = 600;
    world.Step(1 / 60.0);
    ASSERT_EQ(stars.Area.BigTrapezium.size(), 4U);
    // The first corner is the circle's bottom right extreme: 50 + 600 and 50 - 600.
    ExpectNear(stars.Area.BigTrapezium[0], {650, -550});
    EXPECT_EQ(CameraStars::Instance.Get(), &stars);

    UseWindow({0, 0});
    camera.GetNode().position = {200, 0, 400};
    world.Step(1 / 60.0);
    ExpectNear(stars.Area.BigTrapezium[0], {650, -550});
    // The camera now stands at x = 200, so a centre still at 0 shows that the step left the old
    // area alone.
    ExpectNear(stars.Area.PointCenter, {0, 0});
}
