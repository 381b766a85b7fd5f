/*
 * Checks how the technologies installed in a ship, and the ones beside them, turn into its
 * multipliers and ranges, and how those values become counts of bars. A test edits the catalogue
 * records first and then places items on a three by three grid; placing or breaking an item
 * recomputes the ship, so the expectations can follow directly. Multipliers start from 1 and
 * combine by product, while ranges start from 0 and need a working base technology. A recording
 * observer collects the achievements that the ship reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ShipFixture.h"
#include "core/catalogue/Technology.h"
#include "ship/Specs.h"

using T = TechnologyType;
using C = TechnologyCompetenceType;

namespace {

/// A 3 x 3 grid; every technology a test names is in the catalogue with the effects it gives it.
struct BonusShip {
    TestCatalogue catalogue;
    std::unique_ptr<SpaceShip> ship;
    RecordingObserver observer;

    BonusShip() {
        catalogue.Grid({"###", "###", "###"});
        // Types go in by ascending enum value, so a type's position in the vector equals its
        // value. Record relies on that; a gap or another order would make it hand out the wrong
        // technology.
        for (int t = 0; t <= static_cast<int>(T::SymbioticExt); ++t) catalogue.Add(static_cast<T>(t));
        ship = catalogue.Ship();
        ship->IsPlayerShip = true;
        ship->Observer = &observer;
    }
    Technology& Record(T type) { return catalogue.data.Technologies[static_cast<size_t>(type)]; }
    // Slots are numbered row by row from 0, so (2, 1) is slot 1 * 3 + 2 = 5. The 3 is the width of
    // the grid and has to follow it.
    TechnologyItem* At(int x, int y, T type) { return ship->CreateTechnologyItem(type, y * 3 + x); }
};

} // namespace

TEST(Bonus, AShipWithNothingWorkingHasNoBonusAndNoRange) {
    BonusShip s;
    s.At(0, 0, T::Drill)->SetOutOfService();
    s.At(1, 0, T::Telescope)->SetOutOfService();
    // With both items out of service a multiplier rests at 1, which leaves a product unchanged,
    // and a range at 0. Nothing calls ComputeBonus here, so SetOutOfService has to refresh the
    // values itself.
    EXPECT_FLOAT_EQ(s.ship->BonusPower, 1);
    EXPECT_FLOAT_EQ(s.ship->BonusEcosystem, 1);
    EXPECT_FLOAT_EQ(s.ship->BonusResistance, 1);
    EXPECT_FLOAT_EQ(s.ship->Ranges.TelescopeRange, 0);
    EXPECT_FLOAT_EQ(s.ship->Ranges.SpaceFolderRange, 0);
    EXPECT_FLOAT_EQ(s.ship->Ranges.DrillCapacity, 0);
}

TEST(Bonus, MultipliersAndRangesApplyOnlyWhileTheirBaseTechnologyWorks) {
    struct Case {
        const char* name;
        std::vector<std::pair<T, bool>> installed; // in slots 0, 2, 4, ... so that none touch
        float power, ecosystem, resistance, telescope, folder, drill;
    };
    const Case cases[] = {
        {"a shield and a protection",
         {{T::ShieldGenerator, true}, {T::ThermalResonanceGenerator, true}},
         1,
         1,
         3,
         0,
         0,
         0},
        {"a protection without its shield", {{T::ThermalResonanceGenerator, true}}, 1, 1, 1, 0, 0, 0},
        {"a broken shield gates its protection",
         {{T::ShieldGenerator, false}, {T::ThermalResonanceGenerator, true}},
         1,
         1,
         1,
         0,
         0,
         0},
        {"sails need the folder", {{T::SolarSails, true}}, 1, 1, 1, 0, 0, 0},
        {"sails and folder", {{T::SpaceFolder, true}, {T::SolarSails, true}}, 0.5f, 1, 1, 0, 320, 0},
        {"cryonics", {{T::Cryonics, true}, {T::SharedCryonics, true}}, 1, 0.4f, 1, 0, 0, 0},
        {"telescope and upgrade", {{T::Telescope, true}, {T::Interferometer, true}}, 1, 1, 1, 192, 0, 0},
        {"an upgrade without its telescope", {{T::Telescope, false}, {T::Interferometer, true}}, 1, 1, 1, 0, 0, 0},
        {"a drill alone", {{T::Drill, true}}, 1, 1, 1, 0, 0, 1},
        {"a drill and its expansion", {{T::Drill, true}, {T::PlanetaryExpansion, true}}, 1, 1, 1, 0, 0, 3},
        {"an expansion alone", {{T::PlanetaryExpansion, true}}, 1, 1, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        BonusShip s;
        // The expected numbers follow from these records. Multipliers combine by product: 2 * 1.5
        // = 3 for the shield, 0.8 * 0.5 = 0.4 for cryonics. Ranges add up and are then scaled by
        // 64: the folder gives 5 * 64 = 320, telescope and upgrade (2 + 1) * 64 = 192. A working
        // drill counts 1, and the expansion raises that to 3.
        s.Record(T::ShieldGenerator).Res = 2;
        s.Record(T::ThermalResonanceGenerator).Res = 1.5f;
        s.Record(T::SolarSails).Tcc = 0.5f;
        s.Record(T::SpaceFolder).SpaceFolderRange = 5;
        s.Record(T::Cryonics).Trv = 0.8f;
        s.Record(T::SharedCryonics).Trv = 0.5f;
        s.Record(T::Telescope).TelescopeRange = 2;
        s.Record(T::Interferometer).TelescopeRange = 1;
        s.Record(T::PlanetaryExpansion).Drill = 3;
        int slot = 0;
        for (auto [type, working] : c.installed) {
            TechnologyItem* item = s.ship->CreateTechnologyItem(type, slot);
            // In rows of three, even slots share a corner at most, so no synergy can slip into
            // these results.
            slot += 2;
            // The item has already counted as working when it was placed, so its contribution has
            // to vanish again here.
            if (!working) item->SetOutOfService();
        }
        EXPECT_FLOAT_EQ(s.ship->BonusPower, c.power) << c.name;
        EXPECT_FLOAT_EQ(s.ship->BonusEcosystem, c.ecosystem) << c.name;
        EXPECT_FLOAT_EQ(s.ship->BonusResistance, c.resistance) << c.name;
        EXPECT_FLOAT_EQ(s.ship->Ranges.TelescopeRange, c.telescope) << c.name;
        EXPECT_FLOAT_EQ(s.ship->Ranges.SpaceFolderRange, c.folder) << c.name;
        EXPECT_FLOAT_EQ(s.ship->Ranges.DrillCapacity, c.drill) << c.name;
    }
}

TEST(Bonus, ASynergyCountsOnceForEachNeighbourTouchingBySideAndPointsAtIt) {
    BonusShip s;
    // The entry sits on the drill and names the partner, so the drill carries the markers while
    // the partner's icon lights. A touching partner multiplies by 0.5: two give 0.5 * 0.5 = 0.25,
    // and the third, added below later, makes it 0.125.
    s.Record(T::Drill).Synergies = {{T::GeoScan, C::Fuel, 0.5f}};
    TechnologyItem* drill = s.At(1, 1, T::Drill);
    s.At(0, 1, T::GeoScan); // left: 180
    s.At(1, 0, T::GeoScan); // above: 90
    s.At(2, 2, T::GeoScan); // diagonal: nothing
    // Touches the drill on its right side, yet the drill's synergies do not name it, so it leaves
    // no marker.
    s.At(2, 1, T::Telescope);
    EXPECT_FLOAT_EQ(s.ship->BonusPower, 0.25f);
    // A set makes the comparison independent of the order in which neighbours are visited. It
    // would also hide a marker stored twice, which the size check further down catches.
    std::set<std::pair<int, int>> markers;
    for (auto m : drill->Synergy) markers.insert({m.Angle, m.NeighbourSlot});
    EXPECT_EQ(markers, (std::set<std::pair<int, int>>{{180, 3}, {90, 1}}));
    EXPECT_TRUE(s.ship->FindSlot(3)->Item()->AsTechnology()->SynergyIconShown);
    EXPECT_FALSE(s.ship->FindSlot(8)->Item()->AsTechnology()->SynergyIconShown);
    EXPECT_FALSE(drill->SynergyIconShown) << "only the neighbour's icon lights";

    s.At(1, 2, T::GeoScan); // below: -90
    // Placing the item has already recomputed the ship. The extra calls show that a pass starts
    // from neutral values and rebuilds the marker list; otherwise the product would shrink further
    // and the list outgrow its 3 entries.
    s.ship->ComputeBonus();
    s.ship->ComputeBonus();
    EXPECT_FLOAT_EQ(s.ship->BonusPower, 0.125f) << "recomputing adds nothing";
    EXPECT_EQ(drill->Synergy.size(), 3U);
    EXPECT_GE(std::ranges::count(s.observer.achievements, AchievementType::Synergie), 1);
}

TEST(Bonus, TwoPartnersListingEachOtherBothTakeTheirBonus) {
    BonusShip s;
    // Each record names the other, so the one shared side counts from both ends: 2 * 3 = 6. The
    // angle is seen from the item that holds the marker: 0 for a partner to the right, 180 for one
    // to the left.
    s.Record(T::SolarSails).Synergies = {{T::GravitationalSails, C::Hull, 2}};
    s.Record(T::GravitationalSails).Synergies = {{T::SolarSails, C::Hull, 3}};
    TechnologyItem* solar = s.At(0, 0, T::SolarSails);
    TechnologyItem* gravity = s.At(1, 0, T::GravitationalSails);
    EXPECT_FLOAT_EQ(s.ship->BonusResistance, 6);
    ASSERT_EQ(solar->Synergy.size(), 1U);
    ASSERT_EQ(gravity->Synergy.size(), 1U);
    EXPECT_EQ(solar->Synergy[0].Angle, 0);
    EXPECT_EQ(gravity->Synergy[0].Angle, 180);

    gravity->SetOutOfService();
    // One broken partner cancels both entries, its own and the one that names it. The broken
    // item's markers are not rebuilt, so a marker there does not prove that a synergy is in force.
    EXPECT_FLOAT_EQ(s.ship->BonusResistance, 1);
    EXPECT_TRUE(solar->Synergy.empty());
    EXPECT_EQ(gravity->Synergy.size(), 1U) << "a broken item keeps its last markers";
    EXPECT_FALSE(solar->SynergyIconShown);
}

TEST(Bonus, RangeSynergiesNeedTheirGateAndStepIn64) {
    BonusShip s;
    // Telescope and folder synergies add to the base before the scaling: (2 + 1.5) * 64 = 224 and
    // (5 + 1) * 64 = 384. The drill's synergy multiplies, 1 * 1.5, and the reactor's 7 is taken as
    // it is. The ansible holds the telescope's entry, so a range can grow through a neighbour's
    // record.
    s.Record(T::Telescope).TelescopeRange = 2;
    s.Record(T::Ansible).Synergies = {{T::Telescope, C::TelescopRange, 1.5f}};
    s.Record(T::SpaceFolder).SpaceFolderRange = 5;
    s.Record(T::SpaceFolder).Synergies = {{T::GravitationalWellGenerator, C::CosmicFolderRange, 1}};
    s.Record(T::Drill).Synergies = {{T::GeoScan, C::Drill, 1.5f}};
    s.Record(T::InterplanetaryReactor).Synergies = {{T::HydrogenProbe, C::InterplanetaryReactor, 7}};
    TechnologyItem* telescope = s.At(0, 0, T::Telescope);
    s.At(1, 0, T::Ansible);
    s.At(0, 1, T::SpaceFolder);
    s.At(1, 1, T::GravitationalWellGenerator);
    s.At(0, 2, T::Drill);
    TechnologyItem* scan = s.At(1, 2, T::GeoScan);
    TechnologyItem* reactor = s.At(2, 1, T::InterplanetaryReactor);
    s.At(2, 2, T::HydrogenProbe);
    EXPECT_FLOAT_EQ(s.ship->Ranges.TelescopeRange, 224);
    EXPECT_FLOAT_EQ(s.ship->Ranges.SpaceFolderRange, 384);
    EXPECT_FLOAT_EQ(s.ship->Ranges.DrillCapacity, 1.5f);
    EXPECT_FLOAT_EQ(s.ship->Ranges.InterplanetaryRange, 7) << "no factor of 64";

    // Three roles fail here: the base technology of a range, the partner that an entry names, and
    // the owner of an entry. The drill itself still works and keeps its plain 1, while the other
    // two ranges drop to 0.
    telescope->SetOutOfService();
    scan->SetOutOfService();
    reactor->SetOutOfService();
    EXPECT_FLOAT_EQ(s.ship->Ranges.TelescopeRange, 0);
    EXPECT_FLOAT_EQ(s.ship->Ranges.DrillCapacity, 1);
    EXPECT_FLOAT_EQ(s.ship->Ranges.InterplanetaryRange, 0);
}

TEST(Bonus, OnlyThePlayersShipComputesRangesAndReportsAchievements) {
    BonusShip s;
    // Has to be cleared before anything is placed, since placing an item computes the ship at
    // once.
    s.ship->IsPlayerShip = false;
    s.Record(T::Telescope).TelescopeRange = 2;
    s.Record(T::ShieldGenerator).Res = 2;
    s.At(0, 0, T::Telescope);
    s.At(2, 0, T::ShieldGenerator);
    EXPECT_FLOAT_EQ(s.ship->Ranges.TelescopeRange, 0);
    EXPECT_FLOAT_EQ(s.ship->BonusResistance, 2) << "bonuses are every ship's";
    EXPECT_TRUE(s.observer.achievements.empty());
}

TEST(Specs, BarCountsFollowTheirFormulas) {
    struct Case {
        float v;
        int power, ecosystem, resistance;
    };
    // The counts are not clamped: 15 gives 208 for power and -15 for ecosystem. Power falls from
    // 10 at 0.5 to 1 at 3 and rises again to 2 at 4, so a larger value does not simply mean fewer
    // bars.
    const Case cases[] = {
        {3, 1, 7, 1},      {1, 7, 11, 0},      {0.5f, 10, 12, 0}, {0.8f, 8, 11, 0},
        {1.35f, 5, 10, 0}, {15, 208, -15, 10}, {4, 2, 5, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Specs::ComputePowerValue(c.v), c.power) << c.v;
        EXPECT_EQ(Specs::ComputeEcosystemValue(c.v), c.ecosystem) << c.v;
        EXPECT_EQ(Specs::ComputeResistanceValue(c.v), c.resistance) << c.v;
    }
}

TEST(Specs, FullBarsOfThePlayersShipUnlockTheirAchievements) {
    BonusShip s;
    s.ship->Power = 1, s.ship->Ecosystem = 1.5f, s.ship->Resistance = 5;
    s.Record(T::SpaceFolder).Tcc = 0.5f;
    s.Record(T::ShieldGenerator).Res = 3;
    s.At(0, 0, T::SpaceFolder);
    s.At(2, 0, T::ShieldGenerator);
    // Base is the count for the ship's own value, Boosted the count once the bonus is applied.
    // Power goes from 1, which is 7 bars, to 1 * 0.5, which is 10; resistance goes from 5, which
    // is 3 bars, to 5 * 3 = 15, which is 10.
    const Specs specs = Specs::Of(*s.ship);
    EXPECT_EQ(specs.Power.Base, 7);
    EXPECT_EQ(specs.Power.Boosted, 10);
    EXPECT_EQ(specs.Resistance.Base, 3);
    EXPECT_EQ(specs.Resistance.Boosted, 10);
    auto unlocked = [&](AchievementType a) { return std::ranges::count(s.observer.achievements, a) > 0; };
    EXPECT_TRUE(unlocked(AchievementType::FullPerformance));
    EXPECT_TRUE(unlocked(AchievementType::FullEcosystem));
    EXPECT_TRUE(unlocked(AchievementType::FullResistance));
}
