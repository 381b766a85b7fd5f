#include <gtest/gtest.h>

#include "TestGame.h"
#include "core/GameplayManager.h"
#include "ship/SpaceShip.h"
#include "ship/TechnologyItem.h"

// A run's galaxy is rebuilt from its seed alone, so each new run must take a seed of its own.
TEST(RunStart, TheFirstRunTakesTheSeedAskedForAndEveryNewRunAFreshOne) {
    auto game = TestGame::OnMap(1234);
    ASSERT_EQ(game->Look()["screen"], "GalaxyView");
    const auto first = game->Look()["run"]["Seed"].get<int>();
    EXPECT_EQ(first, 1234);

    game->Tap("ShowPausePanel");
    game->Wait(0.5);
    game->Tap("BackToMainMenu");
    game->Wait(0.5);
    game->Tap("Confirm");
    game->Wait(2);
    game->Tap("QuickGame");
    game->Wait(2);
    ASSERT_EQ(game->Scene(), "6_GameScene");
    const auto second = game->Look()["run"]["Seed"].get<int>();
    EXPECT_NE(second, first);
    EXPECT_EQ(game->Look()["run"]["CurrentStar"], 0);
    EXPECT_TRUE(game->Look()["errors"].empty());
}

// The map measures a jump by the player's ranges: the space folder lost or mended changes them at once, not at the
// next load.
TEST(RunStart, TheRangesFollowTheShipAsAPartBreaksAndIsMended) {
    auto game = TestGame::OnMap(7);
    Player& player = GameplayManager::Instance->Player;
    const float reach = player.SpaceFolderRange;
    ASSERT_GT(reach, 0);
    TechnologyItem* folder = player.SpaceShip->GetTechnology(TechnologyType::SpaceFolder);
    ASSERT_NE(folder, nullptr);
    folder->SetOutOfService();
    EXPECT_EQ(player.SpaceFolderRange, 0) << "a broken folder jumps nowhere";
    player.SpaceShip->AddResource(ResourceType::Iron, 10);
    player.SpaceShip->AddResource(ResourceType::Silicon, 10);
    player.SpaceShip->RepareTechnology(*folder);
    EXPECT_EQ(player.SpaceFolderRange, reach);
}
