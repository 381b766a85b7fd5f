/*
 * Runs a state machine whose states and transitions are shared objects made by the Add methods.
 * Update runs the current state's action and hands the first candidate whose condition holds to
 * Fire, which either moves the machine or, for an immediate transition, plays the end state's
 * enter action in place. Callbacks may change the machine while it runs, so the code works on
 * local copies of the pointers and of the transition list. The owner assigns the starting
 * CurrentState directly, which runs no enter action.
 */
#include "screens/StateMachine.h"

#include "engine/Log.h"

ActionState::ActionState(std::string name, std::function<void()> actionEnter, std::function<void()> actionUpdate,
                         std::function<void()> actionExit)
    : Name(std::move(name)), ActionEnter(std::move(actionEnter)), ActionUpdate(std::move(actionUpdate)),
      ActionExit(std::move(actionExit)) {}

Transition::Transition(std::shared_ptr<ActionState> actionStateStart, std::shared_ptr<ActionState> actionStateEnd,
                       std::function<bool()> condition, ::TransitionType transitionType)
    : ActionStateStart(std::move(actionStateStart)), ActionStateEnd(std::move(actionStateEnd)),
      Condition(std::move(condition)), TransitionType(transitionType) {}

StateMachine::StateMachine(std::string fsmName) : fsmName_(std::move(fsmName)) {}

std::shared_ptr<ActionState> StateMachine::AddActionState(std::string name, std::function<void()> actionEnter,
                                                          std::function<void()> actionUpdate,
                                                          std::function<void()> actionExit) {
    return _listState.emplace_back(std::make_shared<ActionState>(std::move(name), std::move(actionEnter),
                                                                 std::move(actionUpdate), std::move(actionExit)));
}

std::shared_ptr<Transition> StateMachine::AddTransition(std::shared_ptr<ActionState> actionStateStart,
                                                        std::shared_ptr<ActionState> actionStateEnd,
                                                        std::function<bool()> condition) {
    return _listTransition.emplace_back(std::make_shared<Transition>(
        std::move(actionStateStart), std::move(actionStateEnd), std::move(condition), TransitionType::Normal));
}

std::shared_ptr<Transition> StateMachine::AddTransition(std::shared_ptr<ActionState> actionStateEnd,
                                                        std::function<bool()> condition) {
    // The null start is what marks a transition from any state; IsCandidate tests for it.
    return AddTransition(nullptr, std::move(actionStateEnd), std::move(condition));
}

std::shared_ptr<Transition> StateMachine::AddImmediateTransition(std::shared_ptr<ActionState> actionStateStart,
                                                                 std::shared_ptr<ActionState> actionStateEnd,
                                                                 std::function<bool()> condition) {
    return _listTransition.emplace_back(std::make_shared<Transition>(
        std::move(actionStateStart), std::move(actionStateEnd), std::move(condition), TransitionType::Immediate));
}

void StateMachine::Reset() {
    _listState.clear();
    _listTransition.clear();
}

// States are compared by identity, not by name. Without a start state the end state is ruled out,
// or a condition that stays true would enter it afresh on each step. A transition with a start
// state may lead back to that same state.
bool StateMachine::IsCandidate(const Transition& transition) const {
    if (transition.ActionStateStart) return transition.ActionStateStart == CurrentState;
    return transition.ActionStateEnd != CurrentState;
}

void StateMachine::Update() {
    // Keep the current state alive through its own actions, even if one of them resets the machine.
    if (auto current = CurrentState; current && current->ActionUpdate) current->ActionUpdate();
    // Cleared after the update action, so FirstUpdate() is true during a state's enter action and
    // its first update action, and false from then on.
    firstUpdate_ = false;
    // A condition may change the list; the step walks the list as it was.
    const auto transitions = _listTransition;
    for (const auto& transition : transitions) {
        if (!IsCandidate(*transition)) continue;
        if (transition->Condition && transition->Condition()) {
            Fire(*transition);
            // At most one transition fires in a step: with A to B and B to C both holding, this
            // step ends in B and the next one reaches C.
            return;
        }
    }
}

void StateMachine::Fire(const Transition& transition) {
    // OnStateChanged runs from a copy, so that it may replace itself while it runs.
    const auto stateChanged = [this] {
        if (auto changed = OnStateChanged) changed();
    };
    const auto end = transition.ActionStateEnd;
    const auto nameOf = [](const std::shared_ptr<ActionState>& state) { return state ? state->Name : std::string(); };
    if (IsDebug) engine::Log::Info("FSM " + fsmName_ + " : " + nameOf(CurrentState) + " -> " + nameOf(end));
    if (transition.TransitionType == TransitionType::Normal) {
        // The exit action still sees the state being left as CurrentState; OnStateChanged, run
        // below, already sees the new one.
        if (auto left = CurrentState; left && left->ActionExit) left->ActionExit();
        PreviousState = transition.ActionStateStart;
        firstUpdate_ = true;
        CurrentState = end;
        stateChanged();
        // OnStateChanged may have moved the machine on: enter the state it is in now.
        if (auto entered = CurrentState; entered && entered->ActionEnter) entered->ActionEnter();
        return;
    }
    // An immediate transition runs no exit action and leaves CurrentState, PreviousState and
    // firstUpdate_ alone. While its condition holds and the machine stays put, it fires again on
    // each step that reaches it and keeps the transitions added after it from being tried.
    stateChanged();
    if (end && end->ActionEnter) end->ActionEnter();
    stateChanged();
    if (IsDebug)
        engine::Log::Info("FSM " + fsmName_ + " : " + nameOf(end) + " -> " + nameOf(transition.ActionStateStart));
}
