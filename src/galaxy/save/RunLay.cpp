/*
 * Turns checked records back into live objects. LayRunRecord writes the settings, the player and
 * the stars, and in a whole load also the ship, then ends in SettleRun. A part load stops after
 * the stars; LaySnapshot then puts an embryo's progress over the result, and its caller lays the
 * ship and calls SettleRun. Bodies come from MakeBody, which the derelict reader shares. The map
 * must already be rebuilt from the run file's seed, because stars are found by index.
 */
#include "core/Player.h"
#include "core/save/EmbryoManager.h"
#include "core/save/Parameters.h"
#include "galaxy/AbandonnedSpaceShipInfo.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/Star.h"
#include "galaxy/save/GalaxyMap.h"
#include "galaxy/save/RunRecords.h"
#include "galaxy/save/RunScene.h"
#include "ship/SpaceShip.h"

namespace {

// Copies the plain fields and moves the lists out, so the record's player is spent afterwards. The
// current star's index, the embryo ids and the difficulty are not laid here; LayRunRecord handles
// those itself.
void LayPlayer(PlayerRecord&& p, Player& player) {
    player.Seed = p.Seed;
    player.TelescopeRange = p.TelescopeRange;
    player.SpaceFolderRange = p.SpaceFolderRange;
    player.InterplanetaryRange = p.InterplanetaryRange;
    player.DrillCapacity = p.DrillCapacity;
    player.CurrentStarPosition = p.CurrentStarPosition;
    player.LastChanceUsed = p.LastChanceUsed;
    player.CountVisitedStars = p.CountVisitedStars;
    player.CountSpaceShipUsed = p.CountSpaceShipUsed;
    player.CountSpaceShipViewed = p.CountSpaceShipViewed;
    player.CountStarsDestroyed = p.CountStarsDestroyed;
    player.CountPlanetsTerraformed = p.CountPlanetsTerraformed;
    player.CountWormholeJumps = p.CountWormholeJumps;
    player.CountRockyPlanetsGenerated = p.CountRockyPlanetsGenerated;
    player.IsFirstContactBlueViewed = p.IsFirstContactBlueViewed;
    player.IsShowCitadelOrangeViewed = p.IsShowCitadelOrangeViewed;
    player.IsNightBeaconGreenViewed = p.IsNightBeaconGreenViewed;
    player.IsLegacyRedViewed = p.IsLegacyRedViewed;
    player.IsSOSYellowViewed = p.IsSOSYellowViewed;
    player.IsCitadelVisited = p.IsCitadelVisited;
    player.CurrentAlienRaceBannedFromEscortMission = p.CurrentAlienRaceBannedFromEscortMission;
    player.EscortMissionsDone = p.EscortMissionsDone;
    player.ListLearnTechnologies = std::move(p.ListLearnTechnologies);
    player.AlienRacesIdDiscovered = std::move(p.AlienRacesIdDiscovered);
    player.AlienRacesInCitadel = std::move(p.AlienRacesInCitadel);
    player.ListKnownTechnologies = std::move(p.ListKnownTechnologies);
    player.ListKnownWords = std::move(p.ListKnownWords);
    player.ListUnknownArtifacts = std::move(p.ListUnknownArtifacts);
    player.EscortObjectiveByAlienRace = std::move(p.EscortObjectiveByAlienRace);
}

// Builds each entry anew from its type and tons, so whatever else an entry holds starts at its
// constructor's value. Order is kept, and two entries of one type are not merged.
std::vector<ResourceQuantity> FreshStock(const std::vector<ResourceQuantity>& saved) {
    std::vector<ResourceQuantity> stock;
    for (const ResourceQuantity& entry : saved) stock.emplace_back(entry.ResourceType, entry.Tons);
    return stock;
}

void LayStar(const StarRecord& saved, Star& star, GalaxyMap& map, bool partialLoad) {
    star.StarSize = saved.StarSize;
    star.Type = saved.Type;
    // The content comes from the record, so the star must count as filled already.
    star.IsInitializationFinished = true;
    star.IsInitialized = true;
    // In a part load the visit flags are left for LaySnapshot, which takes them from the embryo's
    // snapshot.
    if (!partialLoad) {
        star.IsVisited = saved.IsVisited;
        star.IsExplored = saved.IsExplored;
        if (star.IsExplored) map.ShowStarSprite(star);
    }
    // Without the clearing, the saved bodies would be added to those the star already has.
    star.ListSpatialObjectInfos.clear();
    for (const BodyRecord& body : saved.Bodies) star.AddSpatialObjectInfo(MakeBody(body));
}

/// An id becomes a file's name and a settings key: one of another form is no embryo of ours.
std::vector<std::string> WellFormedIds(std::vector<std::string> ids) {
    std::erase_if(ids, [](const std::string& id) { return !EmbryoManager::IsEmbryoId(id); });
    return ids;
}

/// A ship whose id is of another form carries no embryo, and its embryo technology may make one.
ShipRecord WithWellFormedId(ShipRecord ship) {
    if (!EmbryoManager::IsEmbryoId(ship.AliveEmbryoId)) ship.AliveEmbryoId.clear();
    return ship;
}

} // namespace

