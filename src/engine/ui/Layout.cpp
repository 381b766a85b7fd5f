/*
 * Works out what size a node would like and keeps the counter that tells groups when such wishes
 * may have changed. Width and Height merge the hints of the node's components in Gather, then let
 * an active LayoutElement replace single fields. ArrangedChildren picks the children that a group
 * has to place.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::layout {

namespace {
// A LayoutGroup starts from 0, so its first Update arranges even if nothing has called Changed()
// yet.
uint64_t generation = 1;

// Takes the largest value field by field, so min and preferred may come from different components.
// Inactive sources do not count; with none left, handSize serves as both min and preferred.
template <class Ask>
SizeHint Gather(Node& node, float handSize, Ask ask) {
    SizeHint hint;
    bool any = false;
    for (auto* component : node.Components()) {
        auto* source = dynamic_cast<LayoutSource*>(component);
        if (!source || !component->IsActive()) continue;
        const SizeHint h = ask(*source);
        hint.min = std::max(hint.min, h.min);
        hint.preferred = std::max(hint.preferred, h.preferred);
        hint.flexible = std::max(hint.flexible, h.flexible);
        any = true;
    }
    if (!any) hint = {handSize, handSize, 0};
    hint.preferred = std::max(hint.preferred, hint.min);
    return hint;
}

SizeHint Override(SizeHint hint, float min, float preferred, float flexible) {
    if (min >= 0) hint.min = min;
    if (preferred >= 0) hint.preferred = preferred;
    if (flexible >= 0) hint.flexible = flexible;
    // A min of 80 set over a preferred of 50 raises preferred to 80, so preferred is at least min.
    hint.preferred = std::max(hint.preferred, hint.min);
    return hint;
}
} // namespace

uint64_t Generation() { return generation; }
void Changed() { ++generation; }

SizeHint Width(Node& node) {
    auto* rect = node.Get<RectTransform>();
    SizeHint hint = Gather(node, rect ? rect->HandSize().x : 0, [](LayoutSource& s) { return s.WidthHint(); });
    if (auto* element = node.Get<LayoutElement>(); element && element->IsActive()) {
        auto& v = element->Get();
        hint = Override(hint, v.minWidth, v.preferredWidth, v.flexibleWidth);
    }
    return hint;
}

SizeHint Height(Node& node, float width) {
    auto* rect = node.Get<RectTransform>();
    SizeHint hint =
        Gather(node, rect ? rect->HandSize().y : 0, [width](LayoutSource& s) { return s.HeightHint(width); });
    if (auto* element = node.Get<LayoutElement>(); element && element->IsActive()) {
        auto& v = element->Get();
        hint = Override(hint, v.minHeight, v.preferredHeight, v.flexibleHeight);
    }
    return hint;
}

std::vector<Node*> ArrangedChildren(const Node& parent) {
    std::vector<Node*> result;
    for (auto* child : parent.Children()) {
        if (!child->ActiveSelf() || !child->Get<RectTransform>()) continue;
        if (auto* element = child->Get<LayoutElement>(); element && element->Enabled() && element->Get().ignoreLayout)
            continue;
        result.push_back(child);
    }
    return result;
}

} // namespace engine::layout
