#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

Rect Rect::Intersect(const Rect& o) const {
    const float left = std::max(x, o.x), top = std::max(y, o.y);
    const float right = std::min(x + w, o.x + o.w), bottom = std::min(y + h, o.y + o.h);
    // Rectangles that don't meet give an empty one at the point where they come closest, never a negative size.
    return {left, top, std::max(0.0F, right - left), std::max(0.0F, bottom - top)};
}

} // namespace engine
