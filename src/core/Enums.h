#pragma once

// The fixed sets that the whole game shares. The numbers are part of the game's data: saves, story texts and the
// catalogue name these values, some by name and some by number, so a value is never renumbered.

enum class ResourceType : int {
    undef = -1, // no resource
    Iron = 0,
    Carbon = 1,
    Oxygen = 2,
    Hydrogen = 3,
    Helium = 4,
    Silicon = 5,
    Thorium = 6,
    Cobalt = 7,
    Gold = 8,
    Tungsten = 9,
    Copper = 10,
    Hafnium = 11,
    Platinum = 12,
    Vexil = 13,
    Human = 14,
    Alien = 15,
    Cocoon = 16,
};

enum class TechnologyType : int {
    Interferometer = 0,
    Telescope = 1,
    GravitationalLens = 2,
    HydrogenProbe = 3,
    Ultraprobe = 4,
    InterplanetaryReactor = 5,
    SolarSails = 6,
    GravitationalSails = 7,
    ShieldGenerator = 8,
    ThermalResonanceGenerator = 9,
    VoidFluctuationProjector = 10,
    SupraConductorsProtection = 11,
    SpaceFolder = 12,
    GravitationalWellGenerator = 13,
    TauStasis = 14,
    SubspaceReactor = 15,
    Cryonics = 16,
    SharedCryonics = 17,
    Drill = 18,
    DeathSeed = 19,
    PlanetaryExpansion = 20,
    LifeSeed = 21,
    GeoScan = 22,
    WormholeGenerator = 23,
    Ansible = 24,
    Embryo = 25,
    SymbioticExt = 26,
    None = 100, // no technology
};

/// There is no ship of value 0; `Nomad` is the default starting ship.
enum class SpaceShipType : int {
    Cube = 1,
    Disque = 2,
    Ennemi = 3,
    Fleche = 4,
    Nomad = 5,
    Sphere = 6,
    Superfusee = 7,
    Puce = 8,
    Croissant = 9,
    Arche = 10,
    Switch = 11,
    Samus = 12,
    Myriad = 13,
};

/// The three gauges.
enum class SpaceShipResourceType : int { Fuel = 1, Oxygen = 2, Hull = 3 };

enum class SpatialObjectType : int {
    GasPlanet = 0,
    TerrestrialPlanet = 1,
    GardenPlanet = 2,
    SpaceStation = 3,
    AbandonedSpaceShip = 4,
    JAStation = 5,
    Star = 6,
    SpaceStationLegacy = 7,
};

enum class SolarSystemType : int {
    NoStar = 0,
    RedDwarf = 1,
    YellowDwarf = 2,
    RedGiant = 3,
    BlueGiant = 4,
    Supernova = 5,
    WhiteDwarf = 6,
    NeutronStar = 7,
    BlackHole = 8,
};

/// The look family of a planet.
enum class PlanetType : int { Rocky = 0, Gas = 1, Garden = 2 };

/// Why a run ends; `None` while it goes on. Never saved. The endings keep the numbers that the ending scenes write;
/// 4 is unused.
enum class GameOverType : int {
    None = 0,
    OutOfFuel = 1,
    OutOfOxygen = 2,
    OutOfHull = 3,
    BlueEnding = 5,
    GreenEnding = 6,
    RedEnding = 7,
    GiveUp = 8,
    YellowEnding = 9,
    OrangeEnding = 10,
};

/// Whether a run that ended so was won: one of the five endings.
constexpr bool IsEnding(GameOverType how) {
    return how == GameOverType::BlueEnding || how == GameOverType::GreenEnding || how == GameOverType::RedEnding ||
           how == GameOverType::YellowEnding || how == GameOverType::OrangeEnding;
}

/// A value's name is also the folder of that language's texts.
enum class Language : int { fr = 0, en = 1, ru = 2, de = 3, es = 4, pt = 5, cn = 6 };

/// What a synergy improves.
enum class TechnologyCompetenceType : int {
    Fuel = 0,
    Oxygen = 1,
    Hull = 2,
    TelescopRange = 3,
    CosmicFolderRange = 4,
    InterplanetaryReactor = 5,
    Drill = 6,
};

/// The platform achievements; the values are contiguous and fixed.
enum class AchievementType : int {
    None = 0,
    BuildSpaceFolder = 1,
    BuildDeathSeed = 2,
    UseLifeSeed = 3,
    TravelThroughWormhole = 4,
    CutSceneNightBeacon = 5,
    CutSceneFirstContact = 6,
    CutSceneLegacy = 7,
    CutSceneBackHome = 8,
    CutSceneEternalQuest = 9,
    CutSceneStarKings = 10,
    MeetFirstAlien = 11,
    BoardSpaceShip = 12,
    ReadLog20 = 13,
    Synergie = 14,
    BuildSpaceFolderAllUpgrades = 15,
    GetVexil = 16,
    SurviveLastChance = 17,
    BreakDrill = 18,
    EquipmentDestroyed = 19,
    ReachStar10 = 20,
    ReachStar30 = 21,
    ReachStar80 = 22,
    ReachStar120 = 23,
    ReachStar140 = 24,
    FoundArtefeact = 25,
    CleanEnemySystem = 26,
    DrillGarden = 27,
    GetGold = 28,
    EnterBlackHoleSystem = 29,
    EnterSpaceStation = 30,
    OrbitAStar = 31,
    ProbeAStarForFuel = 32,
    HullBelow5 = 33,
    OxygenBelow5 = 34,
    FuelBelow5 = 35,
    Meet5Aliens = 36,
    Meet10Aliens = 37,
    Meet15Aliens = 38,
    Meet20Aliens = 39,
    BoardEnemySpaceShip = 40,
    BoardCubeSpaceShip = 41,
    BoardDisqueSpaceShip = 42,
    ScanAPlanet = 43,
    LearnAllAliensWords = 44,
    LearnLoveWord = 45,
    RepairWithVexil = 46,
    FullPerformance = 47,
    FullEcosystem = 48,
    FullResistance = 49,
    OrbitABlackHole = 50,
    BuildTelescopAllUpgrades = 51,
    BuildAnsible = 52,
    DismantleSpaceFolder = 53,
    ReachLastStar = 54,
    CutSceneSOS = 55,
    CutSceneNewEarth = 56,
    FoundArcheSpaceShip = 57,
    FoundCroissantSpaceShip = 58,
    JettisonHumans = 59,
    FoundSamusSpaceShip = 60,
    BroughtBackAlien = 61,
    FoundCathedral = 62,
    GatheredAlliance = 63,
    Meet30Aliens = 64,
};
