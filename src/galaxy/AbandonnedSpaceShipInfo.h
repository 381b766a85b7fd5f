#pragma once

#include "core/ShipRecord.h"
#include "galaxy/SpatialObjectInfo.h"

/// A derelict ship drifting in a system. Its hull, gauges, embryo and slot content are a plain ship record (type,
/// `Fuel`, `Oxygen`, `Hull`, `AliveEmbryoId`, and the slot lines with technologies, stacks and broken-slot
/// markers), turned into a ship model only when it is boarded. A new record holds nothing: gauges at 0, no slots.
class AbandonnedSpaceShipInfo final : public SpatialObjectInfo {
public:
    AbandonnedSpaceShipInfo() : SpatialObjectInfo(SpatialObjectType::AbandonedSpaceShip) {
        Ship.Fuel = 0;
        Ship.Oxygen = 0;
        Ship.Hull = 0;
    }

    ShipRecord Ship;
    /// A ship the player flew and left behind at a take-over.
    bool IsUsed = false;
    /// The boarding screen has shown it once.
    bool IsViewed = false;
    /// A ship of an earlier run, placed here from the cemetery.
    bool IsUserGenerated = false;
};
