#include <gtest/gtest.h>

#include <cmath>

#include "Road.h"

namespace {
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
} // namespace

// Seed 8 sends the first trip, to star 7, into an event whose first answer carries the ship off course, to star 8.
// After the results the map scrolls to the new star and its system screen opens.
TEST(RoadWarp, AnEventThatCarriesTheShipOffShowsTheNewStarsSystem) {
    Road road(8);
    road.QuickGame();
    const auto trips = road.TripsInReach();
    ASSERT_TRUE(std::ranges::any_of(trips, [](auto& t) { return t.star == "Star 7"; }));
    road.Wait(1);
    road.Travel("Star 7");
    road.Press("ChooseAction 0");
    road.Press("ShowResultValues");
    ASSERT_TRUE(road.WaitForControl("HideResultValues"));
    road.Wait(0.5);
    ASSERT_EQ(road.Run()["CurrentStar"], 8) << "the result is a warp";
    road.Tap("HideResultValues");

    bool mapSeen = false;
    for (int i = 0; i < 50 && !road.CanTap("ShowGalaxyView"); ++i) {
        mapSeen |= road.Screen() == "GalaxyView";
        road.Wait(0.05);
    }
    EXPECT_TRUE(mapSeen) << "the map shows on the way";
    ASSERT_TRUE(road.CanTap("ShowGalaxyView"));
    EXPECT_EQ(road.Screen(), "SolarSystemView");
    EXPECT_TRUE(road.Popups().empty());
    EXPECT_TRUE(road.CanTap("Body 0"));
    road.Wait(1);
    EXPECT_EQ(road.Run()["CurrentStar"], 8);

    // Back on the map, the new star is where the map was scrolled to: in the middle of the screen.
    road.ToMap();
    const auto centre = CentreOf(road, "Star 8");
    ASSERT_TRUE(centre);
    EXPECT_LT(std::abs(centre->first - 640), 100) << centre->first;
    EXPECT_LT(std::abs(centre->second - 360), 100) << centre->second;
    EXPECT_NO_ERRORS(road);
}
