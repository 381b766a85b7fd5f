#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

/// A nebula of the map's backdrop that never quite keeps still: the part of its picture that it shows circles
/// slowly, each nebula at its own pace and sense. Its factors come from the decoration generator, since the map's
/// look must draw nothing from the generator that rebuilds the galaxy. The picture may be shown in pieces, each
/// sprite showing its own part of it; they drift together.
class Nebula final : public engine::Component {
public:
    struct Piece {
        engine::Ref<engine::Sprite> Sprite;
        engine::Rect Part{0, 0, 1, 1}; // of the whole picture
    };
    std::vector<Piece> Pieces;
    float Factor1 = 0, Factor2 = 0, Factor3 = 0;

    /// Draws the factors: two strengths of 30 to 100, each of either sign, and a period factor of 2 to 5.
    void DrawFactors(uint64_t seed);
    /// The part of the picture shown at game time `t`. It stays inside the picture, so nothing beyond its edge
    /// ever shows.
    [[nodiscard]] engine::Rect UvAt(double t) const;
    /// The most that the shown part moves from the whole picture, in either direction, as a share of its size.
    [[nodiscard]] static constexpr float MostDrift() { return 1.0F / 30; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};
