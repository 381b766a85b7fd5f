/*
 * These tests call CreateAbandonnedSpaceShip on a fixture whose run state and ship templates each
 * test adjusts first, then read the slot lines of the record it returns. The run state decides
 * whether the type is drawn or fixed as the ark, and the template then bounds the broken slots,
 * with technologies and stacks of Humans taking what is left. Dice is seeded or scripted just
 * before the call, because the result depends on the words drawn. The helpers sort lines by kind
 * and work out which slots a template lets them use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "LogCapture.h"
#include "StarSystemFixture.h"
#include "core/Dice.h"
#include "galaxy/AbandonnedSpaceShipGeneration.h"

namespace {

// The pointers lead into ship.Slots, so they hold only while that ship lives and its list is
// unchanged. Record order is kept, which the checks on technology order rely on.
std::vector<const SlotRecord*> LinesOf(const ShipRecord& ship, SlotRecord::Kind what) {
    std::vector<const SlotRecord*> lines;
    for (const auto& line : ship.Slots)
        if (line.What == what) lines.push_back(&line);
    return lines;
}

// A slot's number here is its position in the template's list. That matches the ship's numbering
// only when the template lists its slots row by row, so the test with a shuffled template compares
// with literal numbers instead.
std::set<int> ConstructibleSlots(const SpaceShipData& data) {
    std::set<int> slots;
    for (size_t i = 0; i < data.Slots.size(); ++i)
        if (!data.Slots[i].IsNonConstructibleSlot) slots.insert(static_cast<int>(i));
    return slots;
}

// A type that is not on offer gets the offer's size as its rank, since find then returns the end.
// A rank below the size therefore proves membership.
int OfferRank(TechnologyType type) {
    return static_cast<int>(std::ranges::find(kAbandonedSpaceShipOffer, type) - kAbandonedSpaceShipOffer.begin());
}

} // namespace

// Every template-built derelict: broken slots within the type's bounds and only where a technology could stand,
// one line a slot, slot order, and technologies in offer order on the lowest slots that were left.
TEST(AbandonedShip, ADerelictIsBuiltFromItsTemplate) {
    StarSystemFixture fixture;
    // With the distress call viewed the ark is not forced, so the loop can meet many types.
    fixture.run.IsSOSYellowViewed = true;
    std::set<SpaceShipType> seen;
    for (uint64_t seed = 0; seed < 200; ++seed) {
        Dice::Seed(seed);
        const auto derelict = CreateAbandonnedSpaceShip(fixture.Sources());
        ASSERT_NE(derelict, nullptr);
        const ShipRecord& ship = derelict->Ship;
        seen.insert(ship.Type);
        EXPECT_EQ(ship.Fuel, 100);
        EXPECT_EQ(ship.Oxygen, 100);
        // The Puce has a fixed load instead of one built by the template rules below, and a test
        // of its own.
        if (ship.Type == SpaceShipType::Puce) continue;
        // The fixture's catalogue is in enum order with values starting at 1, hence the minus one.
        const auto& data = fixture.data.SpaceShips[static_cast<size_t>(ship.Type) - 1];
        const std::set<int> constructible = ConstructibleSlots(data);

        const auto broken = LinesOf(ship, SlotRecord::Kind::Broken);
        EXPECT_GE(static_cast<int>(broken.size()), data.CountBrokenSlotMin);
        EXPECT_LE(static_cast<int>(broken.size()), data.CountBrokenSlotMax);
        for (auto* line : broken) EXPECT_TRUE(constructible.contains(line->Index));
        EXPECT_TRUE(std::ranges::is_sorted(ship.Slots, std::less<>{}, &SlotRecord::Index));
        // In a sorted list equal indices are neighbours, so finding no equal pair means no slot
        // has two lines.
        EXPECT_EQ(std::ranges::adjacent_find(ship.Slots, {}, &SlotRecord::Index), ship.Slots.end());

        // The technologies fill the free constructible slots from the lowest, in offer order.
        std::set<int> free = constructible;
        // With constructible slots 0, 2, 3, 5 and slot 2 broken, 0, 3, 5 remain, and two
        // technologies must stand on 0 and 3.
        for (auto* line : broken) free.erase(line->Index);
        const auto technologies = LinesOf(ship, SlotRecord::Kind::Technology);
        auto lowest = free.begin();
        for (size_t i = 0; i < technologies.size(); ++i, ++lowest) {
            // Stops the test before the iterator is read past the last free slot.
            ASSERT_NE(lowest, free.end());
            EXPECT_EQ(technologies[i]->Index, *lowest);
            EXPECT_TRUE(technologies[i]->IsWorking);
            EXPECT_LT(OfferRank(technologies[i]->Technology), static_cast<int>(kAbandonedSpaceShipOffer.size()));
            if (i > 0) {
                // The strict comparison also rules out the same technology twice.
                EXPECT_LT(OfferRank(technologies[i - 1]->Technology), OfferRank(technologies[i]->Technology));
            }
        }
        const bool ark = ship.Type == SpaceShipType::Arche;
        EXPECT_EQ(ship.Hull, ark ? 80 : 100);
        const auto stacks = LinesOf(ship, SlotRecord::Kind::Resource);
        // Only the ark carries stacks, one in each slot the technologies left: six free slots and
        // two technologies give four stacks.
        EXPECT_EQ(stacks.size(), ark ? free.size() - technologies.size() : 0U);
        for (auto* line : stacks) {
            EXPECT_EQ(line->Resource, ResourceType::Human);
            EXPECT_EQ(line->Tons, 20);
        }
    }
    EXPECT_FALSE(seen.contains(SpaceShipType::Nomad)) << "the player's own type and the Nomad are never found";
    EXPECT_TRUE(seen.contains(SpaceShipType::Arche)) << "the ark may be drawn too";
    EXPECT_TRUE(seen.contains(SpaceShipType::Myriad));
    EXPECT_GT(seen.size(), 8U);
}

TEST(AbandonedShip, NeverMoreBrokenSlotsThanConstructibleOnes) {
    StarSystemFixture fixture;
    fixture.run.CountSpaceShipViewed = 2; // the ark, so the type is known
    // The hash marks are the constructible cells: numbered row by row they are 0, 2 and 5. The
    // bounds of 5 to 6 broken slots exceed these three, so the count has to be cut to three and an
    // error logged.
    fixture.data.SpaceShips[static_cast<size_t>(SpaceShipType::Arche) - 1] =
        StarSystemFixture::Ship(SpaceShipType::Arche, {"#+#", "++#"}, 5, 6);
    LogCapture log;
    Dice::Seed(3);
    const auto derelict = CreateAbandonnedSpaceShip(fixture.Sources());
    ASSERT_NE(derelict, nullptr);
    const auto broken = LinesOf(derelict->Ship, SlotRecord::Kind::Broken);
    std::set<int> slots;
    for (auto* line : broken) slots.insert(line->Index);
    EXPECT_EQ(slots, (std::set<int>{0, 2, 5}));
    EXPECT_EQ(derelict->Ship.Slots.size(), 3U) << "nothing left for technologies or stacks";
    EXPECT_FALSE(log.errors.empty());
}

TEST(AbandonedShip, TheArkComesOnceTwoDerelictsWereViewed) {
    StarSystemFixture fixture;
    fixture.run.CountSpaceShipViewed = 2;
    // At -1 no technology is placed, so a line can only be broken or a stack.
    for (auto& technology : fixture.data.Technologies) technology.ProbaAbandonedSpaceShip = -1;
    for (uint64_t seed = 0; seed < 20; ++seed) {
        Dice::Seed(seed);
        const auto derelict = CreateAbandonnedSpaceShip(fixture.Sources());
        EXPECT_EQ(derelict->Ship.Type, SpaceShipType::Arche);
        EXPECT_EQ(derelict->Ship.Hull, 80);
        // Every constructible slot is broken or holds 20 t of Humans; the cargo-only slots stay empty.
        std::set<int> filled;
        for (const auto& line : derelict->Ship.Slots) {
            filled.insert(line.Index);
            if (line.What == SlotRecord::Kind::Broken) continue;
            EXPECT_EQ(line.What, SlotRecord::Kind::Resource);
            EXPECT_EQ(line.Resource, ResourceType::Human);
            EXPECT_EQ(line.Tons, 20);
        }
        EXPECT_EQ(filled, ConstructibleSlots(fixture.data.SpaceShips[static_cast<size_t>(SpaceShipType::Arche) - 1]));
    }
    // Before the second viewing, and once the distress call was seen, the type is drawn again.
    for (auto [viewed, sos] : {std::pair{1, false}, std::pair{2, true}, std::pair{5, true}}) {
        fixture.run.CountSpaceShipViewed = viewed;
        fixture.run.IsSOSYellowViewed = sos;
        std::set<SpaceShipType> types;
        for (uint64_t seed = 0; seed < 20; ++seed) {
            Dice::Seed(seed);
            types.insert(CreateAbandonnedSpaceShip(fixture.Sources())->Ship.Type);
        }
        // A forced type would leave exactly one entry in the set.
        EXPECT_GT(types.size(), 3U) << viewed;
    }
}

TEST(AbandonedShip, ThePuceCarriesItsThreeTechnologiesAndDrawsNoMore) {
    StarSystemFixture fixture;
    fixture.run.IsSOSYellowViewed = true;
    // Without Nomad the list is Cube .. Myriad less one: the Puce is its seventh entry.
    int words = 0;
    // The lambda counts the words taken, so a count of one shows that the type was the only thing
    // drawn. It refers to the local counter, which must outlive the script.
    Dice::ScriptedWords scripted([&] {
        ++words;
        return 1200U + 6U;
    });
    const auto derelict = CreateAbandonnedSpaceShip(fixture.Sources());
    ASSERT_EQ(derelict->Ship.Type, SpaceShipType::Puce);
    EXPECT_EQ(words, 1);
    const TechnologyType expected[] = {TechnologyType::SpaceFolder, TechnologyType::InterplanetaryReactor,
                                       TechnologyType::TauStasis};
    ASSERT_EQ(derelict->Ship.Slots.size(), 3U);
    for (int i = 0; i < 3; ++i) {
        const SlotRecord& line = derelict->Ship.Slots[static_cast<size_t>(i)];
        EXPECT_EQ(line.Index, i);
        EXPECT_EQ(line.What, SlotRecord::Kind::Technology);
        EXPECT_EQ(line.Technology, expected[i]);
        EXPECT_TRUE(line.IsWorking);
    }
    EXPECT_EQ(derelict->Ship.Hull, 100);
}

TEST(AbandonedShip, TheDrawnTypeSkipsThePlayersShipAndTheNewContentWhenOff) {
    StarSystemFixture fixture;
    fixture.run.IsSOSYellowViewed = true;
    fixture.run.CurrentSpaceShipType = SpaceShipType::Sphere;
    fixture.run.ENABLENEWCONTENT = false;
    std::set<SpaceShipType> types;
    for (uint64_t seed = 0; seed < 300; ++seed) {
        Dice::Seed(seed);
        types.insert(CreateAbandonnedSpaceShip(fixture.Sources())->Ship.Type);
    }
    // Equality works both ways: each listed type must turn up within the 300 seeds and no other
    // may. The Sphere is missing as the player's own type, while the ark stays in with new content
    // off.
    const std::set<SpaceShipType> expected = {
        SpaceShipType::Cube,       SpaceShipType::Disque, SpaceShipType::Ennemi,    SpaceShipType::Fleche,
        SpaceShipType::Superfusee, SpaceShipType::Puce,   SpaceShipType::Croissant, SpaceShipType::Arche};
    EXPECT_EQ(types, expected);
}

TEST(AbandonedShip, NoneWithoutAShipOrATemplate) {
    StarSystemFixture fixture;
    fixture.run.HasSpaceShip = false;
    EXPECT_EQ(CreateAbandonnedSpaceShip(fixture.Sources()), nullptr);
    // The ship is given back so that the second null can only come from the missing template.
    fixture.run.HasSpaceShip = true;
    fixture.run.CountSpaceShipViewed = 2;
    std::erase_if(fixture.data.SpaceShips, [](auto& ship) { return ship.Type == SpaceShipType::Arche; });
    // Created after the first call, so the single error counted belongs to the missing template.
    LogCapture log;
    EXPECT_EQ(CreateAbandonnedSpaceShip(fixture.Sources()), nullptr);
    EXPECT_EQ(log.errors.size(), 1U);
}

// A template whose slots are listed out of order: the derelict names its slots by the numbers the ship gives them
// (row by row, then by column), so a cargo-only slot stays free wherever the record lists it.
TEST(AbandonedShip, SlotsAreNumberedAsTheShipNumbersThem) {
    StarSystemFixture fixture;
    fixture.run.CountSpaceShipViewed = 2; // the ark, so its free slots are all filled with Humans
    for (auto& technology : fixture.data.Technologies) technology.ProbaAbandonedSpaceShip = -1;
    SpaceShipData& ark = fixture.data.SpaceShips[static_cast<size_t>(SpaceShipType::Arche) - 1];
    // With no broken slots, both constructible slots are left for Humans.
    ark.CountBrokenSlotMin = ark.CountBrokenSlotMax = 0;
    // Slot numbers 0 (0,0) cargo only, 1 (1,0), 2 (0,1) cargo only, 3 (1,1); listed backwards and mixed.
    ark.Slots = {{1, 1, false}, {0, 1, true}, {1, 0, false}, {0, 0, true}};
    Dice::Seed(4);
    const auto derelict = CreateAbandonnedSpaceShip(fixture.Sources());
    ASSERT_NE(derelict, nullptr);
    std::set<int> humans;
    for (const auto& line : derelict->Ship.Slots) {
        EXPECT_EQ(line.What, SlotRecord::Kind::Resource);
        humans.insert(line.Index);
    }
    // Counting by list position would give 0 and 2, so this result tells the two numberings apart.
    EXPECT_EQ(humans, (std::set<int>{1, 3}));
}
