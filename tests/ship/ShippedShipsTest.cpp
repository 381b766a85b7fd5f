// The shipped ships and technologies, held to what the rules need of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "core/EnumNames.h"
#include "core/catalogue/CatalogueLoader.h"
#include "core/catalogue/Data.h"
#include "engine/files/Assets.h"
#include "ship/ShipLoadout.h"
#include "ship/SpaceShip.h"
#include "ship/Specs.h"

using R = ResourceType;
using T = TechnologyType;

namespace {

// The catalogue is loaded by whichever test asks for it first, and the static pointer keeps that
// one load for the tests that follow. A mistake reported by the loader therefore fails that first
// test only, and since the check is non-fatal the data is still handed out. The object is not
// deleted, so references into it stay valid until the process ends.
const Data& Shipped() {
    static const Data* data = [] {
        auto* d = new Data;
        EXPECT_EQ(LoadCatalogue(*d), std::vector<std::string>{});
        return d;
    }();
    return *data;
}

// Precondition: the type is in the catalogue, for the iterator found is dereferenced directly.
const SpaceShipData& TypeOf(SpaceShipType type) {
    return *std::ranges::find(Shipped().SpaceShips, type, &SpaceShipData::Type);
}
const Technology& Tech(T type) { return *std::ranges::find(Shipped().Technologies, type, &Technology::Type); }

// Counts the main-grid slots where a technology may be built. Caravan slots sit in a list of their
// own and are left out.
int Constructible(const SpaceShipData& ship) {
    return static_cast<int>(std::ranges::count(ship.Slots, false, &SlotData::IsNonConstructibleSlot));
}

// A ship as a run begins with it: OfType makes it from the catalogue, then InstallLoadout adds the
// starting load of the same record. Tests that want an unloaded ship call OfType alone. With
// tutorial set, the Nomad has Cryonics in slot 4, where the normal load has the SpaceFolder.
std::unique_ptr<SpaceShip> NewRunShip(SpaceShipType type, bool tutorial = false) {
    auto ship = SpaceShip::OfType(type, Shipped());
    InstallLoadout(*ship, TypeOf(type), tutorial);
    return ship;
}

// Relies on the declaration order of ResourceType: an enumerator inserted between Iron and
// Platinum counts as minable, and one moved outside them no longer does.
bool Minable(R type) { return type >= R::Iron && type <= R::Platinum; }

} // namespace

TEST(ShippedShips, EveryTypeHasItsGrid) {
    struct Case {
        SpaceShipType type;
        int slots, constructible, caravan;
    };
    // The constructible count is part of the slot count: the Cube has 20 main slots of which 14
    // are constructible, so 6 are not. The caravan comes on top of both.
    const Case cases[] = {
        {SpaceShipType::Cube, 20, 14, 5},      {SpaceShipType::Disque, 20, 16, 4},
        {SpaceShipType::Ennemi, 13, 11, 3},    {SpaceShipType::Fleche, 10, 10, 2},
        {SpaceShipType::Nomad, 14, 12, 4},     {SpaceShipType::Sphere, 16, 14, 3},
        {SpaceShipType::Superfusee, 15, 9, 2}, {SpaceShipType::Puce, 10, 8, 2},
        {SpaceShipType::Croissant, 10, 10, 3}, {SpaceShipType::Arche, 24, 16, 6},
        {SpaceShipType::Switch, 12, 12, 3},    {SpaceShipType::Samus, 12, 12, 4},
        {SpaceShipType::Myriad, 11, 11, 6},
    };
    // A ship added to the catalogue fails here until it gets a row, which keeps the table
    // complete.
    ASSERT_EQ(Shipped().SpaceShips.size(), std::size(cases));
    for (const auto& c : cases) {
        auto ship = SpaceShip::OfType(c.type, Shipped());
        ASSERT_NE(ship, nullptr) << NameOf(c.type);
        EXPECT_EQ(static_cast<int>(ship->MainSlots().size()), c.slots) << NameOf(c.type);
        EXPECT_EQ(Constructible(TypeOf(c.type)), c.constructible) << NameOf(c.type);
        // Fatal on a mismatch, since front() below needs at least one caravan slot.
        ASSERT_EQ(static_cast<int>(ship->CaravanSlots().size()), c.caravan) << NameOf(c.type);
        // A technology in the caravan would be out of every query: none may be built there.
        for (auto& slot : ship->CaravanSlots()) EXPECT_TRUE(slot->IsNonConstructibleSlot) << NameOf(c.type);
        // Caravan indices carry on from the main grid: with 20 main slots, the Cube's first
        // caravan slot has index 20.
        EXPECT_EQ(ship->CaravanSlots().front()->Index, c.slots) << NameOf(c.type);
    }
}

