#pragma once

#include <cstdint>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

/// A nebula of the map's backdrop that never quite keeps still: the part of its picture that it shows circles
/// slowly, each nebula at its own pace and sense. Its factors come from the decoration generator, since the map's
/// look must draw nothing from the generator that rebuilds the galaxy.
class Nebula final : public engine::Component {
public:
    engine::Ref<engine::Sprite> Picture;
    float Factor1 = 0, Factor2 = 0, Factor3 = 0;

    /// Draws the factors: two strengths of 30 to 100, each of either sign, and a period factor of 2 to 5.
    void DrawFactors(uint64_t seed);
    /// The part of the picture shown at game time `t`. It stays inside the picture, so nothing beyond its edge
    /// ever shows.
    [[nodiscard]] engine::Rect UvAt(double t) const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};
