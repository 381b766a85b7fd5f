#pragma once

#include "core/Enums.h"
#include "core/ResourceReferenceTemplate.h"

/// A ship type and the templates of its big model (the ship screen) and its mini model (the map's marker).
struct SpaceShipData {
    SpaceShipType Type = SpaceShipType::Nomad;
    ResourceReferenceTemplate SpaceShipTemplate;
    ResourceReferenceTemplate MiniSpaceShipTemplate;
};
