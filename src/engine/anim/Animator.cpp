/*
 * Advances the layers in the order they were made, all against one shared set of parameters, and
 * passes their clips' events to the subscribers. Each layer calls back into Raise, whose false
 * answer makes it stop where it is and carry on at its next step.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/scene/World.h"

namespace engine {

AnimatorLayer& Animator::Layer(std::string_view name) {
    for (auto& layer : layers_)
        if (layer->Name() == name) return *layer;
    // Each layer has its own allocation, so references handed out earlier stay valid when the
    // vector grows.
    return *layers_.emplace_back(std::make_unique<AnimatorLayer>(std::string(name)));
}

const std::string& Animator::CurrentState(size_t layer) const {
    static const std::string none;
    return layer < layers_.size() ? layers_[layer]->CurrentState() : none;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = parameters_.triggers.find(name); it != parameters_.triggers.end()) parameters_.triggers.erase(it);
}

void Animator::Play(std::string_view state) {
    for (auto& layer : layers_)
        if (layer->HasState(state)) return layer->Play(state);
    Log::Warning("Animator on {} has no state {}", GetNode().Name(), state);
}

int Animator::OnEvent(std::string name, Action<> handler) {
    handlers_.push_back({nextHandlerId_, std::move(name), std::move(handler), nullptr});
    return nextHandlerId_++;
}

int Animator::OnAnyEvent(Action<std::string_view> handler) {
    handlers_.push_back({nextHandlerId_, "", nullptr, std::move(handler)});
    return nextHandlerId_++;
}

void Animator::Unsubscribe(int id) {
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

bool Animator::Raise(const std::string& event) {
    // Handlers may subscribe, unsubscribe or hide the animator while they run: walk a copy, skip whoever left,
    // and stop once the animator is no longer playing.
    std::erase_if(handlers_, [](const Handler& h) { return !h.named && !h.any; });
    const auto handlers = handlers_;
    for (auto& h : handlers) {
        // Matched by id, since positions in handlers_ shift when a handler leaves.
        if (std::none_of(handlers_.begin(), handlers_.end(), [&](const Handler& o) { return o.id == h.id; })) continue;
        if (h.any)
            h.any(event);
        else if (h.name == event)
            h.named();
        // A handler that hides the animator ends the round: later handlers miss this event for
        // good, as the layer has already counted it off.
        if (!IsActive()) return false;
    }
    return true;
}

void Animator::OnLateFrame() {
    const double seconds = DeltaTime() * speed;
    auto raise = [this](const std::string& event) { return Raise(event); };
    // A speed of 0 still lets a layer enter a state asked for by Play or take a ready transition;
    // only its time stands still. Activity is checked again before each layer because a handler
    // may have hidden the node.
    for (size_t i = 0; i < layers_.size() && IsActive(); ++i) layers_[i]->Advance(seconds, parameters_, raise);
}

} // namespace engine
