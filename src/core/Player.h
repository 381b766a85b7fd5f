#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/Enums.h"
#include "core/Result.h"
#include "core/ShipRecord.h"

class Data;
class GameplayManager;
class ResourceItem;
struct SpaceShipData;
class ShipObserver;
class SpaceShip;
class SpatialObjectInfo;
class Star;
class StarChart;

/// The state of one run: its seed, the three gauges, the ranges that the ship's technologies give, the counters and
/// story flags, what the player knows, the escort goals, the ship, and the current and selected star and body.
/// The game manager holds the one player and wires it to the catalogue and to itself.
///
/// Besides its fields it offers the lookups by name that story texts need (a resource or technology by its
/// catalogue abbreviation, a gauge by "fuel", "vital" or "hull") and the effect verbs that the result screen applies
/// line by line. Each verb returns the text that the result screen shows for its line, empty when nothing happened.
/// A name that matches no record is logged and mapped to a default; a technology name mapped to `None` is not
/// learnt, broken, destroyed or forgotten.
class Player {
public:
    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Wiring, set by the game manager; the verbs need both.
    const Data* Catalogue = nullptr;
    GameplayManager* Manager = nullptr;
    /// Told of the ship's embryo, achievements and recomputations; attached to a ship only once it is whole.
    ShipObserver* SpaceShipObserver = nullptr;

    bool IsLoadingGame = true;
    bool IsPlayingTutorial = false;
    std::string EmbryoToRestaure;
    int Seed = 0;
    float TelescopeRange = 800;
    float SpaceFolderRange = 320;
    float InterplanetaryRange = 320;
    float DrillCapacity = 0;
    int Fuel = 100;
    int Oxygen = 100;
    int Hull = 100;
    bool IsNightBeaconGreenViewed = false;
    bool IsFirstContactBlueViewed = false;
    bool IsShowCitadelOrangeViewed = false;
    bool IsLegacyRedTalking = false;
    bool IsLegacyRedViewed = false;
    bool IsSOSYellowViewed = false;
    bool IsRedEnding = false;
    bool IsCitadelVisited = false;
    glm::vec3 CurrentStarPosition{0};
    /// Percent chance of the next last-chance roll; halved by each success and not saved.
    int LastChance = 25;
    int CountVisitedStars = 0;
    /// Technologies learnt from stories during the run, for the score.
    std::vector<TechnologyType> ListLearnTechnologies;
    int CountSpaceShipUsed = 0;
    int CountSpaceShipViewed = 0;
    int CountStarsDestroyed = 0;
    int CountPlanetsTerraformed = 0;
    int CountWormholeJumps = 0;
    int CountRockyPlanetsGenerated = 0;
    /// Race ids: positions in the catalogue's races.
    std::vector<int> AlienRacesIdDiscovered;
    std::vector<int> AlienRacesInCitadel;
    /// Race id to the index of the star to reach.
    std::map<int, int> EscortObjectiveByAlienRace;
    int CurrentAlienRaceBannedFromEscortMission = -1;
    int LastChanceUsed = 0;
    /// What the player can build, in the order learnt.
    std::vector<TechnologyType> ListKnownTechnologies;
    /// Alien words known, by their `Human` key.
    std::vector<std::string> ListKnownWords;
    std::vector<int> ListUnknownArtifacts;
    std::unique_ptr<::SpaceShip> SpaceShip;
    int AlienToFind = -1;
    int EscortMissionsDone = 0;
    bool IsGameOver = false;
    GameOverType GameOver = GameOverType::None;
    SpatialObjectInfo* SelectedSpatialObjectInfo = nullptr;
    int IndexOrbitSpatialObject = -1;
    SpaceShipType ChosenSpaceShipType = SpaceShipType::Nomad;

    [[nodiscard]] Star* CurrentStar() const { return currentStar_; }
    /// Also copies the star's position into `CurrentStarPosition`.
    void SetCurrentStar(Star* star, const glm::vec3& position);
    [[nodiscard]] Star* SelectedStar() const { return selectedStar_; }
    void SetSelectedStar(Star* star) { selectedStar_ = star; }

