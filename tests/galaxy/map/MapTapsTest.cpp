#include <gtest/gtest.h>

#include "galaxy/map/MapFixture.h"
#include "galaxy/map/MapPieces.h"
#include "galaxy/map/WarpZone.h"
#include "screens/view/ViewConfiguration.h"

// Fast and doubled taps while the map is busy: each press applies once, nothing breaks, and the player is always
// left something to press.

using namespace map_fixture;

namespace {

// A star within the jump that is already explored, so that arriving there stays on the map.
Star* ExploredStarWithinTheFold(TestGame& game) {
    Star* star = StarWithinTheFold(game);
    if (star) star->IsExplored = true;
    return star;
}

void ExpectSomethingToPress(TestGame& game) {
    EXPECT_TRUE(game.CanTap("ShowPausePanel")) << game.Look()["controls"].dump();
    EXPECT_TRUE(game.Look()["errors"].empty()) << game.Look()["errors"].dump();
}

} // namespace

TEST(MapTaps, ADoubledTravelPressAndADoubledSkipMakeOneJumpThatIsPaidOnce) {
    auto game = TestGame::OnMap(7);
    GameplayManager::Instance->Parameters.SkipTravelAnimation = false;
    Star* star = ExploredStarWithinTheFold(*game);
    ASSERT_NE(star, nullptr);
    game->Tap(ControlOf(*star));
    game->Wait(0.5);
    const auto [fuel, oxygen] = Map().TripCost(*star);
    const int fuelBefore = RunPlayer().Fuel, oxygenBefore = RunPlayer().Oxygen;

    game->Tap("AbstractTravelToSelectesStar");
    Map().AbstractTravelToSelectesStar(); // the same press, heard twice
    game->Wait(0.6);
    ASSERT_EQ(View::Instance->CurrentViewConfiguration.Get(), View::Instance->WarpZoneScreen.Get());
    EXPECT_FALSE(Map()._isTravelling);
    EXPECT_FALSE(Map().ui.GalaxyInput->ActiveSelf()); // the map was told it was left

    game->Tap("SkipTravel");
    Map().ui.WarpZone->SkipTravelManually(); // a second press before the screen is gone
    game->Wait(0.8);
    if (Map()._isTravelling) { // the map is back while the ship flies: its circles wait for the arrival
        EXPECT_LT(Map().ui.TelescopeRange->Color.a, 0.1F);
    }
    game->Wait(6); // past the jump screen's own timer
    ASSERT_TRUE(WaitForArrival(*game));
    game->Wait(1);
    EXPECT_EQ(RunPlayer().CurrentStar(), star);
    EXPECT_EQ(RunPlayer().Fuel, fuelBefore - fuel);
    EXPECT_EQ(RunPlayer().Oxygen, oxygenBefore - oxygen);
    EXPECT_EQ(View::Instance->CurrentViewConfiguration.Get(), View::Instance->GalaxyScreen.Get());
    EXPECT_GT(Map().ui.TelescopeRange->Color.a, 0.5F);
    ExpectSomethingToPress(*game);
}

TEST(MapTaps, TheJumpScreensTimerAndASkipDuringItsWhiteFadeEndTheJumpOnce) {
    auto game = TestGame::OnMap(7);
    GameplayManager::Instance->Parameters.SkipTravelAnimation = false;
    Star* star = ExploredStarWithinTheFold(*game);
    ASSERT_NE(star, nullptr);
    RunPlayer().SetSelectedStar(star);
    const int fuelBefore = RunPlayer().Fuel, fuel = Map().TripCost(*star).first;
    Map().AbstractTravelToSelectesStar();
    auto& warp = *Map().ui.WarpZone;
    game->Wait(warp.AnimationDuration + 0.6); // the white fade has begun
    warp.SkipTravelManually();
    warp.SkipTravelManually();
    ASSERT_TRUE(WaitForArrival(*game));
    game->Wait(1.5);
    EXPECT_EQ(RunPlayer().Fuel, fuelBefore - fuel);
    EXPECT_EQ(RunPlayer().CurrentStar(), star);
    EXPECT_EQ(View::Instance->CurrentViewConfiguration.Get(), View::Instance->GalaxyScreen.Get());
    ExpectSomethingToPress(*game);
}

