/*
 * Clicks are passed straight to the slot handler, and the tests check which popup or menu answers
 * for each state of the slot. A table builds each kind of slot in a new game, clicks it and
 * compares what opened, along with the slot the manager remembers. Other tests cover the times
 * when clicks are ignored and the different right click of the tutorial. The last ones follow a
 * broken slot through refusal, payment and repair, on the ship and on its caravan.
 */
#include "ship/technology/TechnologyFixture.h"

using enum TechnologyType;

namespace {
enum class Opens { Nothing, BuildList, Details, Menu, RepairSlot };

// The first match wins, with the technology menu looked at before the popups. The menu of a
// resource stack is not looked at, so a click that opens only that one counts as Nothing.
Opens WhatOpened(TechnologyFixture& f) {
    if (f.technologyMenu().IsVisible) return Opens::Menu;
    if (f.Shown("PopupTechnologyOptions")) return Opens::Details;
    if (f.Shown("PopupTechnology")) return Opens::BuildList;
    if (f.Shown("PopupRepairSlot")) return Opens::RepairSlot;
    return Opens::Nothing;
}
} // namespace

TEST(SlotClick, EachKindOfSlotOpensItsOwnPopup) {
    struct Case {
        const char* what;
        // The slot is made by a function, not stored, because it belongs to a game that does not
        // exist until its case runs.
        std::function<EmptySlot&(TechnologyFixture&)> slot;
        bool right;
        Opens opens;
    };
    // The return type is written out because a plain lambda would drop the reference and return a
    // copy of the slot.
    auto technology = [](TechnologyFixture& f) -> EmptySlot& { return *f.Install(Telescope).ParentSlot; };
    auto broken = [](TechnologyFixture& f) -> EmptySlot& {
        EmptySlot& slot = f.emptySlot();
        f.ship().BreakSlot(slot);
        return slot;
    };
    auto stack = [](TechnologyFixture& f) -> EmptySlot& {
        f.Give(ResourceType::Iron, 4);
        // The fixture starts with an empty hold, so the first stack is the iron just given.
        return *f.ship().GetResources().front()->ParentSlot;
    };
    auto empty = [](TechnologyFixture& f) -> EmptySlot& { return f.emptySlot(); };
    auto caravanEmpty = [](TechnologyFixture& f) -> EmptySlot& { return *f.ship().CaravanSlots().front(); };
    auto caravanBroken = [](TechnologyFixture& f) -> EmptySlot& {
        EmptySlot& slot = *f.ship().CaravanSlots().front();
        f.ship().BreakSlot(slot);
        return slot;
    };
    auto cargoOnly = [](TechnologyFixture& f) -> EmptySlot& {
        EmptySlot& slot = f.emptySlot();
        slot.IsNonConstructibleSlot = true;
        return slot;
    };
    auto cargoOnlyBroken = [](TechnologyFixture& f) -> EmptySlot& {
        EmptySlot& slot = f.emptySlot();
        slot.IsNonConstructibleSlot = true;
        f.ship().BreakSlot(slot);
        return slot;
    };
    // Being broken outweighs being cargo-only: the plain cargo-only slot opens nothing, yet the
    // broken one opens the repair popup.
    std::vector<Case> cases{{"a technology", technology, false, Opens::Details},
                            {"a technology, right button", technology, true, Opens::Menu},
                            {"a broken slot", broken, false, Opens::RepairSlot},
                            {"a stack", stack, false, Opens::Nothing},
                            {"a stack, right button", stack, true, Opens::Nothing},
                            {"an empty slot", empty, false, Opens::BuildList},
                            {"an empty cargo-only slot", cargoOnly, false, Opens::Nothing},
                            {"a broken cargo-only slot", cargoOnlyBroken, false, Opens::RepairSlot},
                            {"an empty caravan slot", caravanEmpty, false, Opens::Nothing},
                            {"a broken caravan slot", caravanBroken, false, Opens::RepairSlot}};
    for (const auto& c : cases) {
        // A new game for each case keeps a popup left open by one from being taken for the answer
        // of the next.
        TechnologyFixture f;
        // A caravan case is recognised by the word in its label, so the label must contain it.
        // Without this check, a ship with no caravan would have front() called on an empty list.
        if (std::string(c.what).find("caravan") != std::string::npos && f.ship().CaravanSlots().empty()) continue;
        EmptySlot& slot = c.slot(f);
        f.Click(slot, c.right);
        EXPECT_EQ(WhatOpened(f), c.opens) << c.what;
        if (c.opens != Opens::Nothing) {
            EXPECT_EQ(f.manager().CurrentEmptySlot, &slot) << c.what;
        }
    }
}

