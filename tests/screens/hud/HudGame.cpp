/*
 * Plays from the main menu to the map with taps and bounded waits, and puts a bare screen into the
 * View of the running game, which must exist before the second helper is called.
 */
#include "screens/hud/HudGame.h"

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "screens/hud/MainView.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"

std::unique_ptr<TestGame> OnTheMap(glm::ivec2 size) {
    auto game = std::make_unique<TestGame>(size);
    // At most 100 waits of 0.1, so a scene that does not come ends the loop instead of hanging the
    // test.
    for (int i = 0; i < 100 && game->Scene() != "2_MainMenuConsole"; ++i) game->Wait(0.1);
    game->Wait(0.5);
    game->Tap("QuickGame");
    for (int i = 0; i < 50 && game->Scene() != "6_GameScene"; ++i) game->Wait(0.1);
    game->Wait(1);
    // The opening tour of the map keeps the pause away for a few seconds.
    for (int i = 0; i < 60 && !game->CanTap("ShowPausePanel"); ++i) game->Wait(0.1);
    EXPECT_EQ(game->Look()["screen"], "GalaxyView");
    return game;
}

ViewConfiguration& StandInScreen(const std::string& slot) {
    auto& view = *View::Instance;
    engine::World::BuildScope build;
    auto& rect = engine::ui::Child(*view.Canvas, slot + "StandIn");
    rect.Stretch();
    auto& configuration = rect.Add<ViewConfiguration>();
    ScreenTransition record;
    record.NoFadeToBlack = true;
    // Any slot other than "SolarSystem" counts as the ship here and again below.
    record.Button = slot == "SolarSystem" ? view.SolarSystemButton : view.SpaceShipButton;
    configuration.ScreenTransitions.push_back(record);
    rect.GetNode().SetActive(false);
    (slot == "SolarSystem" ? view.SolarSystemScreen : view.SpaceShipScreen) = configuration;
    return configuration;
}
