/*
 * Scrolls a content box vertically inside the node's own box by keeping one offset and writing it
 * to the content's position through Apply. SetOffset, which the wheel and SetPosition go through,
 * clamps that offset to the overflow, while a drag may push it past either end. When no drag is
 * running, OnFrame eases an offset that is out of range back to the nearest end, also after a
 * change of size. BeginChildren and EndChildren must stay paired, since one pushes the clip that
 * the other pops.
 */
#include "engine/ui/ScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"

namespace engine {

ScrollArea& ScrollArea::SetContent(RectTransform& content) {
    const float height = content.GetRect().h;
    content.SetAnchors({0, 0}, {1, 0});
    content.SetPivot({0.5F, 0});
    content.SetOffsets({0, 0}, {0, height});
    // Stored before Apply runs, because Apply calls Content(), which would otherwise adopt the
    // first child and come back here.
    content_ = content;
    Apply();
    return *this;
}

RectTransform* ScrollArea::Content() {
    if (auto* content = content_.Get()) return content;
    auto* first = GetNode().Child(0);
    if (auto* rect = first ? first->Get<RectTransform>() : nullptr) SetContent(*rect);
    return content_.Get();
}

float ScrollArea::ViewHeight() { return RectOf(GetNode()).GetRect().h; }

float ScrollArea::Overflow() {
    auto* content = Content();
    return content ? std::max(0.0F, content->GetRect().h - ViewHeight()) : 0.0F;
}

void ScrollArea::SetOffset(float offset) {
    offset_ = std::clamp(offset, 0.0F, Overflow());
    Apply();
}

float ScrollArea::Position() {
    const float overflow = Overflow();
    return overflow > 0 ? std::clamp(offset_ / overflow, 0.0F, 1.0F) : 0.0F;
}

void ScrollArea::SetPosition(float position) { SetOffset(std::clamp(position, 0.0F, 1.0F) * Overflow()); }

void ScrollArea::Apply() {
    // Pivot and anchors are both at the top, so an offset of 120 puts the content's top 120 units
    // above the view's.
    if (auto* content = Content()) content->SetPosition({content->Position().x, -offset_});
}

void ScrollArea::BeginChildren(DrawContext& context) {
    context.layer.commands.emplace_back(ClipCommand{ClipAction::Push, RectOf(GetNode()).GetRect()});
}

void ScrollArea::EndChildren(DrawContext& context) {
    context.layer.commands.emplace_back(ClipCommand{ClipAction::Pop, {}});
}

void ScrollArea::OnBeginDrag(const PointerEvent& /*event*/) {
    dragging_ = true;
    dragStartOffset_ = offset_;
}

void ScrollArea::OnDrag(const PointerEvent& event) {
    const float wanted = dragStartOffset_ - (event.position.y - event.pressPosition.y);
    const float overflow = Overflow();
    const float over = wanted < 0 ? wanted : wanted > overflow ? wanted - overflow : 0;
    // Past an end the content follows ever less, and never by more than the view's height.
    const float view = std::max(1.0F, ViewHeight());
    // With a view of 400, pulling 100 past an end moves the content about 48 units.
    const float give = (1 - 1 / (std::abs(over) * 0.55F / view + 1)) * view;
    offset_ = over == 0 ? wanted : (over < 0 ? -give : overflow + give);
    Apply();
}

void ScrollArea::OnEndDrag(const PointerEvent& /*event*/) { dragging_ = false; }

void ScrollArea::OnWheel(const PointerEvent& event) {
    // Turning the wheel away from the user shows what lies above.
    SetOffset(offset_ - event.wheel * wheelStep);
}

void ScrollArea::OnFrame() {
    if (dragging_) return;
    const float target = std::clamp(offset_, 0.0F, Overflow());
    if (target == offset_) return;
    // Decay by elapsed time keeps the speed independent of the frame rate; after springTime
    // seconds about 2% of the overshoot is left.
    const float keep =
        springTime > 0 ? std::exp(-static_cast<float>(World::Current().DeltaTime()) * 4.0F / springTime) : 0.0F;
    offset_ = target + (offset_ - target) * keep;
    if (std::abs(offset_ - target) < 0.5F) offset_ = target;
    Apply();
}

} // namespace engine
