/*
 * Keeps an on/off state that a click flips, and moves the mark's opacity towards it frame by
 * frame.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {

void Toggle::SetOn(bool on, bool notify) {
    if (on == on_) return;
    on_ = on;
    if (notify) onChange(on_);
}

void Toggle::OnClick(const PointerEvent& event) {
    if (!event.right && IsActive() && IsInteractable()) SetOn(!on_);
}

// The mark jumps to its state here, so enabling shows no fade.
void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (auto* graphic = mark.Get()) graphic->tint.a = on_ ? 1.0F : 0.0F;
}

void Toggle::OnFrame() {
    Selectable::OnFrame();
    if (auto* graphic = mark.Get()) {
        // With a fade of 0.2 s, a frame of 0.05 s moves the opacity by 0.25.
        const float step = tints.fade > 0 ? static_cast<float>(World::Current().DeltaTime()) / tints.fade : 1.0F;
        graphic->tint.a = std::clamp(graphic->tint.a + (on_ ? step : -step), 0.0F, 1.0F);
    }
}

} // namespace engine
