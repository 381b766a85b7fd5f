#pragma once

#include <vector>

#include "core/Enums.h"
#include "core/ResourceReferenceTemplate.h"
#include "core/catalogue/Resource.h"

/// One slot of a ship's grid: its column and row, and whether a technology may be built there.
struct SlotData {
    int IndexX = 0;
    int IndexY = 0;
    /// Cargo only: no technology is built here, and a derelict never has this slot broken.
    bool IsNonConstructibleSlot = false;
};

/// A technology that a new run's ship starts with. With a `Slot` it goes to the slot of that number (left out when
/// the slot is missing or taken); without, to the first empty slot that can take a technology.
struct StartingTechnology {
    TechnologyType Technology = TechnologyType::None;
    int Slot = -1;
    /// Installed in its place when the run is the tutorial; `None` keeps the technology.
    TechnologyType TutorialTechnology = TechnologyType::None;
};

/// A ship type: its templates, and everything the ship model is built from. In its file the grid is written as
/// rows of text, one character a column: '#' a slot that can take a technology, '+' a cargo-only slot, '.' no
/// slot; the caravan is one more such row of its own.
struct SpaceShipData {
    SpaceShipType Type = SpaceShipType::Nomad;
    ResourceReferenceTemplate SpaceShipTemplate;
    ResourceReferenceTemplate MiniSpaceShipTemplate;

    /// A factor of every fuel cost: higher costs more. At most 3, above which its bar rises again.
    float Power = 2;
    /// A factor of every oxygen cost: higher costs more. Above 0.8, or an easy game's travel would give air.
    float Ecosystem = 4;
    /// A divisor of every hull damage: higher takes less.
    float Resistance = 4;
    /// Which resource may be fed into which gauge, and how many points a ton gives.
    std::vector<ResourceMaintenance> ListResourceMaintenance;
    /// One ton of it repairs a broken main slot.
    ResourceType ResourceBrokenSlot = ResourceType::Iron;
    /// How many slots are broken when this type is found abandoned, both ends included.
    int CountBrokenSlotMin = 0;
    int CountBrokenSlotMax = 0;
    float CargoScaleMobile = 0.9f;
    float CargoScaleProbeMobile = 0.9f;
    float CargoScalePC = 1;
    /// The main slots in the order written, and the caravan row, which shows while a `SymbioticExt` works.
    std::vector<SlotData> Slots;
    std::vector<SlotData> CaravanSlots;
    /// A new run's loadout: the technologies with a slot of their own first, then the cargo, then the others.
    std::vector<StartingTechnology> StartingTechnologies;
    std::vector<ResourceComposition> StartingCargo;
};
