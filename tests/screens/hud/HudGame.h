#pragma once

#include <memory>
#include <string>

#include "TestGame.h"
#include "engine/scene/Node.h"

class ViewConfiguration;

/// A quick run on the map, with the heads-up display in place.
std::unique_ptr<TestGame> OnTheMap(glm::ivec2 size = {1280, 720});

/// A bare screen of the game scene that shows the display and every main button, and swaps in at once without a
/// fade: it stands in for a main screen that the scene does not hold yet. `slot` is "SolarSystem" or "SpaceShip".
ViewConfiguration& StandInScreen(const std::string& slot);
