#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// A window onto a taller content child that scrolls up and down: dragged by the pointer (also when the drag
/// starts on a button inside it), or turned by the wheel. Only what lies inside its box is drawn or can be
/// touched. A drag past either end gives way with growing resistance and springs back when released.
///
/// The content is the first child unless SetContent names another; it is anchored to the top and stretched to
/// the width, and its height is its own (a Column with a ContentSizeFitter, usually).
class ScrollArea final : public Component, public Drawable, public PointerDragHandler, public PointerWheelHandler {
public:
    float wheelStep = 60;     // canvas units per notch
    float springTime = 0.15F; // seconds for an overshoot to settle back

    ScrollArea& SetContent(RectTransform& content);
    [[nodiscard]] RectTransform* Content();

    /// How far the content is scrolled, in canvas units from the top.
    [[nodiscard]] float Offset() const { return offset_; }
    void SetOffset(float offset);
    /// The scroll position: 0 at the top, 1 at the bottom (0 when nothing scrolls).
    [[nodiscard]] float Position();
    void SetPosition(float position);
    /// How much taller the content is than the view; 0 when it all shows.
    [[nodiscard]] float Overflow();
    [[nodiscard]] bool ContentTallerThanView() { return Overflow() > 0.5F; }

    void Draw(DrawContext& /*context*/) override {}
    void BeginChildren(DrawContext& context) override;
    void EndChildren(DrawContext& context) override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnFrame() override;

private:
    void Apply();
    [[nodiscard]] float ViewHeight();

    Ref<RectTransform> content_;
    float offset_ = 0;
    float dragStartOffset_ = 0;
    bool dragging_ = false;
};

} // namespace engine
