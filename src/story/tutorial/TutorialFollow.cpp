// What the tutorial does every frame for the step on screen: it finds the step's objects again (screens build
// theirs anew as they are entered), keeps them and the trigger usable, aims the arrows, and places the lines where
// they cover neither what the arrows point at nor the popup being read.

#include <algorithm>

#include "engine/input/InputLock.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/popup/Popup.h"
#include "screens/popup/PopupManager.h"
#include "story/tutorial/TutorialArrow.h"
#include "story/tutorial/TutorialView.h"

using namespace engine;

namespace {
constexpr float kMargin = 20;

Node* Find(const TutorialTarget& target) { return target ? target() : nullptr; }

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
} // namespace

void TutorialView::Follow() {
    const TutorialStep* s = Shown();
    if (!s) return;
    // The step's objects and its trigger stay usable whatever came or was locked since.
    std::vector<Node*> usable;
    for (const auto& object : s->InteractiveObjects)
        if (Node* node = Find(object)) usable.push_back(node);
    if (Node* trigger = Find(s->NextStepTrigger)) {
        if (trigger != trigger_.Get()) SetNextStepTrigger(*trigger);
        usable.push_back(trigger);
    }
    for (Node* node : usable) {
        if (!InputLock::Allows(*node)) InputLock::Unlock(*node);
        if (std::ranges::find(unlocked_, Ref<Node>(node)) == unlocked_.end()) unlocked_.emplace_back(node);
    }
    if (ui.PopupButton) ui.PopupButton->GetNode().SetActive(trigger_ && trigger_.Get() == &ui.PopupButton->GetNode());
    if (ui.Arrow1) ui.Arrow1->Aim(Find(s->Target), s->PositionArrow1, s->RotationArrow1);
    if (ui.Arrow2) ui.Arrow2->Aim(Find(s->Target2), s->PositionArrow2, s->RotationArrow2);
}

void TutorialView::PlaceTexts() {
    // Above or below, wherever neither covers what the arrows point at: the popup nearer the edge, the tooltip
    // on its inner side.
    // What the arrows point at must stay clear; the popup the player reads had better stay clear too.
    std::vector<std::pair<Rect, float>> avoid;
    for (auto* arrow : {ui.Arrow1.Get(), ui.Arrow2.Get()})
        if (arrow && arrow->Pointing() && arrow->Target()) {
            avoid.emplace_back(RectOf(*arrow->Target()).GetRect(), 10.0F);
            avoid.emplace_back(RectOf(arrow->GetNode()).GetRect(), 10.0F);
        }
    if (PopupManager::Instance)
        for (auto& ref : PopupManager::Instance->Popups)
            if (Popup* other = ref.Get(); other && other->IsVisible && other->IsModal)
                if (Node* panel = other->GetNode().FindChild("Panel"))
                    avoid.emplace_back(RectOf(*panel).GetRect(), 1.0F);
    std::vector<Popup*> shown;
    for (auto* popup : {ui.PopupTutorial.Get(), ui.TooltipTutorial.Get()})
        if (popup && popup->IsVisible) shown.push_back(popup);
    if (shown.empty()) return;
    const glm::vec2 canvas = Camera::CanvasSize();
    auto sizeOf = [](Popup& popup) { return RectOf(*popup.GetNode().FindChild("Panel")).GetRect(); };
    auto lay = [&](bool top, bool apply) {
        float y = top ? kMargin + 44 : canvas.y - kMargin - 80; // clear of the gauges above and the buttons below
        float covered = 0;
        for (Popup* popup : shown) {
            const Rect panel = sizeOf(*popup);
            const float h = panel.h > 0 ? panel.h : 120;
            const float w = panel.w > 0 ? panel.w : 600;
            const float at = top ? y : y - h;
            const Rect box{(canvas.x - w) / 2, at, w, h};
            for (const auto& [r, weight] : avoid)
                if (Overlaps(box, r)) covered += weight;
            if (apply)
                RectOf(popup->GetNode())
                    .SetAnchors({0, 0}, {0, 0})
                    .SetPivot({0, 0})
                    .SetSize({canvas.x, h})
                    .SetPosition({0, at});
            y = top ? y + h + 10 : y - h - 10;
        }
        return covered;
    };
    const bool top = lay(true, false) <= lay(false, false);
    lay(top, true);
}
