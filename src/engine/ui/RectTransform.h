#pragma once

#include <glm/vec2.hpp>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

class LayoutGroup;
class ContentSizeFitter;

/// Margins around a box, in canvas units.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
    static constexpr Insets All(float v) { return {v, v, v, v}; }
    static constexpr Insets Sides(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }
};

/// Points of a box as fractions of its width and height, origin top left.
namespace Anchor {
inline constexpr glm::vec2 TopLeft{0, 0}, Top{0.5F, 0}, TopRight{1, 0};
inline constexpr glm::vec2 Left{0, 0.5F}, Center{0.5F, 0.5F}, Right{1, 0.5F};
inline constexpr glm::vec2 BottomLeft{0, 1}, Bottom{0.5F, 1}, BottomRight{1, 1};
} // namespace Anchor

/// The box of an interface node, placed in its parent's box. Each edge hangs from an anchor, a fraction of the
/// parent's box, plus an offset in canvas units: equal anchors give a box of fixed size, anchors at 0 and 1 a box
/// that stretches. The pivot is the point that stays put when the size changes. A node whose parent has no
/// RectTransform is placed in the canvas: 800 units high and as wide as the window's shape gives.
///
/// The box is computed when asked and kept until something changes: its own placement, its parent's box, or, for
/// a child of a layout group or a box with a fitter, the hints they read. Placement set by hand is kept as the
/// node's size hint; a layout group drives the box of its children without touching that hint.
class RectTransform final : public Component {
public:
    [[nodiscard]] glm::vec2 AnchorMin() const { return anchorMin_; }
    [[nodiscard]] glm::vec2 AnchorMax() const { return anchorMax_; }
    [[nodiscard]] glm::vec2 OffsetMin() const { return offsetMin_; }
    [[nodiscard]] glm::vec2 OffsetMax() const { return offsetMax_; }
    [[nodiscard]] glm::vec2 Pivot() const { return pivot_; }

    RectTransform& SetAnchors(glm::vec2 min, glm::vec2 max);
    RectTransform& SetOffsets(glm::vec2 min, glm::vec2 max);
    /// Moves the pivot without moving the box.
    RectTransform& SetPivot(glm::vec2 pivot);
    /// Resizes about the pivot.
    RectTransform& SetSize(glm::vec2 size);
    RectTransform& SetWidth(float width);
    RectTransform& SetHeight(float height);
    /// The pivot's offset from its anchor point (the anchors' rectangle at the pivot's fractions).
    RectTransform& SetPosition(glm::vec2 position);
    [[nodiscard]] glm::vec2 Position() const;

    /// A box of fixed size whose point `anchor` sits at `position` from the same point of the parent: Pin(TopRight,
    /// {-20, 20}, {300, 100}) is 20 units in from the parent's top right corner.
    RectTransform& Pin(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    /// Fills the parent, less the insets.
    RectTransform& Stretch(Insets insets = {});
    /// Fills the parent's width (less the margins), keeping the vertical placement; StretchY likewise.
    RectTransform& StretchX(float left = 0, float right = 0);
    RectTransform& StretchY(float top = 0, float bottom = 0);

    /// Adds a component to this box's node, to finish a line that placed it:
    /// ui::Child(panel, "Title").Pin(Anchor::TopLeft, {32, 24}, {400, 40}).Add<Text>("NOMAD", titleStyle).
    template <std::derived_from<Component> T, class... A>
    T& Add(A&&... args) {
        return GetNode().Add<T>(std::forward<A>(args)...);
    }

    /// The box in canvas units, origin top left, y down.
    [[nodiscard]] Rect GetRect();
    /// The parent's box, or the canvas.
    [[nodiscard]] Rect ParentRect() const;
    /// The size last set by hand on an axis of fixed size (0 on a stretched axis): a node's hint when nothing
    /// else gives one.
    [[nodiscard]] glm::vec2 HandSize() const { return handSize_; }

private:
    friend class LayoutGroup;
    friend class ContentSizeFitter;

    /// Placement set by a group: a box relative to the parent's top left corner. Leaves the hand size alone.
    void Drive(const Rect& inParent);
    /// Size set by a fitter, about the pivot, per axis.
    void DriveSize(glm::vec2 size, bool width, bool height);
    void ResizeAxis(int axis, float size, const Rect& parent);
    void Moved() { valid_ = false; }
    void Resized();
    void OnEnable() override;
    void OnDisable() override;

    glm::vec2 anchorMin_{0}, anchorMax_{0};
    glm::vec2 offsetMin_{0}, offsetMax_{0};
    glm::vec2 pivot_{0.5F};
    glm::vec2 handSize_{0};

    bool valid_ = false;
    Rect rect_;
    Rect parentRect_;
    const Node* parentNode_ = nullptr;
};

/// The RectTransform of a node, added when it has none.
RectTransform& RectOf(Node& node);
/// A new child with a RectTransform, for building screens: ui::Child(panel, "Title").Pin(...).
namespace ui {
RectTransform& Child(Node& parent, std::string name);
}

} // namespace engine
