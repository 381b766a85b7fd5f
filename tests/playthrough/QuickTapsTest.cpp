#include <gtest/gtest.h>

#include "Road.h"

namespace {
// Taps the control at once and again while a finger could still reach it, as a hurried player does.
void Twice(Road& road, const std::string& control) {
    road.Tap(control);
    road.Wait(0.03);
    if (road.CanTap(control)) road.Tap(control);
}

void Mash(Road& road) {
    for (const char* key : {"Return", "Escape", "Return", "Escape"}) {
        road.Key(key);
        road.Wait(0.02);
    }
}

// Between two screens there may be a moment with nothing to press, but never longer than a fade.
bool SomethingToPress(Road& road) {
    for (int i = 0; i < 10 && road.Look()["controls"].empty(); ++i) road.Wait(0.1);
    return !road.Look()["controls"].empty();
}
} // namespace

// Doubled taps on a star, on its travel button, on an event's buttons, and keys mashed through the flight and the
// results: the trip is paid once, the results are applied once, and there is always something to press.
TEST(RoadQuickTaps, DoubledTapsThroughATripApplyEachStepOnce) {
    for (const int jump : {1, 0}) {
        SCOPED_TRACE(jump ? "without the jump screen" : "through the jump screen");
        Road road(1, {{"SkipTravelAnimation", jump}});
        road.QuickGame();
        const auto trips = road.TripsInReach();
        ASSERT_FALSE(trips.empty());
        const auto trip = trips.front();
        Twice(road, trip.star);
        road.Wait(0.7);
        ASSERT_TRUE(road.CanTap("AbstractTravelToSelectesStar"));
        Twice(road, "AbstractTravelToSelectesStar");
        Mash(road);
        if (road.CanTap("SkipTravel")) Twice(road, "SkipTravel");
        Mash(road);
        EXPECT_TRUE(SomethingToPress(road)) << road.Look()["screen"] << road.Look()["popups"];
        for (int i = 0; i < 100 && road.Screen() == "WarpZone"; ++i) road.Wait(0.1);
        const auto paid = road.Run();
        EXPECT_EQ(paid["Fuel"], 100 - trip.fuel) << "paid once";
        EXPECT_EQ(paid["Oxygen"], 100 - trip.oxygen);

        ASSERT_TRUE(road.WaitForControl("ShowResultValues"));
        road.Wait(0.5);
        Twice(road, "ShowResultValues");
        ASSERT_TRUE(road.WaitForControl("HideResultValues"));
        const auto applied = road.Run();
        Twice(road, "HideResultValues");
        Mash(road);
        road.Wait(0.05);
        EXPECT_TRUE(SomethingToPress(road));
        road.Arrive();
        road.Wait(2);
        for (const char* gauge : {"Fuel", "Oxygen", "Hull", "slots", "CurrentStar"})
            EXPECT_EQ(road.Run()[gauge], applied[gauge]) << gauge << ": the results are applied once";
        EXPECT_TRUE(road.Popups().empty());
        EXPECT_TRUE(SomethingToPress(road));
        EXPECT_NO_ERRORS(road);
    }
}

// The pause panel, the menu's confirmation and the fade to the menu, pressed twice and mashed with keys: one menu,
// one Continue, and the run it brings back is the run that was left (saved at the first arrival).
TEST(RoadQuickTaps, PressesThroughTheFadeToTheMenuLeaveOneWayBack) {
    Road road(7);
    road.QuickGame();
    road.Travel("Star 1");
    road.Arrive();
    const auto left = road.Run();
    Twice(road, "ShowPausePanel");
    road.Wait(0.3);
    Twice(road, "BackToMainMenu");
    road.Wait(0.3);
    Twice(road, "Confirm");
    // Keys mashed while the game fades out; on the title screen Escape quits, as it should.
    for (int i = 0; i < 10 && road.Scene() == "6_GameScene"; ++i) {
        Mash(road);
        if (road.CanTap("Confirm")) road.Tap("Confirm");
        road.Wait(0.05);
    }
    ASSERT_TRUE(road.WaitForControl("ContinueGame", 15)) << road.Ended() << road.Look().dump().substr(0, 600);
    Twice(road, "ContinueGame");
    ASSERT_TRUE(road.WaitForControl("ShowPausePanel", 15));
    EXPECT_EQ(road.Run()["CurrentStar"], left["CurrentStar"]);
    EXPECT_EQ(road.Run()["Fuel"], left["Fuel"]);
    EXPECT_TRUE(road.Popups().empty());
    EXPECT_NO_ERRORS(road);
}

// A tap on the event's button at the first moment that a tap reaches it takes the event on, like any later tap.
TEST(RoadQuickTaps, TheEventsButtonTakesATapAsSoonAsItCanBeReached) {
    Road road(1);
    road.QuickGame();
    road.Travel("Star 1");
    std::string button;
    for (int i = 0; i < 600 && button.empty(); ++i) {
        for (const char* name : {"ShowResultValues", "ChooseAction 0", "CloseAdventure"})
            if (road.CanTap(name)) button = name;
        if (button.empty()) road.Wait(1.0 / 60);
    }
    ASSERT_FALSE(button.empty()) << "the event offers a way on";
    road.Tap(button);
    bool takenOn = false;
    for (int i = 0; i < 180 && !takenOn; ++i) {
        road.Wait(1.0 / 60);
        takenOn = !road.CanTap(button);
    }
    EXPECT_TRUE(takenOn) << "the tap on " << button << " was lost: the event's popup stays";
    EXPECT_NO_ERRORS(road);
}

// Once a run has been given up, the menu never offers to continue it, not even in the first moment that it can be
// tapped.
TEST(RoadQuickTaps, AfterAnEndedRunTheMenuNeverOffersContinue) {
    Road road(7);
    road.QuickGame();
    road.Press("ShowPausePanel");
    road.Press("GiveUp");
    if (road.WaitForControl("Confirm", 2)) road.Press("Confirm");
    road.Press("Quit");
    bool offered = false;
    for (int i = 0; i < 150 && !road.CanTap("QuickGame"); ++i) {
        offered |= road.CanTap("ContinueGame");
        road.Wait(0.02);
    }
    ASSERT_TRUE(road.CanTap("QuickGame"));
    for (int i = 0; i < 30; ++i) {
        offered |= road.CanTap("ContinueGame");
        road.Wait(0.02);
    }
    EXPECT_FALSE(offered) << "Continue was offered for a run that is over";
    EXPECT_NO_ERRORS(road);
}
