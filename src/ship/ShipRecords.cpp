/*
 * Turns a ship into a list of slot lines and builds a ship back from such a list. ToRecord reads
 * the items in slot order; FromRecord makes an empty ship of the type, lays each line by its slot
 * number, and only then calls ComputeBonus. A line that cannot be laid costs that line alone,
 * while an unknown ship type yields no ship at all.
 */
#include "ship/ShipRecords.h"

#include "core/EnumNames.h"
#include "engine/Log.h"
#include "ship/SpaceShip.h"

ShipRecord ToRecord(const SpaceShip& ship) {
    ShipRecord record;
    record.Type = ship.Type;
    record.AliveEmbryoId = ship.aliveEmbryoId;
    for (const SlotItem* item : ship.GetSlotItems()) {
        SlotRecord line;
        line.Index = item->IndexSlot;
        if (const auto* technology = item->AsTechnology()) {
            line.What = SlotRecord::Kind::Technology;
            line.Technology = technology->Type();
            line.IsWorking = technology->IsWorking;
        } else if (const auto* stack = item->AsResource()) {
            line.What = SlotRecord::Kind::Resource;
            line.Resource = stack->Type();
            line.Tons = stack->Tons;
            line.AlienId = stack->AlienId;
        } else {
            line.What = SlotRecord::Kind::Broken;
        }
        record.Slots.push_back(line);
    }
    return record;
}

namespace {

/// Lays one line into its slot directly, bypassing the operations that would recompute the ship or apply a rule.
bool Lay(SpaceShip& ship, const SlotRecord& line) {
    // FindSlot also finds caravan slots while the caravan is hidden, as it is on a new ship, so
    // caravan lines can be laid before ComputeBonus runs.
    EmptySlot* slot = ship.FindSlot(line.Index);
    if (!slot || !slot->IsEmpty()) return false;
    switch (line.What) {
    case SlotRecord::Kind::Technology: {
        const Technology* technology = ship.FindTechnology(line.Technology);
        if (!technology) return false;
        auto item = std::make_unique<TechnologyItem>();
        item->Technology = technology;
        item->IsWorking = line.IsWorking;
        slot->Place(std::move(item));
        return true;
    }
    case SlotRecord::Kind::Resource:
        // CreateResourceItem refuses the same input, but its result is not looked at below, so a
        // bad line has to be turned away here to be reported as left out.
        if (line.Tons < 1 || line.Tons > ResourceItem::MaxTons || !ship.FindResource(line.Resource)) return false;
        ship.CreateResourceItem(*slot, line.Resource, line.Tons, line.AlienId);
        return true;
    case SlotRecord::Kind::Broken: slot->Place(std::make_unique<BrokenSlotItem>()); return true;
    }
    return false;
}

} // namespace

std::unique_ptr<SpaceShip> FromRecord(const ShipRecord& record, const Data& catalogue) {
    auto ship = SpaceShip::OfType(record.Type, catalogue);
    if (!ship) {
        engine::Log::Error("No ship of type {} in the catalogue", NameOf(record.Type));
        return nullptr;
    }
    ship->aliveEmbryoId = record.AliveEmbryoId;
    for (const auto& line : record.Slots)
        if (!Lay(*ship, line)) engine::Log::Warning("{} ship: slot {} left empty", NameOf(record.Type), line.Index);
    // Runs after the last line, because the bonuses and the caravan's visibility depend on the
    // whole set of working technologies.
    ship->ComputeBonus();
    return ship;
}
