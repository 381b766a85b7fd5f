#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Update() {
    if (busy_) return;
    busy_ = true;
    const Rect rect = RectOf(GetNode()).GetRect();
    auto children = layout::ArrangedChildren(GetNode());
    if (generation_ != layout::Generation() || !(rect == rect_) || children != children_) {
        Arrange(rect, children);
        // Read after arranging: a hint asked for on the way may have noted a change of its own.
        generation_ = layout::Generation();
        rect_ = rect;
        children_ = std::move(children);
    }
    busy_ = false;
}

void LayoutGroup::Place(Node& child, const Rect& box) const {
    const Rect parent = RectOf(GetNode()).GetRect();
    RectOf(child).Drive({box.x - parent.x, box.y - parent.y, box.w, box.h});
}

} // namespace engine
