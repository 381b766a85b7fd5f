/*
 * Exercises the decorative components: turning, shaking, scrolling, tinting, covering the screen
 * and moving by keys. They work from game time, so a test steps a world a known number of frames
 * and compares the result with speed times elapsed seconds. Scenery tests use a bare world, while
 * pictures and boxes need the interface world, whose frames last a sixtieth of a second. Rotations
 * are compared as turns, not as angles, because different angles can give the same turn.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "core/Dice.h"
#include "engine/input/Buttons.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestWorld.h"
#include "screens/helpers/Decorations.h"

using namespace engine;

namespace {
std::shared_ptr<Texture> Picture(int width, int height) {
    // Four bytes a pixel, all at 255: opaque white.
    return Texture::FromPixels(width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 255));
}

/// Two rotations turn every vector alike.
::testing::AssertionResult SameTurn(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negative are the same turn, hence the absolute value. The dot product
    // is the cosine of half the angle between the two, so 1 - 1e-5 lets about half a degree
    // through.
    if (std::abs(glm::dot(a, b)) > 1 - 1e-5F) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the rotations differ";
}
} // namespace

TEST(Placement, AnglesTurnAboutZThenXThenYAndReadBackAsGiven) {
    const glm::vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    auto near = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-5F; };
    EXPECT_TRUE(near(placement::FromAngles({90, 0, 0}) * y, z));
    EXPECT_TRUE(near(placement::FromAngles({0, 0, 90}) * x, y));
    EXPECT_TRUE(near(placement::FromAngles({90, 0, 90}) * x, z)); // z first takes x to y, then x takes y to z
    EXPECT_TRUE(near(placement::FromAngles({0, 90, 90}) * x, y)); // y last leaves y where z put it

    // x stays within 90 degrees of zero, y and z within 180. Outside these ranges another triple
    // names the same turn, and the angles could not be expected back as given.
    for (glm::vec3 angles : {glm::vec3{20, 30, 45}, {-80, 170, -120}, {0, -45, 179}, {89, 10, 20}}) {
        const glm::vec3 back = placement::AnglesOf(placement::FromAngles(angles));
        // Dividing by 100 loosens the tolerance to 1e-3 degrees.
        EXPECT_TRUE(near(back / 100.0F, angles / 100.0F)) << back.x << " " << back.y << " " << back.z;
    }
    // Straight up, z and y turn about the same axis: the angles differ, the turn does not.
    const glm::quat up = placement::FromAngles({90, 30, 40});
    EXPECT_TRUE(SameTurn(placement::FromAngles(placement::AnglesOf(up)), up));
}

TEST(AutoRotate, TurnsAboutZWithGameTimeAndKeepsItsTilt) {
    World world;
    Node& hole = world.SceneRoot().AddChild("BlackHole");
    hole.rotation = placement::FromAngles({20, 30, 45});
    hole.Add<AutoRotate>().Speed = 5;
    for (int i = 0; i < 100; ++i) world.Step(0.25);
    // 100 steps of 0.25 s add 25 s, or 125 degrees at this speed. The z of 45 that it began with
    // is replaced, not added to.
    EXPECT_TRUE(SameTurn(hole.rotation, placement::FromAngles({20, 30, static_cast<float>(world.Now() * 5)})));
}

TEST(ManualAndAutoRotate, AddsTheTurnOfGameTimeToTheManualAngles) {
    World world;
    Node& planet = world.SceneRoot().AddChild("Planet");
    auto& rotate = planet.Add<ManualAndAutoRotate>();
    rotate.Rotation = {0, 12, 3};
    rotate.ManualRotation = {10, -40, 0};
    for (int i = 0; i < 90; ++i) world.Step(0.5);
    const auto t = static_cast<float>(world.Now());
    // The angles are summed one by one before the turn is built: 45 s bring y to -40 + 540 = 500
    // degrees and z to 135.
    EXPECT_TRUE(SameTurn(planet.rotation, placement::FromAngles({10, -40 + 12 * t, 3 * t})));
}

namespace {
/// The farthest a shaken object may be from its rest at `age` seconds: the amplitude then, 10 at most.
float Bound(double age) { return 10.0F * static_cast<float>(std::min(1.0, age / 6)) + 1e-3F; }
} // namespace

TEST(Shacking, ShakesWithinTheGrowingAmplitudeAroundWhereItStood) {
    // A fixed seed makes the dice repeat, so the distances checked below don't vary from run to
    // run.
    Dice::Seed(7);
    World world;
    Node& cabin = world.SceneRoot().AddChild("Cabin");
    cabin.position = {5, 7, 3};
    cabin.Add<Shacking>();
    world.FlushPending();
    const double start = world.Now();
    float farthest = 0;
    std::set<float> places;
    // 720 frames are 12 s, twice the time the amplitude takes to grow.
    for (int i = 0; i < 720; ++i) {
        world.Step(1.0 / 60);
        const float away = glm::length(glm::vec2(cabin.position) - glm::vec2(5, 7));
        // The bound rises by 10 / 6 a second: 5 at 3 s, and 10 from 6 s on.
        ASSERT_LE(away, Bound(world.Now() - start)) << "at " << world.Now() - start << " s";
        ASSERT_EQ(cabin.position.z, 3);
        farthest = std::max(farthest, away);
        places.insert(cabin.position.x);
    }
    EXPECT_GT(farthest, 5);        // it does shake, and harder once the amplitude has grown
    EXPECT_GT(places.size(), 500); // every frame somewhere new
}

TEST(Shacking, ShownAgainItShakesAroundTheSameRest) {
    Dice::Seed(11);
    test::UiWorld ui;
    auto& box = ui::Child(*ui.canvas, "Panel").Pin(Anchor::Center, {30, -20}, {300, 200});
    auto& shake = box.Add<Shacking>();
    ui.Frame(180);
    const float displaced = glm::length(box.Position() - glm::vec2(30, -20));
    // Without a real displacement the test would prove nothing, as the place it was left and its
    // rest would be nearly one.
    ASSERT_GT(displaced, 1); // hidden away from its rest
    shake.SetEnabled(false);
    shake.SetEnabled(true);
    // The amplitude grows from zero again. At 0.25 s the bound is about 0.42, so shaking around
    // the place it was left, more than 1 away, would break it.
    const double start = ui.world.Now();
    for (int i = 0; i < 60; ++i) {
        ui.Frame();
        // Once its first shake has taken it from where it was left (0.1 s to start, 0.1 s to arrive, a frame late
        // at most), it stays about the first rest.
        if (ui.world.Now() - start > 0.25) {
            ASSERT_LE(glm::length(box.Position() - glm::vec2(30, -20)), Bound(ui.world.Now() - start));
        }
    }
}

TEST(UVAnim, ScrollsItsPicturesTextureAfterTheFrame) {
    test::UiWorld ui;
    auto& image = ui::Child(*ui.canvas, "Clouds").Stretch().Add<Image>(Picture(8, 8));
    auto& anim = image.GetNode().Add<UVAnim>();
    anim.uvAnimationRate = {1, 0.5F};
    ui.Frame(30);
    // 30 frames are half a second; y moves at half the rate and reaches 0.25.
    EXPECT_NEAR(anim.uvOffset.x, 0.5F, 1e-4);
    EXPECT_NEAR(image.uv.x, 0.5F, 1e-4);
    EXPECT_NEAR(image.uv.y, 0.25F, 1e-4);
    EXPECT_EQ(image.uv.w, 1);

    // After 150 frames the offset has run on to 2.5 while the picture gets its fraction, 0.5; for
    // y, 1.25 shows as 0.25.
    ui.Frame(120); // two turns further: the same part of the texture shows
    EXPECT_NEAR(anim.uvOffset.x, 2.5F, 1e-3);
    EXPECT_NEAR(image.uv.x, 0.5F, 1e-3);
    EXPECT_NEAR(image.uv.y, 0.25F, 1e-3);

    image.SetEnabled(false); // a picture that is not drawn is left alone, while the offset runs on
    ui.Frame(15);
    EXPECT_NEAR(image.uv.x, 0.5F, 1e-3);
    EXPECT_NEAR(anim.uvOffset.x, 2.75F, 1e-3);
}

TEST(SpriteLayerAndLuminous, SetThePicturesTransparencyAndBrightness) {
    test::UiWorld ui;
    auto& own = ui::Child(*ui.canvas, "Nebula").Add<Image>(Color{0.2F, 0.4F, 0.6F, 1});
    auto& layer = own.GetNode().Add<SpriteLayer>();
    // 51 of 255 is an alpha of 0.2.
    layer.Layer = 51;
    auto& other = ui::Child(*ui.canvas, "Glow").Add<Image>(Color{0.2F, 0.4F, 0.6F, 0.8F});
    auto& luminous = ui::Child(*ui.canvas, "Light").Add<SpriteLuminous>();
    luminous.Sprite = other;
    luminous.Intensity = 0.5F;
    ui.Frame();
    EXPECT_EQ(own.color, (Color{0.2F, 0.4F, 0.6F, 0.2F}));
    EXPECT_EQ(other.color, (Color{0.2F, 0.4F, 0.6F, 0.8F}));
    // Brightness goes into the tint, so the picture's own colour and its alpha of 0.8 stay as they
    // were.
    EXPECT_EQ(other.tint, (Color{0.5F, 0.5F, 0.5F, 1}));

    layer.Layer = 255;
    luminous.Intensity = 1;
    ui.Frame();
    EXPECT_EQ(own.color.a, 1);
    EXPECT_EQ(other.tint, Color{});
}

TEST(Autosize, ScalesAFullScreenPictureUntilItCoversTheScreen) {
    struct Case {
        glm::ivec2 picture, window;
    };
    for (const Case& c : {Case{{100, 100}, {1280, 720}}, Case{{400, 100}, {1280, 720}}, Case{{100, 100}, {1024, 768}},
                          Case{{100, 300}, {1920, 800}}}) {
        SCOPED_TRACE(testing::Message() << c.picture.x << "x" << c.picture.y << " on " << c.window.x << "x"
                                        << c.window.y);
        test::UiWorld ui(c.window);
        auto& backdrop = ui::Child(*ui.canvas, "Backdrop").Stretch();
        auto& image = backdrop.Add<Image>(Picture(c.picture.x, c.picture.y));
        image.preserveAspect = true;
        backdrop.Add<Autosize>();
        ui.Frame();
        // The picture as drawn, kept to its shape in its box, centred.
        const Rect box = backdrop.GetRect();
        const float aspect = static_cast<float>(c.picture.x) / static_cast<float>(c.picture.y);
        // The drawn width is the box's, or what its height allows if that is less. A square
        // picture in a box as large as a wide canvas is as tall as the canvas but leaves the sides
        // bare, until the box is scaled by canvas.x / canvas.y.
        const float w = std::min(box.w, box.h * aspect), h = w / aspect;
        const glm::vec2 canvas = Camera::CanvasSize();
        EXPECT_NEAR(box.Center().x, canvas.x / 2, 0.01);
        EXPECT_NEAR(box.Center().y, canvas.y / 2, 0.01);
        EXPECT_GE(w, canvas.x - 0.01F);
        EXPECT_GE(h, canvas.y - 0.01F);
        EXPECT_TRUE(std::abs(w - canvas.x) < 0.01F || std::abs(h - canvas.y) < 0.01F); // and no larger than that
    }
}

TEST(Autosize, FollowsTheWindowAsItIsResized) {
    test::UiWorld ui({1280, 720});
    auto& backdrop = ui::Child(*ui.canvas, "Backdrop").Stretch();
    backdrop.Add<Image>(Picture(100, 100)).preserveAspect = true;
    backdrop.Add<Autosize>();
    // Fits the first window, so the frame after the resize has to refit a box that was already
    // enlarged.
    ui.Frame();
    ui.Resize({1024, 768});
    ui.Frame();
    const glm::vec2 canvas = Camera::CanvasSize();
    EXPECT_NEAR(backdrop.GetRect().h, canvas.x, 0.01); // the square's side is the canvas's width
    // Both sides of the full-screen box grow by canvas.x / canvas.y: the height canvas.y becomes
    // canvas.x, and the width canvas.x becomes this.
    EXPECT_NEAR(backdrop.GetRect().w, canvas.x * canvas.x / canvas.y, 0.01);
}

TEST(MoveWithArrows, MovesAlongTheHeldKeysAndAddsThemUp) {
    struct Case {
        std::vector<std::string> keys;
        glm::vec2 moved;
    };
    // One second at speed 2 moves 2 along an axis; a diagonal is not shortened, and opposite keys
    // cancel out.
    const Case cases[] = {
        {{"Right"}, {2, 0}},       {{"Left"}, {-2, 0}},         {{"Up"}, {0, 2}}, {{"Down"}, {0, -2}},
        {{"Right", "Up"}, {2, 2}}, {{"Left", "Right"}, {0, 0}}, {{}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keys.size() << " keys, first " << (c.keys.empty() ? "" : c.keys[0]));
        World world;
        Buttons buttons;
        Node& probe = world.SceneRoot().AddChild("Probe");
        probe.position = {1, 1, 4};
        probe.Add<MoveWithArrows>().speed = 2;
        world.FlushPending();
        // A key fed down once counts as held through all 50 steps, as no release follows.
        for (auto& key : c.keys) buttons.Feed(KeyDown{key});
        for (int i = 0; i < 50; ++i) world.Step(0.02);
        EXPECT_NEAR(probe.position.x, 1 + c.moved.x, 1e-4);
        EXPECT_NEAR(probe.position.y, 1 + c.moved.y, 1e-4);
        EXPECT_EQ(probe.position.z, 4);
    }
}

TEST(MoveWithArrows, OnTheCanvasUpIsUpTheScreen) {
    test::UiWorld ui;
    Buttons buttons;
    auto& box = ui::Child(*ui.canvas, "Marker").Pin(Anchor::TopLeft, {100, 100}, {10, 10});
    auto& move = box.Add<MoveWithArrows>();
    move.speed = 60;
    move.Up = "W";
    ui.Frame();
    buttons.Feed(KeyDown{"W"});
    buttons.Feed(KeyDown{"Up"}); // no longer its key
    ui.Frame(30);
    // Half a second at 60 is 30, and canvas y counts from the top: 100 - 30 = 70.
    EXPECT_NEAR(box.GetRect().y, 70, 1e-3);
    EXPECT_NEAR(box.GetRect().x, 100, 1e-3);
}
