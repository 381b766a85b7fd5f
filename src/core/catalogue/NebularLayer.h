#pragma once

#include <vector>

#include "core/Curve.h"
#include "core/ResourceReference.h"

namespace engine {
class Texture;
}

/// One layer of the drifting nebulas behind the galaxy map.
struct NebularLayer {
    int LayerID = 1;
    std::vector<ResourceReference<engine::Texture>> Textures;
    int CountInLayer = 6;
    float Dispersion = 400;
    float SpaceBetweenNebula = 1000;
    float SizeMin = 2500;
    float SizeMax = 4500;
    Gradient Color;
};
