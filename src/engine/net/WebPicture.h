#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Texture;

/// A picture that came over the network (PNG, JPEG and the other formats SDL_image reads), decoded from memory.
/// None when the bytes are not a picture or when it is larger than `maxSide` pixels on a side: a picture from
/// outside the game is never trusted to be one. Nothing is logged; the caller decides what a failure means.
[[nodiscard]] std::shared_ptr<Texture> DecodePicture(std::string_view bytes, int maxSide = 4096);

} // namespace engine
