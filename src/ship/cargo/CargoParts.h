#pragma once

// What the parts of the cargo handling share: the run's manager, and the stack a slot holds.

#include "core/GameplayManager.h"
#include "ship/EmptySlot.h"
#include "ship/SlotItem.h"

namespace cargo {

inline GameplayManager* Manager() { return GameplayManager::Instance.Get(); }

/// The live stack in a slot; none for an empty slot, a technology or a broken marker.
inline ResourceItem* StackIn(const EmptySlot* slot) {
    SlotItem* item = slot ? slot->Item() : nullptr;
    ResourceItem* stack = item ? item->AsResource() : nullptr;
    return stack && !stack->IsDestroyed ? stack : nullptr;
}

} // namespace cargo
