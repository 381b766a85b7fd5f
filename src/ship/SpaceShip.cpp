/*
 * Builds a ship's slot grid from its catalogue record, answers the slot and technology queries
 * that the cargo and technology rules rest on, and takes removed items out of their slots.
 * GetCargoSlots sets the slot order and applies caravanShown_, so the queries built on it gain or
 * lose the caravan together, while the technology queries walk the main slots alone. The pointers
 * they return are not owned: an item belongs to its slot until Retire moves it to destroyed_,
 * where it stays valid until ReleaseDestroyed.
 */
#include "ship/SpaceShip.h"

#include <algorithm>

#include "core/catalogue/Data.h"

namespace {

/// Numbers the slots row by row, then by column, from `first` on.
void Number(std::vector<std::unique_ptr<EmptySlot>>& slots, int first) {
    // The vector itself is sorted, so list order and number order agree and walking the list is
    // walking the slots by number.
    std::ranges::stable_sort(slots, [](auto& a, auto& b) { return EmptySlotComparer{}(*a, *b); });
    for (auto& slot : slots) slot->Index = first++;
}

} // namespace

SpaceShip::SpaceShip(const SpaceShipData& type, const Data& catalogue)
    : Type(type.Type), Power(type.Power), Ecosystem(type.Ecosystem), Resistance(type.Resistance),
      ListResourceMaintenance(type.ListResourceMaintenance), ResourceBrokenSlot(type.ResourceBrokenSlot),
      CountBrokenSlotMin(type.CountBrokenSlotMin), CountBrokenSlotMax(type.CountBrokenSlotMax),
      CargoScaleMobile(type.CargoScaleMobile), CargoScaleProbeMobile(type.CargoScaleProbeMobile),
      CargoScalePC(type.CargoScalePC), catalogue_(catalogue) {
    // Each slot points back to this ship, which is how an item reaches its ship through
    // ParentSlot. The ship therefore has to stay at one address, and copying is disabled.
    auto make = [this](const SlotData& data, bool caravan) {
        auto slot = std::make_unique<EmptySlot>();
        slot->IndexX = data.IndexX;
        slot->IndexY = data.IndexY;
        slot->IsNonConstructibleSlot = data.IsNonConstructibleSlot;
        slot->IsCaravanSlot = caravan;
        slot->SpaceShip = this;
        return slot;
    };
    for (const auto& data : type.Slots) slots_.push_back(make(data, false));
    for (const auto& data : type.CaravanSlots) caravan_.push_back(make(data, true));
    Number(slots_, 0);
    // Caravan numbers go on where the main ones end: with 12 main slots the caravan starts at 12.
    // One number thus names one slot in the whole ship. Records keep these numbers, so adding a
    // slot to a type's grid shifts where stored items are laid.
    Number(caravan_, static_cast<int>(slots_.size()));
}

SpaceShip::~SpaceShip() = default;

std::unique_ptr<SpaceShip> SpaceShip::OfType(SpaceShipType type, const Data& catalogue) {
    auto data = std::ranges::find(catalogue.SpaceShips, type, &SpaceShipData::Type);
    if (data == catalogue.SpaceShips.end()) return nullptr;
    return std::make_unique<SpaceShip>(*data, catalogue);
}

// The easy game is applied on reading and the fields keep their base values, so the setting can
// change at any time without adding up. With the default fields, power 2 reads as 1.6, ecosystem 4
// as 3.2 and resistance 4 as 7.2.
float SpaceShip::GetPower() const { return EasyGame ? Power * 0.8f : Power; }
float SpaceShip::GetEcosystem() const { return EasyGame ? Ecosystem - 0.8f : Ecosystem; }
float SpaceShip::GetResistance() const { return EasyGame ? Resistance + 3.2f : Resistance; }

const Technology* SpaceShip::FindTechnology(TechnologyType type) const {
    auto found = std::ranges::find(catalogue_.Technologies, type, &Technology::Type);
    // The pointer leads into the catalogue's own list, and installed items keep it, so that list
    // must not be changed or moved while ships exist.
    return found == catalogue_.Technologies.end() ? nullptr : &*found;
}

