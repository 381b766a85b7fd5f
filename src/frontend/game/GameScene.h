#pragma once

namespace engine {
class Node;
}

/// The game scene "6_GameScene": the run's manager, the screen registry, the backdrop, the map, the heads-up
/// display and the shared popups. The registry starts the run on the scene's first frame.
void BuildGameScene(engine::Node& root);