// The object made matches body.Type, and LoadAbandonnedSpaceShip relies on that for its downcast.
std::unique_ptr<SpatialObjectInfo> MakeBody(const BodyRecord& body) {
    switch (body.Type) {
    case SpatialObjectType::GasPlanet:
    case SpatialObjectType::TerrestrialPlanet:
    case SpatialObjectType::GardenPlanet: {
        auto planet = std::make_unique<PlanetInfo>(body.Type);
        planet->InitialRotation = body.InitialRotation;
        planet->IndexRendering = body.IndexRendering;
        planet->IsOccupiedByEnemy = body.IsOccupiedByEnemy;
        planet->HasArtifact = body.HasArtifact;
        planet->HasEmissary = body.HasEmissary;
        planet->IsAlienObjective = body.IsAlienObjective;
        planet->CanEncounterLife = body.CanEncounterLife;
        // With no saved type, the value the constructor gave stays; the size below follows the
        // same rule.
        if (body.HasDiplomacyType) planet->DiplomacyType = static_cast<AlienDiplomacyType>(body.DiplomacyType);
        planet->AlienId = body.AlienId;
        planet->RingId = body.RingId;
        if (body.HasSize) planet->Size = body.Size;
        planet->ListResourceQuantity() = FreshStock(body.Stock);
        // This must follow the stock: with 10 tons of one resource and 25 of another, the second
        // becomes the main one.
        planet->RecomputeMainResource();
        return planet;
    }
    case SpatialObjectType::Star: {
        auto star = std::make_unique<StarInfo>();
        star->ListResourceQuantity() = FreshStock(body.Stock);
        return star;
    }
    case SpatialObjectType::SpaceStation:
    case SpatialObjectType::SpaceStationLegacy: {
        auto station = std::make_unique<SpaceStationInfo>(body.Type);
        station->TypeJauge = static_cast<SpaceShipResourceType>(body.TypeJauge);
        return station;
    }
    case SpatialObjectType::JAStation:
        return std::make_unique<JAStationInfo>();
    case SpatialObjectType::AbandonedSpaceShip: {
        auto derelict = std::make_unique<AbandonnedSpaceShipInfo>();
        derelict->Ship = WithWellFormedId(body.Derelict.Ship);
        derelict->IsUsed = body.Derelict.IsUsed;
        derelict->IsViewed = body.Derelict.IsViewed;
        derelict->IsUserGenerated = body.Derelict.IsUserGenerated;
        return derelict;
    }
    }
    return std::make_unique<JAStationInfo>(); // every kind is handled above; the reader admits no other
}

void LayRunRecord(RunRecord record, RunScene& run, bool partialLoad) {
    // A continued run keeps the difficulty and cemetery option it was started with, whatever the menu says now.
    if (record.Player.HasDifficulty) {
        run.Settings.EasyGame = record.Player.EasyGame;
        run.Settings.CemeteryGates = record.Player.Cemetery;
        run.Settings.Save();
    }
    const int indexCurrentStar = record.Player.IndexCurrentStar;
    run.EmbryoIds = WellFormedIds(std::move(record.Player.EmbryoIds));
    LayPlayer(std::move(record.Player), run.Player);
    // The result of StarAt is used without a test here, so the record must have passed
    // CheckRunRecordOnMap against this very map.
    for (const StarRecord& saved : record.Stars) LayStar(saved, *run.Map.StarAt(saved.Index), run.Map, partialLoad);
    // A part load sets no ship and no current star and does not call InitGame; LoadEmbryoGame sees
    // to them once the snapshot is laid.
    if (partialLoad) return;

    // The ship is laid whole before anything may report from it: no save and no embryo come out of the load.
    run.Player.LoadSpaceShip(WithWellFormedId(std::move(record.Ship)));
    SettleRun(run, *run.Map.StarAt(indexCurrentStar));
}

void LaySnapshot(RunRecord snapshot, RunScene& run) {
    run.EmbryoIds = WellFormedIds(std::move(snapshot.Player.EmbryoIds));
    LayPlayer(std::move(snapshot.Player), run.Player);
    for (const StarRecord& saved : snapshot.Stars) {
        Star* star = run.Map.StarAt(saved.Index);
        if (!star) continue;
        // The snapshot's flags win even when false. No sprite has to be hidden for them, since
        // LayStar shows none in a part load.
        star->IsVisited = saved.IsVisited;
        star->IsExplored = saved.IsExplored;
        if (star->IsExplored) run.Map.ShowStarSprite(*star);
    }
}

void SettleRun(RunScene& run, Star& current) {
    Player& player = run.Player;
    player.SetCurrentStar(&current, run.Map.PositionOf(current));
    player.SetSelectedStar(&current);
    current.IsExplored = true;
    run.Map.ShowStarSprite(current);

    // What the record does not carry starts as in any run.
    const Player fresh;
    // Just the start value of LastChance is borrowed from a default player; LastChanceUsed comes
    // from the record and stays.
    player.LastChance = fresh.LastChance;
    player.IsLegacyRedTalking = false;
    player.IsRedEnding = false;
    player.AlienToFind = -1;
    player.GameOver = GameOverType::None;
    player.IsGameOver = false;
    // A body selected before the load may be gone, since LayStar empties the lists of the stars it
    // lays.
    player.SelectedSpatialObjectInfo = nullptr;
    player.IndexOrbitSpatialObject = -1;
    // Comes last, when the ship, the current star and the resets above are in place.
    run.Map.InitGame();
}
