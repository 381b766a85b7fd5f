/*
 * Checks the life of a technology in a ship: building, breaking, repairing and dismantling it,
 * together with the cargo that pays for it or comes back from it. These steps change shared state,
 * namely the slots, the bonuses, the caravan and the embryo's snapshot, so the tests read that
 * state after each step. The symbiotic extension and the embryo carry the widest effects, since
 * one opens and closes the caravan and the other has the observer create and kill snapshots.
 * Scripted dice make the one random outcome repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ShipFixture.h"
#include "core/Dice.h"
#include "core/catalogue/Technology.h"

using R = ResourceType;
using T = TechnologyType;
using Lines = std::vector<std::pair<R, int>>;

namespace {

Lines LinesOf(const std::vector<ResourceComposition>& lines) {
    Lines out;
    for (const auto& line : lines) out.emplace_back(line.ResourceType, line.Quantity);
    return out;
}

/// Words that the dice turn into `draw` for Range(0, 100): the lowest words are drawn again, so these sit above.
std::function<uint32_t()> Draw(uint32_t draw) {
    // 1000 is a multiple of 100, so the remainder is the draw itself: 1011 gives 11. The same word
    // comes back on each call, so it does not matter how many are drawn.
    return [draw] { return 1000 + draw; };
}

struct TechShip {
    TestCatalogue catalogue;
    std::unique_ptr<SpaceShip> ship;
    RecordingObserver observer;

    // By default slots 0 to 7 are the main grid, and 8 and 9 the caravan.
    explicit TechShip(std::initializer_list<std::string> grid = {"####", "####"}, const std::string& caravan = "++") {
        catalogue.Grid(grid, caravan);
        for (int t = 0; t <= static_cast<int>(T::SymbioticExt); ++t) catalogue.Add(static_cast<T>(t));
        ship = catalogue.Ship();
        // Attached before any item is placed, so that a working embryo finds someone to make its
        // snapshot.
        ship->Observer = &observer;
        ship->IsPlayerShip = true;
    }
    Technology& Record(T type) { return catalogue.data.Technologies[static_cast<size_t>(type)]; }
};

} // namespace

TEST(Technologies, QueriesFindTheLastOrTheFirstOfATypeAndIgnoreTheCaravan) {
    TechShip s;
    SpaceShip& ship = *s.ship;
    ship.CreateTechnologyItem(T::SymbioticExt, 7);
    TechnologyItem* first = ship.CreateTechnologyItem(T::Drill, 1);
    TechnologyItem* second = ship.CreateTechnologyItem(T::Drill, 3);
    ship.CreateTechnologyItem(*ship.FindTechnology(T::Telescope), *ship.FindSlot(8)); // caravan slot
    ASSERT_TRUE(ship.IsCaravanShown());

    // GetTechnology answers with the drill in slot 3, while IsTechnologyBroken judges by the one
    // in slot 1. With two drills a type can therefore be broken and working at once, and neither
    // answer may be derived from the other.
    EXPECT_EQ(ship.GetTechnology(T::Drill), second);
    first->SetOutOfService();
    EXPECT_TRUE(ship.IsTechnologyBroken(T::Drill)) << "the first one decides";
    EXPECT_TRUE(ship.HasWorkingTechnology(T::Drill));
    EXPECT_TRUE(ship.HasBrokenTechnology());
    EXPECT_EQ(ship.GetTechnology(T::Telescope), nullptr) << "a caravan technology is out of every query";
    EXPECT_FALSE(ship.HasWorkingTechnology(T::Telescope));
    // Each type appears once, in slot order.
    EXPECT_EQ(ship.GetTechnologieTypeInCargo(), (std::vector<T>{T::Drill, T::SymbioticExt}));
    EXPECT_EQ(ship.CreateTechnologyItem(T::Drill, 3), nullptr) << "a taken slot";
    EXPECT_EQ(ship.CreateTechnologyItem(T::Drill, 42), nullptr) << "a missing slot";
}

TEST(Technologies, BuildingPaysItsCostLineByLineAsFarAsTheCargoHolds) {
    TechShip s;
    SpaceShip& ship = *s.ship;
    s.Record(T::Drill).ToBuild = {{R::Iron, 25}, {R::Carbon, 3}, {R::Gold, 2}};
    ship.AddResource(R::Iron, 30);
    ship.AddResource(R::Carbon, 1);
    // The 30 tons of iron lie as 20 and 10, so paying 25 empties slot 0 and leaves 5 in slot 1.
    // Only 1 of 3 carbon and none of the gold can be paid, yet the drill is built and works. A
    // caller that wants the full price has to check the cargo first.
    TechnologyItem* drill = ship.CreateTechnologyItemWithResourceConsumption(T::Drill, *ship.FindSlot(6));
    ASSERT_NE(drill, nullptr);
    EXPECT_TRUE(drill->IsWorking);
    EXPECT_EQ(ship.GetResourceCount(R::Iron), 5);
    EXPECT_EQ(ship.GetResourceCount(R::Carbon), 0);
    EXPECT_EQ(Stacks(ship), (std::vector<std::pair<int, int>>{{1, 5}})) << "the first stack went first";
}

TEST(Technologies, RepairsPayTheirPriceAndRecomputeTheShip) {
    TechShip s;
    SpaceShip& ship = *s.ship;
    s.Record(T::ShieldGenerator).Res = 2;
    s.Record(T::ShieldGenerator).ToRepair = {{R::Copper, 2}, {R::Iron, 1}};
    ship.AddResource(R::Copper, 3);
    ship.AddResource(R::Iron, 1);
    ship.AddResource(R::Vexil, 2);
    TechnologyItem* shield = ship.CreateTechnologyItem(T::ShieldGenerator);
    shield->SetOutOfService();
    EXPECT_FLOAT_EQ(ship.BonusResistance, 1);
    ship.RepareTechnology(*shield);
    EXPECT_TRUE(shield->IsWorking);
    EXPECT_FLOAT_EQ(ship.BonusResistance, 2);
    EXPECT_EQ(ship.GetResourceCount(R::Copper), 1);
    EXPECT_EQ(ship.GetResourceCount(R::Iron), 0);

    shield->SetOutOfService();
    // With 1 copper and no iron left, the usual price of 2 and 1 is out of reach. This way of
    // repairing takes a single vexil instead and reports its achievement.
    ship.RepareTechnologyWithVexil(*shield);
    EXPECT_TRUE(shield->IsWorking);
    EXPECT_EQ(ship.GetResourceCount(R::Vexil), 1);
    EXPECT_EQ(std::ranges::count(s.observer.achievements, AchievementType::RepairWithVexil), 1);
}

TEST(Technologies, ABrokenSlotTakesNothingUntilRepairedWithItsResource) {
    TechShip s({"##"});
    SpaceShip& ship = *s.ship;
    ship.ResourceBrokenSlot = R::Cobalt;
    ship.AddResource(R::Cobalt, 2);
    EmptySlot& slot = *ship.FindSlot(1);
    EXPECT_FALSE(ship.BreakSlot(*ship.FindSlot(0))) << "it holds cobalt";
    EXPECT_TRUE(ship.BreakSlot(slot));
    EXPECT_TRUE(slot.IsBroken);
    // The 2 tons in slot 0 grow to 20, and the other 2 come back.
    EXPECT_EQ(ship.AddResource(R::Cobalt, 20), 2) << "18 top the stack up; the broken slot takes none";
    EXPECT_EQ(ship.CreateTechnologyItem(T::Drill), nullptr);
    // Mending costs one ton of the ship's ResourceBrokenSlot, so 20 cobalt become 19.
    ship.RepairSlot(slot);
    EXPECT_FALSE(slot.IsBroken);
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(ship.GetResourceCount(R::Cobalt), 19);
}

TEST(Technologies, DismantlingReportsTheTonsActuallyStored) {
    TechShip s({"###"});
    SpaceShip& ship = *s.ship;
    s.Record(T::Drill).ToScavenge = {{R::Iron, 25}, {R::Carbon, 4}};
    ship.AddResource(R::Iron, 17);
    ship.AddResource(R::Gold, 20);
    TechnologyItem* drill = ship.CreateTechnologyItem(T::Drill);
    // Iron finds 3 tons of room in its stack and 20 in the slot the drill leaves; carbon finds none.
    EXPECT_EQ(LinesOf(drill->Destroy(false)), (Lines{{R::Iron, 23}}));
    // Of the 25 tons, 3 + 20 = 23 are kept and 2 are lost. The lines are stored in their order, so
    // iron takes the freed slot before carbon has its turn. A resource of which nothing was stored
    // is left out of the result instead of being listed with 0.
    EXPECT_EQ(ship.GetResourceCount(R::Iron), 40);
    EXPECT_TRUE(drill->IsDestroyed);
    EXPECT_EQ(ship.GetTechnology(T::Drill), nullptr);
}

TEST(Technologies, OnlyAStoryDestructionMayLeaveABrokenSlot) {
    struct Case {
        bool createBrokenSlot;
        uint32_t draw;
        bool broken;
    };
    // A draw up to and including 10 breaks the slot, 11 does not. Without the flag even a draw of
    // 0 leaves the slot whole.
    const Case cases[] = {{true, 10, true}, {true, 11, false}, {true, 0, true}, {false, 0, false}};
    for (const auto& c : cases) {
        TechShip s({"#"});
        TechnologyItem* drill = s.ship->CreateTechnologyItem(T::Drill);
        // Has to be in place before Destroy, which makes the draw.
        Dice::ScriptedWords draws(Draw(c.draw));
        drill->Destroy(c.createBrokenSlot);
        EXPECT_EQ(s.ship->FindSlot(0)->IsBroken, c.broken) << c.createBrokenSlot << " " << c.draw;
    }
}

TEST(Technologies, TheCaravanBreaksWithItsExtensionAndShowsAgainWithTheMarkersWhenRepaired) {
    TechShip s({"###"}, "+++");
    SpaceShip& ship = *s.ship;
    TechnologyItem* extension = ship.CreateTechnologyItem(T::SymbioticExt, 0);
    ship.AddResource(R::Platinum, 1);
    // Platinum holds slot 1, so the iron goes to slots 2, 3 and 4, and slot 5 stays empty.
    ship.AddResource(R::Iron, 60);
    ASSERT_EQ(ship.GetResourceCount(R::Iron), 60);

    extension->SetOutOfService();
    EXPECT_FALSE(ship.IsCaravanShown());
    // The 40 tons in the caravan are lost, and the markers also cover slot 5, which held nothing.
    EXPECT_EQ(ship.GetResourceCount(R::Iron), 20);
    for (auto& slot : ship.CaravanSlots()) EXPECT_TRUE(slot->IsBroken);

    // Repairing the extension shows the caravan again but does not mend its slots, so they offer
    // no room until each is repaired.
    extension->SetWorking();
    EXPECT_TRUE(ship.IsCaravanShown());
    EXPECT_EQ(ship.GetSlotItems().size(), 6U) << "the extension, two stacks and three broken markers";
    EXPECT_EQ(ship.AddResource(R::Iron, 5), 5);
    // A caravan slot is mended with platinum, whatever the ship's own mending resource.
    ship.RepairSlot(*ship.FindSlot(3));
    EXPECT_FALSE(ship.FindSlot(3)->IsBroken);
    EXPECT_EQ(ship.GetResourceCount(R::Platinum), 0);
    ASSERT_TRUE(ship.FindSlot(3)->IsEmpty());
    EXPECT_EQ(ship.AddResource(R::Iron, 25), 0) << "into the platinum's slot, then the mended one";
    EXPECT_EQ(Stacks(ship), (std::vector<std::pair<int, int>>{{1, 20}, {2, 20}, {3, 5}}));
}

TEST(Technologies, WhatTheExtensionGivesBackGoesToTheMainSlots) {
    TechShip s({"###"}, "++");
    SpaceShip& ship = *s.ship;
    s.Record(T::SymbioticExt).ToScavenge = {{R::Carbon, 3}, {R::Iron, 3}};
    TechnologyItem* extension = ship.CreateTechnologyItem(T::SymbioticExt, 0);
    ship.AddResource(R::Gold, 20);
    ship.AddResource(R::Gold, 20);
    ASSERT_TRUE(ship.IsCaravanShown());
    // The caravan has room, the main slots only the one that the extension leaves.
    const Lines given = LinesOf(extension->Destroy(false));
    // The caravan has to close before the returned goods are stored; otherwise the iron would
    // enter one of its slots and vanish with it.
    EXPECT_EQ(given, (Lines{{R::Carbon, 3}}));
    EXPECT_EQ(ship.GetResourceCount(R::Carbon), 3);
    EXPECT_EQ(ship.FindSlot(0)->Item()->AsResource()->Type(), R::Carbon);
    EXPECT_FALSE(ship.IsCaravanShown());
    // Removing the extension leaves the caravan empty, whereas a breakdown leaves broken markers
    // in it.
    for (auto& slot : ship.CaravanSlots()) EXPECT_TRUE(slot->IsEmpty());
}

TEST(Technologies, AWorkingEmbryoMakesOneSnapshotUntilItBreaksOrGoes) {
    TechShip s;
    SpaceShip& ship = *s.ship;
    TechnologyItem* embryo = ship.CreateTechnologyItem(T::Embryo);
    ship.CreateTechnologyItem(T::Drill);
    // Placing the drill and this call recompute the ship while the embryo works, yet no second
    // snapshot is asked for as long as aliveEmbryoId is set.
    ship.ComputeBonus();
    EXPECT_EQ(s.observer.created, (std::vector<std::string>{"embryo1"}));
    EXPECT_EQ(ship.aliveEmbryoId, "embryo1");

    embryo->SetOutOfService();
    EXPECT_EQ(s.observer.killed, (std::vector<std::string>{"embryo1"}));
    EXPECT_EQ(ship.aliveEmbryoId, "");
    // The cleared id lets the repaired embryo ask for a fresh snapshot; the killed one is not
    // revived.
    embryo->SetWorking();
    EXPECT_EQ(ship.aliveEmbryoId, "embryo2");
    // Removing a working embryo has to kill its snapshot as a breakdown does, or the id would
    // outlive the item.
    embryo->Destroy(false);
    EXPECT_EQ(s.observer.killed, (std::vector<std::string>{"embryo1", "embryo2"}));
    EXPECT_EQ(ship.aliveEmbryoId, "");
}
