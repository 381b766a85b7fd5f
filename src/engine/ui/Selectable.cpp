/*
 * Derives one visible state from the hover and press flags, the control's own switch and the
 * canvas groups above it, and fades the target's tint to match. The pointer handlers change a flag
 * and call Refresh, which acts only when the state differs: it starts a fade and runs onState.
 * OnFrame calls Refresh again and moves the fade along; a negative fadeStart_ means that no fade
 * is running.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

Selectable& Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    Refresh();
    return *this;
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(GetNode()); }

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (event.right) return;
    pressed_ = true;
    Refresh();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    if (event.right) return;
    pressed_ = false;
    Refresh();
}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
    hovered_ = true;
    Refresh();
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
    hovered_ = false;
    Refresh();
}

void Selectable::OnWake() {
    if (!target) target = GetNode().Get<Graphic>();
}

void Selectable::OnEnable() {
    // Refresh may start a fade here, which the lines below cancel by setting the final tint and
    // clearing fadeStart_.
    Refresh();
    if (auto* graphic = target.Get()) graphic->tint = TintOf(state_); // shown at once, not faded in
    fadeStart_ = -1;
}

void Selectable::OnDisable() {
    // A control hidden in the middle of a press must not come back pressed.
    hovered_ = pressed_ = false;
}

Color Selectable::TintOf(State state) const {
    switch (state) {
    case State::Hover:
        return tints.hover;
    case State::Pressed:
        return tints.pressed;
    case State::Disabled:
        return tints.disabled;
    case State::Normal:
        break;
    }
    return tints.normal;
}

void Selectable::Refresh() {
    // Disabled outranks the rest. A press shows only while the pointer is over the control, so
    // sliding off it shows Normal and sliding back shows Pressed again.
    const State state = !IsInteractable()      ? State::Disabled
                        : pressed_ && hovered_ ? State::Pressed
                        : hovered_             ? State::Hover
                                               : State::Normal;
    if (state == state_) return;
    state_ = state;
    // Starting from the tint on screen lets a fade that is interrupted halfway turn without a
    // jump.
    if (auto* graphic = target.Get()) fadeFrom_ = graphic->tint;
    fadeStart_ = World::Exists() ? World::Current().Now() : 0;
    onState(state);
}

void Selectable::OnFrame() {
    // A canvas group above may have changed its mind about interaction.
    Refresh();
    auto* graphic = target.Get();
    if (!graphic || fadeStart_ < 0) return;
    const float t = tints.fade > 0 ? static_cast<float>((World::Current().Now() - fadeStart_) / tints.fade) : 1.0F;
    if (t >= 1) {
        graphic->tint = TintOf(state_);
        fadeStart_ = -1;
    } else {
        graphic->tint = Color::Lerp(fadeFrom_, TintOf(state_), std::max(t, 0.0F));
    }
}

} // namespace engine
