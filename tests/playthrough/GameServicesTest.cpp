/*
 * Plays short runs through the game's own controls, then reads the JSON files that the local game
 * service writes and compares them with what the screens show. Three tests drive a Road with seed
 * 7 and set the gauges straight on the live player; ServiceFile and Earned then look at the
 * outcome on disk. The last test uses a technology fixture instead and opens the achievements file
 * itself. Files are read only after a wait, so the game has frames in which to report and write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "Road.h"
#include "core/GameplayManager.h"
#include "core/services/AchievementManager.h"
#include "engine/platform/GameService.h"
#include "galaxy/Star.h"
#include "galaxy/map/GalaxyView.h"
#include "ship/technology/TechnologyFixture.h"

// The game service as a player meets it: what the run earns and scores is kept beside the saves, and the lists
// of the menu and of the game-over screen show it.

namespace {
// A reference to the running game's player, so writes take effect at once. Instance is
// dereferenced unchecked: call this only after QuickGame.
Player& ThePlayer() { return GameplayManager::Instance->Player; }

nlohmann::json ServiceFile(Road& road, const char* name) {
    std::ifstream in(road.SaveFolder() / name);
    // A missing file gives null and unparsable text gives a discarded value, with no exception.
    // Neither is an object, which is what Earned tests for first.
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

// Partial progress does not count: the entry must stand at exactly 100 percent. The name is passed
// without its prefix, as in "ReachStar10".
bool Earned(Road& road, const std::string& achievement) {
    const auto file = ServiceFile(road, engine::LocalGameService::kAchievementsFile);
    if (!file.is_object()) return false;
    return std::ranges::any_of(file["achievements"], [&](const nlohmann::json& entry) {
        return entry["id"] == "vexil.achievement." + achievement && entry["percent"] == 100.0;
    });
}

/// Travels on, the gauges kept full, until the ship has arrived at a star of that index or further.
int TravelTo(Road& road, int index) {
    int reached = 0;
    // Forty trips at most, and an early stop when nothing is in reach, so the result can be lower
    // than the index asked for; the caller has to check it.
    for (int trip = 0; trip < 40 && reached < index; ++trip) {
        road.ToMap();
        ThePlayer().Fuel = ThePlayer().Oxygen = ThePlayer().Hull = 100;
        // Reach is worked out after the refill above. Star names are a five-character prefix and a
        // number, so "Star 13" compares as 13 and beats 9, where text order would put 9 last.
        auto trips = road.TripsInReach();
        if (trips.empty()) break;
        // The farthest star along the river.
        auto farthest =
            std::ranges::max_element(trips, {}, [](const Road::Trip& t) { return std::stoi(t.star.substr(5)); });
        road.Wait(1);
        road.Travel(farthest->star);
        road.Arrive();
        reached = road.Run()["CurrentStar"];
    }
    return reached;
}
} // namespace

TEST(RoadGameServices, TheRunReportsThroughTheGameScenesManager) {
    Road road(7);
    road.QuickGame();
    ASSERT_TRUE(AchievementManager::Instance);
    EXPECT_EQ(GameplayManager::Instance->Achievements, AchievementManager::Instance.Get())
        << "the rules reach the game service";
    // Checked before the trips too, so that the later success can only come from travelling.
    EXPECT_FALSE(Earned(road, "ReachStar10"));
    // The last hop may overshoot: going from 8 to 14 passes as well. It must still end early
    // enough for ReachStar30 to stay unearned.
    ASSERT_GE(TravelTo(road, 10), 10);
    road.Wait(1);
    EXPECT_TRUE(Earned(road, "ReachStar10"));
    EXPECT_FALSE(Earned(road, "ReachStar30"));
    EXPECT_NO_ERRORS(road);
}

TEST(RoadGameServices, AFinishedRunIsListedOnceAndTheListsShowWhatWasEarned) {
    Road road(7);
    road.QuickGame();
    road.ToMap();
    // One unit of fuel cannot pay for the trip, so the last chance is offered. The rest of the
    // test needs that chance to be lost, since only then does ShowGameOverView appear.
    ThePlayer().Fuel = 1;
    ThePlayer().LastChance = 0;
    const auto trips = road.TripsInReach();
    ASSERT_FALSE(trips.empty());
    road.Wait(1);
    road.Travel(trips.front().star);
    ASSERT_TRUE(road.WaitForControl("OkPopupLastChance", 3));
    road.Press("OkPopupLastChance");
    road.Arrive();
    ASSERT_TRUE(road.WaitForControl("ShowGameOverView"));
    road.Press("ShowGameOverView");
    ASSERT_TRUE(road.WaitForControl("ShowIOSLeaderboard"));
    road.Wait(1);

    const auto score = road.Text("Score");
    ASSERT_TRUE(score.has_value());
    // If the file is missing, the null value yields an empty "boards" of size 0, and the assertion
    // below fails instead of an exception being thrown.
    const auto boards = ServiceFile(road, engine::LocalGameService::kScoresFile)["boards"];
    ASSERT_EQ(boards.size(), 1U) << boards.dump();
    ASSERT_EQ(boards["vexil01"].size(), 1U) << "both platforms' reports of the run make one line";
    // The game-over text may hold words around the number, so it is searched; the popup's "Points"
    // must equal it exactly.
    const std::string points = std::to_string(boards["vexil01"][0]["value"].get<int64_t>());
    EXPECT_NE(score->find(points), std::string::npos) << *score;

    road.Press("ShowIOSLeaderboard");
    road.Wait(0.5);
    EXPECT_TRUE(Has(road.Popups(), "PopupLeaderboard"));
    EXPECT_EQ(road.Text("Points"), points);
    const auto texts = road.Look()["texts"];
    EXPECT_EQ(std::ranges::count_if(texts, [](const nlohmann::json& t) { return t["name"] == "Points"; }), 1)
        << "the run is on the screen once";
    road.Press("Hide");
    road.Wait(0.5);

    // Coming back from the ship screen does not score the run again.
    road.Press("ShowSpaceShip");
    road.Wait(1);
    EXPECT_EQ(ServiceFile(road, engine::LocalGameService::kScoresFile)["boards"]["vexil01"].size(), 1U);
    EXPECT_NO_ERRORS(road);
}

TEST(RoadGameServices, TheMenuShowsTheAchievementsAndLeadsToTheScores) {
    Road road(7);
    road.QuickGame();
    road.ToMap();
    ThePlayer().Fuel = 3; // the gauge shows it at once
    // The loss goes through the manager rather than the bare field: 3 - 1 leaves 2, which is under
    // 5.
    GameplayManager::Instance->ChangeFuel(-1, false);
    road.Wait(1);
    ASSERT_TRUE(Earned(road, "FuelBelow5"));
    GameplayManager::Instance->BackToMainMenuImmediate();
    ASSERT_TRUE(road.WaitForControl("ShowAndroidLeaderboard"));
    road.Press("ShowAndroidLeaderboard");
    road.Wait(0.5);
    EXPECT_TRUE(Has(road.Popups(), "PopupAchievements"));
    const auto count = road.Text("Count");
    ASSERT_TRUE(count.has_value());
    // A prefix test: whatever follows the total is ignored. The one earned is FuelBelow5, so
    // another achievement earned on the way, or a change in the total, breaks this line.
    EXPECT_EQ(count->rfind("1 of 64", 0), 0U) << *count;
    road.Press("ShowLeaderboard");
    road.Wait(0.5);
    EXPECT_TRUE(Has(road.Popups(), "PopupLeaderboard"));
    EXPECT_TRUE(road.Text("Words").has_value()) << "no run has ended: the boards say so";
    EXPECT_NO_ERRORS(road);
}

TEST(GameServices, BuildingASpaceFolderEarnsItsAchievement) {
    TechnologyFixture f;
    // The fixture listens in place of the service; this test hears the real one.
    f.manager().Achievements = AchievementManager::Instance.Get();
    f.player().ListKnownTechnologies = {TechnologyType::SpaceFolder};
    f.Give(f.record(TechnologyType::SpaceFolder).ToBuild);
    f.Click(f.emptySlot());
    f.Tap("BuildTechnology SpaceFolder");
    f.game->Wait(0.5);
    // ServiceFile needs a Road, so the path is built here from the fixture's home folder.
    std::ifstream in(f.game->Home() / "Brenvo Studio" / "VastrineVexilEdition" /
                     engine::LocalGameService::kAchievementsFile);
    const auto file = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(file.is_object());
    // Unlike Earned, this asks only that the entry exists, whatever its percent.
    EXPECT_TRUE(std::ranges::any_of(file["achievements"], [](const nlohmann::json& entry) {
        return entry["id"] == "vexil.achievement.BuildSpaceFolder";
    })) << file.dump();
}
