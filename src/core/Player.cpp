/*
 * Sets up a run, carries the ship to and from its record, and answers questions about the ship and
 * the catalogue. Init leads the start: a new run goes through SetUpNewRun, which equips a ship
 * before SetSpaceShip attaches it, and both new and continued runs then have their bonuses
 * computed. The gauges and ranges live in the player, not in the ship, so records copy the gauges
 * separately and TakeRanges must follow a change of bonuses. The queries accept a player without a
 * ship; the name lookups need a catalogue.
 */
#include "core/Player.h"

#include <algorithm>

#include "core/DebugMode.h"
#include "core/GameplayManager.h"
#include "core/TutorialLink.h"
#include "core/catalogue/Data.h"
#include "engine/Log.h"
#include "ship/ShipLoadout.h"
#include "ship/ShipRecords.h"
#include "ship/SpaceShip.h"

// Defined here, where SpaceShip is a complete type: the header only declares it, and the
// unique_ptr member could not destroy it there.
Player::Player() = default;
Player::~Player() = default;

// Falls back to the shared instance when no catalogue is wired; one of the two must exist, since
// the result is a reference.
const Data& Player::Catalog() const { return Catalogue ? *Catalogue : *Data::Instance; }

// The position comes from the caller and the star is not read, so the two arguments must agree.
void Player::SetCurrentStar(Star* star, const glm::vec3& position) {
    currentStar_ = star;
    CurrentStarPosition = position;
}

// Destroys the former ship. Null is accepted and leaves the player without one. The ranges keep
// their old values until ComputeBonus or TakeRanges runs.
void Player::SetSpaceShip(std::unique_ptr<::SpaceShip> ship) {
    SpaceShip = std::move(ship);
    if (!SpaceShip) return;
    SpaceShip->IsPlayerShip = true;
    SpaceShip->EasyGame = easyGame_;
    SpaceShip->Observer = SpaceShipObserver;
}

// Kept in the player as well as in the ship, so that a ship set later takes it too.
void Player::SetEasyGame(bool easy) {
    easyGame_ = easy;
    if (SpaceShip) SpaceShip->EasyGame = easy;
}

// The ship is built before anything is assigned, so a failure leaves the gauges as they were too.
bool Player::LoadSpaceShip(const ShipRecord& record) {
    auto ship = FromRecord(record, Catalog());
    if (!ship) return false;
    Fuel = record.Fuel;
    Oxygen = record.Oxygen;
    Hull = record.Hull;
    SetSpaceShip(std::move(ship));
    return true;
}

// Without a ship the record is a default one that still carries the gauges.
ShipRecord Player::SpaceShipRecord() const {
    ShipRecord record = SpaceShip ? ToRecord(*SpaceShip) : ShipRecord{};
    record.Fuel = Fuel;
    record.Oxygen = Oxygen;
    record.Hull = Hull;
    return record;
}

void Player::ComputeBonus() {
    if (!SpaceShip) return;
    SpaceShip->ComputeBonus();
    TakeRanges();
}

// The player holds copies, which the rules read: SearchResource divides by this `DrillCapacity`,
// for instance. Without a ship the last values stay.
void Player::TakeRanges() {
    if (!SpaceShip) return;
    TelescopeRange = SpaceShip->Ranges.TelescopeRange;
    SpaceFolderRange = SpaceShip->Ranges.SpaceFolderRange;
    InterplanetaryRange = SpaceShip->Ranges.InterplanetaryRange;
    DrillCapacity = SpaceShip->Ranges.DrillCapacity;
}

