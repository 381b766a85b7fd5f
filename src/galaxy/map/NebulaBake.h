#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"

namespace engine {
class Texture;
}

/// One nebula picture to lay into its layer: a square of `Size` layer units centred on `Centre` (y up), turned
/// `Degrees` anticlockwise and tinted by `Tint`.
struct NebulaPicture {
    std::shared_ptr<engine::Texture> Texture;
    engine::Color Tint;
    glm::vec2 Centre{0};
    float Size = 0;
    float Degrees = 0;
};

/// A nebula layer flattened into one picture, and the rectangle of the layer that it covers.
struct BakedNebulaLayer {
    std::shared_ptr<engine::Texture> Texture;
    glm::vec2 Centre{0};
    glm::vec2 Size{0};
};

/// Lays the pictures of one layer over each other, in their order, into one picture whose longer side has
/// `longestSide` pixels. A layer is a handful of soft clouds, each wider than the screen: drawn one by one they
/// would blend the whole screen several times a frame, flattened they blend it once. The layer's own drift is
/// left to whoever shows it. Nothing to lay gives no picture.
[[nodiscard]] BakedNebulaLayer BakeNebulaLayer(const std::vector<NebulaPicture>& pictures, int longestSide = 512);
