#include "GardenGame.h"
#include "ship/EmptySlot.h"

namespace {
using R = ResourceType;

void Board(int race) {
    auto& ship = *BodyGame::player().SpaceShip;
    EmptySlot* slot = ship.GetResourceItemForNewResource(R::Alien);
    ASSERT_NE(slot, nullptr);
    ship.CreateResourceItem(*slot, R::Alien, 1, race);
}
} // namespace

// A passenger brought to its people's garden leaves the ship with a gift of one to five Vexils, and then the air
// is let in; so again after the citadel has been seen. The second homecoming keeps the passenger aboard, ends this
// people's escort and tells of the citadel.
TEST(Escort, HomecomingsGiveAVexilGiftButTheSecond) {
    struct Case {
        int done;
        bool citadelSeen;
        bool gift;
    };
    for (const auto& c : {Case{0, false, true}, Case{1, false, false}, Case{2, true, true}}) {
        SCOPED_TRACE(::testing::Message() << "escorts done " << c.done << ", citadel seen " << c.citadelSeen);
        BodyGame game;
        auto& planet = StageGarden(game, {.race = 4});
        planet.IsAlienObjective = true;
        auto& player = BodyGame::player();
        player.EscortObjectiveByAlienRace[4] = BodyGame::star().Index;
        player.EscortMissionsDone = c.done;
        player.IsShowCitadelOrangeViewed = c.citadelSeen;
        Board(4);
        game.Orbit(1);
        player.Oxygen = 30;
        game->Tap("ShowPopupLand");
        game->Wait(0.4);
        game->Tap("Land");
        game->Wait(1.5);
        // The second homecoming tells of the citadel instead.
        ASSERT_EQ(game.Screen(), c.gift ? "GardenView" : "ShowCitadelOrange");
        EXPECT_EQ(game.PopupShown("PopupLeaveAlien"), c.gift);
        EXPECT_EQ(player.HasAlienOfRace(4), !c.gift);
        if (!c.gift) {
            EXPECT_TRUE(player.IsShowCitadelOrangeViewed);
            EXPECT_EQ(player.CurrentAlienRaceBannedFromEscortMission, 4);
            EXPECT_FALSE(player.EscortObjectiveByAlienRace.contains(4));
            EXPECT_FALSE(planet.IsAlienObjective);
            EXPECT_EQ(player.EscortMissionsDone, c.done);
            continue;
        }
        const int vexils = Tons(R::Vexil);
        EXPECT_EQ(player.Oxygen, 30) << "the farewell comes first";
        game->Tap("AfterPopupGetAlien");
        game->Wait(0.6);
        EXPECT_GE(Tons(R::Vexil), vexils + 1);
        EXPECT_LE(Tons(R::Vexil), vexils + 5);
        EXPECT_EQ(player.EscortMissionsDone, c.done + 1);
        game->Key("Return");
        game->Wait(1);
        EXPECT_TRUE(game.PopupShown("PopupGainOxygen"));
        EXPECT_EQ(player.Oxygen, 100);
        game->Tap("Hide");
        game->Wait(0.5);
        EXPECT_TRUE(game.Has("ShowDiplomacy")) << "the people may still be met";
        EXPECT_EQ(game.Screen(), "GardenView");
    }
}

// A passenger of another people, or a garden that is not its destination, is no homecoming.
TEST(Escort, OnlyTheDestinationOfThePassengersPeopleIsAHomecoming) {
    for (const bool destination : {false, true}) {
        BodyGame game;
        auto& planet = StageGarden(game, {.race = 4});
        planet.IsAlienObjective = destination;
        Board(destination ? 6 : 4);
        LandOnGarden(game);
        EXPECT_FALSE(game.PopupShown("PopupLeaveAlien"));
        EXPECT_TRUE(BodyGame::player().HasAlienOfRace(destination ? 6 : 4));
        EXPECT_TRUE(game.Has("ShowDiplomacy"));
    }
}
