#pragma once

#include <vector>

#include "core/Enums.h"
#include "core/catalogue/Resource.h"

class EmptySlot;
class SpaceShip;
struct Technology;
class TechnologyItem;
class ResourceItem;
class BrokenSlotItem;

/// What sits in a slot: an installed technology, a cargo stack or a broken-slot marker. A slot owns its item. An
/// item being removed is marked `IsDestroyed` and taken out of its slot at once, so no query sees it again, but it
/// lives on with its ship until the ship lets go of its removed items (SpaceShip::ReleaseDestroyed), so that a
/// caller still holding it in the same frame holds something real.
class SlotItem {
public:
    virtual ~SlotItem() = default;

    /// The `Index` of the slot it sits in: the key it is saved under.
    int IndexSlot = -1;
    bool IsDestroyed = false;
    EmptySlot* ParentSlot = nullptr;

    virtual TechnologyItem* AsTechnology() { return nullptr; }
    virtual ResourceItem* AsResource() { return nullptr; }
    virtual BrokenSlotItem* AsBroken() { return nullptr; }
    const TechnologyItem* AsTechnology() const { return const_cast<SlotItem*>(this)->AsTechnology(); }
    const ResourceItem* AsResource() const { return const_cast<SlotItem*>(this)->AsResource(); }
    const BrokenSlotItem* AsBroken() const { return const_cast<SlotItem*>(this)->AsBroken(); }

    /// Removes the item from its slot; nothing is given back.
    void Destroy();
};

/// A marker left where a slot broke: the slot takes nothing until it is repaired.
class BrokenSlotItem final : public SlotItem {
public:
    BrokenSlotItem* AsBroken() override { return this; }
};

/// A cargo stack of one resource, 1 to 20 tons. `Alien` stacks are passengers of one race and never merge.
class ResourceItem final : public SlotItem {
public:
    static constexpr int MaxTons = 20;

    int Tons = 0;
    /// The race of an `Alien` stack, as its position in the catalogue's races; -1 for none.
    int AlienId = -1;
    const ::Resource* Resource = nullptr;

    ResourceItem* AsResource() override { return this; }
    [[nodiscard]] ResourceType Type() const { return Resource ? Resource->Type : ResourceType::undef; }
    [[nodiscard]] bool IsFull() const { return Tons >= MaxTons; }
};

/// A synergy marker: drawn at its owner's slot, turned toward the neighbour that gives the bonus (0 right, 180
/// left, 90 up the grid, -90 down it).
struct SynergyMarker {
    int Angle = 0;
    /// The slot of the neighbour.
    int NeighbourSlot = -1;
};
