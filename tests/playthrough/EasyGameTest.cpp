#include <gtest/gtest.h>

#include "core/GameplayManager.h"
#include "playthrough/Road.h"
#include "ship/SpaceShip.h"

// The difficulty chosen before a run is the ship's: an easy game flies a cheaper, tougher ship from its first
// star, and a normal one the ship as built.
TEST(EasyGame, TheRunsShipTakesTheDifficultyOfTheSettings) {
    for (const bool easy : {false, true}) {
        Road road(7, {{"EasyGameOpt", easy ? 1 : 0}});
        road.QuickGame();
        const auto& manager = *GameplayManager::Instance;
        ASSERT_TRUE(manager.Player.SpaceShip);
        const SpaceShip& ship = *manager.Player.SpaceShip;
        EXPECT_EQ(manager.Parameters.EasyGame, easy);
        EXPECT_EQ(ship.EasyGame, easy);
        EXPECT_FLOAT_EQ(ship.GetPower(), easy ? ship.Power * 0.8F : ship.Power);
        EXPECT_FLOAT_EQ(ship.GetResistance(), easy ? ship.Resistance + 3.2F : ship.Resistance);
    }
}