// Fails before changing the player: an unknown type is logged, and the former ship and artifact
// list remain. The gauges are not reset here.
void Player::SetUpNewRun() {
    const Data& catalogue = Catalog();
    // A developer may force the ship, whatever was chosen.
    const SpaceShipType shipType = DebugMode::Read(&DebugSwitches::ForceInitialSpaceShipType)
                                       ? DebugMode::Read(&DebugSwitches::InitialSpaceShipType)
                                       : ChosenSpaceShipType;
    const auto type = std::ranges::find(catalogue.SpaceShips, shipType, &SpaceShipData::Type);
    auto ship = SpaceShip::OfType(shipType, catalogue);
    // Both lookups are needed: `ship` is the object to fly, `type` the catalogue entry that holds
    // its starting loadout and is dereferenced below.
    if (!ship || type == catalogue.SpaceShips.end()) {
        engine::Log::Error("No ship of the chosen type in the catalogue");
        return;
    }
    DebugInitialPlayerValues(*ship, *type);
    SetSpaceShip(std::move(ship));

    // Artifact numbers start at 1, not 0: a catalogue of three gives 1, 2, 3. Clearing first keeps
    // a second setup from listing them twice.
    ListUnknownArtifacts.clear();
    for (int number = 1; number <= static_cast<int>(catalogue.Artifacts.size()); ++number)
        ListUnknownArtifacts.push_back(number);
}

// Fills the given ship, but adds the knowledge to the player's own list. The fuller start ignores
// both `type` and the tutorial.
void Player::DebugInitialPlayerValues(::SpaceShip& ship, const SpaceShipData& type) {
    std::vector<TechnologyType> known;
    // The loadout is laid before the ship becomes the player's, so that its steps report nothing; the run computes
    // the bonuses once the ship is whole.
    if (DebugMode::Read(&DebugSwitches::OverEquiped)) {
        ship.AddResource(ResourceType::Iron, 20);
        ship.AddResource(ResourceType::Vexil, 20);
        known = {TechnologyType::SpaceFolder,
                 TechnologyType::Telescope,
                 TechnologyType::InterplanetaryReactor,
                 TechnologyType::HydrogenProbe,
                 TechnologyType::Drill,
                 TechnologyType::TauStasis,
                 TechnologyType::GravitationalSails,
                 TechnologyType::ShieldGenerator,
                 TechnologyType::GravitationalWellGenerator,
                 TechnologyType::VoidFluctuationProjector,
                 TechnologyType::SubspaceReactor,
                 TechnologyType::SolarSails,
                 TechnologyType::Cryonics,
                 TechnologyType::SharedCryonics,
                 TechnologyType::DeathSeed,
                 TechnologyType::Interferometer,
                 TechnologyType::PlanetaryExpansion};
        ship.CreateTechnologyItem(TechnologyType::LifeSeed, 8);
        ship.CreateTechnologyItem(TechnologyType::DeathSeed, 6);
        ship.CreateTechnologyItem(TechnologyType::WormholeGenerator, 7);
    } else {
        // A copy, so that the tutorial's cargo replaces the starting one without touching the
        // catalogue.
        SpaceShipData loadout = type;
        if (IsPlayingTutorial)
            loadout.StartingCargo = {
                {ResourceType::Hydrogen, 20}, {ResourceType::Oxygen, 20}, {ResourceType::Iron, 20}};
        InstallLoadout(ship, loadout, IsPlayingTutorial);
        // The tutorial starts without knowing the space folder; in a normal run it comes first in
        // the list.
        if (!IsPlayingTutorial) known.push_back(TechnologyType::SpaceFolder);
        known.insert(known.end(),
                     {TechnologyType::Telescope, TechnologyType::HydrogenProbe, TechnologyType::InterplanetaryReactor,
                      TechnologyType::Cryonics, TechnologyType::Drill});
    }
    if (DebugMode::Read(&DebugSwitches::KnowAllTechnologies))
        for (const auto& technology : Catalog().Technologies) known.push_back(technology.Type);
    // Skips types already present, so the catalogue pass above may repeat a starting technology:
    // it keeps its first place and appears once.
    for (TechnologyType technology : known)
        if (std::ranges::find(ListKnownTechnologies, technology) == ListKnownTechnologies.end())
            ListKnownTechnologies.push_back(technology);
}

// `IsLoadingGame` is true by default, so a new run must clear it before this call or it gets no
// ship. The ship must be in place before the bonuses, and the tutorial's view loads last, once
// ranges and gauges are set.
void Player::Init() {
    AlienToFind = -1;
    if (!IsLoadingGame) SetUpNewRun();
    ComputeBonus();
    if (Manager) Manager->SetGaugeValues(Fuel, Oxygen, Hull);
    if (IsPlayingTutorial && TutorialLink::Current) TutorialLink::Current->LoadView();
}

