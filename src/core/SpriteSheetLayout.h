#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Sprite.h"

class ContentReport;

/// The layout that lies beside a sheet's picture, in pixels with the origin top left:
///     { "sprites": [ { "name": "Iron", "x": 0, "y": 0, "w": 64, "h": 64 }, ... ] }
/// Gives the sprites in the layout's order, on `texture`, whose size is width x height. A rectangle that is empty
/// or leaves the picture is reported and left out.
[[nodiscard]] std::vector<std::shared_ptr<Sprite>> ReadSpriteLayout(const nlohmann::json& layout,
                                                                    const std::shared_ptr<engine::Texture>& texture,
                                                                    int width, int height, ContentReport& report);

/// The sprite of a picture that has no layout: the whole of it, under `name`.
[[nodiscard]] std::shared_ptr<Sprite>
WholePictureSprite(std::string name, const std::shared_ptr<engine::Texture>& texture, int width, int height);
