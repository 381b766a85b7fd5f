#include <gtest/gtest.h>

#include "Road.h"

// With the travel animation on, a trip goes through the jump screen, which ends by itself or at a tap on its skip
// button; either way the ship arrives once and pays once.
TEST(RoadJump, ATripThroughTheJumpScreenArrivesOnceAndPaysOnce) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "left to end by itself");
        Road road(1, {{"SkipTravelAnimation", 0}});
        road.QuickGame();
        const auto start = road.Run();
        const auto trips = road.TripsInReach();
        ASSERT_FALSE(trips.empty());
        const auto trip = trips.front();
        road.Travel(trip.star);
        road.Wait(0.3);
        ASSERT_EQ(road.Screen(), "WarpZone");
        ASSERT_TRUE(road.CanTap("SkipTravel"));
        if (skip) {
            road.Wait(0.5);
            road.Tap("SkipTravel");
            road.Wait(0.5);
            EXPECT_NE(road.Screen(), "WarpZone") << "the skip ends the jump at once";
        } else {
            road.Wait(1);
            EXPECT_EQ(road.Screen(), "WarpZone") << "the jump takes its time";
        }
        for (int i = 0; i < 100 && road.Screen() == "WarpZone"; ++i) road.Wait(0.1);
        ASSERT_NE(road.Screen(), "WarpZone") << "the jump screen ends by itself";
        const auto arrived = road.Run();
        EXPECT_EQ("Star " + std::to_string(arrived["CurrentStar"].get<int>()), trip.star);
        EXPECT_EQ(arrived["Fuel"], start["Fuel"].get<int>() - trip.fuel);
        EXPECT_EQ(arrived["Oxygen"], start["Oxygen"].get<int>() - trip.oxygen);

        // One event, and once it is answered nothing more comes.
        const auto passed = road.Arrive();
        EXPECT_EQ(std::ranges::count(passed, "PopupResultValues"), 1) << nlohmann::json(passed).dump();
        const auto settled = road.Run();
        road.Wait(3);
        EXPECT_TRUE(road.Popups().empty());
        EXPECT_EQ(road.Run(), settled);
        EXPECT_NE(road.Screen(), "WarpZone");
        EXPECT_NO_ERRORS(road);
    }
}
