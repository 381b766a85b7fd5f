/*
 * Computes rectangles for the ship screen from plain numbers, keeping no state. `Compute` splits
 * the canvas into columns, `CargoGridBox` tells how large the grid may be in the left one, and
 * `Place` takes the resulting panel size and sets panel and picture. `UnderMovingStacks` is
 * separate and only reorders nodes.
 */
#include "ship/screen/ShipScreenLayout.h"

#include <algorithm>

#include "screens/view/View.h"

namespace shiplayout {

Columns Compute(float canvasWidth, float cargoScale) {
    constexpr float kHeight = 800;
    Columns c;
    // A canvas 1280 wide gives a right column of 435.2 starting at 812.8, and a left one of 748.8,
    // with one `Margin` between them. Both are 656 high.
    const float rightWidth = std::clamp(canvasWidth * 0.34F, 360.0F, 480.0F);
    const float top = TopBar, bottom = kHeight - Margin;
    c.right = {canvasWidth - Margin - rightWidth, top, rightWidth, bottom - top};
    c.left = {Margin, top, std::max(200.0F, c.right.x - 2 * Margin), bottom - top};
    c.maxCell = MaxCell * std::clamp(cargoScale, 0.5F, 1.5F);
    return c;
}

// For a left column of 748.8 by 656, `Above` leaves 712.8 by 370.
glm::vec2 CargoGridBox(const Columns& columns, Arrangement arrangement) {
    const float above = arrangement == Arrangement::Above ? MinPicture : 0;
    const float beside = arrangement == Arrangement::Beside ? MinPictureBeside + Margin : 0;
    return {columns.left.w - beside - 2 * CargoPadding, columns.left.h - above - 2 * CargoPadding};
}

ShipAndCargo Place(const Columns& columns, glm::vec2 cargoPanel, float pictureAspect, Arrangement arrangement) {
    const engine::Rect& left = columns.left;
    // Keeps the division by the aspect below from meeting zero.
    const float aspect = std::max(pictureAspect, 0.1F);
    const float cargoLeft = left.x + left.w - cargoPanel.x;
    ShipAndCargo placed;
    switch (arrangement) {
    case Arrangement::OnlyCargo:
        placed.cargo = {cargoLeft, left.y + (left.h - cargoPanel.y) / 2, cargoPanel.x, cargoPanel.y};
        break;
    case Arrangement::Beside: {
        // The picture fills the room left of the cargo, level with the cargo's middle.
        placed.cargo = {cargoLeft, left.y + (left.h - cargoPanel.y) / 2, cargoPanel.x, cargoPanel.y};
        const float room = std::max(0.0F, cargoLeft - Margin - left.x);
        // Capping the width by `left.h * aspect` keeps the height within the column, so the clamp
        // below has a valid range. Room 800 and aspect 2 give 720 by 360.
        const float width = std::min({room, MaxPictureBeside, left.h * aspect});
        const float height = width / aspect;
        const float middle = placed.cargo.y + cargoPanel.y / 2;
        const float top = std::clamp(middle - height / 2, left.y, left.y + left.h - height);
        placed.picture = {left.x + (room - width) / 2, top, width, height};
        break;
    }
    case Arrangement::Above: {
        // The cargo stands at the right of the column, the picture above it, centred on it as the column allows.
        const float cargoTop = left.y + left.h - cargoPanel.y;
        // A cargo panel 300 high in a 656 column leaves 340 for the picture. A very tall one still
        // leaves 120, and the picture then reaches into the cargo's area.
        const float height = std::max(120.0F, cargoTop - left.y - PictureGap);
        // At most the column's width, which the clamp below relies on.
        const float width = std::min(left.w, height * aspect);
        placed.cargo = {std::max(left.x, cargoLeft), cargoTop, cargoPanel.x, cargoPanel.y};
        const float centre = placed.cargo.x + cargoPanel.x / 2;
        const float x = std::clamp(centre - width / 2, left.x, left.x + left.w - width);
        placed.picture = {x, left.y, width, height};
        break;
    }
    }
    return placed;
}

// The screen takes the layer's own index: in the order map, layer, screen it moves to 1 and the
// layer shifts to 2, above it. Without a registered layer the order stays as it is.
void UnderMovingStacks(engine::Node& canvas, engine::Node& screen) {
    auto* registry = View::Instance.Get();
    if (!registry || !registry->SpaceShipMovingResourceItemView) return;
    const auto children = canvas.Children();
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i] == registry->SpaceShipMovingResourceItemView.Get()) screen.SetSiblingIndex(i);
}

} // namespace shiplayout
