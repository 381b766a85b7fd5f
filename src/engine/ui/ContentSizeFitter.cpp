/*
 * Sizes the node's box from its layout hints, width first because height is measured at that
 * width, and skips the work while the layout generation and the parent's rectangle are unchanged.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ContentSizeFitter& ContentSizeFitter::Set(const Options& options) {
    options_ = options;
    layout::Changed();
    return *this;
}

void ContentSizeFitter::Update() {
    // The box calls Update when asked for its rectangle, as happens below; the flag ends that
    // recursion.
    if (busy_) return;
    if (auto* parent = GetNode().Parent())
        if (auto* group = parent->Get<LayoutGroup>(); group && group->IsActive()) return;
    auto& rect = RectOf(GetNode());
    const Rect parentRect = rect.ParentRect();
    if (generation_ == layout::Generation() && parentRect == parentRect_) return;
    busy_ = true;
    auto pick = [](Fit fit, const SizeHint& h) { return fit == Fit::Min ? h.min : h.preferred; };
    float width = 0;
    if (options_.width != Fit::None) {
        width = pick(options_.width, layout::Width(GetNode()));
        rect.DriveSize({width, 0}, true, false);
    } else {
        width = rect.GetRect().w;
    }
    if (options_.height != Fit::None)
        rect.DriveSize({0, pick(options_.height, layout::Height(GetNode(), width))}, false, true);
    // Read after resizing, so a change of generation caused by it does not trigger another round.
    generation_ = layout::Generation();
    parentRect_ = parentRect;
    busy_ = false;
}

} // namespace engine
