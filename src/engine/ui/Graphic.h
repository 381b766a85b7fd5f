#pragma once

#include "engine/render/Color.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// The base of what an interface node draws in its box: texts, pictures and flat shapes. `color` is the
/// graphic's own colour; `tint` multiplies it and belongs to whatever control drives the look (a button's state
/// colours), so the two never fight. A graphic that is a raycast target catches the pointer over its box, so
/// nothing beneath it hears the press.
class Graphic : public Component, public Drawable {
public:
    Color color;
    Color tint;
    bool raycastTarget = true;

    [[nodiscard]] RectTransform& Box() const { return RectOf(GetNode()); }
    [[nodiscard]] Rect GetRect() const { return Box().GetRect(); }

protected:
    /// A colour as drawn: times the tint and the alpha of the canvas groups above and on this node.
    [[nodiscard]] Color Shown(const DrawContext& context, Color own) const;
};

} // namespace engine
