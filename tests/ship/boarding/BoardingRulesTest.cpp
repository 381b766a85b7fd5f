/*
 * Checks the boarding rules on bare ship models, with no screen or game running. Each test builds
 * a fresh pair of ships on a small catalogue, stocks them, calls one function of `boarding`, and
 * compares the stacks, tons and results it leaves. A stack of goods holds up to 20 t here, and the
 * expected numbers follow from that limit and from the parts set in the fixture.
 */
#include <gtest/gtest.h>

#include "ship/ShipFixture.h"
#include "ship/ShipRecords.h"
#include "ship/boarding/Boarding.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

/// Two ships of one small grid: three rows of three, every slot taking technologies.
struct TwoShips : TestCatalogue {
    std::unique_ptr<SpaceShip> a, b;

    TwoShips() {
        // The grid and the catalogue are set before the ships are made. The parts given here feed
        // the sums in the tests: a drill yields 15 + 10 = 25 t, the extension 3 t.
        Grid({"###", "###", "###"}, "##");
        auto& extension = Add(TechnologyType::SymbioticExt);
        extension.ToScavenge = {{ResourceType::Iron, 3}};
        auto& drill = Add(TechnologyType::Drill);
        drill.ToScavenge = {{ResourceType::Iron, 15}, {ResourceType::Gold, 10}};
        Add(TechnologyType::Embryo);
        a = Ship();
        b = Ship();
    }
    // Passes over occupied slots, so technologies and special stacks must be placed before the
    // call.
    void Fill(SpaceShip& ship, ResourceType type, int tons) {
        for (EmptySlot* slot : ship.GetCargoSlots(false))
            if (slot->IsEmpty()) ship.CreateResourceItem(*slot, type, tons, -1);
    }
};

} // namespace

TEST(BoardingRules, TransferAllStoresWhatFitsAndLeavesTheRestInPlace) {
    struct Case {
        const char* what;
        int freeSlots; // slots of `b` left empty; the others hold full stacks of carbon
        int ironRoom;  // a stack of iron in `b` with this much room, or none at -1
        Cells left;    // what stays in `a`
        int ironInB;
    };
    // In the last case `b` has 14 t of iron and no free slot: 6 t top that stack up to 20, and 14
    // t stay in slot 0 of `a`.
    for (const auto& c : std::vector<Case>{
             {"room for all", 3, -1, {}, 20},
             {"no room at all", 0, -1, {{0, 20}}, 0},
             {"room for part of the stack", 0, 6, {{0, 14}}, 20},
         }) {
        TwoShips ships;
        ships.a->CreateResourceItem(*ships.a->FindSlot(0), ResourceType::Iron, 20, -1);
        const auto slots = ships.b->GetCargoSlots(false);
        int kept = 0;
        // The part stack takes the first slot and `kept` moves on, so the carbon below starts
        // behind it.
        if (c.ironRoom >= 0) ships.b->CreateResourceItem(*slots[kept++], ResourceType::Iron, 20 - c.ironRoom, -1);
        // Adding on the left avoids an unsigned subtraction. With 9 slots and 3 to leave free,
        // carbon fills indexes 0 to 5.
        for (size_t i = kept; i + c.freeSlots < slots.size(); ++i)
            ships.b->CreateResourceItem(*slots[i], ResourceType::Carbon, 20, -1);
        const int total = ships.a->GetResourceCount(ResourceType::Iron) + ships.b->GetResourceCount(ResourceType::Iron);
        boarding::TransferAll(*ships.a, *ships.b);
        EXPECT_EQ(Stacks(*ships.a), c.left) << c.what;
        EXPECT_EQ(ships.b->GetResourceCount(ResourceType::Iron), c.ironInB) << c.what;
        EXPECT_EQ(ships.a->GetResourceCount(ResourceType::Iron) + ships.b->GetResourceCount(ResourceType::Iron), total)
            << c.what;
    }
}

