/*
 * Exercises small components that pass something on: an action after a delay, animation events to
 * subscribers, a slider's value to a text, a press to a target's active flag, and a tap to the
 * element underneath. Scene tests step their own World, while those that need layout or taps use a
 * UiWorld. References and subscriptions are set up before the time step, the call or the tap that
 * makes the component act.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestWorld.h"
#include "screens/helpers/Relays.h"

using namespace engine;

namespace {

// Adds nothing of its own; it gives the tests a component type on which to call DelayedAction.
struct StoryScene : DelayedActionBase {};

/// A scene under a parent, with a delayed action of 2 s that counts its runs.
struct DelayFixture {
    World world;
    Node& parent = world.SceneRoot().AddChild("Parent");
    Node& node = parent.AddChild("Scene");
    StoryScene& scene = node.Add<StoryScene>();
    int runs = 0;
    DelayFixture() { world.FlushPending(); }
    // The action is tied to the scene component and counts in the fixture, so a run that comes too
    // late or twice shows up in the count. Without an action an empty one is handed over, and the
    // wait is the same 2 s.
    Routine Start(bool withAction = true) {
        return scene.DelayedAction(withAction ? Action<>(scene, [this] { ++runs; }) : Action<>(), 2.0);
    }
    void Play(double seconds) {
        // The small margin absorbs rounding in the summed tenths. Ten additions of 0.1 come to
        // slightly less than 1, so without it Play(1) would take an eleventh step.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) world.Step(0.1);
    }
};

} // namespace

TEST(DelayedAction, WaitsItsSecondsOfGameTimeAndThenRunsTheActionOnce) {
    DelayFixture f;
    Routine wait = f.Start();
    f.Play(1.9);
    EXPECT_TRUE(wait.IsRunning());
    EXPECT_EQ(f.runs, 0);
    // Brings the total to 2.1 s, just past the 2 s delay.
    f.Play(0.2);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_EQ(f.runs, 1);
    f.Play(5);
    EXPECT_EQ(f.runs, 1);
}

TEST(DelayedAction, WithoutAnActionItWaitsAndDoesNothing) {
    DelayFixture f;
    Routine wait = f.Start(false);
    f.Play(1.9);
    EXPECT_TRUE(wait.IsRunning());
    f.Play(0.2);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_EQ(f.runs, 0);
}

// Each case ends a half-finished wait in another way. The handle must report the end at once,
// without a further step of the world.
TEST(DelayedAction, EndsWithoutTheActionWhenItsObjectGoesOrItIsStopped) {
    struct Case {
        const char* what;
        void (*end)(DelayFixture&, Routine&);
    };
    const Case cases[] = {
        {"object deactivated", [](DelayFixture& f, Routine&) { f.node.SetActive(false); }},
        {"parent deactivated", [](DelayFixture& f, Routine&) { f.parent.SetActive(false); }},
        {"component disabled", [](DelayFixture& f, Routine&) { f.scene.SetEnabled(false); }},
        {"object destroyed", [](DelayFixture& f, Routine&) { f.node.Destroy(); }},
        {"handle stopped", [](DelayFixture&, Routine& wait) { wait.Stop(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DelayFixture f;
        Routine wait = f.Start();
        f.Play(1);
        c.end(f, wait);
        EXPECT_FALSE(wait.IsRunning());
        // Shown again, the object does not take the wait up where it was.
        if (!f.node.IsDestroyed()) {
            // All three switches are turned on whatever the case turned off; only a destroyed node
            // is left alone, since it cannot be shown again.
            f.parent.SetActive(true);
            f.node.SetActive(true);
            f.scene.SetEnabled(true);
        }
        // One second had passed before the interruption, so 3 more would complete the wait whether
        // it resumed or started over. A count of zero shows that it did neither.
        f.Play(3);
        EXPECT_EQ(f.runs, 0);
    }
}

TEST(AnimationEventLinker, ForwardsEachEventToItsSubscribersInTheOrderTheySubscribed) {
    World world;
    auto& linker = world.SceneRoot().AddChild("Scene").Add<AnimationEventLinker>();
    world.FlushPending();
    linker.ForwardEvent("NextStep"); // nobody listens yet: nothing happens

    std::vector<std::string> heard;
    // Subscribe returns the number by which this handler is taken off again below.
    const int first = linker.EventOnAnimationEvent.Subscribe([&](const std::string& e) { heard.push_back("1:" + e); });
    linker.EventOnAnimationEvent.Subscribe([&](const std::string& e) { heard.push_back("2:" + e); });
    linker.ForwardEvent("NextStep");
    // Reaches the subscribers as an event bearing the method's own name, just as if that name had
    // been given to ForwardEvent.
    linker.EndWhiteFade();
    EXPECT_EQ(heard, (std::vector<std::string>{"1:NextStep", "2:NextStep", "1:EndWhiteFade", "2:EndWhiteFade"}));

    heard.clear();
    linker.EventOnAnimationEvent.Unsubscribe(first);
    linker.ForwardEvent("ShowEndCinematic");
    EXPECT_EQ(heard, (std::vector<std::string>{"2:ShowEndCinematic"}));
}

TEST(AnimationEventLinker, AHandlerThatUnsubscribesAnotherWhileRunningSpareIt) {
    World world;
    auto& linker = world.SceneRoot().AddChild("Scene").Add<AnimationEventLinker>();
    world.FlushPending();
    std::vector<std::string> heard;
    // Declared ahead of the first handler, which captures it by reference. It receives its real
    // value only when the second handler subscribes, and that has to happen before the event is
    // forwarded.
    int second = 0;
    linker.EventOnAnimationEvent.Subscribe([&](const std::string& e) {
        heard.push_back("1:" + e);
        linker.EventOnAnimationEvent.Unsubscribe(second);
    });
    second = linker.EventOnAnimationEvent.Subscribe([&](const std::string& e) { heard.push_back("2:" + e); });
    linker.ForwardEvent("NextStep");
    EXPECT_EQ(heard, std::vector<std::string>{"1:NextStep"});
}

TEST(AnimationEventLinker, TheAnimatorsSixStoryEventsReachItAndNoOthers) {
    World world;
    Node& node = world.SceneRoot().AddChild("Scene");
    auto& animator = node.Add<Animator>();
    const std::vector<std::string> story = {
        "NextStep",         "EndWhiteFade",    "ReadNextMessagePlayer", "ReadNextMessageOther",
        "PlaySoundShocked", "ShowEndCinematic"};
    Clip talk("Talk", 1);
    // An event outside the six, placed before them all. If it were passed on, it would head the
    // list of what was heard.
    talk.Event(0.05, "LoadInfoExtern");
    // The six events fall at 0.1 to 0.6 s of the clip, so the ten steps of 0.1 s below go past
    // them all, and comparing whole lists checks order and single delivery too.
    for (size_t i = 0; i < story.size(); ++i) talk.Event(0.1 * static_cast<double>(i + 1), story[i]);
    animator.Layer("Base").AddState(std::move(talk));
    auto& linker = node.Add<AnimationEventLinker>();
    std::vector<std::string> heard;
    linker.EventOnAnimationEvent.Subscribe([&](const std::string& e) { heard.push_back(e); });
    for (int i = 0; i < 10; ++i) world.Step(0.1);
    EXPECT_EQ(heard, story);
}

TEST(TextChanged, ShowsTheSlidersValueAsANumber) {
    test::UiWorld ui;
    auto& box = ui::Child(*ui.canvas, "Volume").Pin(Anchor::Center, {0, 0}, {300, 40});
    auto& slider = box.Add<Slider>(0.0F, 10.0F);
    auto& label = ui::Child(*ui.canvas, "Value").Add<Text>("", TextStyle{.font = test::kInter});
    auto& relay = label.GetNode().Add<TextChanged>();
    relay._textPublic = label;
    slider.onChange = Action<float>(relay, [&relay](float v) { relay.OnTextChanged(v); });
    ui.Frame();

    // The texts carry no padding zeros, and 10 and 0 are the two ends of the slider's range. Zero
    // comes after 0.125, so that setting it is a real change of value.
    const std::pair<float, const char*> cases[] = {{2.5F, "2.5"}, {10, "10"}, {0.125F, "0.125"}, {0, "0"}};
    for (auto [value, shown] : cases) {
        slider.SetValue(value);
        EXPECT_EQ(label.Get(), shown) << value;
    }
}

TEST(ToggleObject, SetsTheTargetsOwnFlagToTheOppositeOfWhetherItShows) {
    struct Case {
        bool parentActive, targetActive, expected;
    };
    const Case cases[] = {
        {true, true, false},  // shown: hidden
        {true, false, true},  // hidden: shown
        {false, false, true}, // under a hidden parent: switched on, ready for the parent
        {false, true, true},  // under a hidden parent it does not show, so it stays on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "parent " << c.parentActive << ", target " << c.targetActive);
        World world;
        Node& parent = world.SceneRoot().AddChild("Parent");
        Node& target = parent.AddChild("Target");
        auto& toggle = world.SceneRoot().AddChild("Button").Add<ToggleObject>();
        toggle.target = target;
        parent.SetActive(c.parentActive);
        target.SetActive(c.targetActive);
        world.FlushPending();
        toggle.toggleObject();
        // ActiveSelf reads the target's own flag, which can be on while a hidden parent keeps it
        // from showing. In the last case the flag is on but the target is not shown, so the toggle
        // sets it to on again.
        EXPECT_EQ(target.ActiveSelf(), c.expected);
        EXPECT_TRUE(parent.ActiveSelf() == c.parentActive); // the parent is not its business
    }
}

namespace {
struct Counter : Component, PointerPressHandler {
    int clicks = 0;
    void OnClick(const PointerEvent& /*event*/) override { ++clicks; }
};
} // namespace

