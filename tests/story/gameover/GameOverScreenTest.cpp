/*
 * Ends runs in a test game and checks what the game-over screen shows, stores and deletes. Most
 * tests set up the same lost run, worth 7372 points, take it through the end popup and stop as
 * soon as the screen is shown, because its log appears later and then counts up. Scoring and
 * deleting the save belong to the first showing only, so several tests plant a value afterwards
 * and look whether it survives. One test covers the layout at three window sizes, and the last
 * takes the screen's template away.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/GameplayManager.h"
#include "core/ResourceReferenceTemplate.h"
#include "engine/files/SettingsStore.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/hud/HudGame.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/View.h"
#include "ship/SpaceShip.h"
#include "story/gameover/GameOverView.h"

namespace {
// Lies under the test game's own home folder. The tests ask only whether the file is there, or put
// one in its place.
std::filesystem::path RunFile(const TestGame& game) {
    return game.Home() / "Brenvo Studio" / "VastrineVexilEdition" / "vastrinevexil.sav";
}

// Gives the first text with this name. Nothing at all means that the text is not on screen, which
// differs from an empty text; texts without a name are skipped.
std::optional<std::string> TextOf(TestGame& game, const std::string& name) {
    const auto screen = game.Look();
    for (const auto& text : screen["texts"])
        if (text.contains("name") && text["name"] == name) return text["text"].get<std::string>();
    return std::nullopt;
}

// The run lost at star 12 after twelve stars, two peoples met, three technologies learnt and one ship, on a ship
// whose marks are 10, 10 and 0: it scores 7372.
void LoseAtStar12(GameplayManager& manager) {
    auto& run = manager.Player;
    // Needs the map to be up with at least 13 stars, since at(12) throws on a shorter list.
    run.SetCurrentStar(GalaxyView::Instance->Stars().at(12), {});
    run.CountVisitedStars = 12;
    run.AlienRacesIdDiscovered = {0, 1};
    run.ListLearnTechnologies = {TechnologyType::Telescope, TechnologyType::HydrogenProbe, TechnologyType::SolarSails};
    run.CountSpaceShipUsed = 1;
    run.LastChanceUsed = 0;
    // The zeros are set too, so that nothing the game did before this can move the score away from
    // 7372.
    run.CountStarsDestroyed = run.CountPlanetsTerraformed = run.CountWormholeJumps = 0;
    run.SpaceShip->BonusPower = 0.3F;
    run.SpaceShip->BonusEcosystem = 1.35F;
    run.SpaceShip->BonusResistance = 1;
    run.GameOver = GameOverType::OutOfFuel;
}

// Through the end popup to the game-over screen, stopping on the frame that it is shown.
void EndTheRun(TestGame& game) {
    // The run must already have its GameOver set, as LoseAtStar12 leaves it.
    ASSERT_TRUE(GameplayManager::Instance->ShowGameOver());
    game.Wait(0.5);
    game.Tap("ShowGameOverView");
    // Waits up to 120 frames of a sixtieth of a second, two seconds in all, and goes no further
    // than the flag, or the first moments of the log would be missed. Instance is tested first
    // because the screen may not exist yet.
    for (int i = 0; i < 120 && !(GameOverView::Instance && GameOverView::Instance->gameOverAllreadyShown); ++i)
        game.Wait(1.0 / 60);
    ASSERT_TRUE(GameOverView::Instance && GameOverView::Instance->gameOverAllreadyShown);
}
} // namespace

TEST(GameOverScreen, ARunLostAtStar12ShowsItsEndItsScoreAndThenItsLog) {
    auto game = OnTheMap();
    auto& manager = *GameplayManager::Instance;
    // Saved first, so that the later check for a missing file proves a deletion.
    ASSERT_TRUE(manager.SaveGame());
    LoseAtStar12(manager);
    EndTheRun(*game);

    EXPECT_EQ(game->Look()["screen"], "GameOverView");
    EXPECT_EQ(TextOf(*game, "ScoreTitle"), "Adrift");
    EXPECT_EQ(TextOf(*game, "Score"), "Score 7372");
    EXPECT_EQ(TextOf(*game, "BestScore"), "Best 7372") << "the first score on this device is the best";
    EXPECT_EQ(engine::SettingsStore::Current().GetInt("CurrentScore"), 7372);
    EXPECT_EQ(engine::SettingsStore::Current().GetInt("BestScore"), 7372);
    EXPECT_FALSE(std::filesystem::exists(RunFile(*game))) << "the run can no longer be continued";
    EXPECT_EQ(SoundReference::Instance->NextMusicType, MusicType::GameOver);
    for (const char* hidden : {"ShowPausePanel", "ShowGalaxyView", "ShowSolarSystemView", "ShowSpaceShipView"})
        EXPECT_FALSE(game->CanTap(hidden)) << hidden;
    EXPECT_TRUE(game->CanTap("Restart"));
    EXPECT_TRUE(game->CanTap("Quit"));

    EXPECT_EQ(TextOf(*game, "StarSystemsVisited"), std::nullopt) << "the log comes a moment after the screen";
    game->Wait(GameOverView::kStatsDelay + 0.05);
    const auto early = TextOf(*game, "StarSystemsVisited");
    ASSERT_TRUE(early.has_value()) << "and comes a tenth of a second after it";
    // Below the final 12 just after the log appears, so the numbers are seen to climb and not to
    // be set at once.
    EXPECT_LT(std::stoi(*early), 12) << "counting up";
    // Long enough for the counting to finish, after which the exact values can be compared.
    game->Wait(1.5);
    const std::pair<const char*, const char*> log[] = {
        {"StarSystemsVisited", "12"},  {"TechnosLearned", "3"},     {"SpaceShipsUsed", "1"},
        {"StarsDestroyed", "0"},       {"PlanetsTerraformed", "0"}, {"WormholeJumps", "0"},
        {"AlienRacesDiscovered", "2"}, {"LastChanceUsed", "0"},     {"HumansSaved", "0"},
    };
    for (const auto& [name, value] : log) EXPECT_EQ(TextOf(*game, name), value) << name;
    const auto screen = game->Look();
    for (const auto& text : screen["texts"]) EXPECT_TRUE(text["fits"].get<bool>()) << text.dump();
    EXPECT_TRUE(screen["errors"].empty());
}

TEST(GameOverScreen, AnEasyGameSaysSoAndALowerScoreLeavesTheBestAlone) {
    auto game = OnTheMap();
    auto& manager = *GameplayManager::Instance;
    // Stored before the run ends, as the score is recorded when the screen is first shown.
    engine::SettingsStore::Current().SetInt("BestScore", 9000);
    // Seven tenths of 7372 is 5160.4, cut to 5160, which stays below the stored 9000.
    manager.Parameters.EasyGame = true;
    LoseAtStar12(manager);
    EndTheRun(*game);

    EXPECT_EQ(TextOf(*game, "Score"), "Score 5160 (easy)");
    EXPECT_EQ(TextOf(*game, "BestScore"), "Best 9000");
    EXPECT_EQ(engine::SettingsStore::Current().GetInt("BestScore"), 9000);
    EXPECT_EQ(engine::SettingsStore::Current().GetInt("CurrentScore"), 5160);
}

// The ship screen leads back to the game-over screen, which shows the log again but neither scores the run again
// nor deletes a save a second time.
TEST(GameOverScreen, ComingBackFromTheShipNeitherScoresNorDeletesAgain) {
    auto game = OnTheMap();
    auto& manager = *GameplayManager::Instance;
    // Gives the ship button a simple screen to open; it reports itself as SpaceShipStandIn.
    StandInScreen("SpaceShip");
    LoseAtStar12(manager);
    EndTheRun(*game);
    game->Wait(1.5);
    ASSERT_EQ(TextOf(*game, "Score"), "Score 7372");

    game->Tap("ShowSpaceShip");
    game->Wait(1);
    ASSERT_EQ(game->Look()["screen"], "SpaceShipStandIn");
    // Three traces for the way back. A second deletion would remove this file, a second scoring
    // would overwrite the 1, and the 20 stars must reach the log while the score line stays at
    // 7372.
    std::ofstream(RunFile(*game)) << "a later save";
    engine::SettingsStore::Current().SetInt("CurrentScore", 1);
    manager.Player.CountVisitedStars = 20;

    View::Instance->BackToPreviousView();
    game->Wait(1.5);
    EXPECT_EQ(game->Look()["screen"], "GameOverView");
    EXPECT_TRUE(std::filesystem::exists(RunFile(*game))) << "deleted once, when the screen first showed";
    EXPECT_EQ(engine::SettingsStore::Current().GetInt("CurrentScore"), 1) << "scored once";
    EXPECT_EQ(TextOf(*game, "Score"), "Score 7372");
    EXPECT_EQ(TextOf(*game, "StarSystemsVisited"), "20") << "the log is read again";
    EXPECT_FALSE(game->CanTap("ShowPausePanel"));
}

TEST(GameOverScreen, WithoutAShipScreenItsButtonWaits) {
    auto game = OnTheMap();
    // Emptied before the run ends, so the game-over screen finds no ship screen to lead to.
    View::Instance->SpaceShipScreen = {};
    LoseAtStar12(*GameplayManager::Instance);
    EndTheRun(*game);
    game->Wait(0.5);
    EXPECT_FALSE(game->CanTap("ShowSpaceShip"));
    EXPECT_TRUE(game->CanTap("Restart"));
}

TEST(GameOverScreen, AnEndAskedForTwiceMakesOneScreenAndScoresOnce) {
    auto game = OnTheMap();
    auto& manager = *GameplayManager::Instance;
    LoseAtStar12(manager);
    EndTheRun(*game);
    game->Wait(1);
    const GameOverView* first = GameOverView::Instance.Get();
    // A value no run here would score: if it is still 1 after the second request, nothing was
    // scored again.
    engine::SettingsStore::Current().SetInt("CurrentScore", 1);
    manager.ShowGameOverView();
    game->Wait(1);
    EXPECT_EQ(GameOverView::Instance.Get(), first);
    // Comparing the pointer alone would miss a second screen built beside the first, so the
    // children are counted too.
    EXPECT_EQ(View::Instance->Endings->Children().size(), 1U);
    EXPECT_EQ(engine::SettingsStore::Current().GetInt("CurrentScore"), 1);
}

// Every end's title, on the narrowest and the widest windows the game supports: the words fit, the title keeps
// clear of the log, and the score keeps clear of the buttons.
TEST(GameOverScreen, EveryTitleFitsBesideTheLogFrom4By3To21By9) {
    for (const glm::ivec2 size : {glm::ivec2{960, 720}, glm::ivec2{1280, 720}, glm::ivec2{1680, 720}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        // Each size gets a game of its own, which ends with this turn of the loop.
        auto game = OnTheMap(size);
        auto& manager = *GameplayManager::Instance;
        LoseAtStar12(manager);
        EndTheRun(*game);
        game->Wait(1.5);
        for (const auto end : {GameOverType::OutOfFuel, GameOverType::OutOfOxygen, GameOverType::OutOfHull,
                               GameOverType::BlueEnding, GameOverType::GreenEnding, GameOverType::RedEnding,
                               GameOverType::GiveUp, GameOverType::YellowEnding, GameOverType::OrangeEnding}) {
            manager.Player.GameOver = end;
            manager.Parameters.EasyGame = true; // the longest score line
            // Scores the same screen again with the end just set, which spares a new game for each
            // of the nine ends.
            GameOverView::Instance->ComputeScore();
            // Lets a frame pass so that the new words are laid out before they are measured.
            game->Wait(1.0 / 30);
            const auto screen = game->Look();
            // Declared anew for each end, so a text that has gone missing is caught by the ASSERT
            // and not covered by the last round's rectangle.
            std::optional<nlohmann::json> title, best, log;
            for (const auto& text : screen["texts"]) {
                EXPECT_TRUE(text["fits"].get<bool>()) << text.dump();
                if (text["name"] == "ScoreTitle") title = text["rect"];
                if (text["name"] == "BestScore") best = text["rect"];
                // Found by its English words, so rewording this heading means changing the test as
                // well.
                if (text["text"] == "Log of the voyage") log = text["rect"];
            }
            std::optional<nlohmann::json> restart;
            for (const auto& control : screen["controls"])
                if (control["name"] == "Restart") restart = control["rect"];
            ASSERT_TRUE(title && best && log && restart) << screen.dump();
            // A rectangle is x, y, width, height. A title at x 40 and 500 wide ends at 540, and
            // the log has to start to the right of that. The next check does the same downwards,
            // with y and height.
            EXPECT_LT((*title)[0].get<float>() + (*title)[2].get<float>(), (*log)[0].get<float>())
                << manager.GetTitleScore() << " runs into the log";
            EXPECT_LT((*best)[1].get<float>() + (*best)[3].get<float>(), (*restart)[1].get<float>())
                << manager.GetTitleScore() << " pushes the score onto the buttons";
        }
    }
}

// A scene built without the game-over screen is a fault, said as one; the run still ends and cannot be continued.
TEST(GameOverScreen, WithoutItsTemplateTheRunStillEndsOnTheMenu) {
    auto game = OnTheMap();
    auto& manager = *GameplayManager::Instance;
    ASSERT_TRUE(manager.SaveGame());
    // Replaces the registered template with an empty one, so there is nothing to build the screen
    // from.
    ObjectTemplates::Register(GameOverView::kTemplate, {});
    manager.Player.GameOver = GameOverType::OutOfHull;
    manager.ShowGameOverView();
    game->Wait(1);
    EXPECT_EQ(game->Scene(), "2_MainMenuConsole");
    EXPECT_FALSE(std::filesystem::exists(RunFile(*game)));
    EXPECT_FALSE(game->Look()["errors"].empty());
    // The registration outlives this game, so it is put back for the tests that follow. The checks
    // since it was emptied are all EXPECTs, so a failed one still gets here.
    GameOverView::RegisterTemplate();
}
