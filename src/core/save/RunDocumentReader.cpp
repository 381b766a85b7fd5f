/*
 * Turns a parsed save document into a RunRecord of plain values, without touching a live run.
 * ReadRunDocument drives it: the player first, then each star with its bodies in document order,
 * then the ship. The small helpers at the top fetch one attribute by name, convert it and throw
 * SaveFormatError on a value they reject, so a caller gets a complete record or an exception.
 * Attributes that a record may lack are tested for presence first and otherwise leave the default
 * of the record's field. Element and attribute names must match those in the writer.
 */
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "core/save/RunDocument.h"
#include "core/save/SaveManager.h"

namespace {

int Int(const UXmlNode& node, const char* name) { return SaveNumbers::ParseInt(node.Attribute(name)); }

// Every real of the record is a size, a range or an angle: infinities and NaN are never written, so a record
// that holds one was damaged, and letting it in would poison every distance and cost computed from it.
float Finite(float value, const char* name) {
    // False for NaN and for both infinities. The name goes into the message so that a log line
    // tells which attribute was bad.
    if (!std::isfinite(value)) throw SaveFormatError(fmt::format("{} is not a finite number", name));
    return value;
}

float Real(const UXmlNode& node, const char* name) {
    return Finite(SaveNumbers::ParseReal(node.Attribute(name)), name);
}

glm::vec2 Vector2(const UXmlNode& node, const char* name) {
    const glm::vec2 value = SaveNumbers::GetVector2(node.Attribute(name));
    // Each component is checked by itself, since one bad component is enough to spoil the vector;
    // the message names the attribute, not the component.
    for (int i = 0; i < 2; ++i) Finite(value[i], name);
    return value;
}

glm::vec3 Vector3(const UXmlNode& node, const char* name) {
    const glm::vec3 value = SaveNumbers::GetVector3(node.Attribute(name));
    for (int i = 0; i < 3; ++i) Finite(value[i], name);
    return value;
}

// Takes "true" and "false" in any letter case, so the writer's "True" passes, while "1", "0" or an
// empty text throws. The cast to unsigned char matters because std::tolower is undefined for
// negative char values. The message fetches the attribute again to show its original spelling.
bool Boolean(const UXmlNode& node, const char* name) {
    std::string text = node.Attribute(name);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true") return true;
    if (text == "false") return false;
    throw SaveFormatError(fmt::format("{} is not a boolean: '{}'", name, node.Attribute(name)));
}

// Presence alone means true and the value is not looked at: even IsUsed="0" would count as set.
// This pairs with the writer's SetFlag, which leaves the attribute out for false.
bool Flag(const UXmlNode& node, const char* name) { return node.HasAttribute(name); }

template <class E>
E Enum(const UXmlNode& node, const char* name) {
    return SaveManager::ItemValue<E>(node.Attribute(name));
}

PlayerRecord ReadPlayer(const UXmlDocument& document) {
    const UXmlNode node = document.ChildByName("Player");
    PlayerRecord p;
    p.Seed = Int(node, "Seed");
    // Version and GameSaveVersion may be absent; the record then keeps an empty text and 0.
    if (node.HasAttribute("Version")) p.Version = node.Attribute("Version");
    if (node.HasAttribute("GameSaveVersion")) p.GameSaveVersion = Int(node, "GameSaveVersion");
    // EasyGame stands for the pair: when it is there, Cemetery is read without a presence test of
    // its own.
    p.HasDifficulty = node.HasAttribute("EasyGame");
    if (p.HasDifficulty) {
        p.EasyGame = Boolean(node, "EasyGame");
        p.Cemetery = Boolean(node, "Cemetery");
    }
    p.IndexCurrentStar = Int(node, "IndexCurrentStar");
    p.TelescopeRange = Real(node, "TelescopeRange");
    p.SpaceFolderRange = Real(node, "SpaceFolderRange");
    p.InterplanetaryRange = Real(node, "InterplanetaryRange");
    p.DrillCapacity = Real(node, "DrillCapacity");
    p.CurrentStarPosition = Vector3(node, "CurrentStarPosition");
    p.LastChanceUsed = Int(node, "LastChanceUsed");
    p.CountVisitedStars = Int(node, "CountVisitedStars");
    p.CountSpaceShipUsed = Int(node, "CountSpaceShipUsed");
    p.CountSpaceShipViewed = Int(node, "CountSpaceShipViewed");
    p.CountStarsDestroyed = Int(node, "CountStarsDestroyed");
    p.CountPlanetsTerraformed = Int(node, "CountPlanetsTerraformed");
    p.CountWormholeJumps = Int(node, "CountWormholeJumps");
    p.CountRockyPlanetsGenerated = Int(node, "CountRockyPlanetsGenerated");
    // These go through Boolean and not Flag, because the writer always puts them down as "True" or
    // "False"; Flag would take "False" as set.
    p.IsFirstContactBlueViewed = Boolean(node, "IsFirstContactBlueViewed");
    p.IsShowCitadelOrangeViewed = Boolean(node, "IsShowCitadelOrangeViewed");
    p.IsNightBeaconGreenViewed = Boolean(node, "IsNightBeaconGreenViewed");
    p.IsLegacyRedViewed = Boolean(node, "IsLegacyRedViewed");
    p.IsSOSYellowViewed = Boolean(node, "IsSOSYellowViewed");
    p.IsCitadelVisited = Boolean(node, "IsCitadelVisited");
    p.CurrentAlienRaceBannedFromEscortMission = Int(node, "CurrentAlienRaceBannedFromEscortMission");
    p.EscortMissionsDone = Int(node, "EscortMissionsDone");

    // The lists are looked up by full path from the document, not from `node`, so moving or
    // renaming the Player element means changing these paths as well.
    p.ListLearnTechnologies = SaveManager::LoadGameList<TechnologyType>(document, "/Root/Player/ListLearnTechnologies");
    p.AlienRacesIdDiscovered = SaveManager::LoadGameList<int>(document, "/Root/Player/AlienRacesIdDiscovered");
    p.AlienRacesInCitadel = SaveManager::LoadGameList<int>(document, "/Root/Player/AlienRacesInCitadel");
    p.ListKnownTechnologies = SaveManager::LoadGameList<TechnologyType>(document, "/Root/Player/ListKnownTechnologies");
    p.ListKnownWords = SaveManager::LoadGameList<std::string>(document, "/Root/Player/ListKnownWords");
    p.ListUnknownArtifacts = SaveManager::LoadGameList<int>(document, "/Root/Player/ListUnknownArtifacts");
    const auto keys = SaveManager::LoadGameList<int>(document, "/Root/Player/EscortObjectiveKeys");
    const auto values = SaveManager::LoadGameList<int>(document, "/Root/Player/EscortObjectiveValues");
    // Checked before the loop so that values[i] stays in range. Keys 2, 5 with values 17, 40 give
    // {2: 17, 5: 40}; a third value would be ignored, while a single value throws.
    if (values.size() < keys.size()) throw SaveFormatError("fewer escort stars than escort races");
    // A later equal key replaces an earlier one.
    for (size_t i = 0; i < keys.size(); ++i) p.EscortObjectiveByAlienRace[keys[i]] = values[i];
    p.EmbryoIds = SaveManager::LoadGameList<std::string>(document, "/Root/Player/LastEmbyoId");
    return p;
}

// Decides which attributes a body is read with. The writer has its own copy of this test, and a
// new planet type has to be added to both.
bool IsPlanet(SpatialObjectType type) {
    return type == SpatialObjectType::GasPlanet || type == SpatialObjectType::TerrestrialPlanet ||
           type == SpatialObjectType::GardenPlanet;
}

// The type is read first because it selects the branch; fields of other kinds keep their defaults.
// A star matches none of the three branches and gets only its type and its stock.
BodyRecord ReadBody(const UXmlNode& node) {
    BodyRecord body;
    body.Type = Enum<SpatialObjectType>(node, "Type");
    if (IsPlanet(body.Type)) {
        body.InitialRotation = Vector2(node, "InitialRotation");
        body.IndexRendering = Int(node, "IndexRendering");
        body.IsOccupiedByEnemy = Flag(node, "IsOccupiedByEnemy");
        body.HasArtifact = Flag(node, "HasArtifact");
        body.HasEmissary = Flag(node, "HasEmissary");
        // The writer puts this flag and CanEncounterLife on garden planets only; for the other
        // planets the attributes are missing and read as false.
        body.IsAlienObjective = Flag(node, "IsAlienObjective");
        body.CanEncounterLife = Flag(node, "CanEncounterLife");
        body.HasDiplomacyType = node.HasAttribute("DiplomacyType");
        if (body.HasDiplomacyType) body.DiplomacyType = Int(node, "DiplomacyType");
        // A missing AlienId or RingId leaves -1 in the record, the mark for "not carried".
        if (node.HasAttribute("AlienId")) body.AlienId = Int(node, "AlienId");
        if (node.HasAttribute("RingId")) body.RingId = Int(node, "RingId");
        body.HasSize = node.HasAttribute("Size");
        if (body.HasSize) body.Size = Real(node, "Size");
    } else if (body.Type == SpatialObjectType::SpaceStation || body.Type == SpatialObjectType::SpaceStationLegacy) {
        // The goal station refills nothing and is written "0", which no gauge is named.
        const std::string text = node.Attribute("TypeJauge");
        // The text "0" is caught before the name lookup. The field is an int and not the enum so
        // that it can hold this 0 beside the real gauges.
        body.TypeJauge = text == "0" ? 0 : static_cast<int>(SaveManager::ItemValue<SpaceShipResourceType>(text));
    } else if (body.Type == SpatialObjectType::AbandonedSpaceShip) {
        const auto children = node.Children();
        // Must come before front(), which is undefined on an empty list. The first child is taken
        // whatever its element name.
        if (children.empty()) throw SaveFormatError("a derelict without its ship");
        body.Derelict = ReadShipRecord(children.front());
    }
    // Each child counts as a stock line without a look at its element name, so giving stars or
    // planets another kind of child would need a name test here.
    if (IsPlanet(body.Type) || body.Type == SpatialObjectType::Star)
        for (const UXmlNode& entry : node.Children())
            body.Stock.emplace_back(Enum<ResourceType>(entry, "Type"), Int(entry, "Tons"));
    return body;
}

StarRecord ReadStar(const UXmlNode& node) {
    StarRecord star;
    star.Index = Int(node, "Index");
    star.StarSize = Real(node, "StarSize");
    star.Type = Enum<SolarSystemType>(node, "StarType");
    star.IsVisited = Boolean(node, "IsVisited");
    star.IsExplored = Boolean(node, "IsExplored");
    for (const UXmlNode& body : node.Children()) star.Bodies.push_back(ReadBody(body));
    return star;
}

} // namespace

