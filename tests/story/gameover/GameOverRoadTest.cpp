/*
 * Plays runs to their end through the game's own controls and checks the game-over screen and
 * where its buttons lead. Two tests share a helper that runs the ship out of fuel, the third gives
 * up from the pause panel. The score shown is compared with one worked out from the fields of the
 * finished run, and the save file must be gone whichever way the run ended.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameplayManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "galaxy/Star.h"
#include "galaxy/map/GalaxyView.h"
#include "playthrough/Road.h"
#include "ship/SpaceShip.h"
#include "story/gameover/GameOverScore.h"

namespace {
// The run as it stands, read field by field: what the game-over screen must have scored.
int ExpectedScore(const GameplayManager& manager) {
    const Player& run = manager.Player;
    // EasyGame and Humans are left at their defaults, so this holds for a normal game with an end
    // that brings no humans home.
    ScoreSheet sheet;
    sheet.BonusPower = run.SpaceShip->BonusPower;
    sheet.BonusEcosystem = run.SpaceShip->BonusEcosystem;
    sheet.BonusResistance = run.SpaceShip->BonusResistance;
    sheet.StarIndex = run.CurrentStar()->Index;
    sheet.StarsVisited = run.CountVisitedStars;
    sheet.StarsDestroyed = run.CountStarsDestroyed;
    sheet.PlanetsTerraformed = run.CountPlanetsTerraformed;
    sheet.RacesDiscovered = static_cast<int>(run.AlienRacesIdDiscovered.size());
    sheet.TechnologiesLearnt = static_cast<int>(run.ListLearnTechnologies.size());
    sheet.SpaceShipsUsed = run.CountSpaceShipUsed;
    sheet.LastChancesUsed = run.LastChanceUsed;
    sheet.WormholeJumps = run.CountWormholeJumps;
    sheet.End = run.GameOver;
    return ComputeRunScore(sheet, EndingPoints{});
}

// A quick game whose tanks hold one point of fuel and whose last chance always fails, flown by taps to the first
// star in reach: the trip is pushed past the red line, the tanks run dry, and the end popup leads to the
// game-over screen.
void RunOutOfFuel(Road& road) {
    road.QuickGame();
    auto& run = GameplayManager::Instance->Player;
    // Set in the running game, after the quick game has started and before a trip is chosen.
    run.Fuel = 1;
    run.LastChance = 0;
    // Chosen here so that the test of Restart has a known ship to look for.
    run.ChosenSpaceShipType = SpaceShipType::Sphere;
    const auto trips = road.TripsInReach();
    // A failed ASSERT leaves only this helper, not the test that called it; the tests then stop at
    // their own next ASSERT.
    ASSERT_FALSE(trips.empty());
    road.Travel(trips.front().star);
    road.Press("OkPopupLastChance");
    road.Arrive();
    road.Press("ShowGameOverView");
    ASSERT_TRUE(road.WaitForControl("Restart"));
    road.Wait(1.5); // the log counts up
}
} // namespace

TEST(GameOverRoad, ARunOutOfFuelIsScoredThenRestartFliesTheSameShipAgain) {
    Road road(7);
    RunOutOfFuel(road);
    ASSERT_EQ(road.Screen(), "GameOverView");
    EXPECT_EQ(road.Run()["GameOver"], "OutOfFuel");
    EXPECT_EQ(road.Text("ScoreTitle"), "Adrift");
    // Worked out before Restart is pressed, while the manager still holds the run that ended.
    const int score = ExpectedScore(*GameplayManager::Instance);
    EXPECT_EQ(road.Text("Score"), "Score " + std::to_string(score));
    // No earlier score exists in this game, so the first one is also the best.
    EXPECT_EQ(road.Text("BestScore"), "Best " + std::to_string(score));
    EXPECT_EQ(road.Text("LastChanceUsed"), "1") << "the last chance pushed for is in the log";
    EXPECT_EQ(road.Text("StarSystemsVisited"), std::to_string(road.Run()["CountVisitedStars"].get<int>()));
    EXPECT_FALSE(std::filesystem::exists(road.SaveFolder() / "vastrinevexil.sav"));

    road.Press("Restart");
    ASSERT_TRUE(road.WaitForControl("ShowPausePanel", 20)) << "a new run on the map";
    const auto run = road.Run();
    EXPECT_EQ(road.Scene(), "6_GameScene");
    EXPECT_EQ(run["SpaceShipType"], "Sphere") << "the ship the run was started with";
    // The run's own ship type was checked above; this looks at the picture on the map, which is
    // set apart from it.
    EXPECT_EQ(GalaxyView::Instance->ui.GalaxyStarShip->texture->Path(), "Texture/Ships/Sphere.png")
        << "the map shows the ship flown";
    EXPECT_EQ(run["GameOver"], "None");
    EXPECT_EQ(run["Fuel"], 100);
    EXPECT_NO_ERRORS(road);
}

TEST(GameOverRoad, BackToTheMenuLeavesNothingToContinue) {
    Road road(7);
    RunOutOfFuel(road);
    road.Press("Quit");
    ASSERT_TRUE(road.WaitForControl("QuickGame", 15));
    EXPECT_EQ(road.Scene(), "2_MainMenuConsole");
    // Gives the menu time to settle, so that a continue button turning up late would be seen.
    road.Wait(0.5);
    EXPECT_FALSE(road.CanTap("ContinueGame"));
    EXPECT_NO_ERRORS(road);
}

TEST(GameOverRoad, GivingUpEndsOnTheGameOverScreenSignedOff) {
    Road road(7);
    road.QuickGame();
    road.Press("ShowPausePanel");
    road.Press("GiveUp");
    road.Press("Confirm");
    ASSERT_TRUE(road.WaitForControl("Restart"));
    EXPECT_EQ(road.Screen(), "GameOverView");
    EXPECT_EQ(road.Text("ScoreTitle"), "Signed off");
    // The end takes the pause panel's button away, so giving up cannot be started again from here.
    EXPECT_FALSE(road.CanTap("ShowPausePanel"));
    EXPECT_FALSE(std::filesystem::exists(road.SaveFolder() / "vastrinevexil.sav"));
    EXPECT_NO_ERRORS(road);
}
