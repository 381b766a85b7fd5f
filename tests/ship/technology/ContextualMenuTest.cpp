/*
 * Covers the two menus that open at the pointer, one for an installed technology and one for a
 * stack of resources: where they are placed, what they offer, what their actions pay and how they
 * close. Most tests install an item or give cargo, open the menu on it, then either tap a button
 * by name or call the menu's method directly. The direct calls get past the state of the buttons
 * and so test the refusals inside the methods. The resource menu also holds the lock on moving
 * stacks, which must be released when it closes.
 */
#include "engine/render/Camera.h"
#include "ship/technology/TechnologyFixture.h"

using enum TechnologyType;

TEST(ContextualMenu, OpensBelowThePointerOrAboveItNearTheBottom) {
    struct Case {
        glm::vec2 pointer, expected;
    };
    const glm::vec2 size{360, 300}, canvas{1422, 800};
    // Below the pointer there is room while y + 300 stays within 800: 500 just fits, 501 would
    // reach 801, so the box goes above, at 501 - 300 = 201. To the right, 1300 + 360 passes 1422,
    // and the box is pushed back to 1422 - 360 = 1062.
    for (const auto& c : std::vector<Case>{{{100, 100}, {100, 100}},
                                           {{100, 500}, {100, 500}},
                                           {{100, 501}, {100, 201}},
                                           {{100, 790}, {100, 490}},
                                           {{1300, 100}, {1062, 100}}}) {
        const auto place = ContextualMenu::Placement(c.pointer, size, canvas);
        EXPECT_EQ(place, c.expected) << c.pointer.x << "," << c.pointer.y;
    }
}

// This menu accepts a partial payment: holding one of the two repair lines is enough, and that
// line is what it takes. The detail popup, by contrast, wants every line.
TEST(ContextualMenu, TheTechnologyMenuShowsOnlyTheRepairLinesAboardAndRepairsWithThem) {
    TechnologyFixture f;
    const auto& repair = f.record(GravitationalLens).ToRepair;
    ASSERT_EQ(repair.size(), 2U);
    auto& item = f.Install(GravitationalLens, false);
    // Gives the second line and not the first, so the icons must follow the index of the line held
    // and not just the number of lines held.
    f.Give(repair[1].ResourceType, repair[1].Quantity);
    f.Click(*item.ParentSlot, true);
    auto& ui = f.technologyMenu().uiTechnology;
    ASSERT_TRUE(f.technologyMenu().IsVisible);
    EXPECT_TRUE(f.CanTap("RepareTechnology"));
    EXPECT_FALSE(Active(ui.ResourceRepairIcon[0])) << "the line not aboard shows no icon";
    EXPECT_TRUE(Active(ui.ResourceRepairIcon[1]));
    EXPECT_FALSE(f.CanTap("RepareTechnologyWithVexil"));
    const auto& back = f.record(GravitationalLens).ToScavenge;
    // Each line that dismantling gives back is shown as a gain: a quantity of 4 reads "+4".
    for (size_t i = 0; i < back.size(); ++i)
        EXPECT_EQ(ui.ResourceDismantleText[i]->Get(), "+" + std::to_string(back[i].Quantity));

    f.Tap("RepareTechnology");
    EXPECT_TRUE(item.IsWorking) << "the menu repairs with what is held";
    EXPECT_EQ(f.Count(repair[1].ResourceType), 0);
    EXPECT_EQ(f.Message(), f.Interface("repairCompleted"));
    EXPECT_FALSE(f.technologyMenu().IsVisible);
}

TEST(ContextualMenu, ARepairIsNeverPaidTwice) {
    TechnologyFixture f;
    const auto& repair = f.record(Telescope).ToRepair;
    auto& item = f.Install(Telescope, false);
    // With stock for two repairs, a second payment would succeed and be seen in the counts.
    for (int twice = 0; twice < 2; ++twice) f.Give(repair);
    f.Give(ResourceType::Vexil, 2);
    f.Click(*item.ParentSlot, true);
    // Three calls with no wait between them, so the later ones come before the menu has had time
    // to go away. The Vexil call must also find that the item already works.
    f.technologyMenu().RepareTechnology();
    f.technologyMenu().RepareTechnology();
    f.technologyMenu().RepareTechnologyWithVexil();
    f.game->Wait(0.4);
    // A line of 4 was given twice, making 8, and one repair leaves 4; the 2 Vexil are untouched.
    for (const auto& line : repair) EXPECT_EQ(f.Count(line.ResourceType), line.Quantity);
    EXPECT_EQ(f.Count(ResourceType::Vexil), 2);
}

