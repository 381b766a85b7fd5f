#pragma once

#include <cstdint>
#include <string>

#include "core/Enums.h"
#include "core/ResourceReferenceSprite.h"

/// What a resource is: how rare, where it is found, and its pictures.
struct Resource {
    ResourceType Type = ResourceType::undef;
    /// Its name in story texts.
    std::string abbreviation;
    /// A rare resource is mined only on a successful roll.
    bool IsRare = false;
    /// Scales the tons that a stock is given.
    uint8_t Rarity = 100;
    /// For each kind of body, 0 to 100: how likely the resource is to be there.
    uint8_t Gas = 0;
    uint8_t Rocky = 0;
    uint8_t Garden = 0;
    uint8_t Star = 0;
    /// In the cargo, in build costs, and where it feeds a gauge.
    ResourceReferenceSprite Icon;
    ResourceReferenceSprite IconBuild;
    ResourceReferenceSprite IconMaintenance;
};

/// Some tons of one resource: a line of a build, repair or dismantling list.
struct ResourceComposition {
    ::ResourceType ResourceType = ::ResourceType::undef;
    int Quantity = 1;
};

/// Which resource feeds which gauge of a ship, and by how much a ton.
struct ResourceMaintenance {
    SpaceShipResourceType Maintenance = SpaceShipResourceType::Fuel;
    ResourceType Resource = ResourceType::undef;
    /// Gauge points per ton.
    int Unit = 2;
    /// Not listed on screen.
    bool Hide = false;
};
