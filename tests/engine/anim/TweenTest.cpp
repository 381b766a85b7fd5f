/*
 * Checks tweens and the bind setters by stepping a World by hand and reading the properties they
 * drive. TweenFixture supplies a node with a Label and a counter that the tweens' end actions
 * raise, so a test can see both the value reached and whether an end was reported. World time
 * moves when a test calls Step, which makes the expected values plain arithmetic on the steps
 * taken. The last test calls bind setters directly, without a tween, before and after their target
 * is gone.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Bind.h"
#include "engine/anim/Tween.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

struct Label : Component {
    float alpha = 1;
    Color color;
};

struct TweenFixture {
    World world;
    Node& node = world.SceneRoot().AddChild("label");
    Label& label = node.Add<Label>();
    int done = 0;
    // One short frame passes before a test creates its tween, so it is no part of the timings
    // below.
    TweenFixture() { world.Step(0.02); }
};

} // namespace

TEST(Tween, SetsItsStartAtOnceEasesAndLandsExactlyOnItsEndThenReportsOnce) {
    TweenFixture f;
    auto tween = Tween::To(f.label, 0.25, 1.0F, 0.0F, bind::Alpha(f.label), Ease::InCubic, Action<>([&] { ++f.done; }));
    EXPECT_EQ(f.label.alpha, 1.0F);
    EXPECT_TRUE(tween.IsRunning());
    f.world.Step(0.125);
    // 0.125 s of 0.25 s is 0.5 of the way, and 0.5 cubed is 0.125, so alpha is 0.875.
    EXPECT_FLOAT_EQ(f.label.alpha, 1.0F - 0.125F); // eased in: an eighth of the way at half time
    // Five steps of 0.025 s bring the total to the 0.25 s duration. The exact comparison with 0.0F
    // holds when the end value itself is set, not one near it.
    for (int i = 0; i < 5; ++i) f.world.Step(0.025);
    EXPECT_EQ(f.label.alpha, 0.0F);
    EXPECT_EQ(f.done, 1);
    EXPECT_FALSE(tween.IsRunning());
    f.label.alpha = 0.5F;
    f.world.Step(0.1);
    EXPECT_EQ(f.label.alpha, 0.5F); // over: it no longer drives the value
    EXPECT_EQ(f.done, 1);
}

TEST(Tween, DiesWithItsOwnerAndStopsWhenAsked) {
    TweenFixture f;
    // The owner goes, its node stays: the tween stops driving the label.
    Node& fader = f.world.SceneRoot().AddChild("fader");
    auto& owner = fader.Add<Label>();
    Tween::To(owner, 1.0, 0.0F, 1.0F, bind::Alpha(f.label), Ease::Linear, Action<>([&] { ++f.done; }));
    f.world.Step(0.5);
    EXPECT_FLOAT_EQ(f.label.alpha, 0.5F);
    owner.Destroy();
    // These two steps add 1.25 s to the 0.5 s before them, well past the 1 s duration: a tween
    // still alive would reach 1 and raise done.
    f.world.Step(0.25);
    f.world.Step(1);
    EXPECT_FLOAT_EQ(f.label.alpha, 0.5F);
    EXPECT_EQ(f.done, 0);

    // Its owner's node destroyed mid-way, with the tween on it.
    auto& other = f.world.SceneRoot().AddChild("other").Add<Label>();
    Tween::To(other, 1.0, Color{0, 0, 0, 1}, Color{1, 1, 1, 1}, bind::Member(f.label, &Label::color), Ease::Linear,
              Action<>([&] { ++f.done; }));
    f.world.Step(0.5);
    other.GetNode().Destroy();
    f.world.Step(1);
    EXPECT_FLOAT_EQ(f.label.color.r, 0.5F);
    EXPECT_EQ(f.done, 0);

    auto stopped = Tween::To(f.label, 1.0, 0.0F, 1.0F, bind::Alpha(f.label), Ease::Linear, Action<>([&] { ++f.done; }));
    f.world.Step(0.25);
    stopped.Stop();
    f.world.Step(1);
    EXPECT_FLOAT_EQ(f.label.alpha, 0.25F);
    EXPECT_EQ(f.done, 0);
    EXPECT_FALSE(stopped.IsRunning());
}

TEST(Bind, SettersDriveTheirPropertyAndIgnoreAGoneTarget) {
    World world;
    Node& node = world.SceneRoot().AddChild("n");
    auto& label = node.Add<Label>();
    bind::Position(node)({1, 2, 3});
    bind::Scale(node)({2, 2, 1});
    bind::RotationZ(node)(90);
    bind::Alpha(label)(0.25F);
    EXPECT_EQ(node.position, glm::vec3(1, 2, 3));
    EXPECT_EQ(node.scale, glm::vec3(2, 2, 1));
    // A quarter turn about z carries the x axis onto the y axis. The cosine of 90 degrees is not
    // exactly zero in floats, hence the tolerance.
    const glm::vec3 turned = node.rotation * glm::vec3(1, 0, 0);
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 1, 1e-6);
    EXPECT_EQ(label.alpha, 0.25F);

    auto position = bind::Position(node);
    auto alpha = bind::Alpha(label);
    node.Destroy();
    // Calls on a gone target carry no expectation of their own; the test is that they return, here
    // with the node destroyed but not yet freed, and below once Step has freed it.
    position({9, 9, 9});
    alpha(1);
    world.Step(0.02); // freed here; the setters still hold only a Ref
    position({9, 9, 9});
    alpha(1);
}
