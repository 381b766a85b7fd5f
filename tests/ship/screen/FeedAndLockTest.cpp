/*
 * Plays the ship screen by pointer, keys and direct calls to check feeding, the handling lock, and
 * how the screen shows, hides and goes back. A test lays known stacks or sets a gauge, acts, then
 * lets the game run before it reads the outcome. Those waits matter: a feed pours over time, so an
 * early look finds handling locked and a later one finds the tons spent. Tons and gauges are read
 * from the run's model, then compared with the stack views and the controls a tap can reach.
 */
#include <gtest/gtest.h>

#include "engine/input/InputEvent.h"
#include "engine/platform/Platform.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/view/View.h"
#include "ship/screen/ShipScreenGame.h"

namespace {
using Cells = std::vector<std::pair<int, int>>;
}

// The Nomad feeds its fuel with hydrogen, 2 points a ton.
TEST(Feeding, PoursTonByTonAndBringsBackWhatAFullGaugeRefuses) {
    struct Case {
        int fuel;
        int tons;
        int fuelAfter;
        Cells after;
    };
    // From 97, the first ton gives 99 and the second is cut off at 100, so two tons are spent and
    // one comes back to slot 0. A full gauge takes none of the 3 tons. From 50, 3 tons give 56,
    // and from 20, 20 tons give 60; both empty the slot.
    for (const auto& c :
         std::vector<Case>{{97, 3, 100, {{0, 1}}}, {100, 3, 100, {{0, 3}}}, {50, 3, 56, {}}, {20, 20, 60, {}}}) {
        ShipScreenGame g;
        g.Open();
        g.Lay({{0, ResourceType::Hydrogen, c.tons}});
        g.player().Fuel = c.fuel;
        // The wait has to outlast the longest pour, 20 tons, because handling is unlocked again
        // only once the stack is done.
        g.Drag(g.AtSlot(0), g.At("Feed Fuel"), 3.5);
        EXPECT_EQ(g.player().Fuel, c.fuelAfter) << c.fuel;
        EXPECT_EQ(g.Hold(), c.after) << c.fuel;
        EXPECT_TRUE(g.view().CanMoveResourceItem()) << c.fuel;
        g.ExpectViewsFollowTheModel("after feeding from " + std::to_string(c.fuel));
    }
}

TEST(Feeding, AGaugeThatDoesNotTakeTheResourceSendsItHome) {
    ShipScreenGame g;
    g.Open();
    g.Lay({{0, ResourceType::Gold, 3}});
    // A known value below full, so that any point wrongly gained from the gold would show.
    g.player().Hull = 40;
    g.Drag(g.AtSlot(0), g.At("Feed Hull"));
    EXPECT_EQ(g.player().Hull, 40);
    EXPECT_EQ(g.Hold(), (Cells{{0, 3}}));
    EXPECT_TRUE(g.view().CanMoveResourceItem());
}

TEST(Feeding, NothingElseMovesWhileAStackPours) {
    ShipScreenGame g;
    g.Open();
    g.Lay({{0, ResourceType::Hydrogen, 20}, {1, ResourceType::Iron, 4}});
    // 20 tons bring 10 up to 50, so the gauge never fills and cannot end the pour early.
    g.player().Fuel = 10;
    // A short wait on purpose: the checks that follow must run while tons are still pouring.
    g.Drag(g.AtSlot(0), g.At("Feed Fuel"), 0.6);
    EXPECT_FALSE(g.view().CanMoveResourceItem());
    EXPECT_FALSE(g.Where("Stack 1")) << "the other stacks take no press";
    EXPECT_FALSE(g.Where("ShowGalaxyView")) << "nor do the main buttons";
    g.game->Wait(3);
    EXPECT_TRUE(g.view().CanMoveResourceItem());
    EXPECT_TRUE(g.Where("ShowGalaxyView"));
}

