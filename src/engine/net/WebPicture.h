#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <glm/ext/vector_int2.hpp>

namespace engine {

class Texture;

/// A picture that came over the network, in one of the web's formats (PNG, JPEG, GIF, WebP), decoded from memory.
/// None when the bytes are not such a picture or when it is larger than `maxSide` pixels on a side: a picture
/// from outside the game is never trusted to be one. The size is read from the picture's header before anything
/// is decoded, so a small file that claims a huge picture costs nothing. Nothing is logged; the caller decides
/// what a failure means.
[[nodiscard]] std::shared_ptr<Texture> DecodePicture(std::string_view bytes, int maxSide = 4096);

/// The width and height that a picture's header announces (for a GIF, the larger of its screen and of its first
/// frame); none for bytes of another format, or a header cut short.
[[nodiscard]] std::optional<glm::ivec2> PictureSize(std::string_view bytes);

} // namespace engine