TEST(ContextualMenu, WhatTheTechnologyMenuOffers) {
    struct Case {
        const char* what;
        TechnologyType type;
        bool working, repairHeld, vexil;
        bool repair, repairVexil;
    };
    // A repair needs a broken item and its price aboard, in lines or in Vexil, each offered on its
    // own. A broken embryo gets neither here, even with both held, although the detail popup does
    // repair it. Dismantling and the details are there in every case.
    for (const auto& c : std::vector<Case>{{"working", Telescope, true, true, true, false, false},
                                           {"broken, nothing aboard", Telescope, false, false, false, false, false},
                                           {"broken, repair aboard", Telescope, false, true, false, true, false},
                                           {"broken, Vexil aboard", Telescope, false, false, true, false, true},
                                           {"a broken embryo", Embryo, false, true, true, false, false}}) {
        TechnologyFixture f;
        auto& item = f.Install(c.type, c.working);
        if (c.repairHeld) f.Give(f.record(c.type).ToRepair);
        if (c.vexil) f.Give(ResourceType::Vexil, 1);
        f.Click(*item.ParentSlot, true);
        EXPECT_EQ(f.CanTap("RepareTechnology"), c.repair) << c.what;
        EXPECT_EQ(f.CanTap("RepareTechnologyWithVexil"), c.repairVexil) << c.what;
        EXPECT_TRUE(f.CanTap("DismantleTechnology")) << c.what;
        EXPECT_TRUE(f.CanTap("ShowTechnologyInformations")) << c.what;
    }
}

TEST(ContextualMenu, DismantlesAtOnceAndOpensTheDetails) {
    TechnologyFixture f;
    // Two items, so that the menu has to change from the first, which gets dismantled, to the
    // second.
    auto& folder = f.Install(SpaceFolder);
    auto& drill = f.Install(Drill);
    f.Click(*folder.ParentSlot, true);
    f.Tap("DismantleTechnology");
    // The menu acts at the first press, while the detail popup asks for a confirmation before it
    // dismantles.
    EXPECT_TRUE(folder.IsDestroyed) << "no question asked";
    EXPECT_TRUE(f.achievements.Has(AchievementType::DismantleSpaceFolder));
    for (const auto& line : f.record(SpaceFolder).ToScavenge) EXPECT_EQ(f.Count(line.ResourceType), line.Quantity);
    // A press of the menu's buttons after the dismantle acts on nothing.
    f.technologyMenu().DismantleTechnology();
    f.technologyMenu().ShowTechnologyInformations();
    f.game->Wait(0.4);
    EXPECT_FALSE(f.Shown("PopupTechnologyOptions"));

    f.Click(*drill.ParentSlot, true);
    f.Tap("ShowTechnologyInformations");
    EXPECT_TRUE(f.Shown("PopupTechnologyOptions"));
    // The popup must hold the drill itself, not the folder for which the menu was opened before.
    EXPECT_EQ(f.details().Item(), &drill);
}

TEST(ContextualMenu, APressOutsideHidesItAndItIsThenPutAway) {
    TechnologyFixture f;
    auto& item = f.Install(Telescope, false);
    f.Click(*item.ParentSlot, true, {300, 200});
    auto& menu = f.technologyMenu();
    ASSERT_TRUE(menu.IsVisible);
    // With room below and to the right, the top left corner of the box lies exactly on the
    // pointer.
    const auto box = menu.Box->GetRect();
    EXPECT_EQ(box.x, 300);
    EXPECT_EQ(box.y, 200);
    // A press inside leaves it open.
    const auto inside = engine::Camera::CanvasToPixel({box.x + box.w - 4, box.y + 4});
    f.game->Driver().Tap(inside);
    f.game->Wait(0.3);
    EXPECT_TRUE(menu.IsVisible);

    // Locked by hand, so that the unlocking checked below can only come from the press outside.
    ship_handling::SetCanMoveResourceItem(false);
    const auto outside = engine::Camera::CanvasToPixel({box.x + box.w + 200, box.y + box.h + 100});
    f.game->Driver().Tap(outside);
    f.game->Wait(0.5);
    EXPECT_FALSE(menu.IsVisible);
    EXPECT_FALSE(menu.GetNode().ActiveSelf()) << "put away once hidden";
    EXPECT_TRUE(ship_handling::CanMoveResourceItem()) << "the press outside unlocks the stacks";
}

