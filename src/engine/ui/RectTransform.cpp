/*
 * Turns anchors, offsets and pivot into a box in canvas units when asked. An edge lies at its
 * anchor's fraction of the parent's length plus its offset. GetRect first lets the parent's group
 * and the node's own fitter do their work, then computes the box or returns the cached one. Sizes
 * set by hand go through Resized, which moves the layout generation on, while Drive and DriveSize
 * leave it alone.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {
float& Axis(glm::vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Start(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Length(const Rect& r, int axis) { return axis == 0 ? r.w : r.h; }
} // namespace

RectTransform& RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Resized();
    return *this;
}

RectTransform& RectTransform::SetOffsets(glm::vec2 min, glm::vec2 max) {
    offsetMin_ = min;
    offsetMax_ = max;
    Resized();
    return *this;
}

// The box does not depend on the pivot, so the cached one stays valid; the pivot only steers later
// sizes and positions.
RectTransform& RectTransform::SetPivot(glm::vec2 pivot) {
    pivot_ = pivot;
    return *this;
}

void RectTransform::ResizeAxis(int axis, float size, const Rect& parent) {
    const float current = (Axis(anchorMax_, axis) - Axis(anchorMin_, axis)) * Length(parent, axis) +
                          Axis(offsetMax_, axis) - Axis(offsetMin_, axis);
    // Growing from 100 to 140 with a pivot of 0.5 moves both edges out by 20; with a pivot of 0
    // the start stays and the end moves by 40.
    const float delta = size - current;
    Axis(offsetMin_, axis) -= delta * Axis(pivot_, axis);
    Axis(offsetMax_, axis) += delta * (1 - Axis(pivot_, axis));
}

RectTransform& RectTransform::SetSize(glm::vec2 size) {
    const Rect parent = ParentRect();
    ResizeAxis(0, size.x, parent);
    ResizeAxis(1, size.y, parent);
    Resized();
    return *this;
}

RectTransform& RectTransform::SetWidth(float width) {
    ResizeAxis(0, width, ParentRect());
    Resized();
    return *this;
}

RectTransform& RectTransform::SetHeight(float height) {
    ResizeAxis(1, height, ParentRect());
    Resized();
    return *this;
}

glm::vec2 RectTransform::Position() const {
    // The pivot's place between the two offsets, measured from the anchors' reference point.
    return offsetMin_ + (offsetMax_ - offsetMin_) * pivot_;
}

RectTransform& RectTransform::SetPosition(glm::vec2 position) {
    const glm::vec2 delta = position - Position();
    offsetMin_ += delta;
    offsetMax_ += delta;
    Moved(); // a move changes no size hint, so no group needs to rearrange
    return *this;
}

RectTransform& RectTransform::Pin(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    anchorMin_ = anchorMax_ = pivot_ = anchor;
    // Pinned to (1, 1) at (-10, -10) with size (100, 40), the offsets are (-110, -50) and (-10,
    // -10): the box ends 10 short of the parent's far corner.
    offsetMin_ = position - size * anchor;
    offsetMax_ = position + size * (glm::vec2(1) - anchor);
    Resized();
    return *this;
}

RectTransform& RectTransform::Stretch(Insets insets) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    offsetMin_ = {insets.left, insets.top};
    // Offsets grow right and down, so an inset from the far edge is negative.
    offsetMax_ = {-insets.right, -insets.bottom};
    Resized();
    return *this;
}

RectTransform& RectTransform::StretchX(float left, float right) {
    anchorMin_.x = 0;
    anchorMax_.x = 1;
    offsetMin_.x = left;
    offsetMax_.x = -right;
    Resized();
    return *this;
}

RectTransform& RectTransform::StretchY(float top, float bottom) {
    anchorMin_.y = 0;
    anchorMax_.y = 1;
    offsetMin_.y = top;
    offsetMax_.y = -bottom;
    Resized();
    return *this;
}

void RectTransform::Resized() {
    valid_ = false;
    // Between differing anchors the length follows the parent, so no size was set by hand on that
    // axis and 0 is kept.
    for (int axis = 0; axis < 2; ++axis)
        Axis(handSize_, axis) =
            Axis(anchorMin_, axis) == Axis(anchorMax_, axis) ? Axis(offsetMax_, axis) - Axis(offsetMin_, axis) : 0;
    layout::Changed();
}

// Leaves handSize_ and the layout generation as they are. The size set by hand stays the fallback
// hint, and a group that places its children does not give itself a reason to arrange again.
void RectTransform::Drive(const Rect& inParent) {
    anchorMin_ = anchorMax_ = {0, 0};
    offsetMin_ = {inParent.x, inParent.y};
    offsetMax_ = {inParent.x + inParent.w, inParent.y + inParent.h};
    valid_ = false;
}

void RectTransform::DriveSize(glm::vec2 size, bool width, bool height) {
    const Rect parent = ParentRect();
    if (width) ResizeAxis(0, size.x, parent);
    if (height) ResizeAxis(1, size.y, parent);
    // Resized is not called, for the same reasons as in Drive.
    valid_ = false;
}

// Asking the parent for its box brings it up to date first, and so on up the tree. A node whose
// parent has no RectTransform is measured against the whole canvas.
Rect RectTransform::ParentRect() const {
    if (auto* parent = GetNode().Parent())
        if (auto* rect = parent->Get<RectTransform>()) return rect->GetRect();
    const glm::vec2 canvas = Camera::CanvasSize();
    return {0, 0, canvas.x, canvas.y};
}

Rect RectTransform::GetRect() {
    Node* parent = GetNode().Parent();
    if (parent != parentNode_) {
        // Moved to another parent: the old and the new groups both have children to rearrange.
        parentNode_ = parent;
        layout::Changed();
    }
    // The group and then the fitter run before the cache is tested, since either may rewrite the
    // offsets and clear valid_.
    if (parent)
        if (auto* group = parent->Get<LayoutGroup>(); group && group->IsActive()) group->Update();
    if (auto* fitter = GetNode().Get<ContentSizeFitter>(); fitter && fitter->IsActive()) fitter->Update();

    const Rect parentRect = ParentRect();
    // A changed parent box makes the cached one stale even while valid_ holds.
    if (valid_ && parentRect == parentRect_) return rect_;
    parentRect_ = parentRect;
    glm::vec2 lo, hi;
    // In a parent that starts at 100 and is 400 wide, anchors 0 and 1 with offsets 10 and -10 give
    // edges at 110 and 490.
    for (int axis = 0; axis < 2; ++axis) {
        Axis(lo, axis) =
            Start(parentRect, axis) + Axis(anchorMin_, axis) * Length(parentRect, axis) + Axis(offsetMin_, axis);
        Axis(hi, axis) =
            Start(parentRect, axis) + Axis(anchorMax_, axis) * Length(parentRect, axis) + Axis(offsetMax_, axis);
    }
    // Edges that cross give a length of 0, not a negative one.
    rect_ = {lo.x, lo.y, std::max(0.0F, hi.x - lo.x), std::max(0.0F, hi.y - lo.y)};
    valid_ = true;
    return rect_;
}

// Switching a box on or off may change what its group has to place, so the groups must look again.
void RectTransform::OnEnable() { layout::Changed(); }
void RectTransform::OnDisable() { layout::Changed(); }

// Adds a RectTransform to a node that has none, so the call can alter the node.
RectTransform& RectOf(Node& node) {
    if (auto* rect = node.Get<RectTransform>()) return *rect;
    return node.Add<RectTransform>();
}

RectTransform& ui::Child(Node& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<RectTransform>();
}

} // namespace engine
