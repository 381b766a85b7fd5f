/*
 * Plays a run on the map and works the developer panel as a player would, by held keys and taps,
 * then looks at the open popups and at the GameplayManager. The first test opens the panel with
 * the key combination, the others by calling the main view directly. Waits follow each action, so
 * that popups can open or close and taps take effect before the checks.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "TestGame.h"
#include "core/GameplayManager.h"
#include "core/GameplayScreens.h"
#include "screens/PopupDebug.h"
#include "screens/hud/MainView.h"
#include "screens/view/View.h"

namespace {
// Records the reported achievements in order, in place of the game's own services.
struct Reported : AchievementReporter {
    std::vector<AchievementType> achievements;
    void UnlockAchievement(AchievementType achievement) override { achievements.push_back(achievement); }
};

// The list is kept in a variable so that the found position and the end belong to the same
// container.
bool Shows(TestGame& game, const std::string& popup) {
    const auto popups = game.Popups();
    return std::ranges::find(popups, popup) != popups.end();
}
} // namespace

TEST(DeveloperPanel, HoldingGEAndFTogetherOpensItInAShippedBuild) {
    auto game = TestGame::OnMap(7);
    // No developer button outside a development build.
    EXPECT_FALSE(game->CanTap("ShowDebugPopup"));
    // Two of the three keys are not enough.
    game->Driver().Hold("G", true);
    // G stays down from the line before; keys are released only by an explicit Hold with false.
    game->Driver().Hold("E", true);
    game->Wait(0.3);
    EXPECT_FALSE(Shows(*game, "PopupDebug"));
    game->Driver().Hold("F", true);
    game->Wait(0.5);
    EXPECT_TRUE(Shows(*game, "PopupDebug"));
    for (const char* key : {"G", "E", "F"}) game->Driver().Hold(key, false);
    game->Wait(0.2);
    EXPECT_TRUE(game->CanTap("ChangeWarpZoneParticles"));
    EXPECT_TRUE(game->CanTap("UnlockAchievement"));
}

TEST(DeveloperPanel, ItsTogglesSetTheJumpScreensEffectsAndItsButtonReportsTheDeathSeed) {
    auto game = TestGame::OnMap(7);
    View::Instance->MainView->ShowDebugPopup();
    game->Wait(0.5);
    ASSERT_TRUE(Shows(*game, "PopupDebug"));
    GameplayManager& manager = *GameplayManager::Instance;
    // The button flips the flag, so the expected off and on again hold only if it starts out on.
    ASSERT_TRUE(manager.EnableParticlesWarpZone);
    game->Tap("ChangeWarpZoneParticles");
    game->Wait(0.2);
    EXPECT_FALSE(manager.EnableParticlesWarpZone);
    EXPECT_TRUE(manager.EnablePostProcessWarpZone);
    game->Tap("ChangeWarpZonePostProcess");
    game->Wait(0.2);
    EXPECT_FALSE(manager.EnablePostProcessWarpZone);
    game->Tap("ChangeWarpZoneParticles");
    game->Wait(0.2);
    EXPECT_TRUE(manager.EnableParticlesWarpZone);
    // The achievement goes to the game's services; clearing asks nothing of them.
    Reported reported;
    AchievementReporter* services = manager.Achievements;
    manager.Achievements = &reported;
    game->Tap("UnlockAchievement");
    game->Wait(0.2);
    game->Tap("ClearAchievements");
    game->Wait(0.2);
    // The manager keeps a plain pointer, and the recorder is gone when the test ends, so the
    // former services are put back first.
    manager.Achievements = services;
    // A list of exactly one entry also proves that the clearing tap reported nothing.
    EXPECT_EQ(reported.achievements, std::vector<AchievementType>{AchievementType::BuildDeathSeed});
    game->Tap("Hide");
    game->Wait(0.5);
    EXPECT_FALSE(Shows(*game, "PopupDebug"));
}

TEST(DeveloperPanel, ItsButtonShowsTheAchievementsList) {
    auto game = TestGame::OnMap(7);
    View::Instance->MainView->ShowDebugPopup();
    game->Wait(0.5);
    // Makes sure that the list seen afterwards was opened by the tap.
    ASSERT_FALSE(Shows(*game, "PopupAchievements"));
    game->Tap("ShowAchievements");
    game->Wait(0.5);
    EXPECT_TRUE(Shows(*game, "PopupAchievements"));
}
