/*
 * Plays the splash and the title screen through TestGame: taps, keys and waits go in, and scene
 * names, popups, the Look() report and files in the game's home folder are checked. AtTitle()
 * begins at the menu, while a plainly constructed TestGame begins on the splash, which lets a test
 * act before the menu loads. Several tests go on into a run and come back, to check what the menu
 * keeps or ignores across the change of scene.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TestGame.h"
#include "core/Constant.h"
#include "core/GameplayManager.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "frontend/menu/MainMenu.h"
#include "screens/LanguageDictionary.h"

TEST(Splash, GivesWayToTheTitleScreen) {
    TestGame game;
    EXPECT_EQ(game.Scene(), "1_SplashScreen");
    game.Wait(5);
    EXPECT_EQ(game.Scene(), "2_MainMenuConsole");
}

TEST(Splash, CanBeSkippedOnceTheMarkShows) {
    TestGame game;
    // Half a second is long enough for the mark to show; the next test presses at the very start
    // to pin down the other side of that limit.
    game.Wait(0.5);
    game.Key("Space");
    game.Wait(0.2);
    EXPECT_EQ(game.Scene(), "2_MainMenuConsole");
}

TEST(Splash, AKeyBeforeTheMarkShowsSkipsNothing) {
    TestGame game;
    game.Key("Space");
    game.Wait(0.2);
    EXPECT_EQ(game.Scene(), "1_SplashScreen");
}

TEST(TitleScreen, ShowsItsButtonsAndOffersContinueOnlyWithASave) {
    auto game = TestGame::AtTitle();
    EXPECT_TRUE(game->CanTap("QuitGame"));
    EXPECT_FALSE(game->CanTap("ContinueGame")) << "no run is saved";
    bool version = false;
    const auto screen = game->Look();
    EXPECT_TRUE(screen["errors"].empty());
    for (auto& text : screen["texts"]) {
        EXPECT_TRUE(text["fits"].get<bool>()) << text.dump();
        // Accumulates with |= so that one matching text anywhere on the screen is enough; what
        // follows the prefix is not checked.
        version |= text["text"].get<std::string>().starts_with("Version : ");
    }
    EXPECT_TRUE(version);
}

TEST(TitleScreen, AQuickGameSavedAndLeftIsContinuedAtTheSameStarWithTheSameShip) {
    auto game = TestGame::AtTitle();
    game->Tap("QuickGame");
    game->Wait(2);
    ASSERT_EQ(game->Scene(), "6_GameScene");
    // Kept as the state to compare with, taken before the run is saved and left.
    auto run = game->Look()["run"];
    ASSERT_FALSE(run.is_null());
    ASSERT_TRUE(GameplayManager::Instance->SaveGame());

    // The opening tour of the map keeps the pause away for a few seconds.
    for (int i = 0; i < 20 && !game->CanTap("ShowPausePanel"); ++i) game->Wait(0.5);
    game->Tap("ShowPausePanel");
    game->Wait(0.5);
    game->Tap("BackToMainMenu");
    game->Wait(0.5);
    game->Tap("Confirm");
    game->Wait(2);
    ASSERT_EQ(game->Scene(), "2_MainMenuConsole");
    game->Tap("ContinueGame");
    game->Wait(2);
    ASSERT_EQ(game->Scene(), "6_GameScene");
    const auto continued = game->Look()["run"];
    // The slots are compared as one JSON value, so a difference in any part of them fails the
    // test.
    for (const char* field : {"Seed", "CurrentStar", "Fuel", "Oxygen", "Hull", "SpaceShipType", "slots"})
        EXPECT_EQ(continued[field], run[field]) << field;
    EXPECT_TRUE(game->Look()["errors"].empty());
}

TEST(TitleScreen, AnUnreadableRunIsSetAsideWithANoticeAndContinueIsOff) {
    TestGame game;
    // The bad save is put in place before the first Wait, while the splash is still up, so the
    // menu finds it when it opens.
    const auto folder = game.Home() / "Brenvo Studio" / "VastrineVexilEdition";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game goes on.
    std::ofstream(folder / "vastrinevexil.sav") << "a run";
    game.Wait(5);
    ASSERT_EQ(game.Scene(), "2_MainMenuConsole");
    EXPECT_EQ(game.Popups(), std::vector<std::string>{"GameSaveHasBeenCleared"});
    EXPECT_TRUE(std::filesystem::exists(folder / "vastrinevexil.sav.damaged"));
    game.Tap("Hide");
    game.Wait(0.5);
    EXPECT_FALSE(game.CanTap("ContinueGame"));
    EXPECT_TRUE(game.CanTap("QuickGame"));
}

TEST(TitleScreen, QuitAsksFirstAndCancelKeepsTheGame) {
    auto game = TestGame::AtTitle();
    game->Tap("QuitGame");
    game->Wait(0.3);
    EXPECT_EQ(game->Popups(), std::vector<std::string>{"PopupConfirmAction"});
    EXPECT_FALSE(game->CanTap("QuitGame")) << "the backdrop stops taps meant for the menu";
    game->Tap("Cancel");
    game->Wait(0.5);
    EXPECT_TRUE(game->Popups().empty());
    EXPECT_FALSE(game->Ended());
    EXPECT_TRUE(game->CanTap("QuitGame"));

    // Asking a second time shows that Cancel leaves the menu able to quit.
    game->Tap("QuitGame");
    game->Wait(0.3);
    game->Tap("Confirm");
    EXPECT_TRUE(game->Ended());
}

TEST(TitleScreen, EscapeAsksToQuitAndTheEscapeThatClosesThePopupDoesNotAskAgain) {
    auto game = TestGame::AtTitle();
    game->Key("Escape");
    game->Wait(0.3);
    EXPECT_EQ(game->Popups(), std::vector<std::string>{"PopupConfirmAction"});
    // The same key both opens and closes the question. Had the menu also acted on this press, a
    // new popup would be found after the wait.
    game->Key("Escape");
    game->Wait(0.5);
    EXPECT_TRUE(game->Popups().empty());
    EXPECT_FALSE(game->Ended());
}

TEST(TitleScreen, ReturnConfirmsTheQuestionOnce) {
    auto game = TestGame::AtTitle();
    game->Key("Escape");
    game->Wait(0.3);
    game->Key("Return");
    EXPECT_TRUE(game->Ended());
}

TEST(TitleScreen, HoldsAtEveryWindowShape) {
    // The shapes run from 4:3 (800x600) to about 2.37:1 (2560x1080); 3840x2160 repeats the shape
    // of 1280x720 at three times the size. The window size is given at construction, so each one
    // needs a new game.
    for (glm::ivec2 size : {glm::ivec2{800, 600}, {1024, 768}, {1280, 720}, {2560, 1080}, {3840, 2160}}) {
        TestGame game(size);
        game.Wait(4);
        ASSERT_EQ(game.Scene(), "2_MainMenuConsole");
        const auto screen = game.Look();
        for (auto& text : screen["texts"])
            EXPECT_TRUE(text["fits"].get<bool>()) << size.x << "x" << size.y << " " << text.dump();
        EXPECT_TRUE(game.CanTap("QuitGame")) << size.x << "x" << size.y;
    }
}

TEST(TitleScreen, EscapeAsksNothingWhileARunStartsNorWhenItWentDownInTheGame) {
    auto game = TestGame::AtTitle();
    game->Tap("QuickGame");
    // No wait separates the tap from the key, so the press arrives while the run is still
    // starting.
    game->Key("Escape");
    EXPECT_TRUE(game->Popups().empty()) << "the fade toward the run has begun";
    for (int i = 0; i < 30 && game->Scene() != "6_GameScene"; ++i) game->Wait(0.1);
    game->Wait(1);
    ASSERT_EQ(game->Scene(), "6_GameScene");

    auto& platform = game->Driver().Platform();
    // The press and the release are queued apart, instead of through Key(), so that the key stays
    // down across the change of scene.
    platform.Queue(engine::KeyDown{"Escape", false});
    // One frame passes so that the game scene, not the menu, receives the press.
    game->Wait(PlaytestDriver::kFrame);
    GameplayManager::Instance->BackToMainMenuImmediate();
    game->Wait(0.5);
    ASSERT_EQ(game->Scene(), "2_MainMenuConsole");
    // Only the release reaches the menu, and a release alone must not bring up the quit question.
    platform.Queue(engine::KeyUp{"Escape"});
    game->Wait(0.5);
    EXPECT_TRUE(game->Popups().empty()) << "the key went down in the game";

    game->Key("Escape");
    game->Wait(0.3);
    EXPECT_EQ(game->Popups(), std::vector<std::string>{"PopupConfirmAction"}) << "a press of the menu's own";
}

TEST(Splash, OnTheWayOutAKeyQuitsOnceTheMarkShows) {
    auto game = TestGame::AtTitle();
    // Where quitting does not end the process at once, the quit road shows the splash again.
    GameplayManager::Instance->Parameters.IsQuitting = true;
    // IsQuitting is set before this load so that the splash starts with it on; otherwise it would
    // lead to the menu as usual.
    engine::World::Current().LoadScene(Constant::SPLASH_SCREEN_SCENE);
    game->Wait(PlaytestDriver::kFrame);
    ASSERT_EQ(game->Scene(), "1_SplashScreen");
    // Just one frame after the load the mark is not up yet, so this press must do nothing. The
    // same key works after the half second below.
    game->Key("Space");
    EXPECT_FALSE(game->Ended()) << "too early";
    game->Wait(0.5);
    EXPECT_EQ(game->Scene(), "1_SplashScreen") << "the menu is not loaded again";
    game->Key("Space");
    EXPECT_TRUE(game->Ended());
}

TEST(TitleScreen, ChoosingChineseStoresEnglishAndShowsItAtOnce) {
    auto game = TestGame::AtTitle();
    auto& settings = GameplayManager::Instance->Parameters;
    // Starting from German makes the change to English visible; from English the test would pass
    // even if nothing happened.
    settings.Language = Language::de;
    MainMenu::Instance->SetLanguage(Language::cn);
    game->Wait(0.5);
    EXPECT_EQ(settings.Language, Language::en);
    EXPECT_EQ(LanguageDictionary::CurrentLanguage(), Language::en);
    // The file is read back as well, because the setting and the dictionary could both be right in
    // memory without having been stored. The language is written as its enum number.
    const auto stored =
        nlohmann::json::parse(std::ifstream(game->Home() / "Brenvo Studio" / "VastrineVexilEdition" / "settings.json"));
    EXPECT_EQ(stored["Language"], static_cast<int>(Language::en)) << stored.dump();
    EXPECT_TRUE(game->Look()["errors"].empty());
}
