#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Node.h"

namespace engine {
class Shape;
} // namespace engine
class SolarSystemView;

/// Lays out the star-system screen for the window's shape: the star at the left edge, drawn larger for larger
/// stars, and the active slots spread evenly over the room to its right, with the bodies sized from that room
/// and from their own size. A wider window gives the bodies more room, never a cut star or a body off the edge.
class SystemRow final : public engine::Component {
public:
    engine::Ref<SolarSystemView> view;
    engine::Ref<engine::Shape> orbits;

    /// Where everything goes on a canvas of that width.
    struct Placement {
        glm::vec2 starCenter{0};
        float starRadius = 0;
        std::vector<float> slotX;
        float rowY = 0;
        /// The diameter of a body of size 1.
        float bodyDiameter = 0;
    };
    [[nodiscard]] static Placement Compute(float canvasWidth, float starSize, int activeSlots);

    /// Lays out again at the next frame's end: the bodies have changed.
    void Refresh() { laidOutFor_ = {}; }

protected:
    void OnLateFrame() override;

private:
    void Apply(const Placement& placement);
    glm::vec2 laidOutFor_{0};
    int slotsFor_ = 0;
};

/// The ship's marker, bobbing gently where it is placed.
class MarkerDrift final : public engine::Component {
public:
    float bob = 5;    // canvas units up and down
    float period = 6; // seconds for one bob

protected:
    void OnFrame() override;

private:
    float phase_ = 0;
    float applied_ = 0;
};
