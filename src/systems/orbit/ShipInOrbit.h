#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Node.h"

/// Keeps the small ship moving about the place it was pinned to, slowly, on a flat ellipse with a little bob, so
/// that no orbit screen is ever quite still. A screen that moves the ship itself turns it off.
class ShipInOrbit final : public engine::Component {
public:
    glm::vec2 reach{26, 9};
    float speed = 0.35F; // radians a second

    /// Where the ship would be with no drift; taken from its box when first enabled.
    glm::vec2 home{0};

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    float phase_ = 0;
};
