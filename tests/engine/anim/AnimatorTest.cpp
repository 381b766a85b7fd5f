/*
 * Drives Animator through small state machines and checks the current state, the values its tracks
 * set and the order of its events. Parameters such as triggers, flags and integers are set first,
 * and the next world step takes the transitions and plays the time. PopupFixture supplies a
 * typical show and hide machine, while other tests build their own layers. Many checks depend on
 * one step covering several events or states without losing time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Bind.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Stands for a canvas group: all that a fade drives.
struct Group : Component {
    // Starts at 1, so the 0 seen after the first step proves that the Hidden clip was applied.
    float alpha = 1;
};

/// A popup as the game builds one: hidden until "Show", in place after 0.2 s, gone again on "Hide".
struct PopupFixture {
    // The members are initialised in this order and each needs the one before it. The world comes
    // first, so it is also destroyed last.
    World world;
    Node& node = world.SceneRoot().AddChild("popup");
    Group& group = node.Add<Group>();
    Animator& animator = node.Add<Animator>();
    std::vector<std::string> events;

    PopupFixture() {
        auto& layer = animator.Layer("Base");
        // The first state added is the one the layer starts in. A single key holds its value for
        // as long as the state lasts.
        layer.AddState(Clip("Hidden").Track(bind::Alpha(group), {{0, 0}}));
        layer.AddState(Clip("Show", 0.2)
                           .Track(bind::Alpha(group), {{0, 0}, {0.2, 1}}, Ease::OutCubic)
                           .Event(0.2, "LoadInfoExtern"));
        layer.AddState(Clip("Shown"));
        layer.AddState(Clip("Hide", 0.2).Track(bind::Alpha(group), {{0, 1}, {0.2, 0}}).Event(0.2, "EndHide"));
        layer.AddAnyTransition("Show").OnTrigger("Show");
        layer.AddAnyTransition("Hide").OnTrigger("Hide");
        // Exit time is counted in clip lengths, not seconds: 1 leaves Show at its end, after 0.2
        // s.
        layer.AddTransition("Show", "Shown").ExitTime(1);
        animator.OnAnyEvent(Action<std::string_view>([this](std::string_view e) { events.emplace_back(e); }));
        // The first step enters Hidden, so each test begins with alpha at 0.
        world.Step(0.02);
    }
    void Frames(int count, double seconds = 0.02) {
        for (int i = 0; i < count; ++i) world.Step(seconds);
    }
};

} // namespace

TEST(Animator, ATriggerTakesItsTransitionOnceAndAnExitTimeEndsTheState) {
    PopupFixture f;
    EXPECT_EQ(f.animator.CurrentState(), "Hidden");
    EXPECT_EQ(f.group.alpha, 0);

    f.animator.SetTrigger("Show");
    // One step both takes the transition and plays its 0.1 s in the new state. That is half of
    // Show, where OutCubic gives 1 - 0.5 * 0.5 * 0.5 = 0.875.
    f.world.Step(0.1);
    EXPECT_EQ(f.animator.CurrentState(), "Show");
    EXPECT_FALSE(f.animator.IsTriggerSet("Show")); // used up
    EXPECT_GT(f.group.alpha, 0.5F);                // eased out: past half way at half time
    EXPECT_LT(f.group.alpha, 1.0F);
    f.world.Step(0.1);
    EXPECT_EQ(f.animator.CurrentState(), "Shown");
    // Shown has no track of its own, so alpha keeps the last value that Show wrote.
    EXPECT_EQ(f.group.alpha, 1.0F);
    EXPECT_EQ(f.events, std::vector<std::string>{"LoadInfoExtern"});

    // A trigger reset before the animator steps is never taken.
    f.animator.SetTrigger("Hide");
    f.animator.ResetTrigger("Hide");
    f.Frames(5);
    EXPECT_EQ(f.animator.CurrentState(), "Shown");
}

TEST(Animator, AnyStateTransitionsDoNotRestartTheirOwnStateUnlessAsked) {
    PopupFixture f;
    f.animator.SetTrigger("Show");
    f.world.Step(0.1);
    f.animator.SetTrigger("Show");
    f.world.Step(0.05);
    EXPECT_EQ(f.animator.CurrentState(), "Show");
    // 0.1 + 0.05: the second trigger did not send the state back to its beginning.
    EXPECT_NEAR(f.animator.LayerAt(0).StateTime(), 0.15, 1e-9);
    EXPECT_TRUE(f.animator.IsTriggerSet("Show")); // waits for a state it can leave

    // The unused trigger would otherwise take the animator back to Show as soon as it was in Hide.
    f.animator.ResetTrigger("Show");
    // ToSelf lets an any-state transition enter the state that is already playing. Hide has played
    // 0.1 s when Again is set, and the restart leaves its time at 0.05 instead of 0.15.
    f.animator.LayerAt(0).AddAnyTransition("Hide").OnTrigger("Again").ToSelf();
    f.animator.SetTrigger("Hide");
    f.world.Step(0.1);
    f.animator.SetTrigger("Again");
    f.world.Step(0.05);
    EXPECT_EQ(f.animator.CurrentState(), "Hide");
    EXPECT_NEAR(f.animator.LayerAt(0).StateTime(), 0.05, 1e-9);
}

TEST(Animator, FlagsAndIntegersChooseTheTransition) {
    struct Case {
        bool flag;
        int level;
        const char* expected;
    };
    // All conditions of a transition must hold: level 3 without the flag stays in Idle. The three
    // level ranges do not overlap, so the order in which the transitions were added does not
    // decide the result.
    for (auto c : {Case{false, 0, "Idle"}, Case{true, 0, "Lit"}, Case{true, 3, "Bright"}, Case{false, 3, "Idle"},
                   Case{true, -1, "Dim"}}) {
        World world;
        auto& animator = world.SceneRoot().AddChild("lamp").Add<Animator>();
        auto& layer = animator.Layer("Base");
        for (const char* name : {"Idle", "Lit", "Bright", "Dim"}) layer.AddState(Clip(name));
        layer.AddTransition("Idle", "Bright").IfFlag("On").IfInt("Level", Compare::Greater, 2);
        layer.AddTransition("Idle", "Dim").IfFlag("On").IfInt("Level", Compare::Less, 0);
        layer.AddTransition("Idle", "Lit").IfFlag("On").IfInt("Level", Compare::Equal, 0);
        animator.SetBool("On", c.flag);
        animator.SetInt("Level", c.level);
        world.Step(0.02);
        EXPECT_EQ(animator.CurrentState(), c.expected) << c.flag << " " << c.level;
    }
}

TEST(Animator, EveryEventFiresOnceInOrderHoweverLongTheFrames) {
    // Three states in a chain, each left at its end; the same events whether the time comes in one 10 s frame
    // or in many short or uneven ones.
    for (double frame : {10.0, 1.0 / 60, 0.3, 0.1}) {
        World world;
        auto& animator = world.SceneRoot().AddChild("n").Add<Animator>();
        std::vector<std::string> events;
        animator.OnAnyEvent(Action<std::string_view>([&](std::string_view e) { events.emplace_back(e); }));
        auto& layer = animator.Layer("Base");
        // Events at time 0 and at the very end count too, and b1 and b2, which share a time, keep
        // the order they were added in.
        layer.AddState(Clip("A", 0.5).Event(0, "a0").Event(0.1, "a1").Event(0.5, "a2"));
        layer.AddState(Clip("B", 1).Event(0.3, "b1").Event(0.3, "b2").Event(1, "b3"));
        layer.AddState(Clip("C", 0.4).Event(0.2, "c1"));
        layer.AddState(Clip("End"));
        layer.AddTransition("A", "B").ExitTime(1);
        layer.AddTransition("B", "C").ExitTime(1);
        layer.AddTransition("C", "End").ExitTime(1);
        // The chain takes 0.5 + 1 + 0.4 = 1.9 s, so 10 s is ample at any frame length. In the
        // single 10 s frame, the time left over from one state must be carried into the next. The
        // 1e-9 keeps rounding in the sum from adding a frame.
        for (double t = 0; t < 10 - 1e-9; t += frame) world.Step(frame);
        EXPECT_EQ(events, (std::vector<std::string>{"a0", "a1", "a2", "b1", "b2", "b3", "c1"})) << frame;
        EXPECT_EQ(animator.CurrentState(), "End");
    }
}

TEST(Animator, ALoopingClipFiresItsEventsOncePerRound) {
    struct Case {
        double frame;
        int frames;
    };
    // Each case plays 9.8 s in total, so the counts must agree however the time is cut up.
    for (auto c : {Case{9.8, 1}, Case{0.1, 98}, Case{0.35, 28}, Case{0.7, 14}}) {
        World world;
        auto& animator = world.SceneRoot().AddChild("n").Add<Animator>();
        int starts = 0, middles = 0, ends = 0;
        animator.OnEvent("start", Action<>([&] { ++starts; }));
        animator.OnEvent("middle", Action<>([&] { ++middles; }));
        animator.OnEvent("end", Action<>([&] { ++ends; }));
        animator.Layer("Base").AddState(
            Clip("Blink", 0.5).Event(0, "start").Event(0.25, "middle").Event(0.5, "end").Loop());
        for (int i = 0; i < c.frames; ++i) world.Step(c.frame);
        const double played = c.frame * c.frames;
        SCOPED_TRACE(c.frame);
        // 9.8 / 0.5 is 19.6 rounds. The middles fall at 0.25, 0.75 and so on up to 9.75, which
        // makes 20; 19 rounds have ended and 20 have started.
        EXPECT_EQ(middles, static_cast<int>(played / 0.5 + 0.5)); // each round passes its middle once
        EXPECT_EQ(ends, static_cast<int>(played / 0.5 + 1e-9));
        EXPECT_EQ(starts, ends + 1); // the round in progress has started but not ended (9.8 s: its middle is due)
    }
}

TEST(Animator, WhatIsAskedWhileHiddenHappensWhenShown) {
    PopupFixture f;
    f.node.SetActive(false);
    // The trigger is kept while the node is inactive and is taken in the first step after it is
    // active again.
    f.animator.SetTrigger("Show");
    f.Frames(20);
    EXPECT_EQ(f.animator.CurrentState(), "Hidden"); // nothing plays while hidden
    EXPECT_TRUE(f.events.empty());
    f.node.SetActive(true);
    f.world.Step(0.02);
    EXPECT_EQ(f.animator.CurrentState(), "Show");
    // With the step before it this makes 0.22 s, just past the 0.2 s at which the event fires.
    f.Frames(10);
    EXPECT_EQ(f.events, std::vector<std::string>{"LoadInfoExtern"});

    f.node.SetActive(false);
    // Play does not change the state of an inactive animator either; the request waits until the
    // node is active.
    f.animator.Play("Hide");
    f.Frames(20);
    EXPECT_EQ(f.animator.CurrentState(), "Shown");
    f.node.SetActive(true);
    // Ten frames of 0.02 s are exactly the length of Hide, so its end event and last key must be
    // reached in the last of them.
    f.Frames(10);
    EXPECT_EQ(f.animator.CurrentState(), "Hide");
    EXPECT_EQ(f.events.back(), "EndHide");
    EXPECT_EQ(f.group.alpha, 0);
}

TEST(Animator, LayersPlayIndependently) {
    World world;
    auto& node = world.SceneRoot().AddChild("button");
    auto& animator = node.Add<Animator>();
    float scale = 0, glow = 0;
    auto& base = animator.Layer("Base");
    base.AddState(Clip("Hidden").Track([&](float v) { scale = v; }, {{0, 0}}));
    base.AddState(Clip("Showed", 0.2).Track([&](float v) { scale = v; }, {{0, 0}, {0.2, 1}}));
    base.AddTransition("Hidden", "Showed").IfFlag("IsShowed");
    // The second argument is the value the flag must have, so this transition is taken once
    // IsShowed is false.
    base.AddTransition("Showed", "Hidden").IfFlag("IsShowed", false);
    auto& blink = animator.Layer("Blink");
    blink.AddState(Clip("Pulse", 1).Track([&](float v) { glow = v; }, {{0, 0}, {0.5, 1}, {1, 0}}).Loop());
    // Asking for a layer by a name already in use returns that layer and does not add another.
    EXPECT_EQ(&animator.Layer("Base"), &animator.LayerAt(0));

    world.Step(0.25);
    animator.SetBool("IsShowed", true);
    world.Step(0.1);
    EXPECT_EQ(animator.CurrentState(0), "Showed");
    EXPECT_EQ(animator.CurrentState(1), "Pulse");
    EXPECT_NEAR(animator.LayerAt(1).StateTime(), 0.35, 1e-9); // the pulse did not start over
    // Showed has played 0.1 of its 0.2 s, so scale is half way. Pulse stands at 0.35 s on its way
    // to 1 at 0.5 s, which gives 0.7; after the next step it is at 0.45 s, which gives 0.9.
    EXPECT_NEAR(scale, 0.5F, 1e-5F);
    EXPECT_NEAR(glow, 0.7F, 1e-5F);
    animator.SetBool("IsShowed", false);
    world.Step(0.1);
    EXPECT_EQ(animator.CurrentState(0), "Hidden");
    EXPECT_EQ(scale, 0);
    EXPECT_NEAR(glow, 0.9F, 1e-5F);
    EXPECT_EQ(animator.CurrentState(5), ""); // no such layer
}

TEST(Animator, HandlersAreCalledInOrderAndNotOnceTheirOwnerOrSubscriptionHasGone) {
    PopupFixture f;
    std::vector<std::string> calls;
    Node& listener = f.world.SceneRoot().AddChild("listener");
    auto& owner = listener.Add<Group>();
    // Tied to owner, this handler falls silent when the listener node is destroyed. The next one
    // has no owner and must be removed by the number OnEvent returned.
    f.animator.OnEvent("LoadInfoExtern", Action<>(owner, [&] { calls.push_back("owned"); }));
    const int second = f.animator.OnEvent("LoadInfoExtern", Action<>([&] { calls.push_back("second"); }));
    f.animator.OnEvent("EndHide", Action<>([&] { calls.push_back("hidden"); }));
    f.animator.SetTrigger("Show");
    // 15 frames are 0.3 s, enough for Show to reach its event at 0.2 s.
    f.Frames(15);
    EXPECT_EQ(calls, (std::vector<std::string>{"owned", "second"}));

    listener.Destroy();
    f.animator.Unsubscribe(second);
    // Plays Show a second time. Its event has no listener left in calls, so the list must not grow
    // until Hide ends.
    f.animator.SetTrigger("Show");
    f.Frames(15);
    f.animator.SetTrigger("Hide");
    f.Frames(15);
    EXPECT_EQ(calls, (std::vector<std::string>{"owned", "second", "hidden"}));
}

TEST(Animator, AHandlerThatHidesTheAnimatorStopsItsStep) {
    // The hide animation's end deactivates the panel; nothing after that event plays in that frame.
    World world;
    auto& node = world.SceneRoot().AddChild("panel");
    auto& animator = node.Add<Animator>();
    std::vector<std::string> events;
    animator.OnAnyEvent(Action<std::string_view>([&](std::string_view e) { events.emplace_back(e); }));
    animator.OnEvent("EndHide", Action<>([&] { node.SetActive(false); }));
    auto& layer = animator.Layer("Base");
    layer.AddState(Clip("Hide", 0.2).Event(0.2, "EndHide").Event(0.2, "After"));
    layer.AddState(Clip("Next").Event(0, "Next"));
    layer.AddTransition("Hide", "Next").ExitTime(1);
    // The frame has 0.8 s left when EndHide fires, yet neither After, due at the same time, nor
    // the move to Next may happen once the handler has deactivated the node.
    world.Step(1);
    EXPECT_EQ(events, std::vector<std::string>{"EndHide"});
    EXPECT_EQ(animator.CurrentState(), "Hide");
    // Shown again, it goes on from where it stopped: the event left behind comes first.
    node.SetActive(true);
    world.Step(0.02);
    EXPECT_EQ(events, (std::vector<std::string>{"EndHide", "After", "Next"}));
}

TEST(Animator, ACycleOfInstantTransitionsIsCutShort) {
    World world;
    auto& animator = world.SceneRoot().AddChild("n").Add<Animator>();
    int entered = 0;
    animator.OnEvent("in", Action<>([&] { ++entered; }));
    auto& layer = animator.Layer("Base");
    layer.AddState(Clip("A").Event(0, "in"));
    layer.AddState(Clip("B").Event(0, "in"));
    // Exit time 0 lets a state be left as soon as it is entered, so A and B would hand over to
    // each other forever within a single step.
    layer.AddTransition("A", "B").ExitTime(0);
    layer.AddTransition("B", "A").ExitTime(0);
    // Hides messages below Error while the cycle runs. The level is a static setting that outlives
    // this world, so it must be put back afterwards.
    Log::SetPrintLevel(Log::Level::Error);
    world.Step(0.02);
    Log::SetPrintLevel(Log::Level::Info);
    EXPECT_GT(entered, 1);
    // The exact count is left open; what matters is that the step returns after a bounded number
    // of entries.
    EXPECT_LE(entered, 1002);
}
