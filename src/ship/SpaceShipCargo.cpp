// The stacking rules: where tons go, where they are taken from, and how stacks split and merge.

#include <algorithm>

#include "engine/Log.h"
#include "ship/SpaceShip.h"

std::vector<ResourceItem*> SpaceShip::GetResources() const {
    std::vector<ResourceItem*> stacks;
    for (auto* slot : GetCargoSlots(false))
        if (auto* item = slot->Item(); item && item->AsResource() && !item->IsDestroyed)
            stacks.push_back(item->AsResource());
    return stacks;
}

std::vector<ResourceType> SpaceShip::GetResourceTypeInCargo() const {
    std::vector<ResourceType> types;
    for (auto* stack : GetResources())
        if (std::ranges::find(types, stack->Type()) == types.end()) types.push_back(stack->Type());
    return types;
}

int SpaceShip::GetResourceCount(ResourceType type) const {
    int tons = 0;
    for (auto* stack : GetResources())
        if (stack->Type() == type) tons += stack->Tons;
    return tons;
}

bool SpaceShip::HasResourceQuantity(ResourceType type, int quantity) const {
    return GetResourceCount(type) >= quantity;
}

EmptySlot* SpaceShip::GetResourceItemForNewResource(ResourceType type) const {
    // Passengers skip the search for a stack with room, so each group of them starts in an empty
    // slot even when another `Alien` stack is not full.
    if (type != ResourceType::Alien)
        for (auto* stack : GetResources())
            if (stack->Type() == type && !stack->IsFull()) return stack->ParentSlot;
    for (auto* slot : GetCargoSlots(false))
        if (slot->IsEmpty()) return slot;
    return nullptr;
}

ResourceItem* SpaceShip::GetResourceItemForLosingResource(ResourceType type) const {
    for (auto* stack : GetResources())
        if (stack->Type() == type) return stack;
    return nullptr;
}

ResourceItem* SpaceShip::CreateResourceItem(EmptySlot& slot, ResourceType type, int tons, int alienId) {
    const Resource* record = FindResource(type);
    if (!slot.IsEmpty() || !record || tons < 1 || tons > ResourceItem::MaxTons) return nullptr;
    auto stack = std::make_unique<ResourceItem>();
    stack->Resource = record;
    stack->Tons = tons;
    stack->AlienId = alienId;
    return &slot.Place(std::move(stack));
}

int SpaceShip::AddResource(ResourceType type, int totalQuantity, int alienId) {
    // Without this check CreateResourceItem would store nothing while the loop below still counted
    // the tons as placed, and they would vanish unreported.
    if (!FindResource(type)) {
        engine::Log::Error("No resource record for type {}: nothing stored", static_cast<int>(type));
        return totalQuantity;
    }
    int left = totalQuantity;
    // The destination is looked up again on each turn, since the last one may have filled a stack.
    // Adding 30 tons with one stack of 15 puts 5 on that stack, 20 in the first empty slot and 5
    // in the next. Zero or negative tons store nothing and come back unchanged.
    while (left > 0) {
        EmptySlot* slot = GetResourceItemForNewResource(type);
        if (!slot) break;
        if (auto* stack = slot->Item() ? slot->Item()->AsResource() : nullptr) {
            const int taken = std::min(left, ResourceItem::MaxTons - stack->Tons);
            stack->Tons += taken;
            left -= taken;
        } else {
            const int taken = std::min(left, ResourceItem::MaxTons);
            CreateResourceItem(*slot, type, taken, alienId);
            left -= taken;
        }
    }
    return left;
}

int SpaceShip::LoseResource(ResourceType type, int quantity) {
    int removed = 0;
    while (removed < quantity) {
        ResourceItem* stack = GetResourceItemForLosingResource(type);
        if (!stack) break;
        const int owed = quantity - removed;
        // Strictly more, so a stack that would reach 0 tons is removed instead of kept empty.
        // Taking 25 from stacks of 20 and 8 removes the first and leaves 3 in the second.
        if (stack->Tons > owed) {
            stack->Tons -= owed;
            return quantity;
        }
        removed += stack->Tons;
        // Destroy takes the stack out of its slot at once, so the next search finds the following
        // stack; without that the loop would meet the same one again.
        stack->Destroy();
    }
    return removed;
}

