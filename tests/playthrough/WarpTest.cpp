#include <gtest/gtest.h>

#include <cmath>

#include "Road.h"

// The centre of a control's rectangle, or nothing when no tap reaches it.
std::optional<std::pair<float, float>> CentreOf(Road& road, const std::string& control) {
    const auto screen = road.Look();
    for (const auto& c : screen["controls"])
        if (c["name"] == control) {
            const auto& r = c["rect"];
            return std::pair{r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
        }
    return std::nullopt;
}

// The first trip of a run, to that star, answering every event with its first answer, up to the closing of the
// results. Answers the star that the ship is at then.
int FirstTrip(Road& road, const std::string& star) {
    road.QuickGame();
    (void)road.TripsInReach();
    road.Wait(1);
    road.Travel(star);
    for (int i = 0; i < 100 && !road.CanTap("HideResultValues"); ++i) {
        road.Wait(0.1);
        for (const char* next : {"ChooseAction 0", "ShowResultValues", "NextMessage"})
            if (road.CanTap(next)) {
                road.Press(next);
                break;
            }
    }
    road.Wait(0.5);
    return road.Run()["CurrentStar"].get<int>();
}

// An event's result that carries the ship off course, to another star: once the results are closed the map scrolls
// to the new star and its system screen opens. The event met on arrival depends on the rolls of the runs played
// before in the same program, so two first trips known to meet that event are played, seed 8 to star 7 (found
// with the playtest tool) and seed 4 to star 7 (found in this test binary), and the first that warps is followed.
TEST(RoadWarp, AnEventThatCarriesTheShipOffShowsTheNewStarsSystem) {
    std::unique_ptr<Road> warped;
    int star = -1;
    for (const uint64_t seed : {8, 4}) {
        auto road = std::make_unique<Road>(seed);
        star = FirstTrip(*road, "Star 7");
        if (star != 7) {
            warped = std::move(road);
            break;
        }
    }
    ASSERT_TRUE(warped) << "neither first trip met the warp";
    Road& road = *warped;
    road.Tap("HideResultValues");
    bool mapSeen = false;
    for (int i = 0; i < 60 && !road.CanTap("ShowGalaxyView"); ++i) {
        mapSeen |= road.Screen() == "GalaxyView";
        road.Wait(0.05);
    }
    EXPECT_TRUE(mapSeen) << "the map shows on the way";
    ASSERT_TRUE(road.CanTap("ShowGalaxyView"));
    EXPECT_EQ(road.Screen(), "SolarSystemView");
    EXPECT_TRUE(road.Popups().empty());
    EXPECT_TRUE(road.CanTap("Body 0"));
    road.Wait(1);
    EXPECT_EQ(road.Run()["CurrentStar"], star);

    // Back on the map, the new star is where the map was scrolled to: in the middle of the screen.
    road.ToMap();
    const auto centre = CentreOf(road, "Star " + std::to_string(star));
    ASSERT_TRUE(centre);
    EXPECT_LT(std::abs(centre->first - 640), 100) << centre->first;
    EXPECT_LT(std::abs(centre->second - 360), 100) << centre->second;
    EXPECT_NO_ERRORS(road);
}