TEST(MapTaps, TapsOnStarsAndOnTheMapDuringTheFlightChangeNothing) {
    auto game = TestGame::OnMap(7);
    GameplayManager::Instance->Parameters.SkipTravelAnimation = true;
    Star* star = ExploredStarWithinTheFold(*game);
    ASSERT_NE(star, nullptr);
    game->Tap(ControlOf(*star));
    game->Wait(0.5);
    const int fuelBefore = RunPlayer().Fuel, fuel = Map().TripCost(*star).first;
    game->Tap("AbstractTravelToSelectesStar");
    if (game->CanTap("AbstractTravelToSelectesStar")) game->Tap("AbstractTravelToSelectesStar");
    ASSERT_TRUE(Map()._isTravelling);
    const float height = CameraPlace().z;
    int rounds = 0;
    while (Map()._isTravelling && rounds < 40) { // fast, doubled taps: on a star, on the map, the travel binding
        ++rounds;
        const auto screen = game->Look(); // kept whole: a range over a part of a temporary outlives it
        for (auto& control : screen["controls"])
            if (std::string(control["name"]).starts_with("Star ")) {
                game->Tap(std::string(control["name"]));
                break;
            }
        game->Driver().Tap({200, 600});
        game->Driver().Tap({200, 600});
        Map().AbstractTravelToSelectesStar();
        if (!Map()._isTravelling) break;
        EXPECT_EQ(RunPlayer().SelectedStar(), star);
        EXPECT_FLOAT_EQ(CameraPlace().z, height); // no double tap zoomed meanwhile
    }
    EXPECT_GT(rounds, 1);
    ASSERT_TRUE(WaitForArrival(*game));
    game->Wait(0.5);
    EXPECT_EQ(RunPlayer().CurrentStar(), star);
    EXPECT_EQ(RunPlayer().Fuel, fuelBefore - fuel);
    ExpectSomethingToPress(*game);
}

TEST(MapTaps, TapsDuringTheGoalTourOnlyWaitAndTheTourGivesTheButtonsBack) {
    auto game = TestGame::OnMap(7);
    Map().ShowBlueObjective();
    ASSERT_TRUE(Map()._isScrollingToObjective);
    for (int i = 0; i < 3; ++i) {
        game->Driver().Tap({640, 360});
        game->Driver().Tap({640, 360});
    }
    EXPECT_TRUE(Map()._isScrollingToObjective); // a press on the map during the tour only records the pointer
    Map().ShowBlueObjective();                  // revealed twice: one tour, started again
    for (int i = 0; i < 100 && Map()._isScrollingToObjective; ++i) game->Wait(0.1);
    EXPECT_FALSE(Map()._isScrollingToObjective);
    game->Wait(0.5);
    ExpectSomethingToPress(*game);
}

TEST(MapTaps, ADoubledTapOnTheCurrentStarOpensItsSystemOnce) {
    auto game = TestGame::OnMap(7);
    const std::string current = ControlOf(*RunPlayer().CurrentStar());
    ASSERT_TRUE(game->CanTap(current));
    game->Tap(current);
    Map().ClickToCurrentStar();
    game->Wait(1);
    ASSERT_NE(View::Instance->SolarSystemScreen.Get(), nullptr);
    EXPECT_EQ(View::Instance->CurrentViewConfiguration.Get(), View::Instance->SolarSystemScreen.Get());
    // The map was told it was left: its stars and layers are put away.
    EXPECT_FALSE(Map().ui.GalaxyInput->ActiveSelf());
    View::Instance->GalaxyScreen->ChangeView();
    game->Wait(1);
    ExpectSomethingToPress(*game);
}
