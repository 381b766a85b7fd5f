/*
 * Builds the save document from a RunRecord, the mirror of the reader. WriteRunDocument lays out
 * the sections and hands each to a function that fills it; derelicts and the player's ship share
 * SaveGameSpaceship. UXmlNode is passed by value, yet what is set through it lands in the
 * document, so it acts as a handle. Values become text through SaveNumbers and NameOf, and
 * optional ones are left out when they hold their "none" value. The order of the calls is the
 * order in the file.
 */
#include <vector>

#include "core/save/RunDocument.h"
#include "core/save/SaveManager.h"

using SaveNumbers::FormatInt;
using SaveNumbers::FormatReal;

namespace {

// Capitalised in the file; the reader lowers the case before comparing.
std::string Boolean(bool value) { return value ? "True" : "False"; }

// A flag is there, as "1", only when it holds.
void SetFlag(UXmlNode& node, const char* name, bool value) {
    // False must write nothing at all: the reader's Flag tests only for presence, so a "0" would
    // come back as true.
    if (value) node.SetAttribute(name, "1");
}

void WritePlayer(const PlayerRecord& p, UXmlNode node) {
    node.SetAttribute("Seed", FormatInt(p.Seed));
    node.SetAttribute("Version", p.Version);
    node.SetAttribute("GameSaveVersion", FormatInt(p.GameSaveVersion));
    // Written whatever HasDifficulty says, so a record that went through here reads back with
    // HasDifficulty true.
    node.SetAttribute("EasyGame", Boolean(p.EasyGame));
    node.SetAttribute("Cemetery", Boolean(p.Cemetery));
    node.SetAttribute("IndexCurrentStar", FormatInt(p.IndexCurrentStar));
    node.SetAttribute("TelescopeRange", FormatReal(p.TelescopeRange));
    node.SetAttribute("SpaceFolderRange", FormatReal(p.SpaceFolderRange));
    node.SetAttribute("InterplanetaryRange", FormatReal(p.InterplanetaryRange));
    node.SetAttribute("DrillCapacity", FormatReal(p.DrillCapacity));
    node.SetAttribute("CurrentStarPosition", SaveNumbers::FormatVector3(p.CurrentStarPosition));
    node.SetAttribute("LastChanceUsed", FormatInt(p.LastChanceUsed));
    node.SetAttribute("CountVisitedStars", FormatInt(p.CountVisitedStars));
    node.SetAttribute("CountSpaceShipUsed", FormatInt(p.CountSpaceShipUsed));
    node.SetAttribute("CountSpaceShipViewed", FormatInt(p.CountSpaceShipViewed));
    node.SetAttribute("CountStarsDestroyed", FormatInt(p.CountStarsDestroyed));
    node.SetAttribute("CountPlanetsTerraformed", FormatInt(p.CountPlanetsTerraformed));
    node.SetAttribute("CountWormholeJumps", FormatInt(p.CountWormholeJumps));
    node.SetAttribute("CountRockyPlanetsGenerated", FormatInt(p.CountRockyPlanetsGenerated));
    node.SetAttribute("IsFirstContactBlueViewed", Boolean(p.IsFirstContactBlueViewed));
    node.SetAttribute("IsShowCitadelOrangeViewed", Boolean(p.IsShowCitadelOrangeViewed));
    node.SetAttribute("IsNightBeaconGreenViewed", Boolean(p.IsNightBeaconGreenViewed));
    node.SetAttribute("IsLegacyRedViewed", Boolean(p.IsLegacyRedViewed));
    node.SetAttribute("IsSOSYellowViewed", Boolean(p.IsSOSYellowViewed));
    node.SetAttribute("IsCitadelVisited", Boolean(p.IsCitadelVisited));
    node.SetAttribute("CurrentAlienRaceBannedFromEscortMission", FormatInt(p.CurrentAlienRaceBannedFromEscortMission));
    node.SetAttribute("EscortMissionsDone", FormatInt(p.EscortMissionsDone));

    SaveManager::SaveGameList(node, "ListLearnTechnologies", p.ListLearnTechnologies);
    SaveManager::SaveGameList(node, "AlienRacesIdDiscovered", p.AlienRacesIdDiscovered);
    SaveManager::SaveGameList(node, "AlienRacesInCitadel", p.AlienRacesInCitadel);
    SaveManager::SaveGameList(node, "ListKnownTechnologies", p.ListKnownTechnologies);
    SaveManager::SaveGameList(node, "ListKnownWords", p.ListKnownWords);
    SaveManager::SaveGameList(node, "ListUnknownArtifacts", p.ListUnknownArtifacts);
    // The element name has to stay spelled exactly as in ReadPlayer's path, or the ids would not
    // be found again.
    SaveManager::SaveGameList(node, "LastEmbyoId", p.EmbryoIds);
    // The map becomes two lists that pair up by position. Filling both in one loop keeps them
    // equally long, which the reader relies on. The map runs in ascending key order, so {5: 40, 2:
    // 17} gives keys 2, 5 and values 17, 40.
    std::vector<int> keys, values;
    for (const auto& [race, star] : p.EscortObjectiveByAlienRace) {
        keys.push_back(race);
        values.push_back(star);
    }
    SaveManager::SaveGameList(node, "EscortObjectiveKeys", keys);
    SaveManager::SaveGameList(node, "EscortObjectiveValues", values);
}

// Must agree with the test of the same name in the reader; otherwise a body would be written with
// one set of attributes and read with another.
bool IsPlanet(SpatialObjectType type) {
    return type == SpatialObjectType::GasPlanet || type == SpatialObjectType::TerrestrialPlanet ||
           type == SpatialObjectType::GardenPlanet;
}

void WriteBody(const BodyRecord& body, UXmlNode node) {
    node.SetAttribute("Type", NameOf(body.Type));
    // Only stars and planets have stock. Their children must stay stock lines only, because
    // ReadBody takes each child of such a body for one.
    if (IsPlanet(body.Type) || body.Type == SpatialObjectType::Star)
        for (const auto& entry : body.Stock) {
            UXmlNode line = node.AddChild("Resource");
            line.SetAttribute("Type", NameOf(entry.ResourceType));
            line.SetAttribute("Tons", FormatInt(entry.Tons));
        }
    if (IsPlanet(body.Type)) {
        node.SetAttribute("InitialRotation", SaveNumbers::FormatVector2(body.InitialRotation));
        node.SetAttribute("IndexRendering", FormatInt(body.IndexRendering));
        SetFlag(node, "IsOccupiedByEnemy", body.IsOccupiedByEnemy);
        SetFlag(node, "HasArtifact", body.HasArtifact);
        SetFlag(node, "HasEmissary", body.HasEmissary);
        // Example: a garden with AlienId 3, DiplomacyType 2 and CanEncounterLife false is written
        // with AlienId="3" and no DiplomacyType, so it reads back with HasDiplomacyType false and
        // a diplomacy of 0.
        if (body.Type == SpatialObjectType::GardenPlanet) {
            SetFlag(node, "CanEncounterLife", body.CanEncounterLife);
            SetFlag(node, "IsAlienObjective", body.IsAlienObjective);
            // -1 means no alien; leaving the attribute out makes the reader keep its default of
            // -1.
            if (body.AlienId != -1) node.SetAttribute("AlienId", FormatInt(body.AlienId));
            // A garden whose encounter is spent has nothing more to say of its aliens.
            if (body.DiplomacyType != 0 && body.CanEncounterLife)
                node.SetAttribute("DiplomacyType", FormatInt(body.DiplomacyType));
        }
        // 0 is a real ring id, so only negative values are left out.
        if (body.RingId >= 0) node.SetAttribute("RingId", FormatInt(body.RingId));
        // Written for every planet, so HasSize is true for planets read back from such a document.
        node.SetAttribute("Size", FormatReal(body.Size));
    } else if (body.Type == SpatialObjectType::SpaceStation || body.Type == SpatialObjectType::SpaceStationLegacy) {
        node.SetAttribute("TypeJauge", NameOf(static_cast<SpaceShipResourceType>(body.TypeJauge)));
    } else if (body.Type == SpatialObjectType::AbandonedSpaceShip) {
        const DerelictRecord& derelict = body.Derelict;
        // The ship goes into a child of its own, which must stay the first child of the body
        // because ReadBody takes the first one.
        SaveGameSpaceship(derelict.Ship, derelict.IsUsed, derelict.IsViewed, derelict.IsUserGenerated,
                          node.AddChild("SpaceShip"));
    }
}

void WriteStar(const StarRecord& star, UXmlNode node) {
    node.SetAttribute("Index", FormatInt(star.Index));
    node.SetAttribute("StarSize", FormatReal(star.StarSize));
    // Stored as the enumerator's number, unlike the other types here, which go through NameOf.
    // Renumbering SolarSystemType would therefore change what existing records mean.
    node.SetAttribute("StarType", FormatInt(static_cast<int>(star.Type)));
    node.SetAttribute("IsVisited", Boolean(star.IsVisited));
    node.SetAttribute("IsExplored", Boolean(star.IsExplored));
    // Bodies keep their order in the list, and the reader restores it from the order of the
    // elements.
    for (const BodyRecord& body : star.Bodies) WriteBody(body, node.AddChild("SO"));
}

} // namespace

