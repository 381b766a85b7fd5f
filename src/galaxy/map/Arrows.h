#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Node.h"

namespace engine {
class Camera;
class Graphic;
class Image;
} // namespace engine

/// Where an off-screen pointer stands on the canvas and where it points.
struct PointerPlacement {
    glm::vec2 Canvas{0}; // its place in canvas units, origin top left
    float Degrees = 0;   // anticlockwise from pointing up
    glm::vec2 Pivot{0};  // the escort arrow's pivot, towards the side it points to
    bool OffScreen = false;
};

/// Bounds of the window, as fractions: minimum x, maximum x, minimum y, maximum y, y counted from the top.
using ScreenBounds = glm::vec4;

/// Places a pointer at a target seen at `viewport` (its window pixel over the window's size, which a target
/// behind the camera gives mirrored), pointing along `direction` (the target's world (x, y) less that of what the
/// pointer turns about). The point is held inside the bounds; a target below the camera that shows above the
/// bounds lies behind it, and the pointer goes to the bottom, mirrored. It is off screen when outside the bounds.
[[nodiscard]] PointerPlacement PlacePointer(glm::vec2 viewport, glm::vec2 direction, bool targetBelowCamera,
                                            ScreenBounds bounds, glm::vec2 canvasSize);

/// The bounds of the goal arrows: the safe area, narrowed on phones by the screen's insets.
[[nodiscard]] ScreenBounds ArrowBounds(ScreenBounds safeArea);

/// The off-screen pointer of a revealed goal, on the map's canvas. It turns to the goal from the ship and keeps
/// inside the safe area; its picture shows only while the goal is off screen.
class Arrow final : public engine::Component {
public:
    engine::Ref<engine::Node> ObjectToPoint;
    engine::Ref<engine::Node> ObjectCenter;
    engine::Ref<engine::Camera> MapCamera;
    engine::Ref<engine::Graphic> Picture;
    ScreenBounds ScreenSafeArea{0.03F, 0.97F, 0.03F, 0.97F};

private:
    void OnLateFrame() override;
};

/// The pointer to an escort's destination: the race's face with an arrow beside it. Off screen the pointer shows
/// and the destination's marker hides; on screen the marker shows instead.
class AlienArrow final : public engine::Component {
public:
    engine::Ref<engine::Node> arrow;
    engine::Ref<engine::Image> alienFace;
    engine::Ref<engine::Camera> MapCamera;

    /// The face of race `alienId` (its place in the catalogue's races) pointing at `linkedObjective`.
    void Load(int alienId, engine::Node& linkedObjective);
    [[nodiscard]] engine::Node* LinkedObjective() const { return _linkedObjective.Get(); }

private:
    void OnLateFrame() override;
    engine::Ref<engine::Node> _linkedObjective;
};
