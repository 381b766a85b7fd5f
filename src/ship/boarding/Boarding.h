#pragma once

#include "core/ShipRecord.h"

class SpaceShip;

/// What boarding does to two ships as models, apart from any screen: moving every stack across, dismantling every
/// technology, and writing a live derelict back into its record.
namespace boarding {

/// Stores every stack of `from`, in slot order, in `to` by the stacking rules; a stack keeps the tons that did not
/// fit, where it was. Passengers keep their race and arrive one stack each. Returns the tons moved.
int TransferAll(SpaceShip& from, SpaceShip& to);

/// What a dismantling gave back and what it lost.
struct Dismantled {
    int technologies = 0;
    /// Tons of the scavenged parts stored in the ship.
    int stored = 0;
    /// Tons of the scavenged parts that found no room.
    int lost = 0;
    /// Tons that the caravan held when its extension went.
    int caravanLost = 0;
};

/// Removes every installed technology of the main slots, in slot order, without breaking a slot, each giving its
/// scavenged parts back into the same ship as far as they fit. An embryo aboard ends; an extension's caravan goes
/// with what it held.
Dismantled DismantleAll(SpaceShip& ship);

/// The ship as a record, with the gauges that `gauges` holds: a derelict's record follows its live model, and
/// keeps its own gauges, which the model does not know.
[[nodiscard]] ShipRecord RecordOf(const SpaceShip& ship, const ShipRecord& gauges);

} // namespace boarding
