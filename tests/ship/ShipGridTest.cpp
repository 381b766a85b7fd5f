/*
 * Checks the layout of a ship's slots: how they get their numbers from grid positions, how two of
 * them compare, and which empty slot a search returns. The type in the catalogue is filled in
 * before Ship is called, because the ship is built from it.
 */
#include <gtest/gtest.h>

#include "ShipFixture.h"

TEST(ShipGrid, NumbersSlotsRowByRowWhateverTheirOrderAndTheCaravanAfter) {
    TestCatalogue catalogue;
    SpaceShipData& type = catalogue.Grid({});
    // Written out of order on purpose: the numbers come from the grid, not from the list.
    type.Slots = {{2, 1}, {0, 0}, {1, 1}, {1, 0}, {0, 1, true}};
    // The caravan's coordinates start again at (0, 0), but its numbers continue after the five
    // main slots, giving 5 and 6.
    type.CaravanSlots = {{1, 0, true}, {0, 0, true}};
    auto ship = catalogue.Ship();

    struct Expected {
        int index, x, y;
        bool caravan;
    };
    const Expected expected[] = {{0, 0, 0, false}, {1, 1, 0, false}, {2, 0, 1, false}, {3, 1, 1, false},
                                 {4, 2, 1, false}, {5, 0, 0, true},  {6, 1, 0, true}};
    for (const auto& e : expected) {
        EmptySlot* slot = ship->FindSlot(e.index);
        ASSERT_NE(slot, nullptr) << e.index;
        EXPECT_EQ(slot->IndexX, e.x) << e.index;
        EXPECT_EQ(slot->IndexY, e.y) << e.index;
        EXPECT_EQ(slot->IsCaravanSlot, e.caravan) << e.index;
        EXPECT_EQ(slot->SpaceShip, ship.get());
    }
    EXPECT_TRUE(ship->FindSlot(2)->IsNonConstructibleSlot);
    EXPECT_EQ(ship->FindSlot(7), nullptr);
    EXPECT_FALSE(ship->IsCaravanShown());
    EXPECT_EQ(ship->GetCargoSlots(false).size(), 5U);
    // The flag includes the caravan even while it is hidden.
    EXPECT_EQ(ship->GetCargoSlots(true).size(), 7U);
}

TEST(ShipGrid, ComparerOrdersByRowThenColumn) {
    EmptySlot a, b;
    a.IndexX = 3, a.IndexY = 0;
    b.IndexX = 0, b.IndexY = 1;
    // The row outweighs the column, so (3, 0) comes before (0, 1). Only the sign of the result is
    // checked.
    EXPECT_LT(EmptySlotComparer::Compare(a, b), 0);
    EXPECT_GT(EmptySlotComparer::Compare(b, a), 0);
    b.IndexY = 0;
    EXPECT_GT(EmptySlotComparer::Compare(a, b), 0);
    b.IndexX = 3;
    EXPECT_EQ(EmptySlotComparer::Compare(a, b), 0);
}

TEST(ShipGrid, EasyGameMakesTheShipCheaperAndTougherForTheRules) {
    TestCatalogue catalogue;
    SpaceShipData& type = catalogue.Grid({"#"});
    type.Power = 2.5f, type.Ecosystem = 4, type.Resistance = 4;
    auto ship = catalogue.Ship();
    EXPECT_FLOAT_EQ(ship->GetPower(), 2.5f);
    ship->EasyGame = true;
    // Power and ecosystem are scaled by 0.8, resistance by 1.8: 4 becomes 3.2 and 7.2. Code that
    // reads the fields directly misses the effect of EasyGame.
    EXPECT_FLOAT_EQ(ship->GetPower(), 2.0f);
    EXPECT_FLOAT_EQ(ship->GetEcosystem(), 3.2f);
    EXPECT_FLOAT_EQ(ship->GetResistance(), 7.2f);
    EXPECT_FLOAT_EQ(ship->Power, 2.5f) << "the field itself stays";
}

TEST(ShipGrid, EmptySlotQueriesSkipTheLiftedSlotAndCargoOnlySlots) {
    TestCatalogue catalogue;
    catalogue.Grid({"++#"});
    auto ship = catalogue.Ship();
    EXPECT_EQ(ship->GetEmptySlot()->Index, 0);
    EXPECT_EQ(ship->GetEmptySlot(ship->FindSlot(0))->Index, 1);
    EXPECT_EQ(ship->GetConstructibleEmptySlot()->Index, 2);
    // Slot 2 is the only one that can carry a technology, so leaving it out yields null although
    // two cargo slots are free.
    EXPECT_EQ(ship->GetConstructibleEmptySlot(ship->FindSlot(2)), nullptr);
}
