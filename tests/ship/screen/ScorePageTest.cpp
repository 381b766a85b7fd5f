/*
 * Checks what the ship screen offers when its main buttons give way to a back button. One test
 * reaches the score page through the game-over screens and looks for controls and map layers that
 * should be gone; the other puts the map in the back list and compares button rectangles as the
 * window changes size. Both read the controls from what the game reports on screen, so a missing
 * name means the player cannot use that control.
 */
#include <optional>

#include <gtest/gtest.h>

#include "galaxy/map/GalaxyView.h"
#include "galaxy/map/RouteDots.h"
#include "screens/view/View.h"
#include "ship/screen/ShipScreenGame.h"

namespace {
// A control's rectangle in window pixels, from its x and y corner.
struct Box {
    float x, y, w, h;
};
// Gives the whole rectangle where ShipScreenGame::Where gives its centre, and nothing when the
// control is not reported.
std::optional<Box> BoxOf(ShipScreenGame& g, const std::string& control) {
    const auto look = g.game->Look();
    for (const auto& c : look["controls"])
        if (c["name"] == control) {
            const auto& r = c["rect"];
            return Box{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
        }
    return std::nullopt;
}
} // namespace

// Through the end of the run to the ship screen: the score page, with nothing of the map beneath it, no pause
// button, its one way back, and no cargo action.
TEST(ScorePage, ComesAfterTheEndOfTheRunWithOnlyItsWayBack) {
    ShipScreenGame g;
    g.Lay({{0, ResourceType::Iron, 9}});
    g.player().GameOver = GameOverType::OutOfFuel;
    ASSERT_TRUE(GameplayManager::Instance->ShowGameOver());
    g.game->Wait(0.5);
    g.game->Tap("ShowGameOverView");
    g.game->Wait(1.5);
    g.game->Tap("ShowSpaceShip");
    g.game->Wait(1.5);
    ASSERT_EQ(g.game->Look()["screen"], "SpaceShipView");
    EXPECT_TRUE(g.view().IsScorePage());
    EXPECT_FALSE(g.Where("ShowPausePanel")) << "the run is over: nothing to pause";
    EXPECT_FALSE(g.Where("Stack 0"));
    EXPECT_FALSE(g.Where("ShowPopupNoBuildOptions"));
    EXPECT_TRUE(g.Where("BackToPreviousView"));
    auto& map = GalaxyView::Instance->ui;
    for (const auto& [name, layer] :
         std::vector<std::pair<const char*, engine::Node*>>{{"stars", map.GalaxyStars.Get()},
                                                            {"route", &map.GalaxyDots->GetNode()},
                                                            {"ship and ranges", map.GalaxyMoveable.Get()},
                                                            {"goals", map.GalaxyObjectives.Get()},
                                                            {"map input", map.GalaxyInput.Get()}}) {
        ASSERT_NE(layer, nullptr) << name;
        // Asks for the layer's own flag, so each layer has to be switched off itself.
        EXPECT_FALSE(layer->ActiveSelf()) << name;
    }
    // Back leads to the game-over page the player came from, not to the map.
    g.Tap("BackToPreviousView", 1.5);
    EXPECT_EQ(g.game->Look()["screen"], "GameOverView");
}

// Where the back button stands in place of the main buttons, it keeps clear of the pause button, in every window.
TEST(ScorePage, TheBackButtonKeepsClearOfThePauseButton) {
    ShipScreenGame g;
    g.Open();
    g.Tap("ShowGalaxyView", 1.5);
    g.view().ListViewBackButton.emplace_back(View::Instance->GalaxyView->GetNode());
    g.Open();
    // The window is resized with the screen left open, so the layout has to follow without being
    // shown again.
    for (const glm::ivec2 size : {glm::ivec2{800, 600}, glm::ivec2{1280, 720}, glm::ivec2{2560, 1080}}) {
        g.driver().Platform().SetWindowSize(size);
        g.game->Wait(0.3);
        const auto back = BoxOf(g, "BackToPreviousView");
        const auto pause = BoxOf(g, "ShowPausePanel");
        ASSERT_TRUE(back && pause) << size.x;
        // Two boxes are apart when a gap separates them along either axis. Touching edges pass: a
        // button from x 10, 50 wide, ends at 60 and clears one that starts at 60.
        const bool apart = back->x + back->w <= pause->x || pause->x + pause->w <= back->x ||
                           back->y + back->h <= pause->y || pause->y + pause->h <= back->y;
        EXPECT_TRUE(apart) << size.x << "x" << size.y;
    }
}
