/*
 * Runs onClick for clicks other than right ones while active and interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (IsActive() && IsInteractable()) onClick();
}

void Button::OnClick(const PointerEvent& event) {
    if (!event.right) Press();
}

} // namespace engine
