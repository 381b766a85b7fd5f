#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class Star;

/// One star on the map: its sprite at the star's place, drawn by its type and grown once it is discovered.
class StarNode final : public engine::Component {
public:
    Star* Info = nullptr;
    engine::Ref<engine::Sprite> Sprite;

    /// Draws the star by its type, at its discovered size.
    void ShowStarSprite(float ratioDiscovered);
};
