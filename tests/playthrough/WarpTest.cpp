#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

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

// An event's result that carries the ship off course: once the results are closed the map scrolls to the new star
// and its system screen opens. Trips go each to the first new star in reach, answering every event with its first
// answer, until one ends somewhere other than where the ship was sent; seed 14 meets such an event early.
TEST(RoadWarp, AnEventThatCarriesTheShipOffShowsTheNewStarsSystem) {
    // The autopilot that keeps steering for one faint star: its first answer lets it.
    Road road(14, nlohmann::json::object(), {{"NextAdventureId", "7"}});
    road.QuickGame();
    std::set<std::string> been{"Star 0"};
    int warpedTo = -1;
    for (int trip = 0; trip < 8 && warpedTo < 0; ++trip) {
        auto inReach = road.TripsInReach();
        std::erase_if(inReach, [&](const Road::Trip& t) { return been.contains(t.star); });
        ASSERT_FALSE(inReach.empty()) << "a new star in reach on trip " << trip;
        const std::string sent = inReach.front().star;
        been.insert(sent);
        road.Wait(1);
        road.Travel(sent);
        const auto passed = road.Arrive();
        // A trip that the gauges could not pay ends in the last chance, not in the event: no warp there.
        ASSERT_FALSE(std::ranges::count(passed, "PopupLastChance")) << "the gauges ran out first";
        const int at = road.Run()["CurrentStar"].get<int>();
        if ("Star " + std::to_string(at) != sent)
            warpedTo = at;
        else
            road.ToMap();
    }
    ASSERT_GE(warpedTo, 0) << "no early trip met an event that carries the ship off";
    ASSERT_TRUE(road.WaitForControl("ShowGalaxyView"));
    EXPECT_EQ(road.Screen(), "SolarSystemView") << "the new star's system opens";
    EXPECT_TRUE(road.Popups().empty());
    EXPECT_TRUE(road.CanTap("Body 0"));

    // Back on the map, the new star is where the map was scrolled to: in the middle of the screen.
    road.ToMap();
    const auto centre = CentreOf(road, "Star " + std::to_string(warpedTo));
    ASSERT_TRUE(centre);
    EXPECT_LT(std::abs(centre->first - 640), 100) << centre->first;
    EXPECT_LT(std::abs(centre->second - 360), 100) << centre->second;
    EXPECT_NO_ERRORS(road);
}
