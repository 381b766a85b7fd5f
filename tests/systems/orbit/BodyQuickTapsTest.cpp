#include "BodyGame.h"

// Impatient fingers around a body: every button that pays or moves is pressed twice, once in two frames running and
// once while the first press's fade is still playing. Each must pay once, and leave something to press.

namespace {
using T = TechnologyType;

// Two taps on the same spot, `gap` seconds apart, where the control stood at the first.
void TapTwice(BodyGame& game, const std::string& control, double gap) {
    const auto look = game->Look();
    for (const auto& c : look["controls"]) {
        if (c["name"] != control) continue;
        const auto& r = c["rect"];
        const glm::vec2 centre{r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
        game->Driver().Tap(centre);
        game->Wait(gap);
        game->Driver().Tap(centre);
        return;
    }
    ADD_FAILURE() << "no tap reaches " << control << ": " << look["controls"].dump();
}

int VexilAboard() { return BodyGame::player().SpaceShip->GetResourceCount(ResourceType::Vexil); }

constexpr double kGaps[] = {0.0, 0.15};
} // namespace

// Landing and taking off, each asked and confirmed twice: one landing's fuel, one take-off's fuel and oxygen.
TEST(BodyQuickTaps, LandingAndTakeOffPayOnce) {
    for (const double gap : kGaps) {
        SCOPED_TRACE(gap);
        BodyGame game;
        game.ClearSystem();
        game.AddPlanet(SpatialObjectType::TerrestrialPlanet);
        game.Orbit(1);
        ASSERT_EQ(game.Screen(), "OrbitalViewRocky");
        auto& player = BodyGame::player();
        const int landing = GameplayManager::Instance->ComputeFuelConsumptionLandOnRocky();
        const int fuel = player.Fuel;

        TapTwice(game, "ShowPopupLand", gap);
        game->Wait(0.5);
        ASSERT_TRUE(game.PopupShown("PopupLand"));
        TapTwice(game, "Land", gap);
        game->Wait(1.5);
        ASSERT_EQ(game.Screen(), "LandView");
        EXPECT_EQ(player.Fuel, fuel - landing);
        EXPECT_TRUE(game.Has("ShowPopupTakeOff"));

        const int leaveFuel = GameplayManager::Instance->ComputeFuelConsumptionLeaveRocky();
        const int leaveOxygen = GameplayManager::Instance->ComputeOxygenConsumptionLeaveRocky();
        const int oxygen = player.Oxygen;
        TapTwice(game, "ShowPopupTakeOff", gap);
        game->Wait(0.5);
        ASSERT_TRUE(game.PopupShown("PopupTakeOff"));
        TapTwice(game, "TakeOff", gap);
        game->Wait(1.5);
        EXPECT_EQ(game.Screen(), "OrbitalViewRocky");
        EXPECT_EQ(player.Fuel, fuel - landing - leaveFuel);
        EXPECT_EQ(player.Oxygen, oxygen - leaveOxygen);
        EXPECT_TRUE(game.Has("ShowPopupLand")) << "back in orbit, the panel is there";
    }
}

// The landing and take-off questions turned down after a doubled ask still bring their panel back.
TEST(BodyQuickTaps, ADoubledAskTurnedDownBringsThePanelBack) {
    for (const double gap : kGaps) {
        SCOPED_TRACE(gap);
        BodyGame game;
        game.ClearSystem();
        game.AddPlanet(SpatialObjectType::TerrestrialPlanet);
        game.Orbit(1);
        TapTwice(game, "ShowPopupLand", gap);
        game->Wait(0.5);
        game->Tap("ShowPanel");
        game->Wait(0.5);
        EXPECT_FALSE(game.PopupShown("PopupLand"));
        EXPECT_TRUE(game.Has("ShowPopupLand"));
    }
}

// A doubled probe: its popup once, one depth's fuel, one find.
TEST(BodyQuickTaps, AProbeLaunchedTwicePaysOnce) {
    for (const double gap : kGaps) {
        SCOPED_TRACE(gap);
        BodyGame game;
        game.ClearSystem();
        game.AddPlanet(SpatialObjectType::GasPlanet, {{ResourceType::Hydrogen, 60}});
        BodyGame::Give(T::HydrogenProbe);
        game.Orbit(1);
        ASSERT_EQ(game.Screen(), "OrbitalViewGas");
        const int fuel = BodyGame::player().Fuel;
        TapTwice(game, "ShowPopupProbe", gap);
        game->Wait(0.5);
        ASSERT_TRUE(game.PopupShown("PopupProbe"));
        const int depth = std::stoi(game.Text("FuelText"));
        TapTwice(game, "LaunchProbe", gap);
        game->Wait(1.5);
        EXPECT_EQ(BodyGame::player().Fuel, fuel - depth);
        EXPECT_TRUE(BodyGame::InFind());
        EXPECT_FALSE(game.PopupShown("PopupProbe"));
    }
}

// A doubled life seed: one question, one ton of Vexil, one planet terraformed, then the garden's orbit.
TEST(BodyQuickTaps, ALifeSeedConfirmedTwiceTakesOneVexil) {
    for (const double gap : kGaps) {
        SCOPED_TRACE(gap);
        BodyGame game;
        game.ClearSystem();
        auto& planet = game.AddPlanet(SpatialObjectType::TerrestrialPlanet);
        BodyGame::Give(T::LifeSeed);
        BodyGame::player().SpaceShip->AddResource(ResourceType::Vexil, 3);
        game.Orbit(1);
        const int vexil = VexilAboard();
        const int terraformed = BodyGame::player().CountPlanetsTerraformed;
        TapTwice(game, "PlantLifeSeed", gap);
        game->Wait(0.5);
        ASSERT_TRUE(game.Has("Confirm"));
        TapTwice(game, "Confirm", gap);
        game->Wait(3);
        EXPECT_EQ(VexilAboard(), vexil - 1);
        EXPECT_EQ(BodyGame::player().CountPlanetsTerraformed, terraformed + 1);
        EXPECT_EQ(planet.Type, SpatialObjectType::GardenPlanet);
        EXPECT_EQ(game.Screen(), "OrbitalViewGarden");
        EXPECT_TRUE(game.Has("ShowSolarSystemView")) << "something to press in the garden's orbit";
    }
}

// The artifact taken twice teaches one technology, and a single result screen comes.
TEST(BodyQuickTaps, AnArtifactTakenTwiceIsLearntOnce) {
    for (const double gap : kGaps) {
        SCOPED_TRACE(gap);
        BodyGame game;
        game.ClearSystem();
        auto& planet = game.AddPlanet(SpatialObjectType::TerrestrialPlanet);
        planet.HasArtifact = true;
        game.Orbit(1);
        game->Tap("ShowPopupLand");
        game->Wait(0.5);
        game->Tap("Land");
        game->Wait(1.5);
        ASSERT_TRUE(game.Has("GetArtifact"));
        const auto known = BodyGame::player().ListKnownTechnologies.size();
        TapTwice(game, "GetArtifact", gap);
        game->Wait(1.5);
        EXPECT_EQ(BodyGame::player().ListKnownTechnologies.size(), known + 1) << "one technology learnt, not two";
        game->Key("Return");
        game->Wait(1.5);
        EXPECT_EQ(game.Screen(), "LandView");
        EXPECT_TRUE(game.Has("ShowPopupTakeOff")) << "after the one result the panel is there";
    }
}

// Short of oxygen, the take-off's last chance is answered twice: lost, the take-off is paid once; won, it is free.
TEST(BodyQuickTaps, ALastChanceAnsweredTwiceTakesOffOnce) {
    for (const int chance : {0, 100})
        for (const double gap : kGaps) {
            SCOPED_TRACE(testing::Message() << "chance " << chance << ", gap " << gap);
            BodyGame game;
            game.ClearSystem();
            game.AddPlanet(SpatialObjectType::TerrestrialPlanet);
            game.Orbit(1);
            game->Tap("ShowPopupLand");
            game->Wait(0.5);
            game->Tap("Land");
            game->Wait(1.5);
            ASSERT_EQ(game.Screen(), "LandView");
            auto& player = BodyGame::player();
            player.Oxygen = 1;
            player.LastChance = chance;
            const int fuel = player.Fuel;
            const int leaveFuel = GameplayManager::Instance->ComputeFuelConsumptionLeaveRocky();
            game->Tap("ShowPopupTakeOff");
            game->Wait(0.5);
            game->Tap("TakeOff");
            game->Wait(0.5);
            ASSERT_TRUE(game.PopupShown("PopupLastChance"));
            TapTwice(game, "OkPopupLastChance", gap);
            game->Wait(0.5);
            EXPECT_EQ(player.Fuel, chance == 100 ? fuel : fuel - leaveFuel);
        }
}
