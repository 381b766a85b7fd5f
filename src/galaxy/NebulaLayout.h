#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"

struct NebularLayer;

/// One nebula of the map's two decorative layers, as drawn from the game's generator.
struct NebulaPlacement {
    int LayerID = 1;
    int Texture = 0; // position in the layer's texture list
    engine::Color Color;
    float Size = 0; // the side of its square
    float RotationDegrees = 0;
    glm::vec2 Local{0}; // its place in the layer, y up
};

/// Draws the nebulas of layer 1, then of layer 2, from the first record of each `LayerID`. The map draws them
/// anew at every load, after the start star's content, so their five draws each come in a fixed order: offset,
/// colour jitter, texture, size, rotation.
[[nodiscard]] std::vector<NebulaPlacement> LayOutNebulas(const std::vector<NebularLayer>& layers);
