#include <gtest/gtest.h>

#include <filesystem>

#include "Road.h"

namespace {
int Index(const std::string& star) { return std::stoi(star.substr(5)); }

// Flies to the dearest star in reach, trip after trip, until one costs more than a gauge holds and the last chance
// is offered. Answers the star of that trip, or nothing if the run never came to it.
std::optional<std::string> FlyToTheDearest(Road& road) {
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

// Flies that road of stars, the last of which is dearer than the gauges hold.
std::optional<std::string> FlyThrough(Road& road, const std::vector<std::string>& stars) {
    for (const auto& star : stars) {
        road.ToMap();
        road.Wait(1);
        road.Travel(star);
        road.Wait(0.5);
        if (road.CanTap("OkPopupLastChance")) return star;
        road.Arrive();
    }
    return std::nullopt;
}

// Takes the last chance offered for the trip to that star and checks what follows. Answers whether it was won.
bool TakeTheLastChance(Road& road, const std::string& star) {
    EXPECT_TRUE(road.CanTap("Hide")) << "the last chance can be turned down";
    const auto before = road.Run();
    road.Press("OkPopupLastChance");
    road.Wait(0.5);
    if (road.CanTap("HidePopup")) {
        road.Press("HidePopup");
        road.Wait(0.3);
        const auto after = road.Run();
        EXPECT_EQ(after["CurrentStar"], Index(star));
        EXPECT_EQ(after["Fuel"], before["Fuel"]) << "the trip was free";
        EXPECT_EQ(after["Oxygen"], before["Oxygen"]);
        road.Arrive();
        EXPECT_EQ(road.Run()["GameOver"], "None");
        EXPECT_FALSE(road.CanTap("ShowGameOverView"));
        return true;
    }
    const auto passed = road.Arrive();
    EXPECT_TRUE(road.WaitForControl("ShowGameOverView")) << nlohmann::json(passed).dump();
    EXPECT_EQ(road.Popups().back(), "PopupEnd");
    EXPECT_EQ(road.Run()["CurrentStar"], Index(star)) << "the end comes at arrival";
    EXPECT_NE(road.Run()["GameOver"], "None");
    road.Press("ShowGameOverView");
    road.Press("Quit");
    EXPECT_TRUE(road.WaitForControl("QuickGame", 15));
    road.Wait(0.5);
    EXPECT_EQ(road.Scene(), "2_MainMenuConsole");
    EXPECT_FALSE(road.CanTap("ContinueGame")) << "nothing is left to continue";
    EXPECT_FALSE(std::filesystem::exists(road.SaveFolder() / "vastrinevexil.sav"));
    return false;
}
} // namespace

// A trip dearer than a gauge holds offers the last chance, which can be turned down. Won, the trip is free; lost,
// the run ends on arrival with the end popup, whose button leads through the game-over screen to the menu with the
// save gone. The roll is a quarter's chance at first, so seed 7 by a road that wins it comes first, then runs that
// fly to the dearest star each time until both outcomes have been seen.
TEST(RoadLastChance, WonTheTripIsFreeLostTheRunEndsAndItsSaveGoes) {
    bool won = false, lost = false;
    for (const uint64_t seed : {7, 12, 2, 9, 13, 14, 15, 16, 17, 18}) {
        if (won && lost) break;
        SCOPED_TRACE("seed " + std::to_string(seed));
        Road road(seed);
        road.QuickGame();
        const auto star =
            seed == 7 ? FlyThrough(road, {"Star 13", "Star 16", "Star 37", "Star 11"}) : FlyToTheDearest(road);
        if (!star) continue;
        (TakeTheLastChance(road, *star) ? won : lost) = true;
        EXPECT_NO_ERRORS(road);
    }
    EXPECT_TRUE(won) << "no run won its last chance";
    EXPECT_TRUE(lost) << "no run lost its last chance";
}
