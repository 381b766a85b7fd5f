#include "screens/popup/Popup.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "screens/Messages.h"
#include "screens/popup/PopupManager.h"

void Popup::TakeInitialParent() {
    if (initialParentTaken_) return;
    initialParentTaken_ = true;
    _initialParent = GetNode().Parent();
    if (auto* parent = GetNode().Parent()) {
        const auto siblings = parent->Children();
        initialSiblingIndex_ =
            static_cast<size_t>(std::find(siblings.begin(), siblings.end(), &GetNode()) - siblings.begin());
    }
}

void Popup::OnWake() {
    TakeInitialParent();
    CanvasGroup = Get<engine::CanvasGroup>();
    Panel::OnWake();
}

void Popup::OnEnable() { GetNode().Broadcast(&PopupEnabledMessage::PopupEnabled); }

void Popup::OnAnimationEvent(std::string_view name) {
    if (name == "LoadInfoExtern") LoadInfoExtern();
}

void Popup::Show() {
    // A popup first shown under an inactive parent wakes only once it is active, which for a modal one is under
    // the backdrop: its own parent is the one it has now.
    TakeInitialParent();
    Panel::Show();
    _infoLoaded = false;
    if (PopupManager::Instance) PopupManager::Instance->Show(*this);
    if (ScrollBar) ScrollBar->SetPosition(0); // back to the top
    if (CanvasGroup) {
        CanvasGroup->interactable = true;
        CanvasGroup->blocksRaycasts = true;
    }
    // Without a show animation there is no event to wait for: the popup is in place at once.
    if (!_animator) LoadInfoExtern();
}

void Popup::Show(const std::string& descriptionText) {
    Show();
    if (Description) Description->Set(descriptionText);
}

void Popup::Hide() {
    if (CanvasGroup) {
        CanvasGroup->interactable = false;
        CanvasGroup->blocksRaycasts = false;
    }
    if (PopupManager::Instance) PopupManager::Instance->Hide(*this);
}

void Popup::Deactivate() {
    Hide();
    GetNode().SetActive(false);
}

void Popup::SetInitialParent() {
    auto* parent = _initialParent.Get();
    if (!parent || GetNode().Parent() == parent) return;
    MoveUnder(*parent);
    // Back in its own place among its siblings: at the end it would lie over the backdrop and what it holds.
    GetNode().SetSiblingIndex(std::min(initialSiblingIndex_, parent->Children().size() - 1));
}

void Popup::SetModalParent() {
    if (PopupManager::Instance && PopupManager::Instance->ModalPanelPopup)
        MoveUnder(PopupManager::Instance->ModalPanelPopup->GetNode());
}

void Popup::MoveUnder(engine::Node& parent) {
    if (GetNode().Parent() == &parent) return;
    // Keep the popup where it is on screen: its box, set again relative to the new parent.
    auto* rect = Get<engine::RectTransform>();
    const auto placed = rect ? rect->GetRect() : engine::Rect{};
    const auto before = rect ? rect->ParentRect() : engine::Rect{};
    GetNode().SetParent(parent);
    if (!rect) return;
    const auto origin = rect->ParentRect();
    if (origin == before) return; // same frame of reference: the anchors hold as they are
    const glm::vec2 topLeft{placed.x - origin.x, placed.y - origin.y};
    rect->SetAnchors({0, 0}, {0, 0}).SetOffsets(topLeft, topLeft + glm::vec2{placed.w, placed.h});
}