void SpaceShip::PayResources(const std::vector<ResourceComposition>& lines) {
    // A shortfall is not reported: the cargo gives what it has and the caller goes on. Whoever
    // needs the full price paid has to check the cargo first.
    for (const auto& line : lines) LoseResource(line.ResourceType, line.Quantity);
}

ResourceItem* SpaceShip::SplitStack(ResourceItem& stack, int rightTons, const EmptySlot* lifted) {
    // A stack of 10 tons can give away 1 to 9, so neither part ends up with 0 tons. A stack of 1
    // ton cannot be split.
    if (rightTons < 1 || rightTons >= stack.Tons) return nullptr;
    EmptySlot* target = GetEmptySlot(lifted ? lifted : stack.ParentSlot);
    if (!target) return nullptr;
    // The new part keeps the passengers' race: a group of aliens split in two is still of one people.
    ResourceItem* part = CreateResourceItem(*target, stack.Type(), rightTons, stack.AlienId);
    stack.Tons -= rightTons;
    return part;
}

int SpaceShip::MergeStacks(ResourceItem& moving, ResourceItem& target) {
    if (&moving == &target || moving.Type() != target.Type() || moving.Type() == ResourceType::Alien)
        return moving.Tons;
    // For 15 tons poured onto 12 the sum is 27: the target becomes 20 and 7 stay in `moving`. For
    // 5 onto 12 the target becomes 17 and `moving` is removed.
    const int sum = moving.Tons + target.Tons;
    if (sum <= ResourceItem::MaxTons) {
        target.Tons = sum;
        moving.Destroy();
        return 0;
    }
    target.Tons = ResourceItem::MaxTons;
    moving.Tons = sum - ResourceItem::MaxTons;
    return moving.Tons;
}

bool SpaceShip::MoveStack(ResourceItem& stack, EmptySlot& target) {
    EmptySlot* from = stack.ParentSlot;
    // Dropping a stack back on its own slot counts as success. It has to be tested first, because
    // that slot is not empty and would be refused below.
    if (from == &target) return true;
    // The stack must really be the item its slot holds, since Take hands over whatever is there.
    if (!target.IsEmpty() || !from || from->Item() != &stack) return false;
    target.Place(from->Take());
    return true;
}

void SpaceShip::SwapStacks(ResourceItem& a, ResourceItem& b) {
    EmptySlot* slotA = a.ParentSlot;
    EmptySlot* slotB = b.ParentSlot;
    if (&a == &b || !slotA || !slotB || slotA->Item() != &a || slotB->Item() != &b) return;
    // Both items are lifted before either is placed, so each goes into an empty slot.
    auto itemA = slotA->Take();
    auto itemB = slotB->Take();
    slotA->Place(std::move(itemB));
    slotB->Place(std::move(itemA));
}

EmptySlot* SpaceShip::StoreStack(ResourceItem& stack) {
    if (stack.IsDestroyed || !FindResource(stack.Type())) return nullptr;
    // A stack already in this ship stays where it is; otherwise it could be found as its own
    // target or be poured onto its neighbours.
    if (stack.ParentSlot && stack.ParentSlot->SpaceShip == this) return stack.ParentSlot;
    // Remembers the last slot that received tons, so a stack that fits only in part still reports
    // where its tons went.
    EmptySlot* last = nullptr;
    while (EmptySlot* slot = GetResourceItemForNewResource(stack.Type())) {
        auto* target = slot->Item() ? slot->Item()->AsResource() : nullptr;
        // No stack in the slot means it is empty, so the item itself moves in and its ownership
        // passes to this ship. With 12 tons and one stack of 15 aboard, 5 are merged and the
        // remaining 7 move as the same object, so pointers to it stay good.
        if (!target) return MoveStack(stack, *slot) ? slot : last;
        if (MergeStacks(stack, *target) == stack.Tons && !stack.IsDestroyed && !target->IsFull()) break;
        last = slot;
        // A merge that used up the stack has already removed it, leaving nothing to place.
        if (stack.IsDestroyed) break;
    }
    return last;
}
