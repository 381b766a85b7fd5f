#include <gtest/gtest.h>

#include "systems/SpatialObject.h"
#include "systems/SystemFixture.h"

using enum SpatialObjectType;

// Taps that come faster than the popup moves: nothing is paid twice, the popup ends with the last body tapped, and
// something is always left to press.

TEST(SystemQuickTaps, TheOrbitButtonPaysOnceHoweverFastItIsPressedAgain) {
    SystemFixture f;
    f.MakeStar(SolarSystemType::YellowDwarf, {TerrestrialPlanet, GasPlanet});
    f.Open();
    const int fuel = f.manager->ComputeFuelConsumptionTravelToSpatialObject();
    f.Tap("Body 1");
    f.game->Tap("OrbitToSpatialObject");
    // Pressed again wherever a finger could still reach it, at once and as the popup goes.
    for (double wait : {0.0, 0.05, 0.5}) {
        f.game->Wait(wait);
        if (f.CanTap("OrbitToSpatialObject")) f.game->Tap("OrbitToSpatialObject");
    }
    f.game->Wait(0.5);
    EXPECT_EQ(f.player().Fuel, 100 - fuel);
    EXPECT_EQ(f.player().IndexOrbitSpatialObject, 1);
    EXPECT_FALSE(f.PopupShown());

    // The orbited body is still there to press, and enters again at no cost.
    f.Tap("Body 1");
    EXPECT_EQ(f.player().Fuel, 100 - fuel);
    // Another body opens its popup as before.
    f.Tap("Body 2");
    EXPECT_TRUE(f.PopupShown());
    EXPECT_TRUE(f.CanTap("OrbitToSpatialObject"));
}

TEST(SystemQuickTaps, BodiesTappedInARowLeaveThePopupOnTheLastOne) {
    SystemFixture f;
    f.MakeStar(SolarSystemType::YellowDwarf, {TerrestrialPlanet, GasPlanet, SpaceStation});
    f.Open();
    for (const char* body : {"Body 1", "Body 2", "Body 1", "Body 3", "Body 3", "Body 2"}) f.game->Tap(body);
    f.game->Wait(0.6);
    ASSERT_TRUE(f.PopupShown());
    EXPECT_EQ(f.Text("SpaceObjectName"), "<gaseous>");
    EXPECT_EQ(f.player().SelectedSpatialObjectInfo, f.star->ListSpatialObjectInfos[2].get());
    for (size_t k = 0; k < f.view->ListSpatialObjects.size(); ++k)
        EXPECT_EQ(f.view->ListSpatialObjects[k]->IsSelected(), k == 2) << "body " << k;

    const int fuel = f.manager->ComputeFuelConsumptionTravelToSpatialObject();
    f.game->Tap("OrbitToSpatialObject");
    f.game->Wait(0.5);
    EXPECT_EQ(f.player().IndexOrbitSpatialObject, 2);
    EXPECT_EQ(f.player().Fuel, 100 - fuel);
}

// Leaving for the map and then tapping a body or the orbit button as the screen fades out: the player has gone,
// and nothing is paid or entered.
TEST(SystemQuickTaps, TapsAsTheScreenFadesOutDoNothing) {
    auto game = TestGame::OnMap(7);
    game->Tap("ShowSolarSystemView");
    game->Wait(1.5);
    game->Tap("Body 1");
    game->Wait(0.5);
    ASSERT_TRUE(game->CanTap("OrbitToSpatialObject"));
    auto& player = GameplayManager::Instance->Player;
    const int fuel = player.Fuel;
    game->Tap("ShowGalaxyView");
    for (int i = 0; i < 10; ++i) {
        for (const char* control : {"OrbitToSpatialObject", "Body 1", "Body 0"})
            if (game->CanTap(control)) game->Tap(control);
        game->Wait(0.03);
    }
    game->Wait(1.5);
    EXPECT_EQ(game->Look()["screen"], "GalaxyView");
    EXPECT_TRUE(game->Popups().empty());
    EXPECT_EQ(player.Fuel, fuel);
    EXPECT_EQ(player.IndexOrbitSpatialObject, -1);
}
