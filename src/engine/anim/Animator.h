#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorLayer.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {

/// Plays named states on one or more layers, moved from state to state by triggers, flags and integers. A popup's
/// animator, say, has a layer with the states "Hidden", "Show" and "Hide", and any-state transitions on the
/// triggers "Show" and "Hide"; its show clip raises "LoadInfoExtern" when the popup is in place.
///
/// It advances in its late frame hook, by the frame's game time times `speed`, so it sees every trigger set during
/// the frame's hooks, routines and delayed calls, and what it poses is what that frame draws. While its node is
/// inactive it keeps its state and parameters and does not advance: a trigger set or a Play asked for then takes
/// effect on its first step once shown.
class Animator final : public Component {
public:
    float speed = 1;

    /// The layer of that name, made (after the others) when missing.
    AnimatorLayer& Layer(std::string_view name);
    /// A layer by its place; 0 is the first made.
    [[nodiscard]] AnimatorLayer& LayerAt(size_t index) const { return *layers_.at(index); }
    [[nodiscard]] size_t LayerCount() const { return layers_.size(); }
    /// The state playing on a layer, or nothing when there is no such layer.
    [[nodiscard]] const std::string& CurrentState(size_t layer = 0) const;

    void SetTrigger(std::string_view name) { parameters_.triggers.emplace(name); }
    void ResetTrigger(std::string_view name);
    [[nodiscard]] bool IsTriggerSet(std::string_view name) const { return parameters_.triggers.contains(name); }
    void SetBool(std::string_view name, bool value) { parameters_.flags[std::string(name)] = value; }
    [[nodiscard]] bool GetBool(std::string_view name) const { return parameters_.Flag(name); }
    void SetInt(std::string_view name, int value) { parameters_.ints[std::string(name)] = value; }
    [[nodiscard]] int GetInt(std::string_view name) const { return parameters_.Int(name); }

    /// Jumps, at the next step, to the first layer's state of that name, played from its start.
    void Play(std::string_view state);

    /// Handlers of one event by name, or of every event; each is called in the order of subscription, and does
    /// nothing once its owner has gone. The id serves Unsubscribe.
    int OnEvent(std::string name, Action<> handler);
    int OnAnyEvent(Action<std::string_view> handler);
    void Unsubscribe(int id);

protected:
    void OnLateFrame() override;

private:
    struct Handler {
        int id;
        std::string name; // empty: every event
        Action<> named;
        Action<std::string_view> any;
    };

    bool Raise(const std::string& event);

    std::vector<std::unique_ptr<AnimatorLayer>> layers_;
    AnimatorParameters parameters_;
    std::vector<Handler> handlers_;
    int nextHandlerId_ = 1;
};

} // namespace engine
