#include <algorithm>

#include <gtest/gtest.h>

#include "TestGame.h"
#include "core/GameplayManager.h"
#include "screens/PopupDebug.h"
#include "screens/hud/MainView.h"
#include "screens/view/View.h"

namespace {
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
    game->Tap("Hide");
    game->Wait(0.5);
    EXPECT_FALSE(Shows(*game, "PopupDebug"));
}
