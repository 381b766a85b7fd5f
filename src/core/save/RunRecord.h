#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/Enums.h"
#include "core/ResourceQuantity.h"
#include "core/ShipRecord.h"

// The run record as plain values: what the run file holds, read whole and checked before any of it touches the
// run. The document side (core/save/RunDocument.h) turns it into XML and back; the run side (galaxy/save) takes it
// from the live run and lays it over a rebuilt one.

/// A derelict's ship with the three flags that only derelicts carry.
struct DerelictRecord {
    ShipRecord Ship;
    bool IsUsed = false;
    bool IsViewed = false;
    bool IsUserGenerated = false;

    friend bool operator==(const DerelictRecord&, const DerelictRecord&) = default;
};

/// One body of a star system. Only the fields of its kind mean anything: the stock for stars and planets, the
/// planet fields for planets, `TypeJauge` for stations, `Derelict` for an abandoned ship.
struct BodyRecord {
    SpatialObjectType Type = SpatialObjectType::Star;
    /// Kind and current tons; a loaded entry starts again from these tons.
    std::vector<ResourceQuantity> Stock;

    glm::vec2 InitialRotation{0};
    int IndexRendering = 0;
    bool IsOccupiedByEnemy = false;
    bool HasArtifact = false;
    bool HasEmissary = false;
    bool CanEncounterLife = false;
    bool IsAlienObjective = false;
    /// The optional planet values: -1 (and a diplomacy of 0) when the record does not carry them, so the planet
    /// keeps its own.
    int AlienId = -1;
    int DiplomacyType = 0;
    bool HasDiplomacyType = false;
    int RingId = -1;
    bool HasSize = false;
    float Size = 0;

    int TypeJauge = 0;
    DerelictRecord Derelict;
};

/// One star whose content was made.
struct StarRecord {
    int Index = 0;
    float StarSize = 0;
    SolarSystemType Type = SolarSystemType::NoStar;
    bool IsVisited = false;
    bool IsExplored = false;
    std::vector<BodyRecord> Bodies;
};

/// The player's fields that the record carries.
struct PlayerRecord {
    int Seed = 0;
    std::string Version;
    int GameSaveVersion = 0;
    /// The difficulty and cemetery option the run was started with; a record without them follows the menu.
    bool HasDifficulty = false;
    bool EasyGame = false;
    bool Cemetery = false;
    int IndexCurrentStar = 0;
    float TelescopeRange = 0;
    float SpaceFolderRange = 0;
    float InterplanetaryRange = 0;
    float DrillCapacity = 0;
    glm::vec3 CurrentStarPosition{0};
    int LastChanceUsed = 0;
    int CountVisitedStars = 0;
    int CountSpaceShipUsed = 0;
    int CountSpaceShipViewed = 0;
    int CountStarsDestroyed = 0;
    int CountPlanetsTerraformed = 0;
    int CountWormholeJumps = 0;
    int CountRockyPlanetsGenerated = 0;
    bool IsFirstContactBlueViewed = false;
    bool IsShowCitadelOrangeViewed = false;
    bool IsNightBeaconGreenViewed = false;
    bool IsLegacyRedViewed = false;
    bool IsSOSYellowViewed = false;
    bool IsCitadelVisited = false;
    int CurrentAlienRaceBannedFromEscortMission = -1;
    int EscortMissionsDone = 0;
    std::vector<TechnologyType> ListLearnTechnologies;
    std::vector<int> AlienRacesIdDiscovered;
    std::vector<int> AlienRacesInCitadel;
    std::vector<TechnologyType> ListKnownTechnologies;
    std::vector<std::string> ListKnownWords;
    std::vector<int> ListUnknownArtifacts;
    /// The embryo snapshots, oldest first.
    std::vector<std::string> EmbryoIds;
    /// Race id to star index; the document keeps it as two lists that pair up by position.
    std::map<int, int> EscortObjectiveByAlienRace;
};

/// The whole record: the player, the stars whose content exists, in map order, and the player's ship with the
/// run's gauges.
struct RunRecord {
    PlayerRecord Player;
    std::vector<StarRecord> Stars;
    ShipRecord Ship;
};
