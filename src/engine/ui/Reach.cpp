/*
 * Lists the controls that can be pressed and the texts that can be seen. Both functions walk the
 * canvas and filter by the state it reports; ReachableControls then tests each candidate with a
 * raycast. Rectangles stay in canvas units until the result is written, where they become pixels.
 */
#include "engine/ui/Reach.h"

#include "engine/input/InputLock.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMarkup.h"

namespace engine::ui {

namespace {
bool Inside(const Rect& inner, const Rect& outer) {
    // An edge at -0.4 still counts as inside an outer edge at 0; one at -0.6 does not.
    constexpr float kSlack = 0.5F;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}
} // namespace

std::vector<ReachableControl> ReachableControls() {
    struct Candidate {
        Component* control;
        Node* node;
        Rect shown;
    };
    std::vector<Candidate> candidates;
    canvas::Walk([&](Node& node, const CanvasState& state) {
        if (!state.interactable || !state.blocksRaycasts || !InputLock::Allows(node)) return;
        for (auto* component : node.Components()) {
            auto* handler = dynamic_cast<PointerPressHandler*>(component);
            if (!handler || !component->IsActive() || !handler->Interactable()) continue;
            const Rect shown = RectOf(node).GetRect().Intersect(state.clip);
            if (shown.w > 0 && shown.h > 0) candidates.push_back({component, &node, shown});
            // The first usable handler settles the node, even when its box is clipped away, so a
            // node gives at most one candidate.
            break;
        }
    });
    std::vector<ReachableControl> reachable;
    for (auto& c : candidates) {
        // A control covered at the centre of its shown part drops out here, because the raycast
        // leads to another handler or to none.
        if (canvas::FindHandler<PointerPressHandler>(canvas::Raycast(c.shown.Center())) != c.control) continue;
        std::string label;
        if (auto* text = c.node->GetInChildren<Text>())
            label = text->Style().markup ? StripMarkup(text->Get()) : text->Get();
        reachable.push_back({c.control, c.node, canvas::ToPixels(c.shown), std::move(label)});
    }
    return reachable;
}

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    canvas::Walk([&](Node& node, const CanvasState& state) {
        auto* text = node.Get<Text>();
        if (!text || !text->IsActive() || text->Get().empty() || state.alpha <= 0) return;
        // A text faded out by its own tint is not seen either.
        if (text->tint.a <= 0 || text->Style().color.a * text->tint.a <= 0) return;
        const Rect extent = text->Extent();
        // Tested against reach rather than clip, so a text scrolled out of view can still fit.
        const bool fits = text->Fits() && Inside(extent, state.reach);
        texts.push_back({text, &node, canvas::ToPixels(extent), text->Style().size, fits});
    });
    return texts;
}

} // namespace engine::ui
