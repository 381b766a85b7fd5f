/*
 * Pairs the values of the game's enumerations with the text of their identifiers, so that content
 * files and developer switches can name them. Each enumeration has one constant table, built by
 * VV_NAME, and VV_ENUM_NAMES then publishes it through a specialization of EnumNames along with a
 * noun for messages through EnumNoun. The type E alone picks the table, so the same text may stand
 * in several of them. The tables are constant and need no setup call.
 */
#include "core/EnumNames.h"

#include <array>

// Each entry is written once, from the identifier itself, so a name cannot drift from its value.
#define VV_NAME(E, value)                                                                                              \
    EnumName<E> { E::value, #value }

namespace {

// The first row becomes { ResourceType::undef, "undef" }. The array takes its length and element
// type from the rows, so a row can be added without changing a count, but a row of another
// enumeration doesn't compile. The placeholder undef is listed like the rest, so its name is in
// the table too.
constexpr std::array kResourceTypes{
    VV_NAME(ResourceType, undef),   VV_NAME(ResourceType, Iron),     VV_NAME(ResourceType, Carbon),
    VV_NAME(ResourceType, Oxygen),  VV_NAME(ResourceType, Hydrogen), VV_NAME(ResourceType, Helium),
    VV_NAME(ResourceType, Silicon), VV_NAME(ResourceType, Thorium),  VV_NAME(ResourceType, Cobalt),
    VV_NAME(ResourceType, Gold),    VV_NAME(ResourceType, Tungsten), VV_NAME(ResourceType, Copper),
    VV_NAME(ResourceType, Hafnium), VV_NAME(ResourceType, Platinum), VV_NAME(ResourceType, Vexil),
    VV_NAME(ResourceType, Human),   VV_NAME(ResourceType, Alien),    VV_NAME(ResourceType, Cocoon),
};

// A row whose value has been removed from the enumeration stops the build, but a value added
// without a row compiles all the same. Add the two together, or the new value has no name here.
// None has a row as well, at the end.
constexpr std::array kTechnologyTypes{
    VV_NAME(TechnologyType, Interferometer),
    VV_NAME(TechnologyType, Telescope),
    VV_NAME(TechnologyType, GravitationalLens),
    VV_NAME(TechnologyType, HydrogenProbe),
    VV_NAME(TechnologyType, Ultraprobe),
    VV_NAME(TechnologyType, InterplanetaryReactor),
    VV_NAME(TechnologyType, SolarSails),
    VV_NAME(TechnologyType, GravitationalSails),
    VV_NAME(TechnologyType, ShieldGenerator),
    VV_NAME(TechnologyType, ThermalResonanceGenerator),
    VV_NAME(TechnologyType, VoidFluctuationProjector),
    VV_NAME(TechnologyType, SupraConductorsProtection),
    VV_NAME(TechnologyType, SpaceFolder),
    VV_NAME(TechnologyType, GravitationalWellGenerator),
    VV_NAME(TechnologyType, TauStasis),
    VV_NAME(TechnologyType, SubspaceReactor),
    VV_NAME(TechnologyType, Cryonics),
    VV_NAME(TechnologyType, SharedCryonics),
    VV_NAME(TechnologyType, Drill),
    VV_NAME(TechnologyType, DeathSeed),
    VV_NAME(TechnologyType, PlanetaryExpansion),
    VV_NAME(TechnologyType, LifeSeed),
    VV_NAME(TechnologyType, GeoScan),
    VV_NAME(TechnologyType, WormholeGenerator),
    VV_NAME(TechnologyType, Ansible),
    VV_NAME(TechnologyType, Embryo),
    VV_NAME(TechnologyType, SymbioticExt),
    VV_NAME(TechnologyType, None),
};

// The spelling of these identifiers is what a developer switch has to match: InitialSpaceShipType
// takes "Nomad" or "Fleche", for example. Renaming a value changes the accepted text with it, so
// content that uses the old name has to change at the same time.
constexpr std::array kSpaceShipTypes{
    VV_NAME(SpaceShipType, Cube),       VV_NAME(SpaceShipType, Disque), VV_NAME(SpaceShipType, Ennemi),
    VV_NAME(SpaceShipType, Fleche),     VV_NAME(SpaceShipType, Nomad),  VV_NAME(SpaceShipType, Sphere),
    VV_NAME(SpaceShipType, Superfusee), VV_NAME(SpaceShipType, Puce),   VV_NAME(SpaceShipType, Croissant),
    VV_NAME(SpaceShipType, Arche),      VV_NAME(SpaceShipType, Switch), VV_NAME(SpaceShipType, Samus),
    VV_NAME(SpaceShipType, Myriad),
};

// Oxygen also names a ResourceType and a TechnologyCompetenceType. These are separate values that
// share a text, and the field being read decides which one is meant.
constexpr std::array kSpaceShipResourceTypes{
    VV_NAME(SpaceShipResourceType, Fuel),
    VV_NAME(SpaceShipResourceType, Oxygen),
    VV_NAME(SpaceShipResourceType, Hull),
};

// The planets carry their full names here, unlike in PlanetType: "GasPlanet" belongs to this table
// and "Gas" to the other, so the two can't be exchanged in content.
constexpr std::array kSpatialObjectTypes{
    VV_NAME(SpatialObjectType, GasPlanet),
    VV_NAME(SpatialObjectType, TerrestrialPlanet),
    VV_NAME(SpatialObjectType, GardenPlanet),
    VV_NAME(SpatialObjectType, SpaceStation),
    VV_NAME(SpatialObjectType, AbandonedSpaceShip),
    VV_NAME(SpatialObjectType, JAStation),
    VV_NAME(SpatialObjectType, Star),
    VV_NAME(SpatialObjectType, SpaceStationLegacy),
};

// NoStar and BlackHole are rows like the stars, so a system without a star is still named by a
// value of its own.
constexpr std::array kSolarSystemTypes{
    VV_NAME(SolarSystemType, NoStar),     VV_NAME(SolarSystemType, RedDwarf),    VV_NAME(SolarSystemType, YellowDwarf),
    VV_NAME(SolarSystemType, RedGiant),   VV_NAME(SolarSystemType, BlueGiant),   VV_NAME(SolarSystemType, Supernova),
    VV_NAME(SolarSystemType, WhiteDwarf), VV_NAME(SolarSystemType, NeutronStar), VV_NAME(SolarSystemType, BlackHole),
};

// Short names for the planet families, kept apart from the body types above even where both
// describe the same kind of planet.
constexpr std::array kPlanetTypes{VV_NAME(PlanetType, Rocky), VV_NAME(PlanetType, Gas), VV_NAME(PlanetType, Garden)};

// Holds the losses, the endings and GiveUp together, with None as a named value beside them.
constexpr std::array kGameOverTypes{
    VV_NAME(GameOverType, None),         VV_NAME(GameOverType, OutOfFuel),  VV_NAME(GameOverType, OutOfOxygen),
    VV_NAME(GameOverType, OutOfHull),    VV_NAME(GameOverType, BlueEnding), VV_NAME(GameOverType, GreenEnding),
    VV_NAME(GameOverType, RedEnding),    VV_NAME(GameOverType, GiveUp),     VV_NAME(GameOverType, YellowEnding),
    VV_NAME(GameOverType, OrangeEnding),
};

// The identifiers are lower-case codes, and the text copies them exactly: "fr" is in the table,
// "FR" is not.
constexpr std::array kLanguages{
    VV_NAME(Language, fr), VV_NAME(Language, en), VV_NAME(Language, ru), VV_NAME(Language, de),
    VV_NAME(Language, es), VV_NAME(Language, pt), VV_NAME(Language, cn),
};

// InterplanetaryReactor and Drill are also technologies. A field of this type gets the competence,
// never the technology of the same name. TelescopRange has to be written just as it is spelt here.
constexpr std::array kTechnologyCompetenceTypes{
    VV_NAME(TechnologyCompetenceType, Fuel),
    VV_NAME(TechnologyCompetenceType, Oxygen),
    VV_NAME(TechnologyCompetenceType, Hull),
    VV_NAME(TechnologyCompetenceType, TelescopRange),
    VV_NAME(TechnologyCompetenceType, CosmicFolderRange),
    VV_NAME(TechnologyCompetenceType, InterplanetaryReactor),
    VV_NAME(TechnologyCompetenceType, Drill),
};

// Numbers in these names are only part of the text: Meet10Aliens stores no threshold of 10, so
// changing a name here changes no rule. Spellings such as FoundArtefeact count as they stand,
// since the text is made from the identifier.
constexpr std::array kAchievementTypes{
    VV_NAME(AchievementType, None),
    VV_NAME(AchievementType, BuildSpaceFolder),
    VV_NAME(AchievementType, BuildDeathSeed),
    VV_NAME(AchievementType, UseLifeSeed),
    VV_NAME(AchievementType, TravelThroughWormhole),
    VV_NAME(AchievementType, CutSceneNightBeacon),
    VV_NAME(AchievementType, CutSceneFirstContact),
    VV_NAME(AchievementType, CutSceneLegacy),
    VV_NAME(AchievementType, CutSceneBackHome),
    VV_NAME(AchievementType, CutSceneEternalQuest),
    VV_NAME(AchievementType, CutSceneStarKings),
    VV_NAME(AchievementType, MeetFirstAlien),
    VV_NAME(AchievementType, BoardSpaceShip),
    VV_NAME(AchievementType, ReadLog20),
    VV_NAME(AchievementType, Synergie),
    VV_NAME(AchievementType, BuildSpaceFolderAllUpgrades),
    VV_NAME(AchievementType, GetVexil),
    VV_NAME(AchievementType, SurviveLastChance),
    VV_NAME(AchievementType, BreakDrill),
    VV_NAME(AchievementType, EquipmentDestroyed),
    VV_NAME(AchievementType, ReachStar10),
    VV_NAME(AchievementType, ReachStar30),
    VV_NAME(AchievementType, ReachStar80),
    VV_NAME(AchievementType, ReachStar120),
    VV_NAME(AchievementType, ReachStar140),
    VV_NAME(AchievementType, FoundArtefeact),
    VV_NAME(AchievementType, CleanEnemySystem),
    VV_NAME(AchievementType, DrillGarden),
    VV_NAME(AchievementType, GetGold),
    VV_NAME(AchievementType, EnterBlackHoleSystem),
    VV_NAME(AchievementType, EnterSpaceStation),
    VV_NAME(AchievementType, OrbitAStar),
    VV_NAME(AchievementType, ProbeAStarForFuel),
    VV_NAME(AchievementType, HullBelow5),
    VV_NAME(AchievementType, OxygenBelow5),
    VV_NAME(AchievementType, FuelBelow5),
    VV_NAME(AchievementType, Meet5Aliens),
    VV_NAME(AchievementType, Meet10Aliens),
    VV_NAME(AchievementType, Meet15Aliens),
    VV_NAME(AchievementType, Meet20Aliens),
    VV_NAME(AchievementType, BoardEnemySpaceShip),
    VV_NAME(AchievementType, BoardCubeSpaceShip),
    VV_NAME(AchievementType, BoardDisqueSpaceShip),
    VV_NAME(AchievementType, ScanAPlanet),
    VV_NAME(AchievementType, LearnAllAliensWords),
    VV_NAME(AchievementType, LearnLoveWord),
    VV_NAME(AchievementType, RepairWithVexil),
    VV_NAME(AchievementType, FullPerformance),
    VV_NAME(AchievementType, FullEcosystem),
    VV_NAME(AchievementType, FullResistance),
    VV_NAME(AchievementType, OrbitABlackHole),
    VV_NAME(AchievementType, BuildTelescopAllUpgrades),
    VV_NAME(AchievementType, BuildAnsible),
    VV_NAME(AchievementType, DismantleSpaceFolder),
    VV_NAME(AchievementType, ReachLastStar),
    VV_NAME(AchievementType, CutSceneSOS),
    VV_NAME(AchievementType, CutSceneNewEarth),
    VV_NAME(AchievementType, FoundArcheSpaceShip),
    VV_NAME(AchievementType, FoundCroissantSpaceShip),
    VV_NAME(AchievementType, JettisonHumans),
    VV_NAME(AchievementType, FoundSamusSpaceShip),
    VV_NAME(AchievementType, BroughtBackAlien),
    VV_NAME(AchievementType, FoundCathedral),
    VV_NAME(AchievementType, GatheredAlliance),
    VV_NAME(AchievementType, Meet30Aliens),
};

} // namespace

#undef VV_NAME

// Defines both specializations for one enumeration. The span points into a table with static
// storage and the noun is a literal, so callers may keep either for the whole run. A table of
// another enumeration doesn't convert to the span and stops the build, but a wrong noun compiles
// and only shows up in messages.
#define VV_ENUM_NAMES(E, table, noun)                                                                                  \
    template <>                                                                                                        \
    std::span<const EnumName<E>> EnumNames<E>() {                                                                      \
        return table;                                                                                                  \
    }                                                                                                                  \
    template <>                                                                                                        \
    std::string_view EnumNoun<E>() {                                                                                   \
        return noun;                                                                                                   \
    }

// The nouns complete the content reader's messages: a ResourceType field given "Foo" reports
// "unknown resource 'Foo'", and one given a number reports "expected the name of a resource". A
// new enumeration needs its table above and a line here.
VV_ENUM_NAMES(ResourceType, kResourceTypes, "resource")
VV_ENUM_NAMES(TechnologyType, kTechnologyTypes, "technology")
VV_ENUM_NAMES(SpaceShipType, kSpaceShipTypes, "ship type")
VV_ENUM_NAMES(SpaceShipResourceType, kSpaceShipResourceTypes, "gauge")
VV_ENUM_NAMES(SpatialObjectType, kSpatialObjectTypes, "body type")
VV_ENUM_NAMES(SolarSystemType, kSolarSystemTypes, "star type")
VV_ENUM_NAMES(PlanetType, kPlanetTypes, "planet family")
VV_ENUM_NAMES(GameOverType, kGameOverTypes, "end of run")
VV_ENUM_NAMES(Language, kLanguages, "language")
VV_ENUM_NAMES(TechnologyCompetenceType, kTechnologyCompetenceTypes, "competence")
VV_ENUM_NAMES(AchievementType, kAchievementTypes, "achievement")

#undef VV_ENUM_NAMES
