/*
 * Collects a transition's conditions through chained calls, tests them against the animator's
 * parameters, and removes the triggers once it is taken. Testing changes nothing, so a transition
 * can be asked repeatedly before ConsumeTriggers is called.
 */
#include "engine/anim/Transition.h"

#include <algorithm>

namespace engine {

Transition& Transition::OnTrigger(std::string trigger) {
    conditions_.push_back({Condition::Kind::Trigger, std::move(trigger)});
    return *this;
}

Transition& Transition::IfFlag(std::string flag, bool value) {
    // The flag's wanted value is kept as 1 or 0 in the field integers use.
    conditions_.push_back({Condition::Kind::Flag, std::move(flag), Compare::Equal, value ? 1 : 0});
    return *this;
}

Transition& Transition::IfInt(std::string name, Compare compare, int value) {
    conditions_.push_back({Condition::Kind::Int, std::move(name), compare, value});
    return *this;
}

Transition& Transition::ExitTime(double fraction) {
    exitTime_ = fraction;
    return *this;
}

Transition& Transition::ToSelf(bool allowed) {
    toSelf_ = allowed;
    return *this;
}

// With no conditions this is true, so a transition with just an exit time waits for time alone.
// The exit time itself is not looked at here.
bool Transition::ConditionsHold(const AnimatorParameters& parameters) const {
    return std::all_of(conditions_.begin(), conditions_.end(), [&](const Condition& c) {
        switch (c.kind) {
        case Condition::Kind::Trigger:
            return parameters.triggers.contains(c.name);
        case Condition::Kind::Flag:
            // An unset flag reads false, so IfFlag(name, false) holds for it.
            return parameters.Flag(c.name) == (c.value != 0);
        case Condition::Kind::Int: {
            const int v = parameters.Int(c.name);
            switch (c.compare) {
            case Compare::Equal:
                return v == c.value;
            case Compare::NotEqual:
                return v != c.value;
            case Compare::Less:
                return v < c.value;
            case Compare::Greater:
                return v > c.value;
            }
            return false;
        }
        }
        return false;
    });
}

void Transition::ConsumeTriggers(AnimatorParameters& parameters) const {
    // Flags and integers stay; erasing a trigger that is already gone does nothing.
    for (auto& c : conditions_)
        if (c.kind == Condition::Kind::Trigger) parameters.triggers.erase(c.name);
}

} // namespace engine
