#pragma once

#include "engine/scene/Node.h"

/// The game manager: the one road for gauge changes and move costs, and the holder of the run. This build
/// carries the layout question that every screen asks.
class GameplayManager final : public engine::Component {
public:
    /// Every screen that asks takes its touch layout when this holds, which it does on every platform the game
    /// ships to; the answer comes from the platform so that a test can ask for the other layout.
    static bool IsMobile();
};
