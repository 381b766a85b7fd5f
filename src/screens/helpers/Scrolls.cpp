/*
 * Matches scroll views and their bars to the height of the content. A popup's opening only raises
 * a flag, which the next OnFrame lowers before fitting once; the other component compares heights
 * on each frame instead.
 */
#include "screens/helpers/Scrolls.h"

#include <algorithm>

#include "core/GameplayManager.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollArea.h"

using namespace engine;

void AdaptScrollRect::OnWake() {
    _layoutElement = Get<LayoutElement>();
    if (auto* child = GetNode().Child(0)) _rectChild = child->Get<RectTransform>();
}

void AdaptScrollRect::OnFrame() {
    if (!fitPending_) return;
    fitPending_ = false;
    Fit();
}

void AdaptScrollRect::Fit() {
    const float limit = GameplayManager::IsMobile() ? MaxHeightMobile : MaxHeightComputer;
    auto* child = _rectChild.Get();
    const float height = child ? child->GetRect().h : 0.0F;
    if (auto* element = _layoutElement.Get()) {
        auto values = element->Get();
        // With a limit of 400, content of 250 gives 250 and content of 600 gives 400. Without a
        // child the height counts as 0.
        values.preferredHeight = std::min(height, limit);
        element->Set(values);
    }
    auto* bar = Scrollbar.Get();
    if (!bar) return;
    if (height > limit) {
        bar->SetActive(true);
        return;
    }
    // Everything shows: back to the top, with no bar to suggest otherwise.
    if (auto* area = Get<ScrollArea>()) area->SetPosition(0);
    if (child) child->SetPosition({0, 0});
    bar->SetActive(false);
}

void AutoHideScrollBar::OnFrame() {
    auto* bar = ui.Scrollbar.Get();
    if (!bar || !ui.Container || !ui.Panel) return;
    // Equal heights hide the bar, since nothing overflows.
    bar->SetActive(ui.Panel->GetRect().h > ui.Container->GetRect().h);
}
