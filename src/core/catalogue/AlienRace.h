#pragma once

#include <string>

#include "core/ResourceReferenceSprite.h"

/// An alien people; its id is its position in the catalogue's list.
struct AlienRace {
    /// Replaced by a made-up alien word when the game scene starts.
    std::string RaceName;
    ResourceReferenceSprite Portrait;
    /// A passenger of this people in the cargo.
    ResourceReferenceSprite ResourceSlotSprite;
};

/// A find of the planets' surfaces, looked up by its number.
struct Artifact {
    int Id = 0;
    ResourceReferenceSprite Image;
};
