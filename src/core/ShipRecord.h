#pragma once

#include <string>
#include <vector>

#include "core/Enums.h"

/// What one slot of a ship holds, as a plain value: a technology (working or not), a stack of one resource, or a
/// broken-slot marker. An empty slot has no record.
struct SlotRecord {
    enum class Kind { Technology, Resource, Broken };

    /// The slot's number in its ship: main slots row by row, then the caravan.
    int Index = 0;
    Kind What = Kind::Broken;
    TechnologyType Technology = TechnologyType::None;
    bool IsWorking = true;
    ResourceType Resource = ResourceType::undef;
    int Tons = 0;
    /// The race of an `Alien` stack; -1 for none.
    int AlienId = -1;

    friend bool operator==(const SlotRecord&, const SlotRecord&) = default;
};

/// A ship as a plain value, for everything that keeps a ship beyond its model: the save, a derelict, the ship being
/// boarded or taken over, an embryo's snapshot and the cemetery. The type gives the grid and the base values; the
/// record keeps what the hull carries: its gauges, its embryo and the content of every slot, in slot order. The
/// ship model turns a ship into its record and a record into a ship (ship/ShipRecords.h).
struct ShipRecord {
    SpaceShipType Type = SpaceShipType::Nomad;
    int Fuel = 100;
    int Oxygen = 100;
    int Hull = 100;
    /// The embryo snapshot made for this ship's working `Embryo`; empty when it has none.
    std::string AliveEmbryoId;
    std::vector<SlotRecord> Slots;

    friend bool operator==(const ShipRecord&, const ShipRecord&) = default;
};
