#pragma once

#include <glm/vec2.hpp>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

/// Where the ship screen's parts go for a canvas of a given width (the canvas is 800 high): the left column holds
/// the ship's picture and its cargo, the right column the ship's panel, or, while a find is shown, the find.
/// The screens that show the cargo beside their own panel place it in the same right column.
namespace shiplayout {

inline constexpr float TopBar = 112;
inline constexpr float Margin = 32;
inline constexpr float CargoPadding = 18;
/// The largest cell of a grid, before the ship type's cargo scale.
inline constexpr float MaxCell = 112;
/// The least height left to the ship's picture above the cargo, and the space between them.
inline constexpr float MinPicture = 250;
inline constexpr float PictureGap = 16;
/// The least width of the picture beside the cargo, and its greatest; below the least it goes above.
inline constexpr float MinPictureBeside = 520;
inline constexpr float MaxPictureBeside = 720;

/// How the ship's picture and its cargo share the left column.
enum class Arrangement {
    /// The picture above the cargo: most windows.
    Above,
    /// The picture to the left of a cargo as tall as the column: the widest windows, where there is room.
    Beside,
    /// The cargo alone, beside the screen that shows it.
    OnlyCargo,
};

struct Columns {
    engine::Rect left, right;
    /// The largest cell of the cargo grid.
    float maxCell = MaxCell;
};

[[nodiscard]] Columns Compute(float canvasWidth, float cargoScale);

/// The box that the cargo grid may fill, in that arrangement.
[[nodiscard]] glm::vec2 CargoGridBox(const Columns& columns, Arrangement arrangement);

/// Where the ship's picture and its cargo panel go in the left column. They keep together and stand as near the
/// right column as the column allows, so that the hold is beside the ship's panel (or the find) with no gulf
/// between them. `pictureAspect` is the picture's width over its height.
struct ShipAndCargo {
    engine::Rect picture, cargo;
};
[[nodiscard]] ShipAndCargo Place(const Columns& columns, glm::vec2 cargoPanel, float pictureAspect,
                                 Arrangement arrangement);

/// Puts a screen that shows the cargo beside its own grid (the find, a derelict) over the screens before it in
/// `canvas` and under the layer in which handled stacks fly, so that a lifted stack passes over both grids.
void UnderMovingStacks(engine::Node& canvas, engine::Node& screen);

} // namespace shiplayout
