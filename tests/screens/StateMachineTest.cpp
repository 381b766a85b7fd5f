/*
 * Pins down the order of callbacks within one `Update`: the current state's update, then the
 * conditions of the candidate transitions, then exit, the change callback and enter. A journal
 * collects a line from its states' callbacks, so comparing one list checks both what ran and in
 * what order. Tests put the machine in a state by assigning `CurrentState`, which runs no enter
 * callback, and then step it by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "screens/StateMachine.h"

namespace {

/// A machine whose states write what they do into one journal.
struct Journal {
    // The callbacks capture `this`, so a journal must stay where it was built: a copy's states
    // would still write into the first one.
    std::vector<std::string> lines;
    StateMachine fsm{"Music"};

    std::shared_ptr<ActionState> State(const std::string& name) {
        return fsm.AddActionState(
            name, [this, name] { lines.push_back("enter " + name); },
            [this, name] { lines.push_back("update " + name); }, [this, name] { lines.push_back("exit " + name); });
    }
    /// A condition that records that it was asked.
    std::function<bool()> Condition(const std::string& name, const bool& holds) {
        // `holds` is captured by reference and read when the condition is asked, so the bool must
        // outlive the machine's use of it.
        return [this, name, &holds] {
            lines.push_back("ask " + name);
            return holds;
        };
    }
};

// Named constants because a condition keeps a reference: a literal `true` would be a temporary,
// gone once the statement ends.
const bool kTrue = true;
const bool kFalse = false;

} // namespace

TEST(StateMachine, WithNoConditionHoldingAStepOnlyUpdatesTheState) {
    Journal j;
    auto a = j.State("A");
    auto b = j.State("B");
    j.fsm.AddTransition(a, b, j.Condition("a->b", kFalse));
    j.fsm.CurrentState = a;
    j.fsm.Update();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"update A", "ask a->b"}));
    EXPECT_EQ(j.fsm.CurrentState, a);
}

TEST(StateMachine, TheEarliestCandidateThatHoldsFiresAndNoOtherIsAsked) {
    Journal j;
    auto a = j.State("A");
    auto b = j.State("B");
    auto c = j.State("C");
    j.fsm.AddTransition(b, c, j.Condition("b->c", kTrue)); // not from the current state: never asked
    j.fsm.AddTransition(a, b, j.Condition("a->b", kTrue));
    j.fsm.AddTransition(a, c, j.Condition("a->c", kTrue));
    j.fsm.CurrentState = a;
    j.fsm.Update();
    // The step ends with B entered but not yet updated, and `a->c` goes unasked because `a->b` was
    // added before it.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"update A", "ask a->b", "exit A", "enter B"}));
    EXPECT_EQ(j.fsm.CurrentState, b);
    EXPECT_EQ(j.fsm.PreviousState, a);
}

TEST(StateMachine, ATransitionFromAnyStateNeverFiresWhileInItsEndState) {
    Journal j;
    auto a = j.State("A");
    auto b = j.State("B");
    j.fsm.AddTransition(b, j.Condition("any->b", kTrue));
    j.fsm.CurrentState = b;
    j.fsm.Update();
    // The condition would hold, yet it isn't even asked, because its end state is already the
    // current one.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"update B"}));

    j.lines.clear();
    j.fsm.CurrentState = a;
    // Set by hand so that the null checked below shows the step clearing it: a transition without
    // a start state leaves no previous one.
    j.fsm.PreviousState = a;
    j.fsm.Update();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"update A", "ask any->b", "exit A", "enter B"}));
    EXPECT_EQ(j.fsm.PreviousState, nullptr);
}

TEST(StateMachine, AStateEnteredSeesFirstUpdateDuringItsFirstUpdateOnly) {
    StateMachine fsm("Music");
    std::vector<bool> seen;
    auto a = fsm.AddActionState("A", nullptr, nullptr, nullptr);
    auto b = fsm.AddActionState(
        "B", nullptr, [&] { seen.push_back(fsm.FirstUpdate()); }, nullptr);
    bool go = true;
    fsm.AddTransition(a, b, [&] { return go; });
    fsm.CurrentState = a;
    EXPECT_FALSE(fsm.FirstUpdate());
    fsm.Update();
    // The flag goes up in the step that enters B, is still up while B's first update reads it and
    // is down for the second, hence `{true, false}`.
    EXPECT_TRUE(fsm.FirstUpdate());
    go = false;
    fsm.Update();
    fsm.Update();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(fsm.FirstUpdate());
}

TEST(StateMachine, OnStateChangedRunsBetweenExitAndEnterAndMayRedirectTheEntry) {
    Journal j;
    auto a = j.State("A");
    auto b = j.State("B");
    auto c = j.State("C");
    j.fsm.AddTransition(a, b, [] { return true; });
    j.fsm.OnStateChanged = [&] {
        j.lines.push_back("changed");
        // The machine looks at `CurrentState` again after this callback, so C is entered in place
        // of B, which gets neither an enter nor an exit.
        j.fsm.CurrentState = c;
    };
    j.fsm.CurrentState = a;
    j.fsm.Update();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"update A", "exit A", "changed", "enter C"}));
    EXPECT_EQ(j.fsm.CurrentState, c);
}

TEST(StateMachine, AnImmediateTransitionEntersItsEndEachStepAndStaysWhereItIs) {
    Journal j;
    auto a = j.State("A");
    auto b = j.State("B");
    j.fsm.AddImmediateTransition(a, b, [] { return true; });
    j.fsm.OnStateChanged = [&] { j.lines.push_back("changed"); };
    j.fsm.CurrentState = a;
    j.fsm.Update();
    j.fsm.Update();
    // One step gives four lines: A's update, a change, B's enter and a change back. A is not
    // exited or entered again, and B is not updated.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"update A", "changed", "enter B", "changed", "update A", "changed",
                                                 "enter B", "changed"}));
    EXPECT_EQ(j.fsm.CurrentState, a);
    EXPECT_EQ(j.fsm.PreviousState, nullptr);
    EXPECT_FALSE(j.fsm.FirstUpdate());
}

TEST(StateMachine, ATransitionToItselfLeavesAndEntersAgainEachStep) {
    Journal j;
    auto a = j.State("A");
    // Unlike a transition from any state, one with a named start may fire into the state it is
    // already in.
    j.fsm.AddTransition(a, a, [] { return true; });
    j.fsm.CurrentState = a;
    j.fsm.Update();
    j.fsm.Update();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"update A", "exit A", "enter A", "update A", "exit A", "enter A"}));
}

TEST(StateMachine, LogsEachTransitionOnlyWhenDebugging) {
    LogCapture log;
    StateMachine fsm("Music");
    auto menu = fsm.AddActionState("Menu", nullptr, nullptr, nullptr);
    auto game = fsm.AddActionState("Game", nullptr, nullptr, nullptr);
    auto sting = fsm.AddActionState("Sting", nullptr, nullptr, nullptr);
    bool toGame = true;
    bool playSting = false;
    fsm.AddTransition(menu, game, [&] { return toGame; });
    fsm.AddImmediateTransition(game, sting, [&] { return playSting; });
    fsm.CurrentState = menu;
    fsm.Update();
    EXPECT_TRUE(log.infos.empty());

    fsm.IsDebug = true;
    // Back to Menu, as the silent step above has already moved the machine to Game.
    fsm.CurrentState = menu;
    fsm.Update();
    playSting = true;
    fsm.Update();
    EXPECT_EQ(log.infos, (std::vector<std::string>{"FSM Music : Menu -> Game", "FSM Music : Game -> Sting",
                                                   "FSM Music : Sting -> Game"}));
}

TEST(StateMachine, ResetForgetsStatesAndTransitionsButKeepsTheCurrentState) {
    Journal j;
    auto a = j.State("A");
    auto b = j.State("B");
    j.fsm.AddTransition(a, b, [] { return true; });
    j.fsm.CurrentState = a;
    j.fsm.Reset();
    j.fsm.Update();
    // The condition is constantly true, so a surviving transition would have added `exit A` and
    // `enter B`.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"update A"}));
    EXPECT_EQ(j.fsm.CurrentState, a);
}