// A drag cut short by the screen going, or by the game losing the focus, leaves the hold as it was and nothing
// locked; the stack is back in its slot when the screen shows again.
TEST(InterruptedDrag, LosesNoTonAndLeavesNothingLocked) {
    for (const char* how : {"focus", "screen"}) {
        ShipScreenGame g;
        g.Open();
        g.Lay({{0, ResourceType::Iron, 9}, {3, ResourceType::Iron, 5}});
        auto& platform = g.driver().Platform();
        // Positions are read before the press, while both stacks rest in their slots.
        const glm::vec2 from = g.AtSlot(0), to = g.AtSlot(3);
        const glm::vec2 galaxy = g.At("ShowGalaxyView");
        platform.Queue(engine::PointerDown{0, from, false});
        g.game->Wait(1.0 / 60);
        // One move a frame, up to 10/20 of the way, so the interruption comes with the stack in
        // the air halfway between the slots.
        for (int i = 1; i <= 10; ++i) {
            platform.Queue(engine::PointerMove{0, from + (to - from) * (static_cast<float>(i) / 20)});
            g.game->Wait(1.0 / 60);
        }
        if (std::string(how) == "focus") {
            platform.Queue(engine::ApplicationPaused{true});
            g.game->Wait(0.1);
        } else {
            // A second finger on the map's button.
            platform.Queue(engine::PointerDown{10, galaxy, false});
            g.game->Wait(0.05);
            platform.Queue(engine::PointerUp{10, galaxy});
            g.game->Wait(1.5);
        }
        // The first finger lifts over the other iron stack. Were the drag still alive, this
        // release would merge the two into 14 tons; the hold must still read 9 and 5.
        platform.Queue(engine::PointerUp{0, to});
        g.game->Wait(1.0);
        EXPECT_EQ(g.Hold(), (Cells{{0, 9}, {3, 5}})) << how;
        EXPECT_TRUE(g.view().CanMoveResourceItem()) << how;
        EXPECT_EQ(GameplayManager::Instance->SelectedResourceItem(), nullptr) << how;
        // Each interruption leaves the game elsewhere: losing the focus raises the pause panel
        // over the ship screen, while the map's button changes the screen. Both branches come back
        // to the ship screen before the views are checked.
        if (std::string(how) == "focus") {
            ASSERT_TRUE(g.PopupShown("PausePanel")) << how;
            g.game->Key("Escape");
            g.game->Wait(0.6);
        } else {
            EXPECT_EQ(g.game->Look()["screen"], "GalaxyView");
            g.Open();
        }
        g.ExpectViewsFollowTheModel(how);
        // The same move, now completed, merges 9 and 5 into 14 in slot 3, which a leftover lock or
        // selection could prevent.
        g.Drag(g.AtSlot(0), g.AtSlot(3));
        EXPECT_EQ(g.Hold(), (Cells{{3, 14}})) << how << ": handling works again";
    }
}

TEST(ShipScreen, ShowingItCancelsAPendingHideOfTheCargo) {
    ShipScreenGame g;
    auto& view = g.view();
    view.ShowOnlyCargoWithAnimation();
    g.game->Wait(0.5);
    view.HideCargo();
    // Short enough for the hide to be still pending when the cargo is shown again; the longer wait
    // after that gives an uncancelled hide time to strike.
    g.game->Wait(0.4);
    view.ShowOnlyCargoWithAnimation();
    g.game->Wait(1.5);
    EXPECT_TRUE(view.GetNode().ActiveSelf()) << "the cargo shown again stays";
    // The same race against the whole screen, which must also clear the cargo-only state.
    view.HideCargo();
    g.game->Wait(0.4);
    g.Open();
    g.game->Wait(1.5);
    EXPECT_TRUE(view.GetNode().ActiveSelf()) << "so does the whole screen";
    EXPECT_FALSE(view.IsShowingOnlyCargo());
}

TEST(ShipScreen, FromAScreenOfTheBackListOnlyBackIsOffered) {
    ShipScreenGame g;
    g.Open();
    // The first opening, with the map not yet in the list, is the comparison: the main buttons
    // show and the back button does not.
    EXPECT_FALSE(g.Where("BackToPreviousView"));
    EXPECT_TRUE(g.Where("ShowGalaxyView"));
    g.Tap("ShowGalaxyView", 1.5);
    // The screen is entered from the map both times, so this entry alone accounts for the change
    // of buttons.
    g.view().ListViewBackButton.emplace_back(View::Instance->GalaxyView->GetNode());
    g.Open();
    EXPECT_TRUE(g.Where("BackToPreviousView"));
    EXPECT_FALSE(g.Where("ShowGalaxyView"));
    EXPECT_FALSE(g.Where("ShowSolarSystemView"));
    g.Tap("BackToPreviousView", 1.5);
    EXPECT_EQ(g.game->Look()["screen"], "GalaxyView");
}