    // The ship.
    /// Makes `ship` the player's: it computes the ranges and reports to `SpaceShipObserver` from now on, and takes
    /// the run's difficulty.
    void SetSpaceShip(std::unique_ptr<::SpaceShip> ship);
    /// The run's difficulty, which every ship it flies takes: an easy game flies a cheaper, tougher ship.
    void SetEasyGame(bool easy);
    [[nodiscard]] bool IsEasyGame() const { return easyGame_; }
    /// Lays a record into a new ship and makes it the player's, with the record's gauges. The record is laid before
    /// the observer is attached, so laying it saves nothing and makes no embryo. False, with the ship unchanged,
    /// when the catalogue has no ship of the record's type.
    bool LoadSpaceShip(const ShipRecord& record);
    /// The ship's record with the run's gauges.
    [[nodiscard]] ShipRecord SpaceShipRecord() const;
    /// Recomputes the ship's bonuses and takes its ranges and drill capacity.
    void ComputeBonus();
    /// Takes the ship's ranges and drill capacity as its bonuses last left them.
    void TakeRanges();
    /// A new run: the ship of `ChosenSpaceShipType` with its starting loadout, the first known technologies and the
    /// artifacts still to find. The tutorial's hold starts with 20 t each of Hydrogen, Oxygen and Iron.
    void SetUpNewRun();
    /// Starts the run once the galaxy exists (and, for a continued run, once the save has been read): no passenger
    /// is awaited, a new run gets its ship and first knowledge, the bonuses are computed and the gauges shown as
    /// they stand. The map's circles and the first screen are the screens' part.
    void Init();
    /// A new run's cargo, installed technologies and known technologies, on `ship` of `type` before it becomes
    /// the player's. The developer switches may give a fuller start.
    void DebugInitialPlayerValues(::SpaceShip& ship, const SpaceShipData& type);

    // Lookups by name, with their logged defaults.
    [[nodiscard]] TechnologyType GetTechnologyType(const std::string& name) const;
    [[nodiscard]] ResourceType GetResourceType(const std::string& name) const;
    [[nodiscard]] static SpaceShipResourceType GetSpaceShipResourceType(const std::string& name);
    [[nodiscard]] std::string AbbreviationOf(TechnologyType type) const;
    [[nodiscard]] std::string AbbreviationOf(ResourceType type) const;

    // Queries on the player's ship.
    /// Some installed technology of the type, working or broken.
    [[nodiscard]] bool HasTechnology(TechnologyType type) const;
    [[nodiscard]] bool HasTechnology(const std::string& name) const;
    /// The first installed technology of the type works: a broken first one answers false even if a later works.
    [[nodiscard]] bool HasWorkingTechnology(TechnologyType type) const;
    [[nodiscard]] bool HasWorkingTechnology(const std::string& name) const;
    [[nodiscard]] bool HasResource(ResourceType type) const;
    [[nodiscard]] bool HasResource(const std::string& name) const;
    [[nodiscard]] bool HasAlienOfRace(int id) const;
    [[nodiscard]] ResourceItem* GetAlienOfRace(int id) const;
    [[nodiscard]] std::vector<ResourceItem*> GetAliens() const;
    [[nodiscard]] ResourceItem* GetCocoon() const;
    [[nodiscard]] bool HasFreeSlot() const;

    /// Adds the type to the known and the learnt technologies, each only if absent.
    void LearnTechnology(TechnologyType type);

    // Effect verbs.
    /// Stores the tons in `ship` (none: the player's) by the stacking rules: "name;stored", or empty when nothing
    /// fitted.
    std::string GetResource(const std::string& name, int tons, ::SpaceShip* ship = nullptr);
    std::string GetResource(ResourceType type, int tons, ::SpaceShip* ship = nullptr);
    /// `name` or "rand"; `quantity` a range, "rand" (1 to 19 tons) or a number. The quantity is drawn first.
    std::string LoseResource(const std::string& name, const std::string& quantity);
    /// Through the game manager, never ending the run. Returns the quantity.
    std::string HitSpaceShipResource(const std::string& gauge, int quantity);
    /// The same; returns "gauge;quantity".
    std::string HealSpaceShipResource(const std::string& gauge, int quantity);
    /// `thing` "word" with a key, "rand" or nothing as `detail`; else a technology name or "rand".
    std::string Learn(const std::string& thing, const std::string& detail);
    /// "glyphs : word", or empty when nothing was learnt.
    std::string LearnWord(const std::string& key);
    /// Puts the first installed technology of that type out of service; returns the name, installed or not.
    std::string BreakTechnology(const std::string& name);
    /// Dismantles the first installed technology of that type, its slot breaking 11 times in 100; "rand" writes the
    /// drawn technology's name back. Returns a "get" result for each resource given back.
    std::vector<Result> DestroyTechnology(std::string& name);
    /// `name`, "rand" or "all"; installed technologies stay installed and working.
    std::string ForgetTechnology(const std::string& name);
    /// Moves the ship by a range or a number of star indexes from the current star, within 0 .. CountStar; the star
    /// reached becomes current and selected. No cost is paid and no visit recorded here.
    std::string Warp(const std::string& destination, const std::string& range, const StarChart& stars);

private:
    const Data& Catalog() const;
    /// "a;b" draws in [a, b); "rand" draws 1 to 19; else the number (0, logged, when it is none).
    static int DrawQuantity(const std::string& quantity, int randMin, int randMax);
    void Unlock(AchievementType achievement) const;

    Star* currentStar_ = nullptr;
    bool easyGame_ = false;
    Star* selectedStar_ = nullptr;
};
