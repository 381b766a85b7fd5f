#pragma once

#include "core/Enums.h"

class Data;
class PlanetTexture;

/// What the content of a star system depends on besides the dice: the few fields of the run and switches of the
/// game manager that the generation reads, with their defaults. The game fills it from the player and the manager
/// and reads `CountRockyPlanetsGenerated` back, the one field the generation writes.
struct StarSystemRun {
    /// Terrestrial planets generated in the run so far; the generation counts on from it.
    int CountRockyPlanetsGenerated = 0;
    /// Derelicts already looked at, and whether the ark ship's distress call has been seen.
    int CountSpaceShipViewed = 0;
    bool IsSOSYellowViewed = false;
    /// The player's ship, which a derelict never copies; with no ship no derelict is made.
    bool HasSpaceShip = true;
    SpaceShipType CurrentSpaceShipType = SpaceShipType::Nomad;
    /// Once this many derelicts less one were viewed, new derelicts are the ark ship until its call is seen.
    int CountSpaceShipViewedForArche = 3;
    /// Off: the ships of the new content are never found as derelicts.
    bool ENABLENEWCONTENT = true;
    /// The blue goal has been revealed: only then are enemies counted.
    bool IsBlueObjectiveVisible = false;
};

/// Everything the generation reads: the catalogue, the planet looks and the run.
struct StarSystemSources {
    const Data& Catalogue;
    PlanetTexture& Looks;
    StarSystemRun& Run;
};
