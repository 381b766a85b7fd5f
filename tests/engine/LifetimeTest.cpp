/*
 * Pins down when components are woken, enabled, started and destroyed, and what becomes of
 * references, actions, delayed calls and routines when their owner goes. Recorder writes each hook
 * into a log that the tests compare, and Waiter counts the resumptions of an endless routine.
 * Nodes are built first, and FlushPending, a scene load or a step then runs the waiting hooks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Say writes through the log pointer without checking it, so the pointer must be set before the
// first hook runs.
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Say(const std::string& what) const { log->push_back(name + "." + what); }
    void OnWake() override { Say("wake"); }
    void OnEnable() override { Say("enable"); }
    void OnFirstFrame() override { Say("start"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
};

// Setting the fields after Add works only because Add does not call OnWake at once; hooks wait
// until the tree is flushed.
Recorder& AddRecorder(Node& node, std::vector<std::string>& log, std::string name) {
    auto& r = node.Add<Recorder>();
    r.log = &log;
    r.name = std::move(name);
    return r;
}

struct Waiter : Component {
    int steps = 0;
    bool destroyOwnNode = false;
    // Never returns by itself. It is suspended at co_await until the interval has passed, so it
    // ends only when the engine drops it, possibly right after it has destroyed its own node.
    Routine Count(double interval) {
        for (;;) {
            co_await Seconds{interval};
            ++steps;
            if (destroyOwnNode) GetNode().Destroy();
        }
    }
};

} // namespace

TEST(Lifetime, ATreeIsWiredBeforeAnyHookAndAllWakeBeforeAnyStart) {
    std::vector<std::string> log; // outlives the world, whose end destroys the recorders
    World world;
    world.RegisterScene("s", [&](Node& root) {
        AddRecorder(root.AddChild("a"), log, "a");
        AddRecorder(root.AddChild("b"), log, "b");
        // Still empty while the scene is being built, so a hook may rely on siblings and fields
        // that are set later in the builder.
        EXPECT_TRUE(log.empty());
    });
    world.LoadSceneNow("s");
    // Wake and enable run as a pair for each component, so a is enabled before b wakes. Start
    // waits for the next step.
    EXPECT_EQ(log, (std::vector<std::string>{"a.wake", "a.enable", "b.wake", "b.enable"}));
    world.Step(1.0 / 60);
    EXPECT_EQ(log.back(), "b.start");
}

TEST(Lifetime, DestroyEmptiesRefsAtOnceAndFreesAtTheEndOfTheFrame) {
    std::vector<std::string> log; // outlives the world, whose end destroys the recorders
    World world;
    Node& child = world.SceneRoot().AddChild("child");
    auto& grandchild = AddRecorder(child.AddChild("grandchild"), log, "g");
    world.FlushPending();
    Ref<Recorder> ref = grandchild;
    Ref<Node> node = child;
    child.Destroy();
    // Only the parent was destroyed, yet the reference to the grandchild's component is empty at
    // once.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(node);
    EXPECT_EQ(log, (std::vector<std::string>{"g.wake", "g.enable", "g.disable", "g.destroy"}));
    EXPECT_EQ(world.SceneRoot().ChildCount(), 0U);
    // Runs a frame to its end, where the destroyed nodes are freed.
    world.Step(0.01);
}

TEST(Lifetime, ActionsOfAGoneOwnerDoNothing) {
    std::vector<std::string> log;
    World world;
    Node& node = world.SceneRoot().AddChild("owner");
    auto& owner = AddRecorder(node, log, "o");
    int calls = 0;
    Action<> action(owner, [&] { ++calls; });
    action();
    node.Destroy();
    action();
    EXPECT_EQ(calls, 1);
}

// Clear is called on the action that holds the running lambda, so the lambda must stay alive until
// it returns. The second call then finds an empty action and does nothing.
TEST(Lifetime, AnActionMayClearItselfWhileItRuns) {
    Action<> action;
    int calls = 0;
    action = Action<>([&] {
        ++calls;
        action.Clear();
    });
    action();
    action();
    EXPECT_EQ(calls, 1);
}

TEST(Lifetime, DelayedCallsSurviveDeactivationAndDieWithTheirOwner) {
    std::vector<std::string> log;
    World world;
    Node& node = world.SceneRoot().AddChild("owner");
    auto& owner = node.Add<Recorder>();
    // Recorder's hooks may run in the steps below and would otherwise write through a null
    // pointer.
    owner.log = &log;
    int calls = 0;
    world.After(0.5, Action<>(owner, [&] { ++calls; }));
    // Adds 100 instead of 1, so a total of 1 proves that it was the other call that ran.
    auto cancelled = world.After(0.5, Action<>(owner, [&] { calls += 100; }));
    cancelled.Cancel();
    node.SetActive(false);
    world.Step(0.6);
    EXPECT_EQ(calls, 1);
    world.After(0.5, Action<>(owner, [&] { ++calls; }));
    node.Destroy();
    world.Step(0.6);
    EXPECT_EQ(calls, 1);
}

TEST(Lifetime, RoutinesEndWithTheirOwnerEvenWhenItGoesInTheirOwnStep) {
    World world;
    Node& node = world.SceneRoot().AddChild("n");
    auto& waiter = node.Add<Waiter>();
    world.FlushPending();
    Routine routine = waiter.Count(0.1);
    for (int i = 0; i < 3; ++i) world.Step(0.1);
    EXPECT_EQ(waiter.steps, 3);
    // Unlike a delayed call, a routine ends when its node is deactivated, and activating the node
    // again does not resume it.
    node.SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
    node.SetActive(true);
    world.Step(0.1);
    EXPECT_EQ(waiter.steps, 3);

    Routine second = waiter.Count(0.1);
    waiter.destroyOwnNode = true;
    world.Step(0.1);
    // The waiter destroyed its node inside that step and must not be touched any more, so only the
    // routine's handle is asked. The two further steps would resume the routine if it were still
    // scheduled.
    EXPECT_FALSE(second.IsRunning());
    world.Step(0.1);
    world.Step(0.1);
}

TEST(Lifetime, ATreeMayChangeWhileItIsWalked) {
    struct Spawner : Component {
        void OnFrame() override {
            // Each spawner adds a sibling and then destroys every child but itself, the new one
            // included. The engine's walk and this loop must both survive that, and since no
            // spawner destroys its own node, at least one child is left.
            GetNode().Parent()->AddChild("more").Add<Spawner>();
            for (auto* sibling : GetNode().Parent()->Children())
                if (sibling != &GetNode()) sibling->Destroy();
        }
    };
    World world;
    for (int i = 0; i < 5; ++i) world.SceneRoot().AddChild("n").Add<Spawner>();
    for (int i = 0; i < 10; ++i) world.Step(1.0 / 60);
    EXPECT_GE(world.SceneRoot().ChildCount(), 1U);
}

TEST(Lifetime, AHookSeesTheWholeSubtreeInItsNewState) {
    struct LooksBelow : Component {
        bool childActive = false;
        void OnEnable() override { childActive = GetNode().Child(0)->ActiveInTree(); }
    };
    World world;
    Node& parent = world.SceneRoot().AddChild("parent");
    parent.AddChild("child");
    auto& looker = parent.Add<LooksBelow>();
    // Deactivated before the flush so that OnEnable comes with SetActive(true) below. The child
    // must already count as active then, so states are updated through the subtree before hooks
    // are called.
    parent.SetActive(false);
    world.FlushPending();
    parent.SetActive(true);
    EXPECT_TRUE(looker.childActive);
}