const Resource* SpaceShip::FindResource(ResourceType type) const {
    auto found = std::ranges::find(catalogue_.Resources, type, &Resource::Type);
    return found == catalogue_.Resources.end() ? nullptr : &*found;
}

std::vector<EmptySlot*> SpaceShip::GetCargoSlots(bool alls) const {
    std::vector<EmptySlot*> slots;
    for (auto& slot : slots_) slots.push_back(slot.get());
    if (alls || caravanShown_)
        for (auto& slot : caravan_) slots.push_back(slot.get());
    return slots;
}

EmptySlot* SpaceShip::FindSlot(int indexSlot) const {
    for (auto* list : {&slots_, &caravan_})
        for (auto& slot : *list)
            if (slot->Index == indexSlot) return slot.get();
    return nullptr;
}

EmptySlot* SpaceShip::GetEmptySlot(const EmptySlot* lifted) const {
    for (auto* slot : GetCargoSlots(false))
        if (slot->IsEmpty() && slot != lifted) return slot;
    return nullptr;
}

EmptySlot* SpaceShip::GetConstructibleEmptySlot(const EmptySlot* lifted) const {
    for (auto* slot : GetCargoSlots(false))
        if (slot->IsEmpty() && slot != lifted && !slot->IsNonConstructibleSlot) return slot;
    return nullptr;
}

std::vector<TechnologyItem*> SpaceShip::GetTechnologies() const {
    std::vector<TechnologyItem*> items;
    for (auto& slot : slots_)
        if (auto* item = slot->Item(); item && item->AsTechnology()) items.push_back(item->AsTechnology());
    return items;
}

TechnologyItem* SpaceShip::GetTechnology(TechnologyType type) const {
    // With several items of the type the last in slot order wins, whereas IsTechnologyBroken below
    // goes by the first, so the two can speak of different items.
    TechnologyItem* last = nullptr;
    for (auto* item : GetTechnologies())
        if (item->Type() == type) last = item;
    return last;
}

bool SpaceShip::IsTechnologyBroken(TechnologyType type) const {
    for (auto* item : GetTechnologies())
        if (item->Type() == type) return !item->IsWorking;
    return false;
}

std::vector<TechnologyType> SpaceShip::GetTechnologieTypeInCargo() const {
    std::vector<TechnologyType> types;
    for (auto* item : GetTechnologies())
        if (item->IsWorking && std::ranges::find(types, item->Type()) == types.end()) types.push_back(item->Type());
    return types;
}

bool SpaceShip::HasWorkingTechnology(TechnologyType type) const {
    return std::ranges::any_of(GetTechnologies(), [type](auto* t) { return t->Type() == type && t->IsWorking; });
}

bool SpaceShip::HasBrokenTechnology() const {
    return std::ranges::any_of(GetTechnologies(), [](auto* t) { return !t->IsWorking; });
}

std::vector<SlotItem*> SpaceShip::GetSlotItems() const {
    std::vector<SlotItem*> items;
    for (auto* slot : GetCargoSlots(false))
        if (slot->Item()) items.push_back(slot->Item());
    return items;
}

// Moves ownership from the slot to destroyed_ instead of freeing the item, so a method of the item
// that is still running can go on using its own fields.
void SpaceShip::Retire(SlotItem& item) {
    item.IsDestroyed = true;
    // The item is taken only if its slot still holds it. A second removal of the same item finds
    // the slot empty or refilled and leaves the new content alone.
    if (auto* slot = item.ParentSlot; slot && slot->Item() == &item) {
        // A marker and its slot's IsBroken flag go together; with the flag left set, the slot
        // would still count as broken after losing its marker.
        if (item.AsBroken()) slot->IsBroken = false;
        destroyed_.push_back(slot->Take());
    }
}

void SlotItem::Destroy() {
    // An item with no slot, or in a slot that belongs to no ship, has no ship to keep it, so it is
    // only marked and its owner stays responsible for it.
    if (ParentSlot && ParentSlot->SpaceShip)
        ParentSlot->SpaceShip->Retire(*this);
    else
        IsDestroyed = true;
}
