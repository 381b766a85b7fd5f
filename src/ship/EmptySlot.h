#pragma once

#include <memory>
#include <type_traits>

#include "ship/SlotItem.h"

/// One slot of a ship's grid. It holds at most one item, and owns it. `Index` is the slot's number in its ship,
/// given when the ship is built: the main slots row by row, left to right, then the caravan slots; it is the key
/// under which the slot's content is saved, so it never changes between runs of the game.
class EmptySlot {
public:
    int IndexX = 0;
    int IndexY = 0;
    int Index = -1;
    ::SpaceShip* SpaceShip = nullptr;
    bool IsBroken = false;
    bool IsCaravanSlot = false;
    /// No technology may be built here.
    bool IsNonConstructibleSlot = false;

    [[nodiscard]] SlotItem* Item() const { return item_.get(); }
    [[nodiscard]] bool IsEmpty() const { return item_ == nullptr; }

    /// Puts an item in this empty slot and binds it to the slot; a broken marker marks the slot broken.
    template <class T>
    T& Place(std::unique_ptr<T> item) {
        T& placed = *item;
        placed.ParentSlot = this;
        placed.IndexSlot = Index;
        if constexpr (std::is_same_v<T, BrokenSlotItem>) IsBroken = true;
        item_ = std::move(item);
        return placed;
    }
    /// Takes the item out of the slot; the caller keeps it.
    std::unique_ptr<SlotItem> Take() { return std::move(item_); }

private:
    std::unique_ptr<SlotItem> item_;
};

/// Orders slots by row, then by column: the order in which a ship numbers them.
struct EmptySlotComparer {
    static int Compare(const EmptySlot& x, const EmptySlot& y) {
        if (x.IndexY != y.IndexY) return x.IndexY < y.IndexY ? -1 : 1;
        if (x.IndexX != y.IndexX) return x.IndexX < y.IndexX ? -1 : 1;
        return 0;
    }
    bool operator()(const EmptySlot& x, const EmptySlot& y) const { return Compare(x, y) < 0; }
};
