/*
 * Checks that a ship can be written to a record and rebuilt from it. ToRecord turns the slots in
 * use into lines, and FromRecord lays such lines into a new ship of the recorded type. Laying has
 * no side effects: no embryo is made until an observer is attached and the bonuses are computed. A
 * line that does not fit is dropped with a log entry, while an unknown ship type gives null.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "ShipFixture.h"
#include "ship/ShipRecords.h"

using R = ResourceType;
using T = TechnologyType;
using K = SlotRecord::Kind;

namespace {

struct RecordCatalogue : TestCatalogue {
    RecordCatalogue() {
        // Slots 0 to 5 form the main grid, with 4 for cargo only; 6 and 7 are the caravan.
        Grid({"###", "#+#"}, "++");
        for (int t = 0; t <= static_cast<int>(T::SymbioticExt); ++t) Add(static_cast<T>(t));
    }
};

// Like the two helpers below, sets only what its kind of line needs and leaves the other fields at
// their defaults.
SlotRecord Tech(int index, T type, bool working) {
    SlotRecord line;
    line.Index = index, line.What = K::Technology, line.Technology = type, line.IsWorking = working;
    return line;
}
SlotRecord Stack(int index, R type, int tons, int alienId = -1) {
    SlotRecord line;
    line.Index = index, line.What = K::Resource, line.Resource = type, line.Tons = tons, line.AlienId = alienId;
    return line;
}
SlotRecord Broken(int index) {
    SlotRecord line;
    line.Index = index, line.What = K::Broken;
    return line;
}

} // namespace

TEST(ShipRecords, EveryKindOfSlotContentComesBackAsItWas) {
    RecordCatalogue catalogue;
    ShipRecord record;
    record.Type = SpaceShipType::Nomad;
    record.AliveEmbryoId = "embryo7";
    // The lines stand in slot order because ToRecord writes them so and the comparison at the end
    // includes the order. Slots 6 and 7 depend on the working extension in slot 0.
    record.Slots = {Tech(0, T::SymbioticExt, true),
                    Tech(1, T::Drill, false),
                    Stack(2, R::Iron, 20),
                    Stack(3, R::Alien, 1, 6),
                    Broken(4),
                    Tech(5, T::Embryo, true),
                    Stack(6, R::Gold, 3),
                    Broken(7)};

    auto ship = FromRecord(record, catalogue.data);
    ASSERT_NE(ship, nullptr);
    EXPECT_TRUE(ship->IsCaravanShown()) << "the extension works, so its caravan and what it holds are back";
    EXPECT_TRUE(ship->FindSlot(4)->IsBroken);
    EXPECT_FALSE(ship->FindSlot(1)->Item()->AsTechnology()->IsWorking);
    EXPECT_EQ(ship->FindSlot(3)->Item()->AsResource()->AlienId, 6);
    EXPECT_EQ(ship->aliveEmbryoId, "embryo7");
    EXPECT_EQ(ToRecord(*ship), record);
}

TEST(ShipRecords, AHiddenCaravanIsOutsideTheRecord) {
    RecordCatalogue catalogue;
    auto ship = catalogue.Ship();
    ship->CreateTechnologyItem(T::SymbioticExt, 0);
    // The five free main slots take 100 tons and the caravan the other 30, as 20 and 10. With the
    // extension that makes 8 lines.
    ship->AddResource(R::Iron, 130);
    ASSERT_EQ(ship->GetResourceCount(R::Iron), 130);
    EXPECT_EQ(ToRecord(*ship).Slots.size(), 8U);
    ship->FindSlot(0)->Item()->AsTechnology()->SetOutOfService();
    const ShipRecord record = ToRecord(*ship);
    EXPECT_EQ(record.Slots.size(), 6U);
    for (const auto& line : record.Slots) EXPECT_LT(line.Index, 6);
}

TEST(ShipRecords, LayingARecordHasNoEffectBeyondTheNewShip) {
    RecordCatalogue catalogue;
    ShipRecord record;
    // A broken extension whose caravan holds markers, and an embryo that works but has no snapshot yet.
    record.Slots = {Tech(0, T::Embryo, true), Tech(1, T::SymbioticExt, false), Stack(2, R::Carbon, 4), Broken(6),
                    Stack(5, R::Iron, 9)};
    // Slot 6 is listed before slot 5, so the lines need not be sorted.
    auto ship = FromRecord(record, catalogue.data);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->aliveEmbryoId, "") << "no embryo is made while the record is laid";
    EXPECT_EQ(ship->GetResourceCount(R::Iron), 9);
    EXPECT_TRUE(ship->FindSlot(6)->IsBroken);
    EXPECT_TRUE(ship->FindSlot(7)->IsEmpty()) << "the broken extension does not break its caravan again";

    // The owner attaches itself once the ship is whole; the embryo is then made once, of the whole ship.
    RecordingObserver observer;
    ship->Observer = &observer;
    ship->ComputeBonus();
    EXPECT_EQ(observer.created.size(), 1U);
    // The four are the embryo, the broken extension, the carbon and the iron; the marker in slot 6
    // lies in a hidden caravan.
    EXPECT_EQ(observer.itemsAtCreation, 4U);
}

TEST(ShipRecords, LinesThatDoNotFitAreLeftOutAndSaidSo) {
    RecordCatalogue catalogue;
    LogCapture log;
    ShipRecord record;
    // The first line for slot 0 wins over the second. Also dropped are 21 tons, one above the
    // limit of a stack, the technology None, and slot 42, which the grid does not have. Each costs
    // one info entry, and the rest is still laid.
    record.Slots = {Stack(0, R::Iron, 5),   Stack(0, R::Gold, 5), Stack(1, R::Iron, 21),
                    Tech(2, T::None, true), Broken(42),           Stack(3, R::Carbon, 2)};
    auto ship = FromRecord(record, catalogue.data);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ToRecord(*ship).Slots, (std::vector<SlotRecord>{Stack(0, R::Iron, 5), Stack(3, R::Carbon, 2)}));
    EXPECT_EQ(log.infos.size(), 4U);

    record.Type = SpaceShipType::Cube;
    EXPECT_EQ(FromRecord(record, catalogue.data), nullptr) << "no such ship in this catalogue";
    EXPECT_EQ(log.errors.size(), 1U);
}
