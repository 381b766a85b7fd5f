#pragma once

#include "engine/scene/Node.h"
#include "galaxy/map/ReachableArea.h"

namespace engine {
class Camera;
}

/// The map camera's view of the star plane, where the four corners and the centre of the window land.
[[nodiscard]] ReachableArea::View ViewOnStarPlane(const engine::Camera& camera);

/// Sits on the map camera and rebuilds what it may show after every frame's moves, around the circle that the map
/// gives it (the current star and the ship's reach). The map's clamp reads `Area`.
class CameraStars final : public engine::Component {
public:
    static inline engine::Ref<CameraStars> Instance;

    ReachableArea Area;
    glm::vec2 CircleCentre{0};
    float CircleRadius = ReachRadius(0, 0);

    /// Rebuilds now, as the late step does every frame.
    void Rebuild();

private:
    void OnEnable() override;
    void OnLateFrame() override { Rebuild(); }
};
