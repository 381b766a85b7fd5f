#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {
class Texture;
}

/// A named rectangle of a texture: an icon, a portrait, a backdrop.
struct Sprite {
    std::string Name;
    std::shared_ptr<engine::Texture> Texture;
    /// In texture pixels, origin top left.
    engine::Rect Pixels;
    /// The same rectangle in 0..1 of the texture's width and height, origin top left, as quads take it.
    engine::Rect Uv{0, 0, 1, 1};
};

/// Every sprite of one picture, in the order its layout lists them.
struct SpriteSheet {
    std::vector<std::shared_ptr<Sprite>> Sprites;
};
