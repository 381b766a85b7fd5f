#include "ship/screen/ShipScreenLayout.h"

#include <algorithm>

namespace shiplayout {

Columns Compute(float canvasWidth, float cargoScale) {
    constexpr float kHeight = 800;
    Columns c;
    const float rightWidth = std::clamp(canvasWidth * 0.34F, 360.0F, 480.0F);
    const float top = TopBar, bottom = kHeight - Margin;
    c.right = {canvasWidth - Margin - rightWidth, top, rightWidth, bottom - top};
    c.left = {Margin, top, std::max(200.0F, c.right.x - 2 * Margin), bottom - top};
    c.cargoGridBox = {c.left.w - 2 * CargoPadding, c.left.h - MinPicture - 2 * CargoPadding};
    c.maxCell = MaxCell * std::clamp(cargoScale, 0.5F, 1.5F);
    return c;
}

} // namespace shiplayout
