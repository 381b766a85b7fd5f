#pragma once

#include "core/Enums.h"

class SpaceShip;
class ResourceItem;
struct ResourceMaintenance;

/// Feeding a gauge from a cargo stack, one ton a tick. The ship's list of `ResourceMaintenance` says which
/// resource feeds which gauge and how many points a ton gives; the ship screen drives the ticks.

/// The line by which the ship feeds `gauge` with `resource`; none when it doesn't.
[[nodiscard]] const ResourceMaintenance* FindMaintenance(const SpaceShip& ship, ResourceType resource,
                                                         SpaceShipResourceType gauge);

enum class FeedStep {
    /// The ship does not feed this gauge with this resource: nothing changed.
    NotAccepted,
    /// The gauge was already full: nothing changed, and the stack goes back to its slot.
    GaugeFull,
    /// One ton went into the gauge.
    Fed,
    /// The last ton went into the gauge and the stack is gone.
    UsedUp,
};

/// One tick: one ton of the stack into the gauge, which rises by the line's points and stops at 100 (the excess of
/// the last ton is lost).
FeedStep FeedOneTon(SpaceShip& ship, ResourceItem& stack, SpaceShipResourceType gauge, int& gaugeValue);
