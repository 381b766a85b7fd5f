#pragma once

#include "core/Enums.h"
#include "engine/scene/Node.h"

/// Marks one small animated ship under the registry's `MiniSpaceShipView`: the ship model it pictures. A screen
/// change that shows the small ship keeps only the one of the player's model, whose picture is its child named
/// "SpaceShip" and whose animator plays its arrival or its beacon.
class MiniSpaceShip final : public engine::Component {
public:
    SpaceShipType Type = SpaceShipType::Nomad;
};
