/*
 * Exercises the rules for moving resource stacks between two holders on the model alone, with no
 * screen involved. Both holders are ships, one of them standing in for a find's panel, so the same
 * calls serve both directions. StoreStack spreads a stack over a whole hold, MoveStack puts one
 * into a given slot and SwapStacks exchanges two. The tests look at the links from both ends, the
 * slot's Item() and the stack's ParentSlot and IndexSlot, because a move has to keep the two in
 * step.
 */
#include <gtest/gtest.h>

#include "ship/ShipFixture.h"

// Stacks moved between holders: a find's panel and a ship, or two ships, each built from the tests' catalogue.
namespace {

// The default ship has five slots, 0 to 2 in the first row and 3 and 4 in the second, and the
// panel has six. The catalogue's grid is replaced between the two Ship() calls, so the ship must
// be built before the panel's grid is set.
struct TwoHolders {
    TestCatalogue catalogue;
    std::unique_ptr<SpaceShip> ship, panel;
    TwoHolders(std::initializer_list<std::string> shipRows = {"###", "##."}) {
        catalogue.Grid(shipRows);
        ship = catalogue.Ship();
        catalogue.Grid({"+++", "+++"});
        panel = catalogue.Ship();
    }
    // Both pointers are dereferenced unchecked, so the slot has to exist and be able to take the
    // stack.
    ResourceItem& OnPanel(int slot, ResourceType type, int tons, int alienId = -1) {
        return *panel->CreateResourceItem(*panel->FindSlot(slot), type, tons, alienId);
    }
    ResourceItem& Aboard(int slot, ResourceType type, int tons, int alienId = -1) {
        return *ship->CreateResourceItem(*ship->FindSlot(slot), type, tons, alienId);
    }
    int Tons(SpaceShip& holder) {
        int tons = 0;
        for (auto* stack : holder.GetResources()) tons += stack->Tons;
        return tons;
    }
};

} // namespace

TEST(StoreStack, FillsTheFirstStacksThenMovesTheStackItself) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> aboard; // slot, tons of iron
        int moving;
        std::vector<std::pair<int, int>> after;
        bool movedWhole; // the stack itself now lies aboard
        int leftOnPanel;
    };
    // With 18 tons in slot 1 and 19 in slot 3, a stack of 4 gives 2 to the first and 1 to the
    // second, filling both to 20. The last ton then settles in slot 0, the first empty one, still
    // as the original stack.
    const std::vector<Case> cases{
        {"into an empty hold", {}, 12, {{0, 12}}, true, 0},
        {"topping up one stack", {{0, 15}}, 5, {{0, 20}}, false, 0},
        {"topping up, the rest in an empty slot", {{0, 15}}, 12, {{0, 20}, {1, 7}}, true, 0},
        {"two stacks with room, first first", {{1, 18}, {3, 19}}, 4, {{0, 1}, {1, 20}, {3, 20}}, true, 0},
        {"a full hold keeps nothing",
         {{0, 20}, {1, 20}, {2, 20}, {3, 20}, {4, 20}},
         6,
         {{0, 20}, {1, 20}, {2, 20}, {3, 20}, {4, 20}},
         false,
         6},
    };
    for (const auto& c : cases) {
        TwoHolders h;
        for (auto [slot, tons] : c.aboard) h.Aboard(slot, ResourceType::Iron, tons);
        ResourceItem& stack = h.OnPanel(2, ResourceType::Iron, c.moving);
        const int total = h.Tons(*h.ship) + h.Tons(*h.panel);
        EmptySlot* last = h.ship->StoreStack(stack);
        EXPECT_EQ(Stacks(*h.ship), c.after) << c.what;
        EXPECT_EQ(h.Tons(*h.ship) + h.Tons(*h.panel), total) << c.what << ": no ton made or lost";
        EXPECT_EQ(h.Tons(*h.panel), c.leftOnPanel) << c.what;
        // IsDestroyed is tested first, so a stack wholly merged into others is not asked for its
        // slot.
        EXPECT_EQ(!stack.IsDestroyed && stack.ParentSlot->SpaceShip == h.ship.get(), c.movedWhole) << c.what;
        // Null means that not a single ton found room. A stack used up by topping up others still
        // yields a slot.
        EXPECT_EQ(last == nullptr, c.leftOnPanel == c.moving) << c.what;
    }
}

TEST(StoreStack, PassengersKeepTheirRaceAndNeverMerge) {
    TwoHolders h;
    h.Aboard(0, ResourceType::Alien, 1, 4);
    ResourceItem& group = h.OnPanel(0, ResourceType::Alien, 1, 7);
    EmptySlot* slot = h.ship->StoreStack(group);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Index, 1);
    EXPECT_EQ(group.ParentSlot, slot);
    EXPECT_EQ(group.AlienId, 7);
    EXPECT_EQ(h.ship->FindSlot(0)->Item()->AsResource()->AlienId, 4);
    EXPECT_TRUE(h.panel->FindSlot(0)->IsEmpty());
}

// Slot 0 has room for all 5 tons of the second stack, yet storing it again merges nothing and
// returns its present slot.
TEST(StoreStack, AStackAlreadyAboardStaysWhereItIs) {
    TwoHolders h;
    ResourceItem& first = h.Aboard(0, ResourceType::Iron, 5);
    ResourceItem& second = h.Aboard(3, ResourceType::Iron, 5);
    EXPECT_EQ(h.ship->StoreStack(second), second.ParentSlot);
    EXPECT_EQ(Stacks(*h.ship), (std::vector<std::pair<int, int>>{{0, 5}, {3, 5}}));
    EXPECT_EQ(first.Tons, 5);
}

TEST(MoveAndSwapStacks, KeepOneStackPerSlotAcrossHolders) {
    TwoHolders h;
    ResourceItem& iron = h.Aboard(0, ResourceType::Iron, 9);
    ResourceItem& gold = h.OnPanel(4, ResourceType::Gold, 3);
    ResourceItem& carbon = h.Aboard(1, ResourceType::Carbon, 2);

    EXPECT_FALSE(SpaceShip::MoveStack(iron, *h.ship->FindSlot(1))) << "a taken slot refuses";
    EXPECT_EQ(h.ship->FindSlot(1)->Item(), &carbon);
    EXPECT_TRUE(SpaceShip::MoveStack(iron, *iron.ParentSlot)) << "its own slot is where it is";

    SpaceShip::SwapStacks(iron, gold);
    EXPECT_EQ(h.ship->FindSlot(0)->Item(), &gold);
    EXPECT_EQ(h.panel->FindSlot(4)->Item(), &iron);
    EXPECT_EQ(gold.IndexSlot, 0);
    EXPECT_EQ(iron.ParentSlot->SpaceShip, h.panel.get());
    // Stacks gives slot and tons but no type: the 3 in slot 0 is now the gold, where 9 tons of
    // iron lay.
    EXPECT_EQ(Stacks(*h.ship), (std::vector<std::pair<int, int>>{{0, 3}, {1, 2}}));

    ASSERT_TRUE(SpaceShip::MoveStack(iron, *h.ship->FindSlot(4)));
    EXPECT_TRUE(h.panel->FindSlot(4)->IsEmpty());
    EXPECT_EQ(iron.IndexSlot, 4);
    EXPECT_EQ(h.ship->GetResourceCount(ResourceType::Iron), 9);
}