TEST(ShippedShips, BaseValuesKeepToTheirBarsAndEveryTypePlaysDifferently) {
    std::set<std::tuple<float, float, float>> seen;
    for (const auto& ship : Shipped().SpaceShips) {
        const std::string name = NameOf(ship.Type);
        EXPECT_GT(ship.Power, 0) << name;
        EXPECT_LE(ship.Power, 3) << name << ": above 3 the power bar rises again";
        EXPECT_GT(ship.Ecosystem, 0.8f) << name << ": an easy game's travel would give air";
        EXPECT_GT(ship.Resistance, 0) << name;
        EXPECT_LE(ship.CountBrokenSlotMin, ship.CountBrokenSlotMax) << name;
        // The highest broken count has to fit in the constructible slots, so the Puce may have at
        // most 8.
        EXPECT_LE(ship.CountBrokenSlotMax, Constructible(ship)) << name;
        EXPECT_TRUE(Minable(ship.ResourceBrokenSlot)) << name;
        // The insertion reports false when the set already holds the triple. Two ships may share
        // one or two of these values, but not all three.
        EXPECT_TRUE(seen.insert({ship.Power, ship.Ecosystem, ship.Resistance}).second) << name;
        for (const auto& line : ship.ListResourceMaintenance) {
            EXPECT_GE(line.Unit, 1) << name;
            EXPECT_TRUE(Minable(line.Resource)) << name << " feeds a gauge with something that is never mined";
        }
    }
}

TEST(ShippedShips, EveryStartingShipCanLiveOnItsLoad) {
    for (const auto& type : Shipped().SpaceShips) {
        const std::string name = NameOf(type.Type);
        auto ship = NewRunShip(type.Type);
        for (T needed : {T::SpaceFolder, T::InterplanetaryReactor, T::Telescope, T::Drill, T::HydrogenProbe})
            EXPECT_TRUE(ship->HasWorkingTechnology(needed)) << name << " lacks " << NameOf(needed);
        // One maintenance line has to meet both conditions at once: it feeds the gauge and its
        // resource is in the hold. A line for a resource the ship does not carry does not count.
        for (auto gauge : {SpaceShipResourceType::Fuel, SpaceShipResourceType::Oxygen, SpaceShipResourceType::Hull})
            EXPECT_TRUE(std::ranges::any_of(
                ship->ListResourceMaintenance,
                [&](auto& m) { return m.Maintenance == gauge && ship->GetResourceCount(m.Resource) > 0; }))
                << name << " cannot feed " << NameOf(gauge) << " from its load";
        // The probe gathers hydrogen, so hydrogen must feed the drive.
        EXPECT_TRUE(std::ranges::any_of(ship->ListResourceMaintenance, [](auto& m) {
            // The gauge check above would accept any other fuel, so hydrogen is asked for on its
            // own.
            return m.Maintenance == SpaceShipResourceType::Fuel && m.Resource == R::Hydrogen;
        })) << name;
        EXPECT_NE(ship->GetEmptySlot(), nullptr) << name << " starts with a full hold";
    }
}

TEST(ShippedShips, TheNomadStartsWithItsHoldInTheFirstRowAndItsMachinesPlaced) {
    const SpaceShipData& nomad = TypeOf(SpaceShipType::Nomad);
    auto ship = NewRunShip(SpaceShipType::Nomad);
    // The Nomad has 14 main slots and 12 constructible ones, so with 0 to 11 constructible the two
    // others are 12 and 13.
    for (int i = 0; i <= 11; ++i) {
        ASSERT_NE(ship->FindSlot(i), nullptr) << i;
        EXPECT_FALSE(ship->FindSlot(i)->IsNonConstructibleSlot) << i;
    }
    // Cargo kept to slots 0 to 2 leaves slot 3 free of it. The tutorial test below counts on slot
    // 3 for what Cryonics gives back.
    for (auto* stack : ship->GetResources()) EXPECT_LE(stack->IndexSlot, 2);
    EXPECT_EQ(ship->GetResources().size(), 3U);
    const std::pair<int, T> placed[] = {
        {4, T::SpaceFolder}, {5, T::InterplanetaryReactor}, {9, T::Telescope}, {10, T::Drill}, {11, T::HydrogenProbe}};
    for (auto [slot, type] : placed) EXPECT_EQ(ship->FindSlot(slot)->Item()->AsTechnology()->Type(), type);

    // Stays 0 when no line feeds Fuel with hydrogen, so the check below also fails if that line is
    // gone.
    int hydrogen = 0;
    for (const auto& m : nomad.ListResourceMaintenance)
        if (m.Resource == R::Hydrogen && m.Maintenance == SpaceShipResourceType::Fuel) hydrogen = m.Unit;
    EXPECT_GE(hydrogen, 2) << "the tutorial waits for the rest of a hydrogen stack to fly back";
}