TEST(BoardingRules, PassengersCrossEachInAStackOfItsOwnWithItsRace) {
    TwoShips ships;
    ships.a->CreateResourceItem(*ships.a->FindSlot(2), ResourceType::Alien, 1, 4);
    ships.a->CreateResourceItem(*ships.a->FindSlot(5), ResourceType::Alien, 1, 7);
    boarding::TransferAll(*ships.a, *ships.b);
    EXPECT_TRUE(ships.a->GetResources().empty());
    // Passengers merged like goods would arrive as one stack of 2 t, and one of the two races
    // would be lost.
    const auto arrived = ships.b->GetResources();
    ASSERT_EQ(arrived.size(), 2U);
    EXPECT_EQ(arrived[0]->Tons, 1);
    EXPECT_EQ(arrived[1]->Tons, 1);
    EXPECT_EQ(arrived[0]->AlienId, 4);
    EXPECT_EQ(arrived[1]->AlienId, 7);
}

TEST(BoardingRules, DismantlingLosesWhatFindsNoRoomAndBreaksNoSlot) {
    TwoShips ships;
    SpaceShip& ship = *ships.a;
    ship.CreateTechnologyItem(TechnologyType::Drill, 0);
    ship.CreateTechnologyItem(TechnologyType::Drill, 1);
    // A full hold: only the slot that each drill leaves takes its parts. The first drill's iron takes its slot
    // and its gold is lost; the second's iron fills the first iron up and takes its own slot, its gold is lost.
    ships.Fill(ship, ResourceType::Carbon, 20);
    const auto result = boarding::DismantleAll(ship);
    // Two drills give 50 t of parts: 2 x 15 t of iron are stored and 2 x 10 t of gold are lost.
    EXPECT_EQ(result.technologies, 2);
    EXPECT_EQ(result.stored, 30);
    EXPECT_EQ(result.lost, 20);
    EXPECT_EQ(ship.GetResourceCount(ResourceType::Iron), 30);
    EXPECT_EQ(ship.GetResourceCount(ResourceType::Gold), 0);
    EXPECT_TRUE(ship.GetTechnologies().empty());
    for (EmptySlot* slot : ship.GetCargoSlots(true)) EXPECT_FALSE(slot->IsBroken) << slot->Index;
}

TEST(BoardingRules, DismantlingTheExtensionLosesTheCaravanAndEndsTheEmbryo) {
    TwoShips ships;
    SpaceShip& ship = *ships.a;
    RecordingObserver observer;
    ship.Observer = &observer;
    ship.CreateTechnologyItem(TechnologyType::SymbioticExt, 0);
    ship.CreateTechnologyItem(TechnologyType::Embryo, 1);
    // The caravan and the embryo must both be there first, or the checks of their end would prove
    // nothing.
    ASSERT_TRUE(ship.IsCaravanShown());
    ASSERT_EQ(observer.created.size(), 1U);
    ship.CreateResourceItem(*ship.CaravanSlots()[0], ResourceType::Gold, 7, -1);
    const auto result = boarding::DismantleAll(ship);
    // The 7 t are lost although main slots stand free: the caravan's load goes with it and is not
    // moved over.
    EXPECT_EQ(result.caravanLost, 7);
    EXPECT_EQ(ship.GetResourceCount(ResourceType::Gold), 0);
    EXPECT_EQ(ship.GetResourceCount(ResourceType::Iron), 3) << "the extension's parts go into the main slots";
    // Compares the whole lists, so the embryo reported dead must be the one reported created.
    EXPECT_EQ(observer.killed, observer.created);
    EXPECT_TRUE(ship.aliveEmbryoId.empty());
}

TEST(BoardingRules, ARecordOfADerelictKeepsItsOwnGauges) {
    TwoShips ships;
    ships.a->CreateResourceItem(*ships.a->FindSlot(3), ResourceType::Gold, 5, -1);
    ships.a->aliveEmbryoId = "abcdefgh_123.ebr";
    // Just the gauges are filled in here; the slots and the embryo must come from the live ship.
    ShipRecord gauges;
    gauges.Fuel = 30;
    gauges.Oxygen = 80;
    gauges.Hull = 55;
    const ShipRecord record = boarding::RecordOf(*ships.a, gauges);
    EXPECT_EQ(record.Fuel, 30);
    EXPECT_EQ(record.Oxygen, 80);
    EXPECT_EQ(record.Hull, 55);
    EXPECT_EQ(record.AliveEmbryoId, "abcdefgh_123.ebr");
    ASSERT_EQ(record.Slots.size(), 1U);
    EXPECT_EQ(record.Slots[0].Index, 3);
    EXPECT_EQ(record.Slots[0].Tons, 5);
}
