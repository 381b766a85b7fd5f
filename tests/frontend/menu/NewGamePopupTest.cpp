/*
 * Follows a new game from the menu through the question about a saved run and the popup of choices
 * into the game scene, and the quick game that passes the popup by. The popup changes the live
 * settings at once, so the tests compare those with settings.json and with the run that Look
 * reports. A saved run is stood in for by a small file, and its presence on disk tells whether the
 * old run was kept.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TestGame.h"
#include "core/GameplayManager.h"
#include "engine/files/SettingsStore.h"
#include "engine/ui/Image.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/menu/NewRunRoad.h"
#include "frontend/menu/PopupNewGame.h"

namespace {

std::filesystem::path Folder(TestGame& game) { return game.Home() / "Brenvo Studio" / "VastrineVexilEdition"; }

// Parsed from disk on each call, so two results can be compared to see whether anything was
// written in between.
nlohmann::json StoredSettings(TestGame& game) {
    return nlohmann::json::parse(std::ifstream(Folder(game) / "settings.json"));
}

// Any file will do: the menu asks before a new game whenever a run lies in the save folder.
void LeaveASavedRun(TestGame& game) { std::ofstream(Folder(game) / "vastrinevexil.sav") << "a run"; }

// Answers a reference to the live settings, which change under the caller. A test that needs the
// values of this moment has to copy them.
const Parameters& Settings() { return GameplayManager::Instance->Parameters; }

// Leads to the popup only while no saved run exists; with one, the same tap brings up the question
// first.
std::unique_ptr<TestGame> AtNewGamePopup() {
    auto game = TestGame::AtTitle();
    game->Tap("NewGame");
    game->Wait(0.5);
    return game;
}

} // namespace

TEST(NewGamePopup, CancelAfterChangesLeavesTheSettingsAsTheyWere) {
    auto game = AtNewGamePopup();
    ASSERT_EQ(game->Popups(), std::vector<std::string>{"PopupNewGame"});
    // A copy, not a reference: the taps below change the object that Settings() refers to.
    const Parameters before = Settings();
    const auto stored = StoredSettings(*game);
    game->Tap("ChangeDifficulty -1");
    game->Tap("ToggleTutorial");
    game->Tap("ToggleCemetry");
    // These three checks show that there is something to undo; without them a Cancel that did
    // nothing could pass. The left arrow sets easy, so this one also relies on the settings
    // starting on normal.
    ASSERT_NE(Settings().EasyGame, before.EasyGame) << "the popup edits the live settings";
    ASSERT_NE(Settings().IsPlayingTutorial, before.IsPlayingTutorial);
    ASSERT_NE(Settings().CemeteryGates, before.CemeteryGates);

    game->Tap("Cancel");
    game->Wait(0.5);
    EXPECT_TRUE(game->Popups().empty());
    EXPECT_EQ(Settings().EasyGame, before.EasyGame);
    EXPECT_EQ(Settings().IsPlayingTutorial, before.IsPlayingTutorial);
    EXPECT_EQ(Settings().CemeteryGates, before.CemeteryGates);
    // Cancel has to put the live values back and also leave the file with the same contents as
    // before the changes.
    EXPECT_EQ(StoredSettings(*game), stored);
    EXPECT_EQ(game->Scene(), "2_MainMenuConsole");

    // Opened again, it shows the settings as they are, not the dropped changes.
    game->Tap("NewGame");
    game->Wait(0.5);
    const auto& popup = *MainMenu::Instance->ui.PopupNewGame;
    // The check marks are compared with the restored values, since the popup could still show the
    // state it was left in.
    EXPECT_EQ(popup.ui.TutoCheck->color, before.IsPlayingTutorial ? popup.CheckOn : popup.CheckOff);
    EXPECT_EQ(popup.ui.CemetryCheck->color, before.CemeteryGates ? popup.CheckOn : popup.CheckOff);
}

TEST(NewGamePopup, EscapeIsCancel) {
    auto game = AtNewGamePopup();
    const bool easy = Settings().EasyGame;
    game->Tap("ChangeDifficulty -1");
    game->Key("Escape");
    game->Wait(0.5);
    EXPECT_TRUE(game->Popups().empty());
    EXPECT_EQ(Settings().EasyGame, easy);
    EXPECT_EQ(game->Scene(), "2_MainMenuConsole");
}

TEST(NewGamePopup, TheLeftArrowChoosesEasyAndTheRightOneNormal) {
    struct Case {
        const char* arrow;
        bool easy;
        const char* label;
    };
    // Each arrow sets its difficulty, whatever was chosen before and however often it is pressed.
    const Case cases[] = {{"ChangeDifficulty -1", true, "easy"},
                          {"ChangeDifficulty -1", true, "easy"},
                          {"ChangeDifficulty 1", false, "normal"},
                          {"ChangeDifficulty 1", false, "normal"},
                          {"ChangeDifficulty -1", true, "easy"}};
    // All five presses go to one popup, so each starts from the result of the one before. A button
    // that merely switched would turn the second press on the left arrow back to normal.
    auto game = AtNewGamePopup();
    for (const auto& c : cases) {
        game->Tap(c.arrow);
        EXPECT_EQ(Settings().EasyGame, c.easy) << c.arrow;
        // Stays empty if the label is not on screen, which then fails the comparison below.
        std::string shown;
        const auto screen = game->Look();
        for (auto& text : screen["texts"])
            if (text["name"] == "DifficultyText") shown = text["text"];
        EXPECT_EQ(shown, c.label) << c.arrow;
    }
}

TEST(NewGamePopup, OkStoresTheChoicesAndStartsTheRunWithItsTutorialFlag) {
    struct Case {
        bool tutorial, easy, cemetery;
    };
    // The two cases are opposite in all three flags, so values that simply stayed at their
    // defaults cannot satisfy both.
    for (const Case c : {Case{false, true, true}, Case{true, false, false}}) {
        SCOPED_TRACE(testing::Message() << "tutorial " << c.tutorial << " easy " << c.easy << " cemetery "
                                        << c.cemetery);
        auto game = AtNewGamePopup();
        // The two toggles flip what is there, so they are tapped only where the setting differs
        // from the case. The arrows set a fixed value and can be tapped regardless.
        if (Settings().IsPlayingTutorial != c.tutorial) game->Tap("ToggleTutorial");
        game->Tap(c.easy ? "ChangeDifficulty -1" : "ChangeDifficulty 1");
        if (Settings().CemeteryGates != c.cemetery) game->Tap("ToggleCemetry");
        const auto& popup = *MainMenu::Instance->ui.PopupNewGame;
        EXPECT_EQ(popup.ui.TutoCheck->color, c.tutorial ? popup.CheckOn : popup.CheckOff);
        EXPECT_EQ(popup.ui.CemetryCheck->color, c.cemetery ? popup.CheckOn : popup.CheckOff);
        // The run's own flag is first set the wrong way round, so the check after Apply passes
        // only if starting the run really writes it.
        GameplayManager::Instance->Player.IsPlayingTutorial = !c.tutorial;

        game->Tap("Apply");
        const auto stored = StoredSettings(*game);
        // The file holds the flags as 1 and 0. The fallback of -1 matches neither, so a key that
        // was not stored fails in both cases.
        EXPECT_EQ(stored.value("IsPlayingTutorial", -1), c.tutorial ? 1 : 0);
        EXPECT_EQ(stored.value("EasyGameOpt", -1), c.easy ? 1 : 0);
        EXPECT_EQ(stored.value("CemeteryOpt", -1), c.cemetery ? 1 : 0);
        EXPECT_EQ(GameplayManager::Instance->Player.IsPlayingTutorial, c.tutorial);
        // Outside the tutorial the ship is chosen next; it opens on the Nomad.
        if (!c.tutorial) {
            game->Wait(0.5);
            ASSERT_EQ(game->Popups(), std::vector<std::string>{"PopupChooseShip"});
            // A second Apply, this time in the ship popup: it accepts the ship already shown. With
            // the tutorial on, this step does not come up.
            game->Tap("Apply");
        }

        WaitForTheRun(*game);
        ASSERT_EQ(game->Scene(), "6_GameScene");
        const auto run = game->Look()["run"];
        EXPECT_EQ(run["IsPlayingTutorial"], c.tutorial);
        EXPECT_EQ(run["SpaceShipType"], "Nomad");
        EXPECT_EQ(Settings().EasyGame, c.easy) << "the settings cross into the game scene";
        EXPECT_EQ(Settings().CemeteryGates, c.cemetery);
        EXPECT_TRUE(game->Look()["errors"].empty());
    }
}

TEST(NewGameRoad, WithoutASavedRunNewGameOpensTheChoicesAtOnce) {
    auto game = TestGame::AtTitle();
    game->Tap("NewGame");
    game->Wait(0.5);
    EXPECT_EQ(game->Popups(), std::vector<std::string>{"PopupNewGame"});
    // Return stands for OK here, so the run starts with the choices as they are.
    game->Key("Return");
    WaitForTheRun(*game);
    EXPECT_EQ(game->Scene(), "6_GameScene");
    EXPECT_FALSE(GameplayManager::Instance->Player.IsLoadingGame);
    EXPECT_TRUE(game->Look()["errors"].empty());
}

TEST(NewGameRoad, WithASavedRunItAsksFirstAndDeletesTheRunOnlyWhenTheNewOneStarts) {
    auto game = TestGame::AtTitle();
    LeaveASavedRun(*game);
    const auto save = Folder(*game) / "vastrinevexil.sav";

    // Three rounds follow, with a check on the save file after each decision: the question
    // refused, the question agreed to but the choices cancelled, and both accepted. Only the third
    // may delete the file.
    game->Tap("NewGame");
    game->Wait(0.5);
    ASSERT_EQ(game->Popups(), std::vector<std::string>{"PopupConfirmAction"});
    game->Tap("Cancel");
    game->Wait(0.5);
    EXPECT_TRUE(game->Popups().empty());
    EXPECT_TRUE(std::filesystem::exists(save)) << "turning the question down keeps the run";

    game->Tap("NewGame");
    game->Wait(0.5);
    game->Tap("Confirm");
    game->Wait(0.5);
    EXPECT_EQ(game->Popups(), std::vector<std::string>{"PopupNewGame"});
    EXPECT_TRUE(std::filesystem::exists(save)) << "agreeing only opens the choices";
    game->Tap("Cancel");
    game->Wait(0.5);
    EXPECT_TRUE(game->Popups().empty());
    EXPECT_TRUE(std::filesystem::exists(save)) << "cancelling the choices keeps the run";

    game->Tap("NewGame");
    game->Wait(0.5);
    game->Tap("Confirm");
    game->Wait(0.5);
    game->Tap("Apply");
    // Checked before waiting for the game scene, so the old run must be gone as soon as the
    // choices are applied, not when the new run has loaded.
    EXPECT_FALSE(std::filesystem::exists(save)) << "the new run has started";
    WaitForTheRun(*game);
    ASSERT_EQ(game->Scene(), "6_GameScene");
    EXPECT_FALSE(GameplayManager::Instance->Player.IsLoadingGame) << "a new run, not the saved one";
}

TEST(NewGameRoad, QuickGameAsksFirstThenStartsInTheNomadWithoutTheIntroAndTheLoadingSceneNotesTheTime) {
    auto game = TestGame::AtTitle();
    auto& manager = *GameplayManager::Instance;
    // A ship left chosen and unlocked is not the quick game's.
    manager.PersistentData.UnlockedStartingShips.push_back(SpaceShipType::Arche);
    manager.Player.ChosenSpaceShipType = SpaceShipType::Arche;
    LeaveASavedRun(*game);
    const auto save = Folder(*game) / "vastrinevexil.sav";
    const auto& store = engine::SettingsStore::Current().File();
    // Asserted, because the lambda below opens this path.
    ASSERT_FALSE(store.empty());
    // Reads the file again on each call. A missing StartTime gives -1, which the first check below
    // refuses.
    const auto StoredStartTime = [&] { return nlohmann::json::parse(std::ifstream(store)).value("StartTime", -1.0); };
    const double atSplash = StoredStartTime();
    EXPECT_GE(atSplash, 0) << "the splash notes the time";

    game->Tap("QuickGame");
    game->Wait(0.5);
    ASSERT_EQ(game->Popups(), std::vector<std::string>{"PopupConfirmAction"});
    EXPECT_TRUE(std::filesystem::exists(save));
    game->Tap("Confirm");
    EXPECT_FALSE(std::filesystem::exists(save));
    // The list opens with the scene at the moment of confirming, and the loop adds each change.
    // Since it looks after each frame, an intro scene on the way would turn up in the list and
    // fail the comparison.
    std::vector<std::string> scenes{game->Scene()};
    // Gives up after 300 frames, five seconds; the list of scenes then lacks its last entry.
    for (int i = 0; i < 300 && game->Scene() != "6_GameScene"; ++i) {
        game->Wait(1.0 / 60);
        if (game->Scene() != scenes.back()) scenes.push_back(game->Scene());
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"2_MainMenuConsole", "5_LoadingScene", "6_GameScene"}));
    game->Wait(0.5);
    ASSERT_EQ(game->Scene(), "6_GameScene");
    EXPECT_EQ(game->Look()["run"]["SpaceShipType"], "Nomad");
    // Strictly later than the splash's time, so a value left over from the start of the game does
    // not pass.
    EXPECT_GT(StoredStartTime(), atSplash) << "the loading scene notes the time again, on disk";
}

TEST(NewGamePopup, HoldsAtEveryWindowShape) {
    for (glm::ivec2 size : {glm::ivec2{800, 600}, {1024, 768}, {1280, 720}, {2560, 1080}, {3840, 2160}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        TestGame game(size);
        // The game begins before the menu, and four seconds bring it to the title at each of the
        // sizes.
        game.Wait(4);
        ASSERT_EQ(game.Scene(), "2_MainMenuConsole");
        game.Tap("NewGame");
        game.Wait(0.5);
        const auto screen = game.Look();
        // The texts are judged with the popup open, at narrow, wide and very large windows alike;
        // a failure prints the text's whole entry.
        for (auto& text : screen["texts"]) EXPECT_TRUE(text["fits"].get<bool>()) << text.dump();
        for (const char* control :
             {"ChangeDifficulty -1", "ChangeDifficulty 1", "ToggleTutorial", "ToggleCemetry", "Cancel", "Apply"})
            EXPECT_TRUE(game.CanTap(control)) << control;
        EXPECT_FALSE(game.CanTap("QuickGame")) << "the backdrop stops taps meant for the menu";
    }
}
