#include "engine/anim/AnimatorLayer.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"

namespace engine {

namespace {
// Exit times land on sums of frame lengths; allow for their rounding.
constexpr double kTimeSlack = 1e-9;
} // namespace

AnimatorLayer& AnimatorLayer::AddState(Clip clip) {
    states_.push_back(std::move(clip));
    return *this;
}

Transition& AnimatorLayer::AddTransition(std::string from, std::string to) {
    return transitions_.emplace_back(std::move(from), std::move(to));
}

Transition& AnimatorLayer::AddAnyTransition(std::string to) { return transitions_.emplace_back("", std::move(to)); }

int AnimatorLayer::Find(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].Name() == name) return static_cast<int>(i);
    return -1;
}

const std::string& AnimatorLayer::CurrentState() const {
    static const std::string none;
    if (current_ >= 0) return states_[static_cast<size_t>(current_)].Name();
    return states_.empty() ? none : states_.front().Name();
}

void AnimatorLayer::Play(std::string_view state) {
    const int index = Find(state);
    if (index < 0) {
        Log::Warning("Animator layer {} has no state {}", name_, state);
        return;
    }
    pending_ = index;
}

double AnimatorLayer::ExitAt(const Transition& t) const {
    return *t.Exit() * states_[static_cast<size_t>(current_)].Duration();
}

bool AnimatorLayer::Applies(const Transition& t, const AnimatorParameters& parameters) const {
    const std::string& current = CurrentState();
    if (t.FromAny() ? (t.To() == current && !t.AllowsSelf()) : t.From() != current) return false;
    if (Find(t.To()) < 0) return false;
    return t.ConditionsHold(parameters);
}

const Transition* AnimatorLayer::Ready(const AnimatorParameters& parameters) const {
    // Transitions from any state come first: they are the interruptions (show, hide) that must win.
    for (bool any : {true, false})
        for (auto& t : transitions_)
            if (t.FromAny() == any && Applies(t, parameters) && (!t.Exit() || time_ >= ExitAt(t) - kTimeSlack))
                return &t;
    return nullptr;
}

double AnimatorLayer::TimeToNextExit(const AnimatorParameters& parameters) const {
    double next = std::numeric_limits<double>::infinity();
    for (auto& t : transitions_)
        if (t.Exit() && Applies(t, parameters)) next = std::min(next, ExitAt(t) - time_);
    return std::max(next, 0.0);
}

void AnimatorLayer::Advance(double seconds, AnimatorParameters& parameters, const EventSink& raise) {
    if (states_.empty()) return;
    if (current_ < 0 && pending_ < 0) pending_ = 0;
    // Events that a stop left behind are due before anything moves on.
    if (pending_ < 0 && !RaiseThrough(clipTime_, raise)) return;
    double left = std::max(seconds, 0.0);
    // Every pass moves on to the next exit time or takes a transition; a cycle of transitions that take no time
    // would never end, so the passes of one step are counted.
    for (int passes = 0;; ++passes) {
        if (passes > kMaxPassesPerStep) {
            Log::Warning("Animator layer {} does not settle: {} is left after {} passes", name_, CurrentState(),
                         passes);
            return;
        }
        if (pending_ >= 0) {
            const int state = pending_;
            pending_ = -1;
            if (!Enter(state, raise)) return;
            continue;
        }
        if (const Transition* t = Ready(parameters)) {
            t->ConsumeTriggers(parameters);
            if (!Enter(Find(t->To()), raise)) return;
            continue;
        }
        if (left <= 0) return;
        const double step = std::min(left, TimeToNextExit(parameters));
        left -= step;
        if (!Play(step, raise)) return;
    }
}

bool AnimatorLayer::Enter(int state, const EventSink& raise) {
    current_ = state;
    time_ = clipTime_ = 0;
    raised_ = 0;
    applied_ = -1;
    return Play(0, raise);
}

bool AnimatorLayer::Play(double seconds, const EventSink& raise) {
    const Clip& clip = states_[static_cast<size_t>(current_)];
    const double length = clip.Duration();
    time_ += seconds;
    double left = seconds;
    // Each pass through the seam of a loop finishes one round: its events up to the end, then a fresh round. A
    // round that ends exactly with the step waits at its end, so it leaves by an exit time there unrepeated.
    while (clip.Loops() && clipTime_ + left > length) {
        left -= length - clipTime_;
        if (!RaiseThrough(length, raise)) return false;
        clipTime_ = 0;
        raised_ = 0;
    }
    clipTime_ = std::min(clipTime_ + left, length);
    if (!RaiseThrough(clipTime_, raise)) return false;
    if (clipTime_ != applied_) {
        applied_ = clipTime_;
        clip.Apply(clipTime_);
    }
    return true;
}

bool AnimatorLayer::RaiseThrough(double clipTime, const EventSink& raise) {
    // Events are in time order: count them off, so that ties and events let through by the slack are raised
    // once, and one left behind by a stop is raised on the next step.
    const auto& events = states_[static_cast<size_t>(current_)].Events();
    while (raised_ < events.size() && events[raised_].time <= clipTime + kTimeSlack)
        if (!raise(events[raised_++].name)) return false;
    return true;
}

} // namespace engine
