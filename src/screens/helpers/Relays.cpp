#include "screens/helpers/Relays.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

DelayedActionBase::~DelayedActionBase() = default;

Routine DelayedActionBase::DelayedAction(Action<> action, double seconds) {
    return _delayedAction(std::move(action), seconds);
}

Routine DelayedActionBase::_delayedAction(Action<> action, double seconds) {
    co_await Seconds{seconds};
    if (action) action();
}

int TextEvent::Subscribe(Action<const std::string&> handler) {
    handlers_.push_back({nextId_, std::move(handler)});
    return nextId_++;
}

void TextEvent::Unsubscribe(int id) {
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

void TextEvent::Invoke(const std::string& text) {
    // A handler may subscribe or unsubscribe others: call those of the moment, skipping any that left meanwhile.
    const auto handlers = handlers_;
    for (const auto& h : handlers)
        if (std::any_of(handlers_.begin(), handlers_.end(), [&](const Handler& o) { return o.id == h.id; }))
            h.call(text);
}

void AnimationEventLinker::ForwardEvent(const std::string& eventName) { EventOnAnimationEvent.Invoke(eventName); }

void AnimationEventLinker::OnWake() {
    auto* animator = Get<Animator>();
    if (!animator) return;
    for (const char* name : {"NextStep", "EndWhiteFade", "ReadNextMessagePlayer", "ReadNextMessageOther",
                             "PlaySoundShocked", "ShowEndCinematic"})
        animator->OnEvent(name, Action<>(*this, [this, event = std::string(name)] { ForwardEvent(event); }));
}

void TextChanged::OnTextChanged(float value) {
    // The shortest form that reads back as the same number: 0.5 shows as "0.5", 1 as "1".
    if (_textPublic) _textPublic->Set(fmt::format("{}", value));
}

void ToggleObject::toggleObject() {
    if (auto* node = target.Get()) node->SetActive(!node->ActiveInTree());
}

bool IgnoreRaycast::IsRaycastLocationValid(glm::vec2 /*sp*/) const { return IsBlocking; }

bool IgnoreRaycast::HitTest(glm::vec2 canvasPoint) {
    // This stands in for the box as the area that is hit, so the box still bounds it.
    return IsRaycastLocationValid(canvasPoint) && RectOf(GetNode()).GetRect().Contains(canvasPoint);
}
