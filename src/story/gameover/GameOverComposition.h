#pragma once

#include "engine/scene/Node.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

/// Keeps the game-over screen composed for the window's shape, from 4:3 to 21:9: the log's panel on the right
/// takes about a third of the width, the title and the buttons on the left take what is left, and the title's
/// type shrinks on a narrow window so that a long title still keeps to two lines.
class GameOverComposition final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> headline, buttons, panel, ship;
    engine::Ref<engine::Text> title;

    static constexpr float kGap = 56;
    static constexpr float kButtonsWidth = 360;

protected:
    void OnLateFrame() override;

private:
    float laidOutFor_ = -1;
};
