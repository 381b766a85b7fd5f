#pragma once

#include <string>

#include "core/Enums.h"

class SpaceShip;

/// What a ship tells the run around it. The ship model knows nothing of the run, the embryos or the achievements;
/// the owner of a ship (the run for the player's ship, the boarding screen for a derelict) attaches an observer.
/// A ship without one changes nothing outside itself, which is what laying a record into a ship relies on.
class ShipObserver {
public:
    virtual ~ShipObserver() = default;

    /// A working `Embryo` has no snapshot yet: makes one and returns its id. For a ship that is not the player's,
    /// the embryo's progress is the player's current star.
    virtual std::string CreateEmbryo(SpaceShip& ship) = 0;
    virtual void KillEmbryo(const std::string& embryoId) = 0;
    /// Only the player's ship reports achievements.
    virtual void UnlockAchievement(AchievementType achievement) = 0;
    /// The ship was recomputed: its bonuses and ranges may have changed, and a technology may have broken or been
    /// repaired (the map's range circles and the broken-ship warning follow).
    virtual void ShipChanged(SpaceShip& ship) = 0;
};
