/*
 * Turns show and hide requests into animator triggers plus a visibility flag, and switches the
 * node off one frame after a hide has ended. IsVisible carries the state between the steps: every
 * hide step checks it, so a panel shown again before the delayed step runs stays active.
 */
#include "screens/popup/Panel.h"

void Panel::FirstActivation() {
    if (animatorCached_) return;
    animatorCached_ = true;
    if (!_animator) _animator = Get<engine::Animator>();
    if (_animator)
        _animator->OnAnyEvent(
            engine::Action<std::string_view>(*this, [this](std::string_view name) { OnAnimationEvent(name); }));
}

void Panel::OnAnimationEvent(std::string_view name) {
    if (name == "EndHide" && EndsHideOnAnimationEvent()) EndHide();
}

void Panel::Show() {
    FirstActivation();
    GetNode().SetActive(true);
    if (_animator) {
        _animator->ResetTrigger("Hide");
        _animator->SetTrigger("Show");
    }
    IsVisible = true;
}

void Panel::HideAnimation() {
    if (!IsVisible) return;
    // Cleared before EndHide, which does nothing while the flag is still set.
    IsVisible = false;
    if (_animator) {
        _animator->ResetTrigger("Show");
        _animator->SetTrigger("Hide");
    } else {
        EndHide();
    }
}

void Panel::StartShow() {
    GetNode().SetActive(true);
    IsVisible = true;
}

void Panel::EndHide() {
    if (DeactivateWhenAnimationEnd && !IsVisible && GetNode().ActiveInTree()) DeactivateNextFrame();
}

engine::Routine Panel::DeactivateNextFrame() {
    co_await engine::NextFrame{};
    // Shown again meanwhile: stay.
    if (!IsVisible) GetNode().SetActive(false);
}
