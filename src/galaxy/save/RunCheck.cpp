/*
 * Tests a run record in two stages, first against the catalogue and then against the map.
 * CheckRunRecord needs the catalogue alone, while CheckRunRecordOnMap looks stars up and so needs
 * the galaxy built first. An empty string means that no fault was found; otherwise the text
 * travels up through the callers, and CheckRunRecord adds which star or ship it concerns.
 * CheckShip serves the player's ship, derelicts and lone ship records alike.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "core/EnumNames.h"
#include "core/catalogue/Data.h"
#include "galaxy/Star.h"
#include "galaxy/save/GalaxyMap.h"
#include "galaxy/save/RunRecords.h"
#include "ship/SpaceShip.h"

// Each check answers the first fault it finds, as a sentence for the log; the loader refuses the whole file on it.

namespace {

// A race's id is its place in the catalogue: with five races, 0 to 4 pass and 5 does not.
bool IsRace(int id, const Data& catalogue) { return id >= 0 && id < static_cast<int>(catalogue.AlienRaces.size()); }
// Here -1 means no race, which is valid for a planet, a resource or the escort ban, but not in the
// lists of races met.
bool IsRaceOrNone(int id, const Data& catalogue) { return id == -1 || IsRace(id, catalogue); }

// Technologies are found by their type, not by position, so the catalogue's order does not matter.
bool HasTechnology(TechnologyType type, const Data& catalogue) {
    return std::ranges::any_of(catalogue.Technologies, [type](const Technology& t) { return t.Type == type; });
}

bool HasResource(ResourceType type, const Data& catalogue) {
    return std::ranges::any_of(catalogue.Resources, [type](const Resource& r) { return r.Type == type; });
}

std::string CheckPlayer(const PlayerRecord& p, const Data& catalogue) {
    for (const auto* races : {&p.AlienRacesIdDiscovered, &p.AlienRacesInCitadel})
        for (int id : *races)
            if (!IsRace(id, catalogue)) return fmt::format("no alien race {}", id);
    // Only the race is tested here; the star it maps to waits for CheckRunRecordOnMap, as the
    // catalogue knows no stars.
    for (const auto& [race, star] : p.EscortObjectiveByAlienRace)
        if (!IsRace(race, catalogue)) return fmt::format("an escort goal for no alien race {}", race);
    if (!IsRaceOrNone(p.CurrentAlienRaceBannedFromEscortMission, catalogue))
        return fmt::format("no alien race {} to ban", p.CurrentAlienRaceBannedFromEscortMission);
    // Artifacts count from 1, unlike races: with ten in the catalogue, 1 to 10 pass while 0 and 11
    // are refused.
    for (int number : p.ListUnknownArtifacts)
        if (number < 1 || number > static_cast<int>(catalogue.Artifacts.size()))
            return fmt::format("no artifact {}", number);
    for (const auto* list : {&p.ListLearnTechnologies, &p.ListKnownTechnologies})
        for (TechnologyType type : *list)
            if (!HasTechnology(type, catalogue)) return fmt::format("no technology {}", NameOf(type));
    return {};
}

std::string CheckShip(const ShipRecord& ship, const Data& catalogue) {
    // The model says which slots exist, so an unknown type has to be refused before any slot is
    // looked at.
    const auto model = SpaceShip::OfType(ship.Type, catalogue);
    if (!model) return fmt::format("no ship of type {}", NameOf(ship.Type));
    std::set<int> taken;
    for (const SlotRecord& line : ship.Slots) {
        if (!model->FindSlot(line.Index)) return fmt::format("{} ship has no slot {}", NameOf(ship.Type), line.Index);
        // The insert reports false when the index is already in the set: slots 3, 5, 3 fail at the
        // third line. Empty slots need no line, as nothing asks for every slot to be listed.
        if (!taken.insert(line.Index).second) return fmt::format("two items in slot {}", line.Index);
        if (line.What == SlotRecord::Kind::Technology && !HasTechnology(line.Technology, catalogue))
            return fmt::format("no technology {} for slot {}", NameOf(line.Technology), line.Index);
        if (line.What == SlotRecord::Kind::Resource) {
            if (!HasResource(line.Resource, catalogue))
                return fmt::format("no resource {} for slot {}", NameOf(line.Resource), line.Index);
            // A resource may carry the race it belongs to, or -1 for none.
            if (!IsRaceOrNone(line.AlienId, catalogue)) return fmt::format("no alien race {}", line.AlienId);
        }
    }
    return {};
}

bool IsPlanet(SpatialObjectType type) {
    return type == SpatialObjectType::GasPlanet || type == SpatialObjectType::TerrestrialPlanet ||
           type == SpatialObjectType::GardenPlanet;
}

std::string CheckBody(const BodyRecord& body, const Data& catalogue) {
    for (const ResourceQuantity& entry : body.Stock)
        if (!HasResource(entry.ResourceType, catalogue))
            return fmt::format("no resource {} in a stock", NameOf(entry.ResourceType));
    // CaptureBody fills these fields for planets alone, so on other bodies they are not looked at.
    if (IsPlanet(body.Type)) {
        if (!IsRaceOrNone(body.AlienId, catalogue)) return fmt::format("a planet of no alien race {}", body.AlienId);
        // The record holds a bare number, so its range is checked before it can be taken for an
        // enum value.
        if (body.DiplomacyType < 0 || body.DiplomacyType > 3) return fmt::format("no diplomacy {}", body.DiplomacyType);
        if (body.RingId < -1) return fmt::format("no ring {}", body.RingId);
    }
    // A derelict carries a whole ship record, held to the same rules as the player's ship.
    if (body.Type == SpatialObjectType::AbandonedSpaceShip) return CheckShip(body.Derelict.Ship, catalogue);
    return {};
}

} // namespace

std::string CheckRunRecord(const RunRecord& record, const Data& catalogue, bool withShip) {
    if (auto fault = CheckPlayer(record.Player, catalogue); !fault.empty()) return fault;
    for (const StarRecord& star : record.Stars) {
        // Every system starts with the star itself: the star-system screen and the probes take body 0 as it.
        if (star.Bodies.empty() || star.Bodies.front().Type != SpatialObjectType::Star)
            return fmt::format("star {} does not start with its own body", star.Index);
        for (const BodyRecord& body : star.Bodies)
            if (auto fault = CheckBody(body, catalogue); !fault.empty())
                return fmt::format("star {}: {}", star.Index, fault);
    }
    // Without withShip the ship's record is not looked at, so a fault in it does not refuse the
    // run.
    if (withShip)
        if (auto fault = CheckShip(record.Ship, catalogue); !fault.empty()) return "the player's ship: " + fault;
    return {};
}

// Asks only whether each index leads to a star; it compares neither type nor size with the map's.
std::string CheckRunRecordOnMap(const RunRecord& record, const GalaxyMap& map, bool withShip) {
    for (const StarRecord& star : record.Stars)
        if (!map.StarAt(star.Index)) return fmt::format("no star {} on the map", star.Index);
    for (const auto& [race, star] : record.Player.EscortObjectiveByAlienRace)
        if (!map.StarAt(star)) return fmt::format("no star {} to escort race {} to", star, race);
    // The current star is tested only along with the ship; the saved stars and escort goals are
    // tested either way.
    if (withShip && !map.StarAt(record.Player.IndexCurrentStar))
        return fmt::format("no current star {} on the map", record.Player.IndexCurrentStar);
    return {};
}

// Opens the file's own CheckShip to callers that hold a ship record without a run.
std::string CheckShipRecord(const ShipRecord& ship, const Data& catalogue) { return CheckShip(ship, catalogue); }
