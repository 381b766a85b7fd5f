// Installing, repairing, breaking and dismantling technologies, and breaking and repairing slots.

#include "core/Dice.h"
#include "core/catalogue/Technology.h"
#include "engine/Log.h"
#include "ship/ShipObserver.h"
#include "ship/SpaceShip.h"

TechnologyType TechnologyItem::Type() const { return Technology ? Technology->Type : TechnologyType::None; }

SpaceShip& TechnologyItem::Ship() const { return *ParentSlot->SpaceShip; }

TechnologyItem* SpaceShip::CreateTechnologyItem(const ::Technology& technology, EmptySlot& slot) {
    if (!slot.IsEmpty()) return nullptr;
    auto item = std::make_unique<TechnologyItem>();
    item->Technology = &technology;
    TechnologyItem& placed = slot.Place(std::move(item));
    // Runs after the item is in its slot, so the new technology counts. Each install recomputes
    // the ship, which can also show the caravan or tell the observer.
    ComputeBonus();
    return &placed;
}

TechnologyItem* SpaceShip::CreateTechnologyItem(TechnologyType type, int indexSlot) {
    const ::Technology* technology = FindTechnology(type);
    // Only the main slots are searched, so the number of a caravan slot matches nothing here and
    // nothing is installed.
    for (auto& slot : slots_)
        if (slot->Index == indexSlot && slot->IsEmpty() && technology)
            return CreateTechnologyItem(*technology, *slot);
    return nullptr;
}

TechnologyItem* SpaceShip::CreateTechnologyItem(TechnologyType type) {
    const ::Technology* technology = FindTechnology(type);
    EmptySlot* slot = GetConstructibleEmptySlot();
    if (!technology || !slot) return nullptr;
    return CreateTechnologyItem(*technology, *slot);
}

TechnologyItem* SpaceShip::CreateTechnologyItemWithResourceConsumption(TechnologyType type, EmptySlot& slot) {
    const ::Technology* technology = FindTechnology(type);
    // Both refusals come before the payment, so a failed build costs no cargo.
    if (!technology || !slot.IsEmpty()) return nullptr;
    PayResources(technology->ToBuild);
    return CreateTechnologyItem(*technology, slot);
}

void SpaceShip::RepareTechnology(TechnologyItem& item) {
    PayResources(item.Technology->ToRepair);
    item.SetWorking();
}

void SpaceShip::RepareTechnologyWithVexil(TechnologyItem& item) {
    LoseResource(ResourceType::Vexil, 1);
    item.SetWorking();
    if (IsPlayerShip && Observer) Observer->UnlockAchievement(AchievementType::RepairWithVexil);
}

void SpaceShip::RepairSlot(EmptySlot& slot) {
    // Keeps a sound slot from costing a ton.
    if (!slot.IsBroken) return;
    // The result is not looked at: the slot is repaired even when the cargo holds no such ton, so
    // the caller has to check the price.
    LoseResource(slot.IsCaravanSlot ? ResourceType::Platinum : ResourceBrokenSlot, 1);
    slot.IsBroken = false;
    if (auto* marker = slot.Item(); marker && marker->AsBroken()) marker->Destroy();
}

void SpaceShip::BreakSlot(EmptySlot& slot) {
    if (auto* item = slot.Item()) item->Destroy();
    slot.Place(std::make_unique<BrokenSlotItem>());
}

void SpaceShip::LoseCaravanContent() {
    // Old broken markers are removed along with the stacks, which also clears their slots'
    // IsBroken flag through Retire.
    for (auto& slot : caravan_)
        if (auto* item = slot->Item(); item && !item->AsTechnology()) item->Destroy();
}

void SpaceShip::BreakCaravanSlots() {
    // Emptying first lets the loop below give each slot a fresh marker. A slot that still holds a
    // technology is not empty and is passed over.
    LoseCaravanContent();
    for (auto& slot : caravan_)
        if (slot->IsEmpty()) slot->Place(std::make_unique<BrokenSlotItem>());
}

void TechnologyItem::SetWorking() {
    IsWorking = true;
    Ship().ComputeBonus();
}

// The effects on the embryo and the caravan come before ComputeBonus, so the recomputation and the
// observer's ShipChanged see the ship in its final state.
void TechnologyItem::SetOutOfService() {
    IsWorking = false;
    SpaceShip& ship = Ship();
    if (Type() == TechnologyType::Embryo && !ship.aliveEmbryoId.empty()) {
        if (ship.Observer) ship.Observer->KillEmbryo(ship.aliveEmbryoId);
        // Cleared after the call, which is handed this very string. An id left here would go on
        // into the ship's record, and a second breakdown would kill the same embryo again.
        ship.aliveEmbryoId.clear();
    }
    if (Type() == TechnologyType::SymbioticExt) ship.BreakCaravanSlots();
    ship.ComputeBonus();
}

std::vector<ResourceComposition> TechnologyItem::Destroy(bool createBrokenSlot) {
    // Ship and slot are fetched while the item still sits in its slot; the steps after its removal
    // use these references.
    SpaceShip& ship = Ship();
    EmptySlot& slot = *ParentSlot;
    DestroySynergy();
    // The item now lives in the ship's list of removed items, so Type() and `Technology` can still
    // be read below. ReleaseDestroyed must not run before this method returns.
    SlotItem::Destroy();
    // A marker takes the slot before the scavenged tons are stored, so they cannot land there.
    // Without one, the freed slot is open to them.
    if (createBrokenSlot && Dice::Roll(100, 10)) slot.Place(std::make_unique<BrokenSlotItem>());

    // The caravan goes with its extension before anything is given back, so that what the extension returns is
    // stored in the main slots and not lost with the caravan a moment later.
    if (Type() == TechnologyType::SymbioticExt) {
        // Hidden by hand because ComputeBonus runs only at the end, and until then AddResource
        // would still offer the caravan slots.
        ship.caravanShown_ = false;
        ship.LoseCaravanContent();
    }
    std::vector<ResourceComposition> stored;
    for (const auto& line : Technology->ToScavenge) {
        // AddResource returns what did not fit: if a line gives 5 tons and 2 find no room, 3 are
        // listed as stored and the 2 are lost. Lines that stored nothing are left out of the
        // result.
        const int kept = line.Quantity - ship.AddResource(line.ResourceType, line.Quantity);
        if (kept > 0) stored.push_back({line.ResourceType, kept});
    }
    if (Type() == TechnologyType::Embryo && !ship.aliveEmbryoId.empty()) {
        if (ship.Observer) ship.Observer->KillEmbryo(ship.aliveEmbryoId);
        ship.aliveEmbryoId.clear();
    }
    ship.ComputeBonus();
    return stored;
}
