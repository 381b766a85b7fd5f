#pragma once

#include <limits>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/Curve.h"
#include "engine/scene/Node.h"
#include "screens/helpers/Placement.h"

namespace engine {
class Image;
}

// Components that keep scenery and pictures moving. Rotations turn a node's own rotation, which scenery drawn in
// perspective shows and the flat canvas does not; positions and scales act on an interface element's box.

/// Scales a full-screen picture up until it covers the screen, whatever the window's shape: by the larger of the
/// picture's and the screen's height-to-width ratios over the smaller.
class Autosize final : public engine::Component {
protected:
    void OnWake() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Image> _image;
    float _initialRatio = 0; // 0: no picture to measure, nothing to cover
    placement::Scaler scaler_;
};

/// Turns about z at `Speed` degrees per second of game time, keeping the tilt about x and y it was found with.
class AutoRotate final : public engine::Component {
public:
    float Speed = 1;

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    glm::vec3 _initialRotation{0};
};

/// Sets the rotation to angles `ManualRotation` (what the player has turned it to) plus `Rotation` degrees per
/// second of game time. `FactorManualRotation` is how much a drag turns it, for the scene that turns it.
class ManualAndAutoRotate final : public engine::Component {
public:
    glm::vec3 Rotation{0};
    glm::vec3 ManualRotation{0};
    glm::vec2 FactorManualRotation{1, 1};

protected:
    void OnFrame() override;
};

/// Shakes its object around its rest position: every `DurationBetweenShack` it heads for a new point drawn at
/// random within a circle about the rest, whose radius follows `Amplitude` over the first `Duration` seconds of
/// each showing and then holds. The rest is where it stood when first enabled, so later showings shake around the
/// same point. The draws come from the game's generator.
class Shacking final : public engine::Component {
public:
    float Duration = 6;
    float DurationBetweenShack = 0.1F;
    Curve Amplitude{{{0, 0}, {1, 10}}};

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    double _startTime = 0;
    double _nextShack = std::numeric_limits<double>::max();
    glm::vec3 _initialPosition{0}, _startPosition{0}, _endPosition{0};
    bool restFound_ = false;
};

/// Scrolls the texture of its node's picture by `uvAnimationRate` per second, after the frame's other work.
class UVAnim final : public engine::Component {
public:
    glm::vec2 uvAnimationRate{1, 0};
    glm::vec2 uvOffset{0};

protected:
    void OnLateFrame() override;
};

/// Holds a picture at the transparency `Layer` / 255. `Sprite` is its own node's picture unless set.
class SpriteLayer final : public engine::Component {
public:
    float Layer = 1;
    engine::Ref<engine::Image> Sprite;

protected:
    void OnWake() override;
    void OnFrame() override;
};

/// Holds a picture at the brightness `Intensity`, through its tint, so that the picture's own colour stays the
/// scene's. `Sprite` is its own node's picture unless set.
class SpriteLuminous final : public engine::Component {
public:
    float Intensity = 1;
    engine::Ref<engine::Image> Sprite;

protected:
    void OnWake() override;
    void OnFrame() override;
};

/// Moves its object with the keyboard, `speed` units per second along x and y while the keys are held (up is up
/// on screen); keys held together add up. Keys are named as the platform names them.
class MoveWithArrows final : public engine::Component {
public:
    float speed = 1;
    std::string Right = "Right", Left = "Left", Down = "Down", Up = "Up";

protected:
    void OnFrame() override;
};
