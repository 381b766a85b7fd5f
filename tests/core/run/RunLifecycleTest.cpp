/*
 * Checks what outlives a run and what ends with it: the values a new GameplayManager takes over
 * from the earlier one, and the save and profile files as a run is restarted, lost, given up or
 * left for the menu. The TakingOver tests switch by hand between two bare scenes, while the
 * RunLifecycle tests drive a game from the map by calls, taps and waits, then look at popups,
 * scene names and files. The manager is reached through its static Instance, which names another
 * object after a scene change, so the run is read from there anew.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/GameplayManager.h"
#include "core/catalogue/CatalogueLoader.h"
#include "core/catalogue/Data.h"
#include "core/save/PersistentData.h"
#include "core/save/SaveManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionary.h"
#include "screens/hud/HudGame.h"
#include "screens/hud/UnlockedShipIndicator.h"
#include "screens/view/View.h"

namespace {
/// Scenes of a bare world, each with its catalogue on the root and a manager on a root kept across scenes, the way
/// the game builds them; `newContent` is the switch that the scene's manager is given.
struct Scenes {
    engine::World world;
    // Read when a scene is built, not when it is registered, so a change made between two Load
    // calls counts from the next one.
    bool newContent = true;

    Scenes() {
        // Both builders capture this, so a Scenes object must stay at its address for as long as
        // its world may load a scene.
        for (const char* name : {"first", "second"})
            world.RegisterScene(name, [this](engine::Node& root) {
                // The catalogue is filled anew for each scene and is in place before the manager
                // whose switch can take races out of it.
                LoadCatalogue(root.Add<Data>());
                world.AddRoot("GameplayManager", true).Add<GameplayManager>().ENABLENEWCONTENT = newContent;
            });
    }
    void Load(const char* name) {
        world.LoadSceneNow(name);
        // One frame after the load gives the new manager time to start before a test reads what it
        // did.
        world.Step(1.0 / 60);
    }
    [[nodiscard]] size_t Races() const { return world.SceneRoot().Get<Data>()->AlienRaces.size(); }
};
} // namespace

TEST(TakingOver, OnlyTheFourRunFlagsTheSettingsAndTheProfileCrossASceneChange) {
    Scenes scenes;
    scenes.Load("first");
    GameplayManager* first = GameplayManager::Instance.Get();
    ASSERT_NE(first, nullptr);
    // The Ref can still be asked after the scene change whether its object lives; the plain
    // pointer may then only be compared, not followed.
    const engine::Ref<GameplayManager> earlier = *first;
    auto& run = first->Player;
    // The first four fields must cross to the next scene. Fuel, Seed and GameOver belong to the
    // run and must not.
    run.IsLoadingGame = false;
    run.IsPlayingTutorial = true;
    run.EmbryoToRestaure = "embryo-3";
    run.ChosenSpaceShipType = SpaceShipType::Sphere;
    run.Fuel = 12;
    run.Seed = 99;
    run.GameOver = GameOverType::OutOfFuel;
    first->Parameters.Language = Language::de;
    first->PersistentData.UnlockedStartingShips = {SpaceShipType::Nomad, SpaceShipType::Puce};
    first->IsInBlackHoleMode = true;

    scenes.Load("second");
    GameplayManager* second = GameplayManager::Instance.Get();
    ASSERT_NE(second, first);
    EXPECT_FALSE(earlier) << "the earlier manager's object is gone";
    const auto& taken = second->Player;
    EXPECT_FALSE(taken.IsLoadingGame);
    EXPECT_TRUE(taken.IsPlayingTutorial);
    EXPECT_EQ(taken.EmbryoToRestaure, "embryo-3");
    EXPECT_EQ(taken.ChosenSpaceShipType, SpaceShipType::Sphere);
    EXPECT_EQ(second->Parameters.Language, Language::de);
    EXPECT_EQ(second->PersistentData.UnlockedStartingShips,
              (std::vector<SpaceShipType>{SpaceShipType::Nomad, SpaceShipType::Puce}));
    // A default Player supplies the expected values, so the checks follow the defaults as long as
    // these differ from the 12 and 99 set above.
    const ::Player fresh;
    EXPECT_EQ(taken.Fuel, fresh.Fuel) << "the run itself starts again";
    EXPECT_EQ(taken.Seed, fresh.Seed);
    EXPECT_EQ(taken.GameOver, GameOverType::None);
    EXPECT_FALSE(second->IsInBlackHoleMode);
}

TEST(TakingOver, WithTheNewContentSwitchedOffTheNewRacesLeaveTheCatalogueOnce) {
    Scenes scenes;
    scenes.Load("first");
    const size_t all = scenes.Races();
    scenes.newContent = false;
    scenes.Load("second");
    const size_t without = scenes.Races();
    EXPECT_LT(without, all);
    auto& node = GameplayManager::Instance->GetNode();
    // Switching the node off and on enables the same manager again over a catalogue that is
    // already reduced; a removal by position or number would take more races here.
    node.SetActive(false);
    node.SetActive(true);
    scenes.world.Step(1.0 / 60);
    EXPECT_EQ(scenes.Races(), without) << "removed once per load of the catalogue";
}

namespace {
std::filesystem::path SaveFolder(const TestGame& game) {
    return game.Home() / "Brenvo Studio" / "VastrineVexilEdition";
}
} // namespace

TEST(RunLifecycle, RestartingATutorialRunStartsANormalRunWithTheSameShip) {
    auto game = OnTheMap();
    auto& manager = *GameplayManager::Instance;
    manager.Player.ChosenSpaceShipType = SpaceShipType::Sphere;
    // Both flags start as true, so the false values checked at the end must come from the restart.
    manager.Player.IsPlayingTutorial = true;
    manager.Player.IsLoadingGame = true;
    manager.RestartGame();
    // Waits up to 30 times 0.1 seconds for a new manager in the game scene. Both conditions count,
    // since the scene being left may bear the same name. The old manager may be gone by now, so
    // only its address is used.
    for (int i = 0; i < 30 && (GameplayManager::Instance.Get() == &manager || game->Scene() != "6_GameScene"); ++i)
        game->Wait(0.1);
    game->Wait(0.5);
    ASSERT_EQ(game->Scene(), "6_GameScene");
    const auto& run = GameplayManager::Instance->Player;
    EXPECT_FALSE(run.IsPlayingTutorial);
    EXPECT_FALSE(run.IsLoadingGame) << "a new run, not the saved one";
    EXPECT_EQ(run.ChosenSpaceShipType, SpaceShipType::Sphere);
    EXPECT_EQ(game->Look()["run"]["SpaceShipType"], "Sphere");
}

TEST(RunLifecycle, AShipUnlockedTwiceIsWrittenAndAnnouncedOnce) {
    auto game = OnTheMap();
    auto& manager = *GameplayManager::Instance;
    auto& notice = *View::Instance->UnlockedShipIndicator;
    const auto profile = SaveFolder(*game) / PersistentData::PERSISTENT_FILE_NAME;
    // With the file removed first, its presence after the call proves that the unlock wrote it.
    std::filesystem::remove(profile);

    manager.UnlockStartingSpaceship(SpaceShipType::Puce);
    EXPECT_TRUE(std::filesystem::exists(profile));
    EXPECT_TRUE(notice.GetNode().ActiveSelf());
    const auto& words = *LanguageDictionary::Instance;
    auto line = words.GetInterfaceDesc("unlockedShip", {});
    // The six characters of "[SHIP]" give way to the ship's name in the current language. A text
    // without that mark would make replace throw, as find then returns npos.
    line.replace(line.find("[SHIP]"), 6, words.GetInterfaceDesc("PUCE", {}));
    EXPECT_EQ(notice.unlockText->Get(), line) << "the ship named by its key in capitals";
    game->Wait(8.2);
    EXPECT_FALSE(notice.GetNode().ActiveSelf()) << "the notice goes by itself after eight seconds";

    // Removed once more, so that a second write would show even if it held the same content.
    std::filesystem::remove(profile);
    manager.UnlockStartingSpaceship(SpaceShipType::Puce);
    EXPECT_FALSE(std::filesystem::exists(profile)) << "nothing new to write";
    EXPECT_FALSE(notice.GetNode().ActiveSelf());
    EXPECT_EQ(std::count(manager.PersistentData.UnlockedStartingShips.begin(),
                         manager.PersistentData.UnlockedStartingShips.end(), SpaceShipType::Puce),
              1);
}

TEST(RunLifecycle, AGaugeRunOutIsToldOnceThenTheRunEndsAndItsSaveGoes) {
    auto game = OnTheMap();
    auto& manager = *GameplayManager::Instance;
    // Without a save to begin with, the later check that the file is gone would prove nothing.
    ASSERT_TRUE(manager.SaveGame());
    manager.Player.GameOver = GameOverType::OutOfHull;
    EXPECT_TRUE(manager.ShowGameOver());
    EXPECT_TRUE(manager.ShowGameOver()) << "the next screen change stops there too";
    game->Wait(0.5);
    EXPECT_EQ(game->Popups(), std::vector<std::string>{"PopupEnd"}) << "told once";
    bool told = false;
    // The result is held in a local so that the loop's references into it stay valid; |= keeps a
    // match found before the last text.
    const auto screen = game->Look();
    for (auto& text : screen["texts"]) told |= text["text"] == "Hull breached";
    EXPECT_TRUE(told) << "the title of a hull run out";

    game->Tap("ShowGameOverView");
    game->Wait(1);
    EXPECT_EQ(game->Look()["screen"], "GameOverView");
    EXPECT_FALSE(std::filesystem::exists(SaveFolder(*game) / "vastrinevexil.sav"));
    game->Tap("Quit");
    game->Wait(1);
    EXPECT_EQ(game->Scene(), "2_MainMenuConsole");
    EXPECT_FALSE(game->CanTap("ContinueGame"));
}

TEST(RunLifecycle, AnEndedRunStaysEndedAndARunGoingOnIsNotStopped) {
    auto game = OnTheMap();
    auto& manager = *GameplayManager::Instance;
    EXPECT_FALSE(manager.ShowGameOver());
    // No reason is set in GameOver, so the answer rests on this flag alone and no popup is due.
    manager.Player.IsGameOver = true;
    EXPECT_TRUE(manager.ShowGameOver()) << "the game-over screen is open, whatever the end";
    game->Wait(0.5);
    EXPECT_TRUE(game->Popups().empty());
}

TEST(RunLifecycle, GivingUpAsksFirstThenDeletesTheSaveAndEndsTheRun) {
    auto game = OnTheMap();
    ASSERT_TRUE(GameplayManager::Instance->SaveGame());
    game->Tap("ShowPausePanel");
    game->Wait(0.5);
    game->Tap("GiveUp");
    game->Wait(0.5);
    // Cancelling closes the question but leaves the pause panel open and the run without an end,
    // so the same path can be taken again and confirmed.
    game->Tap("Cancel");
    game->Wait(0.5);
    EXPECT_EQ(game->Popups(), std::vector<std::string>{"PausePanel"});
    EXPECT_EQ(GameplayManager::Instance->Player.GameOver, GameOverType::None);

    game->Tap("GiveUp");
    game->Wait(0.5);
    game->Tap("Confirm");
    game->Wait(1);
    EXPECT_EQ(game->Look()["screen"], "GameOverView");
    EXPECT_EQ(GameplayManager::Instance->Player.GameOver, GameOverType::GiveUp);
    EXPECT_FALSE(std::filesystem::exists(SaveFolder(*game) / "vastrinevexil.sav"));
}

TEST(RunLifecycle, BackToTheMenuKeepsTheRunAsLastSaved) {
    auto game = OnTheMap();
    auto& manager = *GameplayManager::Instance;
    ASSERT_TRUE(manager.SaveGame());
    // An equal write time after leaving shows that the file was not written again, which a check
    // for its existence would miss.
    const auto saved = std::filesystem::last_write_time(SaveFolder(*game) / "vastrinevexil.sav");
    manager.BackToMainMenu();
    game->Wait(0.5);
    game->Tap("Confirm");
    game->Wait(1);
    ASSERT_EQ(game->Scene(), "2_MainMenuConsole");
    EXPECT_EQ(std::filesystem::last_write_time(SaveFolder(*game) / "vastrinevexil.sav"), saved);
    EXPECT_TRUE(game->CanTap("ContinueGame"));
}
