#include "../orbit/BodyGame.h"

// A station fills its gauge to the top once a visit: its button sleeps once pressed and wakes when the screen is
// entered again. The result screen shows the refill and leaves the player docked.
TEST(Station, RefillsItsGaugeOnceAVisit) {
    struct Case {
        SpaceShipResourceType gauge;
        int Player::*value;
    };
    for (const auto& c : std::vector<Case>{{SpaceShipResourceType::Fuel, &Player::Fuel},
                                           {SpaceShipResourceType::Oxygen, &Player::Oxygen},
                                           {SpaceShipResourceType::Hull, &Player::Hull}}) {
        BodyGame game;
        game.ClearSystem();
        game.AddStation(c.gauge);
        EXPECT_FALSE(Earned(AchievementType::EnterSpaceStation));
        game.Orbit(1);
        ASSERT_EQ(game.Screen(), "SpaceStationView");
        EXPECT_TRUE(Earned(AchievementType::EnterSpaceStation));
        BodyGame::player().*c.value = 30;
        game->Tap("DeliverRessource");
        game->Wait(0.5);
        EXPECT_EQ(BodyGame::player().*c.value, 100);
        game->Key("Return");
        game->Wait(1.5);
        EXPECT_EQ(game.Screen(), "SpaceStationView") << "still docked";
        EXPECT_EQ(BodyGame::player().*c.value, 100) << "never above the top";
        BodyGame::player().*c.value = 30;
        EXPECT_FALSE(game.Has("DeliverRessource")) << "once a visit";
        game->Tap("ShowSolarSystemView");
        game->Wait(1.5);
        game->Tap("Body 1");
        game->Wait(1.5);
        ASSERT_EQ(game.Screen(), "SpaceStationView");
        EXPECT_TRUE(game.Has("DeliverRessource")) << "a new visit";
        game->Tap("DeliverRessource");
        game->Wait(0.5);
        EXPECT_EQ(BodyGame::player().*c.value, 100);
    }
}

// The goal's station serves no gauge: its button changes nothing.
TEST(Station, TheGoalsStationChangesNoGauge) {
    BodyGame game;
    game.ClearSystem();
    game.AddStation(static_cast<SpaceShipResourceType>(0));
    game.Orbit(1);
    auto& player = BodyGame::player();
    player.Fuel = 40;
    player.Oxygen = 41;
    player.Hull = 42;
    game->Tap("DeliverRessource");
    game->Wait(1);
    EXPECT_EQ(player.Fuel, 40);
    EXPECT_EQ(player.Oxygen, 41);
    EXPECT_EQ(player.Hull, 42);
    EXPECT_EQ(game.Screen(), "SpaceStationView");
}
