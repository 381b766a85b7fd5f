/*
 * Follows a warp jump from `LoadView` to its single end. A timer of `AnimationDuration` leads into
 * a fade to white, after which the jump calls `ArriveOnMap`, or `ShowGameOver` if the run is over;
 * a skip or `UnloadView` can cut this short. The fixture replaces those callbacks with recorders,
 * so the tests count how often and with what argument a jump ends.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "galaxy/map/WarpZone.h"
#include "screens/FadeToBlack.h"
#include "screens/LanguageDictionary.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"

using namespace engine;

namespace {

struct Jump : ::testing::Test {
    World world;
    WarpZone* warp = nullptr;
    ViewConfiguration* map = nullptr;
    std::vector<bool> arrivals; // what each arrival was told to pay
    int gameOvers = 0;
    bool gameOver = false;

    void SetUp() override {
        // The scene is built inside `LoadSceneNow`, so `warp` and `map` are null until that call
        // returns.
        world.RegisterScene("game", [this](Node& root) {
            root.Add<LanguageDictionary>();
            auto& view = root.Add<View>();
            Node& canvas = root.AddChild("Canvas");
            view.FadeToBlack = FadeToBlack::Build(canvas);
            auto& mapRect = ui::Child(canvas, "GalaxyView");
            map = &mapRect.Add<ViewConfiguration>();
            // Entry 1 is the transition whose fade flag the jump sets on arrival, so the list must
            // hold two before a jump ends.
            map->ScreenTransitions.resize(2);
            warp = &WarpZone::Build(canvas);
            warp->ui.MapView = *map;
            warp->ArriveOnMap = [this](bool pay) { arrivals.push_back(pay); };
            warp->IsGameOver = [this] { return gameOver; };
            warp->ShowGameOver = [this] { ++gameOvers; };
        });
        world.LoadSceneNow("game");
        Wait(0.05);
    }
    void Wait(double seconds) {
        for (double t = 0; t < seconds; t += 1 / 60.0) world.Step(1 / 60.0);
    }
    bool ArrivalFadesToBlack() const { return !map->ScreenTransitions[1].NoFadeToBlack; }
};

} // namespace

TEST_F(Jump, TheTimerFadesToWhiteAndHandsTheJumpBackOnce) {
    // This flag comes back as the argument of the arrival; in the tests that leave it alone the
    // arrival is told false.
    warp->ConsumeResource = true;
    warp->LoadView();
    Wait(warp->AnimationDuration - 0.1);
    EXPECT_TRUE(arrivals.empty());
    // Long enough for the last 0.1 s of the timer and the whole white fade.
    Wait(1.5);
    EXPECT_EQ(arrivals, (std::vector<bool>{true}));
    EXPECT_FALSE(ArrivalFadesToBlack()); // the white was cover enough
    Wait(5);
    EXPECT_EQ(arrivals.size(), 1U);
}

TEST_F(Jump, ASkipDuringTheWhiteFadeEndsTheJumpOnceAndFadesToBlack) {
    warp->LoadView();
    Wait(warp->AnimationDuration + 0.05); // the white fade has begun
    ASSERT_TRUE(arrivals.empty());
    // The timer has run out but the fade has not, so two endings compete. The skip must win and
    // the fade's own end must then do nothing, or the player would arrive twice.
    warp->SkipTravelManually();
    EXPECT_EQ(arrivals, (std::vector<bool>{false}));
    EXPECT_TRUE(ArrivalFadesToBlack());
    Wait(2); // the fade's own end
    EXPECT_EQ(arrivals.size(), 1U);
}

TEST_F(Jump, LeavingTheJumpCancelsItsWhiteFade) {
    warp->LoadView();
    Wait(1);
    warp->UnloadView(); // left before its end, as the tutorial may
    Wait(warp->AnimationDuration + 2);
    EXPECT_TRUE(arrivals.empty());
    EXPECT_FALSE(warp->HasEnded());

    // The cancelled jump must leave nothing behind that blocks or doubles the next one: exactly
    // one arrival follows.
    warp->LoadView(); // a later jump runs its own course
    Wait(warp->AnimationDuration + 2);
    EXPECT_EQ(arrivals.size(), 1U);
}

TEST_F(Jump, AnEndingsDepartureEndsInTheGameOverScreen) {
    gameOver = true;
    warp->LoadView();
    Wait(warp->AnimationDuration + 2);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_TRUE(arrivals.empty());
}