TechnologyType Player::GetTechnologyType(const std::string& name) const {
    for (const auto& technology : Catalog().Technologies)
        if (technology.abbreviation == name) return technology.Type;
    engine::Log::Error("Technologie introuvable : {}", name);
    return TechnologyType::None;
}

// The fallback is a real resource, so a caller cannot tell a misspelt name from iron; only the log
// shows it. The comparison is exact, including case.
ResourceType Player::GetResourceType(const std::string& name) const {
    for (const auto& resource : Catalog().Resources)
        if (resource.abbreviation == name) return resource.Type;
    engine::Log::Error("Ressource introuvable : {}", name);
    return ResourceType::Iron;
}

// Static because the three names are fixed here and need no catalogue. Note that "vital" is the
// oxygen gauge.
SpaceShipResourceType Player::GetSpaceShipResourceType(const std::string& name) {
    if (name == "fuel") return SpaceShipResourceType::Fuel;
    if (name == "vital") return SpaceShipResourceType::Oxygen;
    if (name == "hull") return SpaceShipResourceType::Hull;
    engine::Log::Error("Ressource de vaisseau introuvable : {}", name);
    return SpaceShipResourceType::Fuel;
}

// Unlike the lookups by name, a type without a record is not logged and gives an empty text.
std::string Player::AbbreviationOf(TechnologyType type) const {
    for (const auto& technology : Catalog().Technologies)
        if (technology.Type == type) return technology.abbreviation;
    return {};
}

std::string Player::AbbreviationOf(ResourceType type) const {
    for (const auto& resource : Catalog().Resources)
        if (resource.Type == type) return resource.abbreviation;
    return {};
}

bool Player::HasTechnology(TechnologyType type) const { return SpaceShip && SpaceShip->GetTechnology(type); }

bool Player::HasTechnology(const std::string& name) const { return HasTechnology(GetTechnologyType(name)); }

bool Player::HasWorkingTechnology(TechnologyType type) const {
    if (!SpaceShip) return false;
    for (auto* technology : SpaceShip->GetTechnologies())
        if (technology->Type() == type) return technology->IsWorking;
    return false;
}

bool Player::HasWorkingTechnology(const std::string& name) const {
    return HasWorkingTechnology(GetTechnologyType(name));
}

bool Player::HasResource(ResourceType type) const {
    return SpaceShip && std::ranges::any_of(SpaceShip->GetResources(), [type](auto* s) { return s->Type() == type; });
}

bool Player::HasResource(const std::string& name) const { return HasResource(GetResourceType(name)); }

// The list is built anew for each call, in the order of the ship's stacks, and is empty without a
// ship.
std::vector<ResourceItem*> Player::GetAliens() const {
    std::vector<ResourceItem*> aliens;
    if (SpaceShip)
        for (auto* stack : SpaceShip->GetResources())
            if (stack->Type() == ResourceType::Alien) aliens.push_back(stack);
    return aliens;
}

bool Player::HasAlienOfRace(int id) const { return GetAlienOfRace(id) != nullptr; }

// With several aliens of one race aboard, the first in stack order is returned; null means none.
ResourceItem* Player::GetAlienOfRace(int id) const {
    for (auto* alien : GetAliens())
        if (alien->AlienId == id) return alien;
    return nullptr;
}

ResourceItem* Player::GetCocoon() const {
    if (SpaceShip)
        for (auto* stack : SpaceShip->GetResources())
            if (stack->Type() == ResourceType::Cocoon) return stack;
    return nullptr;
}

bool Player::HasFreeSlot() const { return SpaceShip && SpaceShip->GetEmptySlot(); }

// The lists are checked apart because starting technologies are known without being learnt: a
// story that teaches the telescope in a normal run adds it to the learnt list alone, where it
// still counts for the score.
void Player::LearnTechnology(TechnologyType type) {
    if (std::ranges::find(ListKnownTechnologies, type) == ListKnownTechnologies.end())
        ListKnownTechnologies.push_back(type);
    if (std::ranges::find(ListLearnTechnologies, type) == ListLearnTechnologies.end())
        ListLearnTechnologies.push_back(type);
}
