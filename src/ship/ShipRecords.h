#pragma once

#include <memory>

#include "core/ShipRecord.h"

class Data;
class SpaceShip;

/// The one road from a ship to its plain record and back, shared by the save, derelicts, boarding, taking over,
/// embryo revival and the cemetery.

/// What the ship holds, slot by slot: the main slots, and the caravan while it shows. The gauges are the run's and
/// are left at the record's defaults for the caller to set.
ShipRecord ToRecord(const SpaceShip& ship);

/// A ship of the record's type with the record's content laid in, or none when the catalogue has no such ship.
/// Laying the record has no effect beyond the new ship: the ship has no observer, so nothing is saved and no
/// embryo is made, and no break or repair rule runs (a broken `SymbioticExt` does not break its caravan again).
/// The bonuses are computed once the ship is whole. A line that names a missing slot, a taken slot or an unknown
/// record is logged and left out.
std::unique_ptr<SpaceShip> FromRecord(const ShipRecord& record, const Data& catalogue);
