#include <gtest/gtest.h>

#include "TestGame.h"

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
