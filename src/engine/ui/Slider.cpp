/*
 * Keeps a value within a range, snaps it to steps and positions the fill and handle by the value's
 * fraction of that range. A press or drag turns the pointer's x within the box into a value and
 * hands it to SetValue, which does nothing further when the snapped result is unchanged.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Fraction() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0F; }

void Slider::SetValue(float value, bool notify) {
    value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    // Steps count from min_, and max_ caps the result: in 0 to 10 with step 4, 9 becomes 8, while
    // 10 rounds to 12 and is cut to 10.
    if (step_ > 0) value = std::min(max_, min_ + std::round((value - min_) / step_) * step_);
    if (value == value_) return;
    value_ = value;
    PlaceParts();
    if (notify) onChange(value_);
}

void Slider::SetRange(float min, float max, bool notify) {
    min_ = min;
    max_ = max;
    const float before = value_;
    value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
    if (step_ > 0) value_ = std::min(max_, min_ + std::round((value_ - min_) / step_) * step_);
    // Needed even when the value stays, because its fraction moves: 5 is halfway in 0 to 10 but a
    // quarter of 0 to 20.
    PlaceParts();
    if (notify && value_ != before) onChange(value_);
}

void Slider::PlaceParts() {
    const float t = Fraction();
    if (auto* f = fill.Get()) f->SetAnchors({0, 0}, {t, 1});
    if (auto* h = handle.Get()) {
        const glm::vec2 position = h->Position();
        h->SetAnchors({t, h->AnchorMin().y}, {t, h->AnchorMax().y});
        // An x of 0 puts the handle's pivot on the value, and the y read before the anchors
        // changed is put back.
        h->SetPosition({0, position.y});
    }
}

void Slider::FollowPointer(const PointerEvent& event) {
    if (event.right || !IsInteractable()) return;
    const Rect box = RectOf(GetNode()).GetRect();
    if (box.w <= 0) return;
    const float t = std::clamp((event.position.x - box.x) / box.w, 0.0F, 1.0F);
    SetValue(min_ + t * (max_ - min_));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    FollowPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) { FollowPointer(event); }

void Slider::OnEnable() {
    Selectable::OnEnable();
    PlaceParts();
}

} // namespace engine
