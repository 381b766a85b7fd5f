#include "screens/popup/ModalPanel.h"

#include "core/GameplayManager.h"
#include "engine/input/Buttons.h"
#include "engine/ui/Button.h"
#include "screens/popup/Popup.h"

namespace {
Popup* FirstShownPopup(engine::Node& node) {
    if (!node.ActiveInTree()) return nullptr;
    // A popup that is fading out is still active but no longer answers: a second Return must not confirm twice.
    if (auto* popup = node.Get<Popup>(); popup && popup->IsVisible) return popup;
    for (auto* child : node.Children())
        if (auto* popup = FirstShownPopup(*child)) return popup;
    return nullptr;
}
} // namespace

Popup* ModalPanel::CurrentModalPopup() const { return FirstShownPopup(GetNode()); }

void ModalPanel::CloseCurrentModalPopup() {
    auto* popup = CurrentModalPopup();
    // Escape always closes, even while the close button itself is not to be pressed; only confirming waits for
    // its button.
    if (popup && popup->EscapeButton) popup->EscapeButton->onClick();
}

void ModalPanel::ValidateCurrentModalPopup() {
    auto* popup = CurrentModalPopup();
    if (popup && popup->ValidateButton && popup->ValidateButton->IsInteractable()) popup->ValidateButton->Press();
}

void ModalPanel::OnFrame() {
    // In the tutorial a popup closes only by the button that the tutorial waits for.
    if (GameplayManager::Instance && GameplayManager::Instance->Player.IsPlayingTutorial) return;
    auto& input = engine::Buttons::Current();
    if (input.GetButtonDown("Escape")) CloseCurrentModalPopup();
    if (input.GetButtonDown("Validation")) ValidateCurrentModalPopup();
}
