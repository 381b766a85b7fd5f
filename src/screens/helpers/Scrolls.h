#pragma once

#include "engine/scene/Node.h"
#include "screens/Messages.h"

namespace engine {
class LayoutElement;
class RectTransform;
} // namespace engine

/// Fits a scroll view to its content each time its popup shows: the view is as tall as its first child, up to a
/// limit for the platform, and past the limit the content scrolls and the scroll bar shows. The fit waits for the
/// first frame after "PopupEnabled", when the popup's contents have been filled.
///
/// It sits on the node of the view, beside the view's ScrollArea and the LayoutElement whose preferred height it
/// sets; leave that element a minimum height below the content's (0, say), or a box sized by hand keeps its height
/// as the least. `Scrollbar` is the node of the bar drawn beside the view; the scroll area holds the bar's value.
class AdaptScrollRect final : public engine::Component, public PopupEnabledMessage {
public:
    engine::Ref<engine::Node> Scrollbar;
    float MaxHeightComputer = 0;
    float MaxHeightMobile = 0;

    void PopupEnabled() override { fitPending_ = true; }
    /// Fits now.
    void Fit();

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    engine::Ref<engine::LayoutElement> _layoutElement;
    engine::Ref<engine::RectTransform> _rectChild;
    bool fitPending_ = false;
};

/// Shows a scroll bar only when there is something to scroll: when the panel is taller than its container.
class AutoHideScrollBar final : public engine::Component {
public:
    struct UI {
        engine::Ref<engine::Node> Scrollbar;
        engine::Ref<engine::RectTransform> Container;
        engine::Ref<engine::RectTransform> Panel;
    } ui;

protected:
    void OnFrame() override;
};
