#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A value between `min` and `max` chosen along the width of its box: a press puts it under the pointer and a
/// drag moves it. With a `step` it snaps to multiples of the step from `min`. It places its fill (stretched from
/// the left to the value) and its handle (centred on the value), when it has them; the kit draws both.
class Slider final : public Selectable, public PointerDragHandler {
public:
    Action<float> onChange;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;

    explicit Slider(float min = 0, float max = 1, float step = 0) : min_(min), max_(max), step_(step), value_(min) {}

    [[nodiscard]] float Value() const { return value_; }
    /// Where the value lies, 0 at min to 1 at max.
    [[nodiscard]] float Fraction() const;
    /// Clamps and snaps; `notify` false changes it without running onChange.
    void SetValue(float value, bool notify = true);
    /// New bounds, the value clamped and snapped into them; onChange runs when that moved it.
    void SetRange(float min, float max, bool notify = true);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void FollowPointer(const PointerEvent& event);
    void PlaceParts();

    float min_, max_, step_;
    float value_;
};

} // namespace engine
