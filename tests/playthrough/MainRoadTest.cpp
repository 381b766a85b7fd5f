#include <gtest/gtest.h>

#include "Road.h"

namespace {
// What the saved run must bring back: where the ship is, what it is, its gauges and its hold.
nlohmann::json Kept(const nlohmann::json& run) {
    return {{"CurrentStar", run["CurrentStar"]},
            {"SpaceShipType", run["SpaceShipType"]},
            {"Fuel", run["Fuel"]},
            {"Oxygen", run["Oxygen"]},
            {"Hull", run["Hull"]},
            {"slots", run["slots"]},
            {"Seed", run["Seed"]}};
}
} // namespace

// Quick game, one trip to a star in reach, its event and results, the star's system screen, the pause panel, the
// menu and Continue: the costs shown are the costs paid, and the run comes back as it was.
TEST(RoadMain, OneTripFromTheTitleAndBackThroughContinue) {
    Road road(1);
    road.QuickGame();
    const auto start = road.Run();
    ASSERT_EQ(start["CurrentStar"], 0);
    const auto trips = road.TripsInReach();
    ASSERT_FALSE(trips.empty()) << "a new run has a star in reach";
    const auto trip = trips.front();
    ASSERT_GT(trip.fuel, 0) << "the popup shows what the trip costs";

    road.Travel(trip.star);
    road.Wait(0.1);
    const auto paid = road.Run();
    EXPECT_EQ("Star " + std::to_string(paid["CurrentStar"].get<int>()), trip.star);
    EXPECT_EQ(paid["Fuel"], start["Fuel"].get<int>() - trip.fuel);
    EXPECT_EQ(paid["Oxygen"], start["Oxygen"].get<int>() - trip.oxygen);
    EXPECT_EQ(paid["Hull"], start["Hull"]);

    // The event: its words, an answer when it asks for one, then its results.
    ASSERT_TRUE(road.WaitForControl("ShowResultValues") || road.CanTap("ChooseAction 0"));
    road.Wait(0.5);
    EXPECT_EQ(road.Screen(), "AdventureView");
    EXPECT_FALSE(road.Text("Description").value_or("").empty()) << "the event is told";
    if (road.CanTap("ChooseAction 0")) {
        road.Press("ChooseAction 0");
    }
    road.Press("ShowResultValues");
    ASSERT_TRUE(road.WaitForControl("HideResultValues"));
    road.Wait(0.5);
    EXPECT_EQ(road.Popups(), std::vector<std::string>{"PopupResultValues"});
    EXPECT_FALSE(road.Text("Description").value_or("").empty()) << "the results say what changed";
    const auto results = road.Run();
    road.Tap("HideResultValues");

    // The star's system screen, with its bodies to tap.
    ASSERT_TRUE(road.WaitForControl("ShowGalaxyView"));
    EXPECT_EQ(road.Screen(), "SolarSystemView");
    EXPECT_TRUE(road.Popups().empty());
    EXPECT_TRUE(road.CanTap("Body 0"));
    const auto landed = road.Run();
    EXPECT_EQ(Kept(landed), Kept(results)) << "closing the results changes nothing more";

    road.Press("ShowPausePanel");
    road.Press("BackToMainMenu");
    road.Press("Confirm");
    ASSERT_TRUE(road.WaitForControl("ContinueGame", 15)) << "the saved run is offered";
    EXPECT_EQ(road.Run(), nullptr);
    road.Press("ContinueGame");
    ASSERT_TRUE(road.WaitForControl("ShowPausePanel", 15));
    EXPECT_EQ(Kept(road.Run()), Kept(landed));
    EXPECT_TRUE(road.CanTap(trip.star));
    EXPECT_NO_ERRORS(road);
}
