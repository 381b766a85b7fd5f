#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An animator's parameters. A trigger stays set until a transition that asks for it is taken, or until it is
/// reset; flags and integers keep their values. An unknown name reads as false or 0.
struct AnimatorParameters {
    std::set<std::string, std::less<>> triggers;
    std::map<std::string, bool, std::less<>> flags;
    std::map<std::string, int, std::less<>> ints;

    [[nodiscard]] bool Flag(std::string_view name) const {
        auto it = flags.find(name);
        return it != flags.end() && it->second;
    }
    [[nodiscard]] int Int(std::string_view name) const {
        auto it = ints.find(name);
        return it == ints.end() ? 0 : it->second;
    }
};

enum class Compare : uint8_t { Equal, NotEqual, Less, Greater };

/// A way from one state of a layer (or from any state) to another, taken on the first step where all of its
/// conditions hold and, when it has an exit time, the state has played that far. The exit time is a fraction of
/// the state's clip counted from entering it: 1 is the end of the first round.
///
///     layer.AddAnyTransition("Hide").OnTrigger("Hide");
///     layer.AddTransition("Show", "Shown").ExitTime(1);
class Transition {
public:
    Transition(std::string from, std::string to) : from_(std::move(from)), to_(std::move(to)) {}

    Transition& OnTrigger(std::string trigger);
    Transition& IfFlag(std::string flag, bool value = true);
    Transition& IfInt(std::string name, Compare compare, int value);
    Transition& ExitTime(double fraction);
    /// A transition from any state is not taken while its end state plays, unless this is asked: then it starts
    /// that state over.
    Transition& ToSelf(bool allowed = true);

    [[nodiscard]] bool FromAny() const { return from_.empty(); }
    [[nodiscard]] const std::string& From() const { return from_; }
    [[nodiscard]] const std::string& To() const { return to_; }
    [[nodiscard]] const std::optional<double>& Exit() const { return exitTime_; }
    [[nodiscard]] bool AllowsSelf() const { return toSelf_; }
    [[nodiscard]] bool ConditionsHold(const AnimatorParameters& parameters) const;
    /// Taking the transition uses up the triggers it asked for.
    void ConsumeTriggers(AnimatorParameters& parameters) const;

private:
    struct Condition {
        enum class Kind : uint8_t { Trigger, Flag, Int } kind;
        std::string name;
        Compare compare = Compare::Equal;
        int value = 0;
    };

    std::string from_; // empty: any state
    std::string to_;
    std::vector<Condition> conditions_;
    std::optional<double> exitTime_;
    bool toSelf_ = false;
};

} // namespace engine
