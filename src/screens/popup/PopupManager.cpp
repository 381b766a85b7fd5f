#include "screens/popup/PopupManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/scene/World.h"
#include "screens/popup/Popup.h"

Popup* PopupManager::LastModalOtherThan(const Popup& popup, const std::vector<Popup*>& retired) const {
    for (auto it = Popups.rbegin(); it != Popups.rend(); ++it) {
        auto* other = it->Get();
        if (!other || other == &popup || !other->IsModal) continue;
        if (std::find(retired.begin(), retired.end(), other) == retired.end()) return other;
    }
    return nullptr;
}

void PopupManager::Show(Popup& popup) {
    popup.StartShow();
    Popups.emplace_back(popup);
    if (!popup.IsModal) return;
    if (auto* previous = LastModalOtherThan(popup)) previous->SetInitialParent();
    popup.SetModalParent();
}

void PopupManager::Hide(Popup& popup) {
    if (!popup.IsVisible) return;
    popup.StartHide = engine::Now();
    popup.HideAnimation();
}

bool PopupManager::HoldsModalPopup() const {
    if (RemainsModalPopups) return true;
    auto* backdrop = ModalPanelPopup.Get();
    if (!backdrop) return false;
    const auto& children = backdrop->GetNode().Children();
    return std::any_of(children.begin(), children.end(), [](engine::Node* child) { return child->Get<Popup>(); });
}

void PopupManager::OnFrame() {
    const double now = engine::Now();
    std::vector<Popup*> retired;
    for (auto& ref : std::vector(Popups)) {
        auto* popup = ref.Get();
        if (!popup || popup->IsVisible || now < popup->StartHide + PopupHideDuration) continue;
        if (std::find(retired.begin(), retired.end(), popup) != retired.end()) continue;
        // Back under its own parent before its hide ends: under a backdrop that has already faded away the popup
        // would be inactive, and would come back active, though hidden, once moved.
        if (popup->IsModal) {
            popup->SetInitialParent();
            // Only a popup that stays listed may take its place: one retired earlier in this pass is on its way out.
            if (auto* next = LastModalOtherThan(*popup, retired)) next->SetModalParent();
        }
        popup->EndHide();
        retired.push_back(popup);
    }
    std::erase_if(Popups, [&](auto& ref) {
        return !ref || std::find(retired.begin(), retired.end(), ref.Get()) != retired.end();
    });

    RemainsModalPopups =
        std::any_of(Popups.begin(), Popups.end(), [](auto& ref) { return ref->IsVisible && ref->IsModal; });
    auto* backdrop = ModalPanelPopup.Get();
    if (!backdrop) return;
    if (RemainsModalPopups && !backdrop->IsVisible) {
        backdrop->Show();
        if (AnimatorCameras) AnimatorCameras->Play("Camera_ModalShow");
    } else if (!RemainsModalPopups && backdrop->IsVisible) {
        backdrop->Hide();
        if (AnimatorCameras) AnimatorCameras->Play("Camera_ModalHide");
    }
}
