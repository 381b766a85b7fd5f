/*
 * Moves cargo into a ship's gauge one ton per call, taking the points per ton from the ship's
 * maintenance lines.
 */
#include "ship/Feeding.h"

#include <algorithm>

#include "ship/SpaceShip.h"

const ResourceMaintenance* FindMaintenance(const SpaceShip& ship, ResourceType resource,
                                           SpaceShipResourceType gauge) {
    for (const auto& line : ship.ListResourceMaintenance)
        if (line.Resource == resource && line.Maintenance == gauge) return &line;
    return nullptr;
}

FeedStep FeedOneTon(SpaceShip& ship, ResourceItem& stack, SpaceShipResourceType gauge, int& gaugeValue) {
    const ResourceMaintenance* line = FindMaintenance(ship, stack.Type(), gauge);
    if (!line || stack.Tons < 1) return FeedStep::NotAccepted;
    if (gaugeValue >= 100) return FeedStep::GaugeFull;
    // At 95 with a `Unit` of 10 the gauge stops at 100, and the whole ton is still spent.
    gaugeValue = std::min(100, gaugeValue + line->Unit);
    if (--stack.Tons > 0) return FeedStep::Fed;
    stack.Destroy();
    return FeedStep::UsedUp;
}