// Serves both the derelicts and the player's ship; for the latter ReadRunDocument keeps only the
// Ship part and drops the flags.
DerelictRecord ReadShipRecord(const UXmlNode& node) {
    DerelictRecord record;
    ShipRecord& ship = record.Ship;
    ship.Type = Enum<SpaceShipType>(node, "TypeSpaceShip");
    ship.Fuel = Int(node, "Fuel");
    ship.Oxygen = Int(node, "Oxygen");
    ship.Hull = Int(node, "Hull");
    record.IsUsed = Flag(node, "IsUsed");
    record.IsViewed = Flag(node, "IsViewed");
    record.IsUserGenerated = Flag(node, "IsUserGenerated");
    for (const UXmlNode& child : node.Children()) {
        const std::string name = child.Name();
        // Made anew for each child, so a broken slot can't inherit the tons or technology of the
        // line before it.
        SlotRecord line;
        if (name == "BrokenSlot") {
            line.What = SlotRecord::Kind::Broken;
        } else if (name == "Resource") {
            line.What = SlotRecord::Kind::Resource;
            line.Resource = Enum<ResourceType>(child, "Type");
            line.Tons = Int(child, "Tons");
            line.AlienId = Int(child, "AlienId");
        } else if (name == "Technology") {
            line.What = SlotRecord::Kind::Technology;
            line.Technology = Enum<TechnologyType>(child, "Type");
            // The document stores the opposite of the field: no IsBreaked attribute means that the
            // technology works.
            line.IsWorking = !Flag(child, "IsBreaked");
        } else {
            // Skips before IndexSlot is read, so an unknown element can't fail the load for want
            // of a slot number.
            continue;
        }
        // Common to the three known kinds. Neither the range of the index nor a repeated index is
        // checked here; lines are kept in document order.
        line.Index = Int(child, "IndexSlot");
        ship.Slots.push_back(line);
    }
    if (node.HasAttribute("EmbryoId")) ship.AliveEmbryoId = node.Attribute("EmbryoId");
    return record;
}

RunRecord ReadRunDocument(const UXmlDocument& document, bool withShip) {
    RunRecord record;
    record.Player = ReadPlayer(document);
    const UXmlNode stars = document.ChildByName("Stars");
    for (const UXmlNode& star : stars.Children()) record.Stars.push_back(ReadStar(star));
    // Without the ship, record.Ship stays as default-constructed, and damage in the SpaceShip
    // element goes unnoticed by this call.
    if (withShip) record.Ship = ReadShipRecord(document.Root().ChildByPath("/Root/SpaceShip")).Ship;
    return record;
}
