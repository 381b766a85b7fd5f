#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "screens/Screen.h"

namespace engine {
class Text;
}

/// The base of screens that run an action after a wait: the story scenes start their first turn this way. The
/// wait is a routine of this component, so deactivating or destroying its node ends it without the action.
class DelayedActionBase : public Screen {
public:
    ~DelayedActionBase() override = 0;

    /// Waits `seconds` of game time, then runs `action` when there is one. The handle stops it early.
    engine::Routine DelayedAction(engine::Action<> action, double seconds);

private:
    engine::Routine _delayedAction(engine::Action<> action, double seconds);
};

/// A list of handlers of one text, called in the order they subscribed.
class TextEvent {
public:
    /// Returns the id that Unsubscribe takes.
    int Subscribe(engine::Action<const std::string&> handler);
    void Unsubscribe(int id);
    void Invoke(const std::string& text);
    [[nodiscard]] bool Empty() const { return handlers_.empty(); }

private:
    struct Handler {
        int id;
        engine::Action<const std::string&> call;
    };
    std::vector<Handler> handlers_;
    int nextId_ = 1;
};

/// Hands the events of its node's animation to code: a story scene subscribes when it starts and dispatches on
/// the event's name. The animator's six story events reach it by themselves; others are not its business.
class AnimationEventLinker final : public engine::Component {
public:
    TextEvent EventOnAnimationEvent;

    /// Runs every subscribed handler with the name; without one, nothing happens.
    void ForwardEvent(const std::string& eventName);

    void NextStep() { ForwardEvent("NextStep"); }
    void EndWhiteFade() { ForwardEvent("EndWhiteFade"); }
    void ReadNextMessagePlayer() { ForwardEvent("ReadNextMessagePlayer"); }
    void ReadNextMessageOther() { ForwardEvent("ReadNextMessageOther"); }
    void PlaySoundShocked() { ForwardEvent("PlaySoundShocked"); }
    void ShowEndCinematic() { ForwardEvent("ShowEndCinematic"); }

protected:
    void OnWake() override;
};

/// Shows a slider's value in a text, as a real number.
class TextChanged final : public engine::Component {
public:
    engine::Ref<engine::Text> _textPublic;

    void OnTextChanged(float value);
};

/// A button's way to show or hide an object: the target's own flag becomes the opposite of whether it shows now,
/// so a target under a hidden parent is switched on, ready for when the parent shows.
class ToggleObject final : public engine::Component {
public:
    engine::Ref<engine::Node> target;

    void toggleObject();
};

/// Lets taps through an element, or not: the pointer's hit test asks it about each point of the element's box.
class IgnoreRaycast final : public engine::Component, public engine::PointerHitArea {
public:
    bool IsBlocking = true;

    /// Whether the element may be hit at a canvas point.
    [[nodiscard]] bool IsRaycastLocationValid(glm::vec2 sp) const;
    [[nodiscard]] bool HitTest(glm::vec2 canvasPoint) override;
};
