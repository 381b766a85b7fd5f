/*
 * Checks how cargo moves through a ship's slots: adding, losing, splitting and merging stacks, and
 * feeding them ton by ton into a gauge. A stack holds at most 20 tons, and adding and losing work
 * through the slots in ascending order. The caravan's slots follow the main ones and take part
 * only while a symbiotic extension works. Return values tell the caller what remains to be
 * handled: AddResource and MergeStacks give the tons left over, LoseResource the tons taken,
 * SplitStack the new stack or null.
 */
#include <gtest/gtest.h>

#include "ShipFixture.h"
#include "core/catalogue/Resource.h"
#include "ship/Feeding.h"

using R = ResourceType;
using StackList = std::vector<std::pair<int, int>>;

namespace {

/// A ship of four slots and a caravan of two, holding stacks laid in the given slots.
struct CargoShip {
    TestCatalogue catalogue;
    std::unique_ptr<SpaceShip> ship;

    explicit CargoShip(std::initializer_list<std::tuple<int, R, int>> stacks, const std::string& grid = "####") {
        catalogue.Grid({grid}, "++");
        ship = catalogue.Ship();
        // Lays each stack straight into its slot, without the topping up that AddResource does.
        // That allows starting positions such as two part-filled stacks of iron.
        for (auto [slot, type, tons] : stacks) ship->CreateResourceItem(*ship->FindSlot(slot), type, tons, -1);
    }
};

} // namespace

