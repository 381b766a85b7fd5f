/*
 * Copies a running game into a RunRecord, the plain form it is saved in. CaptureRun takes the
 * player first, then the stars with their bodies, and last the ship's record. Stars are recorded
 * by index and a body's kind decides which of its fields are filled, which is what the checks on a
 * record count on.
 */
#include "core/Player.h"
#include "core/save/Parameters.h"
#include "core/save/SaveManager.h"
#include "galaxy/AbandonnedSpaceShipInfo.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/Star.h"
#include "galaxy/save/GalaxyMap.h"
#include "galaxy/save/RunRecords.h"
#include "galaxy/save/RunScene.h"

namespace {

// Not everything here belongs to the player: the version, the difficulty and the cemetery gates
// come from the run's settings, and the embryos from the run itself.
PlayerRecord CapturePlayer(const RunScene& run) {
    const Player& player = run.Player;
    PlayerRecord p;
    // The map is rebuilt from this seed at load, so the star indexes in the record mean the same
    // stars only together with it.
    p.Seed = player.Seed;
    p.Version = run.Settings.Version;
    p.GameSaveVersion = SaveManager::SAVEFILEVERSION;
    p.HasDifficulty = true;
    p.EasyGame = run.Settings.EasyGame;
    p.Cemetery = run.Settings.CemeteryGates;
    // Without a current star this stores index 0, and that is the star CheckRunRecordOnMap will
    // then look for.
    p.IndexCurrentStar = player.CurrentStar() ? player.CurrentStar()->Index : 0;
    p.TelescopeRange = player.TelescopeRange;
    p.SpaceFolderRange = player.SpaceFolderRange;
    p.InterplanetaryRange = player.InterplanetaryRange;
    p.DrillCapacity = player.DrillCapacity;
    p.CurrentStarPosition = player.CurrentStarPosition;
    p.LastChanceUsed = player.LastChanceUsed;
    p.CountVisitedStars = player.CountVisitedStars;
    p.CountSpaceShipUsed = player.CountSpaceShipUsed;
    p.CountSpaceShipViewed = player.CountSpaceShipViewed;
    p.CountStarsDestroyed = player.CountStarsDestroyed;
    p.CountPlanetsTerraformed = player.CountPlanetsTerraformed;
    p.CountWormholeJumps = player.CountWormholeJumps;
    p.CountRockyPlanetsGenerated = player.CountRockyPlanetsGenerated;
    p.IsFirstContactBlueViewed = player.IsFirstContactBlueViewed;
    p.IsShowCitadelOrangeViewed = player.IsShowCitadelOrangeViewed;
    p.IsNightBeaconGreenViewed = player.IsNightBeaconGreenViewed;
    p.IsLegacyRedViewed = player.IsLegacyRedViewed;
    p.IsSOSYellowViewed = player.IsSOSYellowViewed;
    p.IsCitadelVisited = player.IsCitadelVisited;
    p.CurrentAlienRaceBannedFromEscortMission = player.CurrentAlienRaceBannedFromEscortMission;
    p.EscortMissionsDone = player.EscortMissionsDone;
    p.ListLearnTechnologies = player.ListLearnTechnologies;
    p.AlienRacesIdDiscovered = player.AlienRacesIdDiscovered;
    p.AlienRacesInCitadel = player.AlienRacesInCitadel;
    p.ListKnownTechnologies = player.ListKnownTechnologies;
    p.ListKnownWords = player.ListKnownWords;
    p.ListUnknownArtifacts = player.ListUnknownArtifacts;
    p.EmbryoIds = run.EmbryoIds;
    p.EscortObjectiveByAlienRace = player.EscortObjectiveByAlienRace;
    return p;
}

BodyRecord CaptureBody(const SpatialObjectInfo& info) {
    BodyRecord body;
    body.Type = info.Type;
    // Asked apart from the chain below, because having a stock does not depend on the kind: a body
    // can fill its stock and its planet fields both.
    if (const auto* stock = dynamic_cast<const IHasResources*>(&info)) body.Stock = stock->ListResourceQuantity();
    // A pointer dynamic_cast gives null when the body is of another kind, so at most one branch of
    // this chain runs. A body that fits none, such as the star itself, keeps just its type and any
    // stock.
    if (const auto* planet = dynamic_cast<const PlanetInfo*>(&info)) {
        body.InitialRotation = planet->InitialRotation;
        body.IndexRendering = planet->IndexRendering;
        body.IsOccupiedByEnemy = planet->IsOccupiedByEnemy;
        body.HasArtifact = planet->HasArtifact;
        body.HasEmissary = planet->HasEmissary;
        body.CanEncounterLife = planet->CanEncounterLife;
        body.IsAlienObjective = planet->IsAlienObjective;
        body.AlienId = planet->AlienId;
        // Stored as a plain number; CheckBody accepts 0 to 3.
        body.DiplomacyType = static_cast<int>(planet->DiplomacyType);
        body.HasDiplomacyType = true;
        body.RingId = planet->RingId;
        body.HasSize = true;
        body.Size = planet->Size;
    } else if (const auto* station = dynamic_cast<const SpaceStationInfo*>(&info)) {
        body.TypeJauge = static_cast<int>(station->TypeJauge);
    } else if (const auto* derelict = dynamic_cast<const AbandonnedSpaceShipInfo*>(&info)) {
        // Filled by position, so the order must follow the record's fields: swapping two of the
        // flags would still compile and mix them up.
        body.Derelict = {derelict->Ship, derelict->IsUsed, derelict->IsViewed, derelict->IsUserGenerated};
    }
    return body;
}

} // namespace

RunRecord CaptureRun(const RunScene& run) {
    RunRecord record;
    record.Player = CapturePlayer(run);
    for (const Star* star : run.Map.Stars()) {
        // Stars that are not set up yet are left out, so a place in the list is not a star's
        // index. With star 1 of 0, 1 and 2 unfinished, the record holds two entries, with indexes
        // 0 and 2.
        if (!star->IsInitializationFinished) continue;
        StarRecord& saved = record.Stars.emplace_back();
        saved.Index = star->Index;
        saved.StarSize = star->StarSize;
        saved.Type = star->Type;
        saved.IsVisited = star->IsVisited;
        saved.IsExplored = star->IsExplored;
        // Keeps the bodies in the star's own order; CheckRunRecord refuses a system whose first
        // body is not the star.
        for (const auto& info : star->ListSpatialObjectInfos) saved.Bodies.push_back(CaptureBody(*info));
    }
    record.Ship = run.Player.SpaceShipRecord();
    return record;
}
