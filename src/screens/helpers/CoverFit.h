#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Node.h"

namespace engine {
class Image;
}

/// Crops its picture to the shape of its box, so that a full-screen picture covers any window from 4:3 to 21:9
/// without stretching. What the crop keeps is `focus` (0 to 1 across the picture; the default keeps the bottom,
/// where a landscape's ground is), and a `zoom` above 1 crops further about it, for a picture that drifts.
class CoverFit final : public engine::Component {
public:
    glm::vec2 focus{0.5F, 1};
    float zoom = 1;

protected:
    void OnLateFrame() override;
};

/// Keeps its box on one point of a cropped picture (given as fractions of the whole picture), so that what is
/// set on the picture stays where it belongs at every window shape. Its parent's box is the picture's.
class OnPicture final : public engine::Component {
public:
    engine::Ref<engine::Image> picture;
    glm::vec2 point{0.5F};

protected:
    void OnLateFrame() override;
};