TEST(Stacking, AddResourceTopsUpTheFirstStacksThenFillsEmptySlotsInSlotOrder) {
    struct Case {
        const char* name;
        // An initializer_list does not own its elements. They live as long as the array of cases
        // because that array is braced directly; copying a case into a longer-lived container
        // would leave the list dangling.
        std::initializer_list<std::tuple<int, R, int>> before;
        int tons;
        int left;
        StackList after;
    };
    // With 12 tons in slot 1, adding 45 puts 8 there, then 20 in slot 0 and 17 in slot 2. A
    // request of zero or less comes straight back, so -4 returns -4 and no stack shrinks.
    const Case cases[] = {
        {"19 tons take one more", {{2, R::Iron, 19}}, 1, 0, {{2, 20}}},
        {"a full stack is skipped", {{0, R::Iron, 20}}, 5, 0, {{0, 20}, {1, 5}}},
        {"45 tons beside a 12-ton stack", {{1, R::Iron, 12}}, 45, 0, {{0, 20}, {1, 20}, {2, 17}}},
        {"an earlier stack is topped up before a later one",
         {{1, R::Iron, 15}, {3, R::Iron, 10}},
         8,
         0,
         {{1, 20}, {3, 13}}},
        {"a full cargo returns everything",
         {{0, R::Carbon, 1}, {1, R::Carbon, 1}, {2, R::Carbon, 1}, {3, R::Carbon, 1}},
         7,
         7,
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
        {"the rest that finds no room comes back", {{0, R::Carbon, 1}, {1, R::Carbon, 1}}, 50, 10, {{0, 1}, {1, 1}, {2, 20}, {3, 20}}},
        {"no tons change nothing", {{0, R::Iron, 3}}, 0, 0, {{0, 3}}},
        {"fewer than none change nothing", {{0, R::Iron, 3}}, -4, -4, {{0, 3}}},
    };
    for (const auto& c : cases) {
        CargoShip cargo(c.before);
        EXPECT_EQ(cargo.ship->AddResource(R::Iron, c.tons), c.left) << c.name;
        EXPECT_EQ(Stacks(*cargo.ship), c.after) << c.name;
    }
}

TEST(Stacking, PassengersAlwaysTakeANewStackOfTheirOwn) {
    CargoShip cargo({{0, R::Alien, 1}});
    cargo.ship->FindSlot(0)->Item()->AsResource()->AlienId = 3;
    // Slot 0 has room for 19 more, but a stack carries a single AlienId, so joining the two groups
    // would lose one of the ids 3 and 5.
    EXPECT_EQ(cargo.ship->AddResource(R::Alien, 1, 5), 0);
    EXPECT_EQ(Stacks(*cargo.ship), (StackList{{0, 1}, {1, 1}}));
    EXPECT_EQ(cargo.ship->FindSlot(1)->Item()->AsResource()->AlienId, 5);
}

TEST(Stacking, LoseResourceEmptiesTheFirstStacksFirstAndReportsWhatItTook) {
    struct Case {
        const char* name;
        std::initializer_list<std::tuple<int, R, int>> before;
        int asked;
        int removed;
        StackList after;
    };
    // Taking 5 from stacks of 3 and 10 uses up the first and leaves 8 in the second. A stack that
    // reaches 0 disappears from its slot. Asking for 30 with 13 held still takes the 13, so a
    // caller has to compare the result with what it asked for.
    const Case cases[] = {
        {"5 from 3 and 10", {{0, R::Iron, 3}, {2, R::Iron, 10}}, 5, 5, {{2, 8}}},
        {"more than held", {{0, R::Iron, 3}, {1, R::Carbon, 4}, {2, R::Iron, 10}}, 30, 13, {{1, 4}}},
        {"exactly a stack", {{1, R::Iron, 6}, {3, R::Iron, 6}}, 6, 6, {{3, 6}}},
        {"none of that type", {{1, R::Carbon, 6}}, 2, 0, {{1, 6}}},
        {"an empty hold", {}, 2, 0, {}},
    };
    for (const auto& c : cases) {
        CargoShip cargo(c.before);
        EXPECT_EQ(cargo.ship->LoseResource(R::Iron, c.asked), c.removed) << c.name;
        EXPECT_EQ(Stacks(*cargo.ship), c.after) << c.name;
    }
}

TEST(Stacking, QueriesWalkTheCaravanOnlyWhileItShows) {
    CargoShip cargo({{0, R::Iron, 20}, {1, R::Iron, 20}, {2, R::Iron, 20}, {3, R::Carbon, 2}});
    SpaceShip& ship = *cargo.ship;
    // CreateResourceItem fills the given slot even while the caravan is hidden; the queries then
    // pass over it. Three full iron stacks and the carbon occupy the main slots, so only the
    // caravan could have taken the 5 tons below.
    ship.CreateResourceItem(*ship.FindSlot(4), R::Gold, 3, -1); // in the hidden caravan
    EXPECT_EQ(ship.GetResourceCount(R::Gold), 0);
    EXPECT_EQ(ship.AddResource(R::Iron, 5), 5) << "a hidden caravan takes nothing";
    EXPECT_EQ(ship.GetSlotItems().size(), 4U);

    // Added after the ship was built and still found by it, so the ship has to see later changes
    // to the catalogue.
    cargo.catalogue.Add(TechnologyType::SymbioticExt);
    // The caravan shows while a symbiotic extension works; it needs a slot of its own.
    ship.FindSlot(3)->Item()->Destroy();
    ship.CreateTechnologyItem(TechnologyType::SymbioticExt, 3);
    ASSERT_TRUE(ship.IsCaravanShown());
    EXPECT_EQ(ship.GetResourceCount(R::Gold), 3);
    EXPECT_EQ(ship.AddResource(R::Iron, 5), 0);
    EXPECT_EQ(Stacks(ship), (StackList{{0, 20}, {1, 20}, {2, 20}, {4, 3}, {5, 5}}));
    // Types come in slot order without repeats. Carbon is missing because its stack made way for
    // the extension.
    EXPECT_EQ(ship.GetResourceTypeInCargo(), (std::vector<R>{R::Iron, R::Gold}));
    EXPECT_TRUE(ship.HasResourceQuantity(R::Iron, 65));
    EXPECT_FALSE(ship.HasResourceQuantity(R::Iron, 66));
}

TEST(Stacking, SplitPutsTheNewPartInTheFirstEmptySlotAndKeepsTheRest) {
    CargoShip cargo({{1, R::Alien, 7}, {3, R::Iron, 2}});
    SpaceShip& ship = *cargo.ship;
    auto* aliens = ship.FindSlot(1)->Item()->AsResource();
    aliens->AlienId = 4;
    // The requested 4 tons become the new stack, which lands in slot 0, ahead of its source; the
    // source stays in slot 1 with 3.
    ResourceItem* part = ship.SplitStack(*aliens, 4);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(Stacks(ship), (StackList{{0, 4}, {1, 3}, {3, 2}}));
    EXPECT_EQ(part->Type(), R::Alien);
    EXPECT_EQ(part->AlienId, 4) << "a group of passengers split in two stays of one people";

    auto* iron = ship.FindSlot(3)->Item()->AsResource();
    EXPECT_EQ(ship.SplitStack(*iron, 2), nullptr) << "both parts keep a ton";
    EXPECT_EQ(ship.SplitStack(*iron, 0), nullptr);
    // Takes slot 2, the last empty one. The next refusal depends on it: 3 passengers could spare
    // 1, but there is nowhere to put it.
    ASSERT_NE(ship.SplitStack(*iron, 1), nullptr);
    EXPECT_EQ(ship.SplitStack(*aliens, 1), nullptr) << "no empty slot left";
    EXPECT_EQ(Stacks(ship), (StackList{{0, 4}, {1, 3}, {2, 1}, {3, 1}}));
}

TEST(Stacking, MergeFillsTheTargetAndKeepsTheRestInTheMovingStack) {
    struct Case {
        R movingType, targetType;
        int moving, target;
        int left;
        StackList after;
    };
    // Only as much moves as the target can take: with 10 in the target, 10 of the 15 move and 5
    // stay behind. When 8 meets 12 the sum is exactly 20 and the moving stack disappears.
    // Different resources do not mix, and two groups of passengers stay apart although they would
    // fit.
    const Case cases[] = {
        {R::Iron, R::Iron, 15, 10, 5, {{0, 5}, {1, 20}}},
        {R::Iron, R::Iron, 8, 12, 0, {{1, 20}}},
        {R::Iron, R::Carbon, 3, 4, 3, {{0, 3}, {1, 4}}},
        {R::Alien, R::Alien, 1, 1, 1, {{0, 1}, {1, 1}}},
    };
    for (const auto& c : cases) {
        CargoShip cargo({{0, c.movingType, c.moving}, {1, c.targetType, c.target}});
        auto* moving = cargo.ship->FindSlot(0)->Item()->AsResource();
        auto* target = cargo.ship->FindSlot(1)->Item()->AsResource();
        EXPECT_EQ(cargo.ship->MergeStacks(*moving, *target), c.left);
        EXPECT_EQ(Stacks(*cargo.ship), c.after) << c.moving << " onto " << c.target;
    }
}

TEST(Feeding, OneTonATickUntilTheGaugeIsFullAndTheExcessOfTheLastTonIsLost) {
    CargoShip cargo({{0, R::Hydrogen, 3}});
    SpaceShip& ship = *cargo.ship;
    // One ton of hydrogen gives 2 points of fuel. No line pairs hydrogen with oxygen, which is why
    // the oxygen gauge refuses it later.
    ship.ListResourceMaintenance = {{SpaceShipResourceType::Fuel, R::Hydrogen, 2, false}};
    auto* stack = ship.FindSlot(0)->Item()->AsResource();

    int fuel = 97;
    EXPECT_EQ(FeedOneTon(ship, *stack, SpaceShipResourceType::Fuel, fuel), FeedStep::Fed);
    EXPECT_EQ(fuel, 99);
    // 99 + 2 would be 101; the gauge stops at 100, but the whole ton is spent.
    EXPECT_EQ(FeedOneTon(ship, *stack, SpaceShipResourceType::Fuel, fuel), FeedStep::Fed);
    EXPECT_EQ(fuel, 100);
    EXPECT_EQ(FeedOneTon(ship, *stack, SpaceShipResourceType::Fuel, fuel), FeedStep::GaugeFull);
    EXPECT_EQ(fuel, 100);
    EXPECT_EQ(stack->Tons, 1) << "the last ton goes back untouched";

    int oxygen = 10;
    EXPECT_EQ(FeedOneTon(ship, *stack, SpaceShipResourceType::Oxygen, oxygen), FeedStep::NotAccepted);
    EXPECT_EQ(oxygen, 10);
    // Lowering the gauge makes room for the last ton. It still counts, 50 + 2 = 52, although the
    // answer is UsedUp and not Fed, so a caller must not take UsedUp for a failed step.
    fuel = 50;
    EXPECT_EQ(FeedOneTon(ship, *stack, SpaceShipResourceType::Fuel, fuel), FeedStep::UsedUp);
    EXPECT_EQ(fuel, 52);
    // The item is read after it has left its slot, so destroying it must not free the object at
    // once.
    EXPECT_TRUE(stack->IsDestroyed);
    EXPECT_TRUE(ship.FindSlot(0)->IsEmpty());
}
