#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A state of a StateMachine, with what to do on entering it, on each step spent in it and on leaving it. Each
/// action may be empty.
class ActionState {
public:
    ActionState(std::string name, std::function<void()> actionEnter, std::function<void()> actionUpdate,
                std::function<void()> actionExit);

    std::string Name;
    std::function<void()> ActionEnter;
    std::function<void()> ActionUpdate;
    std::function<void()> ActionExit;
};

enum class TransitionType : int { Normal = 0, Immediate = 1 };

/// A way out of a state (or, with no start state, out of any other state) taken when its condition holds. An
/// immediate transition only runs its end state's enter action and leaves the machine where it is.
class Transition {
public:
    Transition(std::shared_ptr<ActionState> actionStateStart, std::shared_ptr<ActionState> actionStateEnd,
               std::function<bool()> condition, ::TransitionType transitionType);

    std::shared_ptr<ActionState> ActionStateStart; // none: from any state
    std::shared_ptr<ActionState> ActionStateEnd;
    std::function<bool()> Condition;
    ::TransitionType TransitionType;
};

/// A small finite-state machine driven from outside: the owner builds the states and transitions, sets
/// `CurrentState` and calls Update once a frame. Transitions are tried in the order they were added.
class StateMachine {
public:
    explicit StateMachine(std::string fsmName);

    std::shared_ptr<ActionState> AddActionState(std::string name, std::function<void()> actionEnter,
                                                std::function<void()> actionUpdate, std::function<void()> actionExit);
    std::shared_ptr<Transition> AddTransition(std::shared_ptr<ActionState> actionStateStart,
                                              std::shared_ptr<ActionState> actionStateEnd,
                                              std::function<bool()> condition);
    /// From any state other than its end.
    std::shared_ptr<Transition> AddTransition(std::shared_ptr<ActionState> actionStateEnd,
                                              std::function<bool()> condition);
    std::shared_ptr<Transition> AddImmediateTransition(std::shared_ptr<ActionState> actionStateStart,
                                                       std::shared_ptr<ActionState> actionStateEnd,
                                                       std::function<bool()> condition);
    /// Forgets every state and transition; the current state stays.
    void Reset();

    /// One step: the current state's update action, then the first transition that may and does fire.
    void Update();

    [[nodiscard]] bool FirstUpdate() const { return firstUpdate_; }
    [[nodiscard]] const std::string& FSMName() const { return fsmName_; }

    std::shared_ptr<ActionState> CurrentState;
    /// The start state of the last normal transition; none when it came from any state.
    std::shared_ptr<ActionState> PreviousState;
    /// Logs each transition.
    bool IsDebug = false;
    /// Run at each transition.
    std::function<void()> OnStateChanged;

private:
    [[nodiscard]] bool IsCandidate(const Transition& transition) const;
    void Fire(const Transition& transition);

    std::vector<std::shared_ptr<ActionState>> _listState;
    std::vector<std::shared_ptr<Transition>> _listTransition;
    bool firstUpdate_ = false;
    std::string fsmName_;
};
