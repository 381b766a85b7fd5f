#pragma once

#include <glm/vec2.hpp>

#include "engine/render/DrawList.h"

/// Where the ship screen's parts go for a canvas of a given width (the canvas is 800 high): the left column holds
/// the ship's picture above its cargo, the right column the ship's panel, or, while a find is shown, the find.
/// The screens that show the cargo beside their own panel place it in the same right column.
namespace shiplayout {

inline constexpr float TopBar = 112;
inline constexpr float Margin = 32;
inline constexpr float CargoPadding = 18;
/// The largest cell of a grid, before the ship type's cargo scale.
inline constexpr float MaxCell = 112;
/// The least height left to the ship's picture above the cargo.
inline constexpr float MinPicture = 150;

struct Columns {
    engine::Rect left, right;
    /// The box that the cargo grid may fill, and its largest cell.
    glm::vec2 cargoGridBox{0};
    float maxCell = MaxCell;
};

[[nodiscard]] Columns Compute(float canvasWidth, float cargoScale);

} // namespace shiplayout