TEST(ContextualMenu, NearTheBottomItOpensAbove) {
    TechnologyFixture f;
    auto& item = f.Install(Telescope, false);
    f.Click(*item.ParentSlot, true, {300, 780});
    const auto box = f.technologyMenu().Box->GetRect();
    // When the box opens upwards its lower edge rests on the pointer, here to within one unit.
    EXPECT_NEAR(box.y + box.h, 780, 1);
    EXPECT_GT(box.h, 100) << "its own height, its lines laid out";
}

TEST(ContextualMenu, TheResourceMenuLocksHandlingWhileItOffersSomething) {
    struct Case {
        const char* what;
        int tons;
        bool fill;
        bool split;
    };
    // Splitting needs more than one ton and a free slot for the second part. One ton fails the
    // first condition, a full hold the second, and with nothing to offer the menu does not open.
    for (const auto& c : std::vector<Case>{{"a ton alone", 1, false, false},
                                           {"five tons", 5, false, true},
                                           {"five tons in a full hold", 5, true, false}}) {
        TechnologyFixture f;
        f.Give(ResourceType::Iron, c.tons);
        // Fetched before the hold is filled, while the iron is the only stack given, so the front
        // one is the iron.
        auto* stack = f.ship().GetResources().front();
        // Puts one ton of Carbon in each empty slot until GetEmptySlot returns null; only then is
        // the hold full.
        if (c.fill)
            while (auto* empty = f.ship().GetEmptySlot())
                f.ship().CreateResourceItem(*empty, ResourceType::Carbon, 1, -1);
        f.resourceMenu().ShowContextualMenuResource(*stack, {300, 200});
        f.game->Wait(0.3);
        EXPECT_EQ(f.resourceMenu().IsVisible, c.split) << "nothing else is offered off the ship screen: " << c.what;
        // The lock and the selected stack go with the menu: set when it opens, left alone when it
        // has nothing to offer.
        EXPECT_EQ(ship_handling::CanMoveResourceItem(), !c.split) << c.what;
        EXPECT_EQ(f.manager().SelectedResourceItem(), c.split ? stack : nullptr) << c.what;
        EXPECT_EQ(f.CanTap("ShowPopupSplit"), c.split) << c.what;
        EXPECT_FALSE(f.CanTap("SendToCargo")) << "a stack aboard is in the cargo already: " << c.what;
        EXPECT_FALSE(f.CanTap("UseForFuel")) << "feeding is for the ship screen: " << c.what;
        // A press well away from the menu. Where it was open, this must free the stacks and the
        // selection; where it never opened, both must be as they were.
        f.game->Driver().Tap(engine::Camera::CanvasToPixel({1200, 700}));
        f.game->Wait(0.4);
        EXPECT_TRUE(ship_handling::CanMoveResourceItem()) << c.what;
        EXPECT_EQ(f.manager().SelectedResourceItem(), nullptr) << c.what;
    }
}

TEST(ContextualMenu, RepairWithVexilIsOfferedByTheShipThatPays) {
    // The single ton is either on the other ship, whose slot is clicked, or on the player's, where
    // it must not count.
    for (bool otherHolds : {true, false}) {
        TechnologyFixture f;
        auto other = SpaceShip::OfType(SpaceShipType::Nomad, f.data());
        f.Give(ResourceType::Vexil, 1, otherHolds ? other.get() : nullptr);
        auto& item = f.Install(Telescope, false, other.get());
        f.Click(*item.ParentSlot, true);
        EXPECT_EQ(f.CanTap("RepareTechnologyWithVexil"), otherHolds);
        // Called directly, even when the button is not offered, so the method itself has to look
        // into the hold of the ship that pays.
        f.technologyMenu().RepareTechnologyWithVexil();
        EXPECT_EQ(item.IsWorking, otherHolds) << "never repaired for a ton the ship lacks";
        // Count reads the player's ship: it has none when the other ship held the ton, and still
        // has its 1 when the repair was refused.
        EXPECT_EQ(f.Count(ResourceType::Vexil), otherHolds ? 0 : 1) << "the player's own ton stays";
        f.technologyMenu().Hide();
        // The other ship is declared after the fixture and so is destroyed before it; the manager
        // must not be left pointing at one of its slots.
        f.manager().CurrentEmptySlot = nullptr;
    }
}
