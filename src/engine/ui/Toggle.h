#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

/// A control that a tap turns on and off. Its mark (a graphic shown while it is on) fades in and out.
class Toggle final : public Selectable {
public:
    Action<bool> onChange;
    Ref<Graphic> mark;

    explicit Toggle(bool on = false) : on_(on) {}

    [[nodiscard]] bool IsOn() const { return on_; }
    /// Sets the state; `notify` false changes it without running onChange (when a screen loads its settings).
    void SetOn(bool on, bool notify = true);
    void OnClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    bool on_;
};

} // namespace engine