TEST(IgnoreRaycast, ABlockingElementTakesTheTapAndAnOtherLetsItThroughToWhatLiesBelow) {
    test::UiWorld ui;
    // On both axes this element spans 100 to 300 and the cover 150 to 350. So 200 lies in both,
    // 320 in the cover alone and 120 in this one alone.
    auto& below = ui::Child(*ui.canvas, "Below").Pin(Anchor::TopLeft, {100, 100}, {200, 200}).Add<Counter>();
    below.GetNode().Add<Image>();
    auto& cover = ui::Child(*ui.canvas, "Cover").Pin(Anchor::TopLeft, {150, 150}, {200, 200});
    auto& above = cover.Add<Counter>();
    cover.Add<Image>();
    auto& filter = cover.Add<IgnoreRaycast>();
    ui.Frame();

    ui.Tap({200, 200}); // where both lie
    EXPECT_EQ(above.clicks, 1);
    EXPECT_EQ(below.clicks, 0);
    ui.Tap({320, 320}); // the cover alone
    EXPECT_EQ(above.clicks, 2);
    ui.Tap({120, 120}); // outside the cover: the filter does not widen it
    EXPECT_EQ(above.clicks, 2);
    EXPECT_EQ(below.clicks, 1);

    // Up to here the filter has worked with its initial setting, which blocks.
    filter.IsBlocking = false;
    ui.Tap({200, 200});
    EXPECT_EQ(above.clicks, 2);
    EXPECT_EQ(below.clicks, 2);
    ui.Tap({320, 320}); // nothing below there: the tap goes nowhere
    EXPECT_EQ(above.clicks, 2);
    EXPECT_EQ(below.clicks, 2);

    // IsBlocking is still false here, so the cover's third click can only come from the filter
    // being ignored.
    filter.SetEnabled(false); // a switched-off filter has no say
    ui.Tap({200, 200});
    EXPECT_EQ(above.clicks, 3);
}