TEST(ShippedShips, TheTutorialCanRepairTheReactorAndBuildTheFolder) {
    // The steps share one hold and cannot be swapped: the repair spends iron, the iron left is
    // checked against the folder's cost, scavenging brings the second resource, and only then is
    // the folder built.
    auto ship = NewRunShip(SpaceShipType::Nomad, true);
    TechnologyItem* cryonics = ship->GetTechnology(T::Cryonics);
    ASSERT_NE(cryonics, nullptr);
    EXPECT_EQ(cryonics->IndexSlot, 4);
    EXPECT_EQ(ship->GetTechnology(T::SpaceFolder), nullptr);

    TechnologyItem* reactor = ship->GetTechnology(T::InterplanetaryReactor);
    // The reactor is broken by hand so that RepareTechnology has something to mend. Its repair
    // lines must all be iron, so the repair draws on the same stock as the folder's first build
    // line.
    reactor->SetOutOfService();
    for (const auto& line : reactor->Technology->ToRepair) EXPECT_EQ(line.ResourceType, R::Iron);
    ship->RepareTechnology(*reactor);

    const auto& build = Tech(T::SpaceFolder).ToBuild;
    // Exactly two lines, as both are read by index below.
    ASSERT_EQ(build.size(), 2U);
    EXPECT_EQ(build[0].ResourceType, R::Iron);
    EXPECT_TRUE(ship->HasResourceQuantity(R::Iron, build[0].Quantity)) << "the repair leaves iron for the folder";
    // With none of it in the hold, the full quantity has to come from Cryonics.
    EXPECT_EQ(ship->GetResourceCount(build[1].ResourceType), 0) << "the hold lacks the folder's last line";

    cryonics->Destroy(false);
    // An empty slot has no item, so the item is tested before AsResource is called on it.
    ResourceItem* returned = ship->FindSlot(3)->Item() ? ship->FindSlot(3)->Item()->AsResource() : nullptr;
    ASSERT_NE(returned, nullptr) << "what the cryonics gives back lands in slot 3";
    EXPECT_EQ(returned->Type(), build[1].ResourceType);
    EXPECT_GE(returned->Tons, build[1].Quantity);
    EXPECT_TRUE(ship->FindSlot(4)->IsEmpty()) << "nothing else comes back: the folder goes where Cryonics stood";
    // This can succeed only now: the second resource is in the hold and slot 4 is empty again.
    TechnologyItem* folder =
        ship->CreateTechnologyItemWithResourceConsumption(T::SpaceFolder, *ship->GetConstructibleEmptySlot());
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(ship->HasWorkingTechnology(T::SpaceFolder));
}

TEST(ShippedShips, ANewFleaHasItsDriveTwiceAndStillItsProbe) {
    const SpaceShipData& puce = TypeOf(SpaceShipType::Puce);
    // Seven technologies and the hydrogen stack in slot 2 take eight slots.
    EXPECT_GE(Constructible(puce), 8);
    auto ship = NewRunShip(SpaceShipType::Puce);
    EXPECT_EQ(ship->FindSlot(0)->Item()->AsTechnology()->Type(), T::SpaceFolder);
    EXPECT_EQ(ship->FindSlot(1)->Item()->AsTechnology()->Type(), T::InterplanetaryReactor);
    EXPECT_EQ(ship->FindSlot(2)->Item()->AsResource()->Type(), R::Hydrogen);
    EXPECT_EQ(ship->GetTechnologies().size(), 7U);
    EXPECT_NE(ship->GetTechnology(T::HydrogenProbe), nullptr);
}