TEST(SlotClick, NothingOpensWhenClicksAreNotHeard) {
    struct Case {
        const char* what;
        std::function<void(TechnologyFixture&, EmptySlot&)> set;
    };
    for (const auto& c :
         std::vector<Case>{{"after the end of the run",
                            [](TechnologyFixture&f, EmptySlot&) { f.player().GameOver = GameOverType::OutOfFuel; }},
                           {"while stacks are handled",
                            [](TechnologyFixture&, EmptySlot&) { ship_handling::SetCanMoveResourceItem(false); }},
                           {"on a slot that takes no technology",
                            [](TechnologyFixture&, EmptySlot&s) { s.IsNonConstructibleSlot = true; }}}) {
        TechnologyFixture f;
        EmptySlot& slot = f.emptySlot();
        c.set(f, slot);
        f.Click(slot);
        EXPECT_EQ(WhatOpened(f), Opens::Nothing) << c.what;
        EXPECT_EQ(f.manager().CurrentEmptySlot, nullptr) << c.what;
        // Both settings are put back after each case, whichever of them it changed, so that none
        // carries over.
        f.player().GameOver = GameOverType::None;
        ship_handling::SetCanMoveResourceItem(true);
    }
}

TEST(SlotClick, TheTutorialOpensTheDetailsOnARightClick) {
    TechnologyFixture f;
    // Outside the tutorial the same right click opens the menu, as the table above shows.
    f.player().IsPlayingTutorial = true;
    auto& item = f.Install(Telescope);
    f.Click(*item.ParentSlot, true);
    EXPECT_EQ(WhatOpened(f), Opens::Details);
    f.player().IsPlayingTutorial = false;
}

TEST(BrokenSlot, RepairsForOneTonOfTheShipsResource) {
    TechnologyFixture f;
    EmptySlot& slot = f.emptySlot();
    f.ship().BreakSlot(slot);
    const ResourceType cost = f.ship().ResourceBrokenSlot;
    f.Click(slot);
    ASSERT_TRUE(f.Shown("PopupRepairSlot"));
    EXPECT_FALSE(f.CanTap("RepairBrokenSlot")) << "nothing to pay with";
    // The repair is also called directly, past the button that cannot be tapped, to check that it
    // refuses by itself when there is nothing to pay with.
    f.repairSlot().RepairBrokenSlot();
    EXPECT_TRUE(slot.IsBroken);
    f.repairSlot().Hide();
    f.game->Wait(0.4);

    // One ton of the three is spent, which leaves the 2 counted below.
    f.Give(cost, 3);
    f.Click(slot);
    f.Tap("RepairBrokenSlot");
    EXPECT_FALSE(slot.IsBroken);
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(f.Count(cost), 2);
    EXPECT_FALSE(f.Shown("PopupRepairSlot"));
}

TEST(BrokenSlot, ACaravanSlotIsRepairedWithPlatinum) {
    TechnologyFixture f;
    if (f.ship().CaravanSlots().empty()) GTEST_SKIP() << "the starting ship has no caravan";
    EmptySlot& slot = *f.ship().CaravanSlots().front();
    f.ship().BreakSlot(slot);
    // The ton given here must not be platinum, or the refusal would prove nothing. Iron takes its
    // place on a ship whose own repair resource is platinum.
    f.Give(f.ship().ResourceBrokenSlot == ResourceType::Platinum ? ResourceType::Iron : f.ship().ResourceBrokenSlot, 1);
    f.Click(slot);
    EXPECT_FALSE(f.CanTap("RepairBrokenSlot")) << "the ship's own resource does not mend the caravan";
    f.repairSlot().Hide();
    f.game->Wait(0.4);
    // A single ton of platinum is the full price, so none is left after the repair.
    f.Give(ResourceType::Platinum, 1);
    f.Click(slot);
    f.Tap("RepairBrokenSlot");
    EXPECT_FALSE(slot.IsBroken);
    EXPECT_EQ(f.Count(ResourceType::Platinum), 0);
}
