#pragma once

#include <memory>
#include <string>

#include "engine/scene/Action.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Image;
class Texture;
} // namespace engine

/// The small controls that the settings popups share, in the game's look: a line icon, a square dark button
/// holding one, and a check box with its words.
namespace kit {

/// The height and width of the smallest control.
inline constexpr float ControlSize = 56;

/// A picture drawn in lines, white in its file and tinted here, centred in a `size` square under `parent`.
engine::Image& Icon(engine::Node& parent, const std::string& name, std::shared_ptr<engine::Texture> picture, float size,
                    engine::Color color);
/// A square dark button holding one icon, `ControlSize` a side and that size in a row or column, named after what
/// it runs. Returns the icon, under the node "Icon".
engine::Image& IconButton(engine::Node& parent, const std::string& name, std::shared_ptr<engine::Texture> picture,
                          float iconSize, engine::Action<> action);
/// A check box and its words (the interface text `key`), the whole row one button, `width` wide and `ControlSize`
/// high; the caller places the row, the node named `name`. Returns the check mark, which the caller colours.
engine::Image& CheckRow(engine::Node& parent, const std::string& name, const std::string& key, float width,
                        engine::Action<> action);

} // namespace kit