TEST(ShippedShips, ADerelictFerryKeepsSlotsFreeForItsSleepers) {
    // These 23 technologies and the four of the list further down make up the 27 of the catalogue.
    // One that is missing from here is not counted in the sum.
    const T offers[] = {T::HydrogenProbe,
                        T::InterplanetaryReactor,
                        T::Drill,
                        T::SpaceFolder,
                        T::ShieldGenerator,
                        T::Ansible,
                        T::Interferometer,
                        T::Telescope,
                        T::GravitationalLens,
                        T::Ultraprobe,
                        T::SolarSails,
                        T::GravitationalSails,
                        T::ThermalResonanceGenerator,
                        T::VoidFluctuationProjector,
                        T::SupraConductorsProtection,
                        T::GravitationalWellGenerator,
                        T::TauStasis,
                        T::SubspaceReactor,
                        T::Cryonics,
                        T::SharedCryonics,
                        T::PlanetaryExpansion,
                        T::GeoScan,
                        T::DeathSeed};
    double expected = 0;
    // Adds up the mean number of technologies aboard. A ProbaAbandonedSpaceShip of 9 adds 0.10,
    // and one of 0 still adds 0.01.
    for (T t : offers) expected += (Tech(t).ProbaAbandonedSpaceShip + 1) / 100.0;
    const SpaceShipData& arche = TypeOf(SpaceShipType::Arche);
    // The Arche has 16 constructible slots. If at most 4 were broken, the mean could be no higher
    // than 6 to leave 6 free. Being a mean, it does not bound what a single derelict carries.
    EXPECT_GE(Constructible(arche) - arche.CountBrokenSlotMax - expected, 6);
    for (T never : {T::LifeSeed, T::WormholeGenerator, T::Embryo, T::SymbioticExt})
        EXPECT_EQ(Tech(never).ProbaAbandonedSpaceShip, 0) << NameOf(never);
}

TEST(ShippedShips, SomeShipFillsEachBar) {
    // Power: the dart with its folder and every fuel saver laid side by side.
    auto dart = SpaceShip::OfType(SpaceShipType::Fleche, Shipped());
    const T row[] = {T::SpaceFolder, T::SubspaceReactor, T::SolarSails, T::GravitationalSails, T::TauStasis};
    // Slots are given explicitly because the result depends on the five being neighbours; the
    // ships below leave the choice of slot to CreateTechnologyItem. All ten main slots of the
    // Fleche are constructible, so 0 to 4 can each take one.
    for (int i = 0; i < 5; ++i) dart->CreateTechnologyItem(row[i], i);
    EXPECT_GT(Specs::Of(*dart).Power.Boosted, 9);

    auto seedcase = SpaceShip::OfType(SpaceShipType::Sphere, Shipped());
    seedcase->CreateTechnologyItem(T::Cryonics);
    EXPECT_GT(Specs::Of(*seedcase).Ecosystem.Boosted, 9);

    auto strongbox = SpaceShip::OfType(SpaceShipType::Cube, Shipped());
    for (T t : {T::ShieldGenerator, T::ThermalResonanceGenerator, T::VoidFluctuationProjector})
        strongbox->CreateTechnologyItem(t);
    EXPECT_GT(Specs::Of(*strongbox).Resistance.Boosted, 9);
}

TEST(ShippedShips, SomeShipCarriesEverythingTheYellowGoalTakes) {
    const T needed[] = {T::SpaceFolder,       T::InterplanetaryReactor,
                        T::HydrogenProbe,     T::Telescope,
                        T::Interferometer,    T::GravitationalLens,
                        T::LifeSeed,          T::DeathSeed,
                        T::WormholeGenerator, T::Drill};
    std::vector<std::string> able;
    for (const auto& type : Shipped().SpaceShips) {
        auto ship = SpaceShip::OfType(type.Type, Shipped());
        ship->IsPlayerShip = true;
        bool all = true;
        // Once one technology is refused, the short circuit stops building the rest. The Puce,
        // with 8 constructible slots, cannot hold all ten.
        for (T t : needed) all = all && ship->CreateTechnologyItem(t) != nullptr;
        // The result of AddResource is read as the amount that found no room, so anything but 0
        // passes the ship over without failing the test.
        if (!all || ship->AddResource(R::Vexil, 1) != 0 || ship->AddResource(R::Human, 20) != 0) continue;
        EXPECT_GE(ship->Ranges.TelescopeRange, 1600) << NameOf(type.Type) << " cannot see the black hole";
        EXPECT_GE(ship->Ranges.SpaceFolderRange, 320) << NameOf(type.Type);
        able.push_back(NameOf(type.Type));
    }
    // The range checks run only for ships that hold everything, so without this line the test
    // would pass with every ship skipped.
    EXPECT_FALSE(able.empty());
}

TEST(ShippedTechnologies, UpgradesAreThoseOfTheRules) {
    // Maps each upgrade to the technology it improves. Those absent from the map, 20 of the 27,
    // must carry None.
    const std::map<T, T> upgrades = {
        {T::GravitationalWellGenerator, T::SpaceFolder},
        {T::TauStasis, T::SpaceFolder},
        {T::SubspaceReactor, T::SpaceFolder},
        {T::Interferometer, T::Telescope},
        {T::GravitationalLens, T::Telescope},
        {T::Ultraprobe, T::HydrogenProbe},
        {T::PlanetaryExpansion, T::Drill},
    };
    ASSERT_EQ(Shipped().Technologies.size(), 27U);
    for (const auto& t : Shipped().Technologies) {
        auto found = upgrades.find(t.Type);
        EXPECT_EQ(t.IsUpgradeOf, found == upgrades.end() ? T::None : found->second) << NameOf(t.Type);
    }
}