void SaveGameSpaceship(const ShipRecord& ship, std::optional<bool> isUsed, std::optional<bool> isViewed,
                       std::optional<bool> isUserGenerated, UXmlNode parent) {
    parent.SetAttribute("TypeSpaceShip", NameOf(ship.Type));
    parent.SetAttribute("Fuel", FormatInt(ship.Fuel));
    parent.SetAttribute("Oxygen", FormatInt(ship.Oxygen));
    parent.SetAttribute("Hull", FormatInt(ship.Hull));
    // No value and false have the same result: no attribute.
    SetFlag(parent, "IsUsed", isUsed.value_or(false));
    SetFlag(parent, "IsViewed", isViewed.value_or(false));
    SetFlag(parent, "IsUserGenerated", isUserGenerated.value_or(false));
    for (const SlotRecord& line : ship.Slots) {
        // There is no default case: a new kind of slot line would be dropped without a word until
        // it gets a case here and a branch in ReadShipRecord.
        switch (line.What) {
        case SlotRecord::Kind::Broken:
            parent.AddChild("BrokenSlot").SetAttribute("IndexSlot", FormatInt(line.Index));
            break;
        case SlotRecord::Kind::Resource: {
            UXmlNode stack = parent.AddChild("Resource");
            stack.SetAttribute("IndexSlot", FormatInt(line.Index));
            stack.SetAttribute("Type", NameOf(line.Resource));
            stack.SetAttribute("Tons", FormatInt(line.Tons));
            // Written for every stack, whatever its value, since the reader fetches it without a
            // presence test.
            stack.SetAttribute("AlienId", FormatInt(line.AlienId));
            break;
        }
        case SlotRecord::Kind::Technology: {
            UXmlNode technology = parent.AddChild("Technology");
            technology.SetAttribute("IndexSlot", FormatInt(line.Index));
            // Inverted on purpose of the format: only a technology that doesn't work carries the
            // attribute.
            SetFlag(technology, "IsBreaked", !line.IsWorking);
            technology.SetAttribute("Type", NameOf(line.Technology));
            break;
        }
        }
    }
    if (!ship.AliveEmbryoId.empty()) parent.SetAttribute("EmbryoId", ship.AliveEmbryoId);
}

UXmlDocument WriteRunDocument(const RunRecord& record) {
    UXmlDocument document;
    UXmlNode root = document.AddChild("Root");
    // The three sections are created before any is filled, which fixes their order under Root.
    // Stars exists even for a record without stars, and the reader can look it up by name either
    // way.
    UXmlNode player = root.AddChild("Player");
    UXmlNode stars = root.AddChild("Stars");
    UXmlNode ship = root.AddChild("SpaceShip");
    WritePlayer(record.Player, player);
    for (const StarRecord& star : record.Stars) WriteStar(star, stars.AddChild("Star"));
    // The player's ship has no derelict flags, so all three are passed as absent.
    SaveGameSpaceship(record.Ship, std::nullopt, std::nullopt, std::nullopt, ship);
    return document;
}
