#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class Star;

/// One star on the map: its sprite at the star's place, drawn by its type and grown once it is discovered. A black
/// hole is drawn larger, in its own colour, lying in the star plane and turning slowly; in black-hole mode the map
/// inverts the colours of what it shows.
class StarNode final : public engine::Component {
public:
    /// A black hole's size against its sprite, its tint and its turn in degrees a second.
    static constexpr float kBlackHoleScale = 2;
    static constexpr float kBlackHoleSpin = 5;
    static inline const engine::Color kBlackHoleColor{1, 0.86F, 0.74F, 1};

    Star* Info = nullptr;
    engine::Ref<engine::Sprite> Sprite;

    /// Draws the star by its type, at its discovered size, inverted in black-hole mode when a black hole.
    void ShowStarSprite(float ratioDiscovered, bool blackHoleMode = false);
    /// Inverts the star's colours or gives it back the normal look of its type.
    void SetInverted(bool inverted);
    [[nodiscard]] bool Turns() const { return spin_ != 0; }

private:
    void OnFrame() override;
    float spin_ = 0;
};
