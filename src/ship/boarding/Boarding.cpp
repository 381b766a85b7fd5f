/*
 * Moves holds and strips ships through the model's own storing and scavenging calls, and works out
 * what was moved or lost from the tonnage before and after each one.
 */
#include "ship/boarding/Boarding.h"

#include "core/catalogue/Technology.h"
#include "ship/ShipRecords.h"
#include "ship/SpaceShip.h"

namespace boarding {

int TransferAll(SpaceShip& from, SpaceShip& to) {
    if (&from == &to) return 0;
    int moved = 0;
    for (ResourceItem* stack : from.GetResources()) {
        // Read before storing, since StoreStack may change the stack. One that is destroyed, has
        // no slot or now lies in `to` counts whole; otherwise the difference counts: 10 tons with
        // 4 left behind add 6.
        const int before = stack->Tons;
        to.StoreStack(*stack);
        moved += stack->IsDestroyed || stack->ParentSlot == nullptr || stack->ParentSlot->SpaceShip == &to
                     ? before
                     : before - stack->Tons;
    }
    return moved;
}

Dismantled DismantleAll(SpaceShip& ship) {
    Dismantled result;
    for (TechnologyItem* item : ship.GetTechnologies()) {
        if (item->IsDestroyed) continue;
        // The caravan's tons are counted before Destroy below, which takes the caravan away with
        // them.
        if (item->Type() == TechnologyType::SymbioticExt && ship.IsCaravanShown())
            for (const auto& slot : ship.CaravanSlots())
                if (SlotItem* held = slot->Item(); held && held->AsResource())
                    result.caravanLost += held->AsResource()->Tons;
        int given = 0;
        for (const auto& line : item->Technology->ToScavenge) given += line.Quantity;
        // Sums what Destroy reports as stored: 10 tons given and 7 stored leave 3 lost.
        int stored = 0;
        for (const auto& line : item->Destroy(false)) stored += line.Quantity;
        ++result.technologies;
        result.stored += stored;
        result.lost += given - stored;
    }
    return result;
}

ShipRecord RecordOf(const SpaceShip& ship, const ShipRecord& gauges) {
    ShipRecord record = ToRecord(ship);
    record.Fuel = gauges.Fuel;
    record.Oxygen = gauges.Oxygen;
    record.Hull = gauges.Hull;
    return record;
}

} // namespace boarding
