/*
 * Applies group settings in two ways: while drawing, by scaling the context's alpha around the
 * children, and on request, by climbing from a node through its parents and combining the enabled
 * groups.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/input/InputLock.h"

namespace engine {

void CanvasGroup::BeginChildren(DrawContext& context) {
    // Each group keeps the value it found, so nesting unwinds: 0.5 inside 0.5 draws at 0.25, then
    // returns to 0.5.
    outerAlpha_ = context.alpha;
    context.alpha *= alpha;
}

void CanvasGroup::EndChildren(DrawContext& context) { context.alpha = outerAlpha_; }

namespace {
template <class F>
void ForEachGroup(const Node& node, F f) {
    for (const Node* n = &node; n; n = n->Parent())
        if (auto* group = n->Get<CanvasGroup>(); group && group->Enabled()) f(*group);
}
} // namespace

float CanvasGroup::AlphaAt(const Node& node) {
    float alpha = 1;
    ForEachGroup(node, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool CanvasGroup::InteractableAt(const Node& node) {
    bool result = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { result = result && g.interactable; });
    // A locked subtree is deaf as a group that is not interactable is.
    return result && InputLock::Allows(node);
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
    bool result = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { result = result && g.blocksRaycasts; });
    return result;
}

} // namespace engine
