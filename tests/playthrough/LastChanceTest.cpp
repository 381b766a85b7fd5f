#include <gtest/gtest.h>

#include <filesystem>

#include "Road.h"

namespace {
int Index(const std::string& star) { return std::stoi(star.substr(5)); }

// Flies to the dearest star in reach, trip after trip, until one costs more than a gauge holds and the last chance
// is offered. Answers the star of that trip, or nothing if the run never came to it.
std::optional<std::string> FlyToTheLastChance(Road& road) {
    for (int trip = 0; trip < 8; ++trip) {
        road.ToMap();
        auto trips = road.TripsInReach();
        std::ranges::sort(trips, [](auto& a, auto& b) { return a.fuel + a.oxygen > b.fuel + b.oxygen; });
        road.Wait(1);
        const auto reached = std::ranges::find_if(trips, [&road](auto& t) { return road.CanTap(t.star); });
        if (reached == trips.end()) return std::nullopt;
        road.Travel(reached->star);
        road.Wait(0.5);
        if (road.CanTap("OkPopupLastChance")) return reached->star;
        road.Arrive();
        if (road.Run()["GameOver"] != "None") return std::nullopt;
    }
    return std::nullopt;
}
} // namespace

// A trip dearer than a gauge holds offers the last chance. Won, the trip is free; lost, the run ends on arrival with
// the end popup, whose button leads to the menu with the save gone. The roll is the run's own, so a few seeds are
// played until both outcomes have been seen.
TEST(RoadLastChance, WonTheTripIsFreeLostTheRunEndsAndItsSaveGoes) {
    bool won = false, lost = false;
    for (const uint64_t seed : {7, 2, 9, 3, 5, 6, 10, 11}) {
        if (won && lost) break;
        SCOPED_TRACE("seed " + std::to_string(seed));
        Road road(seed);
        road.QuickGame();
        const auto star = FlyToTheLastChance(road);
        if (!star) continue;
        EXPECT_TRUE(road.CanTap("Hide")) << "the last chance can be turned down";
        const auto before = road.Run();
        road.Tap("OkPopupLastChance");
        road.Wait(0.5);
        if (road.CanTap("HidePopup")) {
            won = true;
            road.Press("HidePopup");
            road.Wait(0.3);
            const auto after = road.Run();
            EXPECT_EQ(after["CurrentStar"], Index(*star));
            EXPECT_EQ(after["Fuel"], before["Fuel"]) << "the trip was free";
            EXPECT_EQ(after["Oxygen"], before["Oxygen"]);
            road.Arrive();
            EXPECT_EQ(road.Run()["GameOver"], "None");
            EXPECT_FALSE(road.CanTap("ShowGameOverView"));
        } else {
            lost = true;
            const auto passed = road.Arrive();
            ASSERT_TRUE(road.WaitForControl("ShowGameOverView")) << nlohmann::json(passed).dump();
            EXPECT_EQ(road.Popups().back(), "PopupEnd");
            EXPECT_EQ(road.Run()["CurrentStar"], Index(*star)) << "the end comes at arrival";
            EXPECT_NE(road.Run()["GameOver"], "None");
            road.Press("ShowGameOverView");
            ASSERT_TRUE(road.WaitForControl("QuickGame", 15));
            EXPECT_EQ(road.Scene(), "2_MainMenuConsole");
            EXPECT_FALSE(road.CanTap("ContinueGame")) << "nothing is left to continue";
            EXPECT_FALSE(std::filesystem::exists(road.SaveFolder() / "vastrinevexil.sav"));
        }
        EXPECT_NO_ERRORS(road);
    }
    EXPECT_TRUE(won) << "no seed won its last chance";
    EXPECT_TRUE(lost) << "no seed lost its last chance";
}
