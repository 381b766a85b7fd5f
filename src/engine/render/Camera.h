#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction; // normalised
    /// Where the ray meets the plane z = planeZ, if it does in front of its origin.
    [[nodiscard]] std::optional<glm::vec3> IntersectPlaneZ(float planeZ) const;
};

/// Draws one part of the scene as one layer of the frame, in order of `depth`.
/// A canvas camera shows interface units: 800 high, as wide as the window's shape gives, origin top left.
/// A perspective camera looks from its node's position down its node's -z axis (y up in the world).
class Camera final : public Component {
public:
    enum class Mode { Canvas, Perspective };
    static constexpr float kCanvasHeight = 800;

    Mode mode = Mode::Canvas;
    int depth = 0;
    Ref<Node> content;      // the subtree it shows; none: its own node's children
    float fieldOfView = 60; // vertical, degrees
    float nearPlane = 1, farPlane = 100000;
    std::optional<ColorCurves> colorCurves;
    std::optional<TiltShift> tiltShift;

    /// The canvas's size in units for the current window.
    [[nodiscard]] static glm::vec2 CanvasSize();
    [[nodiscard]] glm::mat4 ViewProjection() const;
    /// The ray through a window pixel (origin top left).
    [[nodiscard]] Ray ScreenToRay(glm::vec2 pixel) const;
    /// A window pixel to this camera's canvas units, and back.
    [[nodiscard]] static glm::vec2 PixelToCanvas(glm::vec2 pixel);
    [[nodiscard]] static glm::vec2 CanvasToPixel(glm::vec2 canvas);
    /// A world point to a window pixel, for a perspective camera.
    [[nodiscard]] glm::vec2 WorldToPixel(glm::vec3 world) const;

    /// Builds the frame: every active camera in depth order, each walking its content.
    static DrawList BuildFrame(World& world);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
