#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/Clip.h"
#include "engine/anim/Transition.h"

namespace engine {

/// One layer of an animator: its own states, its own transitions and its own current state, so that independent
/// things (a panel's showing and its button's blinking) never wait for one another. The first state added is the
/// one the layer enters on its first step.
///
/// A step of any length plays out in order: the layer advances to the next exit time that is due, takes the
/// transition, and goes on in the new state with the time that is left, raising every event it passes exactly
/// once. A looping state raises its events once per round.
class AnimatorLayer {
public:
    /// Raises one event; answers false when stepping must stop (its animator went away or was hidden).
    using EventSink = std::function<bool(const std::string&)>;

    explicit AnimatorLayer(std::string name) : name_(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return name_; }

    AnimatorLayer& AddState(Clip clip);
    Transition& AddTransition(std::string from, std::string to);
    Transition& AddAnyTransition(std::string to);
    [[nodiscard]] bool HasState(std::string_view name) const { return Find(name) >= 0; }

    /// The state playing; before the first step, the one it will enter.
    [[nodiscard]] const std::string& CurrentState() const;
    /// Seconds since the current state was entered, all rounds of a loop together.
    [[nodiscard]] double StateTime() const { return time_; }
    /// Jumps to a state, from its start, at the layer's next step.
    void Play(std::string_view state);

    void Advance(double seconds, AnimatorParameters& parameters, const EventSink& raise);

private:
    static constexpr int kMaxPassesPerStep = 1000; // far more than any chain of states needs

    [[nodiscard]] int Find(std::string_view name) const;
    [[nodiscard]] const Transition* Ready(const AnimatorParameters& parameters) const;
    [[nodiscard]] bool Applies(const Transition& t, const AnimatorParameters& parameters) const;
    [[nodiscard]] double TimeToNextExit(const AnimatorParameters& parameters) const;
    [[nodiscard]] double ExitAt(const Transition& t) const;
    bool Enter(int state, const EventSink& raise);
    bool Play(double seconds, const EventSink& raise);
    bool RaiseThrough(double clipTime, const EventSink& raise);

    std::string name_;
    std::deque<Clip> states_; // a deque: handlers may add states while a clip plays
    std::deque<Transition> transitions_;
    int current_ = -1;
    int pending_ = -1;
    double time_ = 0;     // in the state
    double clipTime_ = 0; // in the current round
    size_t raised_ = 0;   // how many of this round's events have been raised
    double applied_ = -1; // the clip time of the pose last set
};

} // namespace engine
