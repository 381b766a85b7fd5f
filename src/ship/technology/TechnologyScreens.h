#pragma once

namespace engine {
class Node;
}

/// Builds the build list, the technology detail popup, the broken-slot popup and the two right-click menus on
/// the game's canvas, and enters them in the registry.
void BuildTechnologyScreens(engine::Node& canvas);