TEST(ShippedTechnologies, CostsAreFewMinableAndNeverRepaidBeyondThem) {
    for (const auto& t : Shipped().Technologies) {
        const std::string name = NameOf(t.Type);
        EXPECT_GE(t.ToBuild.size(), 1U) << name;
        EXPECT_LE(t.ToBuild.size(), 4U) << name;
        EXPECT_GE(t.ToRepair.size(), 1U) << name;
        EXPECT_LE(t.ToRepair.size(), 2U) << name;
        EXPECT_LE(t.ToScavenge.size(), 2U) << name;
        std::map<R, int> built;
        // Quantities are summed per resource, so one split over two lines is compared by its
        // total.
        for (const auto& line : t.ToBuild) built[line.ResourceType] += line.Quantity;
        for (const auto* list : {&t.ToBuild, &t.ToRepair, &t.ToScavenge})
            for (const auto& line : *list) {
                EXPECT_TRUE(Minable(line.ResourceType)) << name << ": " << NameOf(line.ResourceType);
                // No single line may ask for more than one full stack can hold.
                EXPECT_LE(line.Quantity, ResourceItem::MaxTons) << name;
            }
        std::map<R, int> returned;
        for (const auto& line : t.ToScavenge) returned[line.ResourceType] += line.Quantity;
        // Looking up a resource the build never used yields 0, so giving back even one ton of it
        // fails.
        for (auto [type, tons] : returned)
            EXPECT_LE(tons, built[type]) << name << " gives back more " << NameOf(type) << " than it took";
    }
}

TEST(ShippedTechnologies, RangesReachTheGoalsAndNoSynergyUsesTheUnreadRange) {
    EXPECT_EQ(Tech(T::SpaceFolder).SpaceFolderRange, 5) << "a jump of 320 reaches every ring goal";
    // A range of 5 stands for 320, so each point is worth 64. The three telescopes together need
    // 25 points, as 25 × 64 = 1600 passes 1595 while 24 × 64 = 1536 falls short.
    const int telescope = Tech(T::Telescope).TelescopeRange + Tech(T::Interferometer).TelescopeRange +
                          Tech(T::GravitationalLens).TelescopeRange;
    EXPECT_GE(telescope, 25) << "the yellow goal's black hole is 1595 away";
    for (const auto& t : Shipped().Technologies)
        for (const auto& s : t.Synergies) {
            EXPECT_NE(s.Competence, TechnologyCompetenceType::InterplanetaryReactor) << NameOf(t.Type);
            // A technology may not name itself as its synergy partner.
            EXPECT_NE(s.Technology, t.Type) << NameOf(t.Type);
            EXPECT_GT(s.Bonus, 0) << NameOf(t.Type);
        }
}

TEST(ShippedTechnologies, WhatTheStoryTeachesOrAShipNeedsToMoveIsNeverForgotten) {
    for (T kept : {T::SpaceFolder, T::InterplanetaryReactor, T::HydrogenProbe, T::DeathSeed, T::LifeSeed,
                   T::WormholeGenerator, T::Embryo, T::SymbioticExt})
        EXPECT_FALSE(Tech(kept).CanForget) << NameOf(kept);
    // The opposite case, which shows that the flag is not simply false throughout the catalogue.
    EXPECT_TRUE(Tech(T::SolarSails).CanForget);
}

TEST(ShippedTechnologies, EveryTechnologyHasANameAndADescription) {
    auto texts = engine::Assets::ReadJson("Text/en/technology.json");
    ASSERT_TRUE(texts.has_value());
    // Equal sizes, together with the lookup of each abbreviation below, also catch a text left
    // behind for a technology that no longer exists.
    EXPECT_EQ(texts->size(), Shipped().Technologies.size());
    for (const auto& t : Shipped().Technologies) {
        ASSERT_TRUE(texts->contains(t.abbreviation)) << t.abbreviation;
        const auto& entry = (*texts)[t.abbreviation];
        // A missing key reads as an empty string, so an absent name fails just like a blank one.
        EXPECT_FALSE(entry.value("name", "").empty()) << t.abbreviation;
        EXPECT_FALSE(entry.value("desc", "").empty()) << t.abbreviation;
    }
}
