/*
 * Fills a newly built ship in three passes over its type's record, using the ship's own install
 * and storing operations, so that each pass sees the slots the earlier ones took.
 */
#include "ship/ShipLoadout.h"

#include "core/catalogue/SpaceShipData.h"
#include "ship/SpaceShip.h"

void InstallLoadout(SpaceShip& ship, const SpaceShipData& type, bool tutorial) {
    auto technologyOf = [tutorial](const StartingTechnology& line) {
        return tutorial && line.TutorialTechnology != TechnologyType::None ? line.TutorialTechnology
                                                                           : line.Technology;
    };
    // Slot numbers start at 0 and a negative one means no fixed place. These go first so that
    // cargo cannot take a slot the record names.
    for (const auto& line : type.StartingTechnologies)
        if (line.Slot >= 0) ship.CreateTechnologyItem(technologyOf(line), line.Slot);
    for (const auto& cargo : type.StartingCargo) ship.AddResource(cargo.ResourceType, cargo.Quantity);
    for (const auto& line : type.StartingTechnologies)
        if (line.Slot < 0) ship.CreateTechnologyItem(technologyOf(line));
}
