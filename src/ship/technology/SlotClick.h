#pragma once

namespace engine {
struct PointerEvent;
}
class EmptySlot;

namespace technology_slots {

/// What a click on a slot of a ship on screen opens: on a technology its detail popup, or with the right button
/// (outside the tutorial) its menu at the pointer; on a broken slot the repair popup; on an empty main slot the
/// build list. Stacks handle their own presses, and a caravan slot offers only its repair. Nothing is opened after
/// the end of the run, while stacks are being handled, or on a slot that takes no technology unless it is broken.
void ShowPopupTechnology(EmptySlot& slot, const engine::PointerEvent& event);

} // namespace technology_slots