TEST(ShipScreen, AfterTheEndOfARunItIsTheScorePage) {
    ShipScreenGame g;
    g.Lay({{0, ResourceType::Iron, 9}});
    g.Open();
    g.player().GameOver = GameOverType::OutOfFuel;
    // The screen is already open, so it is loaded again by hand to take in the end of the run.
    g.view().LoadView();
    g.game->Wait(0.5);
    EXPECT_TRUE(g.view().IsScorePage());
    EXPECT_FALSE(g.Where("Stack 0")) << "no cargo action is possible";
    EXPECT_FALSE(g.Where("Feed Fuel"));
    EXPECT_TRUE(g.Where("BackToPreviousView"));
    bool scoreShown = false;
    const auto look = g.game->Look();
    for (const auto& text : look["texts"])
        if (text["name"] == "Score") scoreShown = true;
    EXPECT_TRUE(scoreShown);
}

// What the stack menu calls: the split popup on the stack it selected, a feed and a send by flight; and a popup
// asked for with no stack selected neither opens nor locks anything.
TEST(ShipScreen, TheEntryPointsOfTheStackMenuActOnTheStackGiven) {
    ShipScreenGame g;
    g.Open();
    g.Lay({{0, ResourceType::Hydrogen, 6}, {1, ResourceType::Iron, 4}});
    // Nothing is selected yet, so both calls must leave handling unlocked as well as open no
    // popup.
    g.view().ShowPopupSplitOrDrop();
    g.view().ShowPopupSplit();
    g.game->Wait(0.5);
    EXPECT_TRUE(g.game->Popups().empty());
    EXPECT_TRUE(g.view().CanMoveResourceItem());

    // The popup takes its stack from the selection, which the menu would have set; here it is set
    // by hand.
    GameplayManager::Instance->SetSelectedResourceItem(g.ship().FindSlot(1)->Item()->AsResource());
    g.view().SetCanMoveResourceItem(false); // the menu is open
    g.view().ShowPopupSplit();
    g.game->Wait(0.5);
    ASSERT_TRUE(g.PopupShown("PopupSplit"));
    g.Tap("SplitResource", 1.5);
    // The split moves no tons out of the hold: the 4 of iron now lie in two stacks, which with the
    // hydrogen makes three.
    EXPECT_EQ(g.ship().GetResourceCount(ResourceType::Iron), 4);
    EXPECT_EQ(g.ship().GetResources().size(), 3U);
    EXPECT_TRUE(g.view().CanMoveResourceItem());

    g.player().Fuel = 50;
    StackView* hydrogen = CargoHandling::Instance->ViewOf(g.ship().FindSlot(0)->Item()->AsResource());
    ASSERT_NE(hydrogen, nullptr);
    // A refused feed must leave the stack and its view intact, since the same view is used for the
    // accepted feed below.
    hydrogen->StartMaintenance(SpaceShipResourceType::Oxygen);
    g.game->Wait(1.0);
    EXPECT_EQ(g.player().Oxygen, 100) << "oxygen is not fed with hydrogen";
    EXPECT_EQ(g.ship().GetResourceCount(ResourceType::Hydrogen), 6);
    hydrogen->StartMaintenance(SpaceShipResourceType::Fuel);
    g.game->Wait(2.0);
    // 6 tons at 2 points each take the fuel from 50 to 62, short of full, so the whole stack is
    // used up.
    EXPECT_EQ(g.player().Fuel, 62);
    EXPECT_EQ(g.ship().GetResourceCount(ResourceType::Hydrogen), 0);
    EXPECT_TRUE(g.view().CanMoveResourceItem());
    g.ExpectViewsFollowTheModel("after the menu's feed");
}
