#pragma once

#include "TestGame.h"

// Plays the game from a new run's start in the menu until the run's scene shows, or gives up. A new run opens
// with the intro film: a tap cuts it short, as a player in a hurry would.
inline void WaitForTheRun(TestGame& game) {
    for (int i = 0; i < 100 && game.Scene() != "6_GameScene"; ++i) {
        if (game.Scene() == "4_IntroSceneVideoMobile") game.Driver().Tap({640, 360});
        game.Wait(0.1);
    }
    game.Wait(0.5);
}
