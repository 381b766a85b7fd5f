#pragma once

#include <string>

#include "TestGame.h"
#include "core/GameplayManager.h"
#include "engine/render/Camera.h"
#include "galaxy/Star.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/view/View.h"

// What the map's tests share: the map and the run of the game being played, and the stars and waits they need.
namespace map_fixture {

inline GalaxyView& Map() { return *GalaxyView::Instance; }
inline ::Player& RunPlayer() { return GameplayManager::Instance->Player; }

// The first star that a tap reaches and that lies within the jump, beyond the current star.
inline Star* StarWithinTheFold(TestGame& game) {
    const auto screen = game.Look();
    for (auto& control : screen["controls"]) {
        const std::string name = control["name"];
        if (!name.starts_with("Star ")) continue;
        Star* star = Map().StarAt(std::stoi(name.substr(5)));
        if (star && star != RunPlayer().CurrentStar() && Map().TapDistance(*star) <= RunPlayer().SpaceFolderRange)
            return star;
    }
    return nullptr;
}

inline std::string ControlOf(const Star& star) { return "Star " + std::to_string(star.Index); }

inline glm::vec3 CameraPlace() { return View::Instance->CameraStars->GetNode().position; }

inline bool WaitForArrival(TestGame& game) {
    for (int i = 0; i < 100 && Map()._isTravelling; ++i) game.Wait(0.1);
    return !Map()._isTravelling;
}

} // namespace map_fixture
