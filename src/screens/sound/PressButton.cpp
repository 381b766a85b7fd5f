#include "screens/sound/PressButton.h"

#include "engine/ui/Button.h"
#include "screens/sound/SoundReference.h"

void PressButton::OnEnable() {
    auto* button = GetNode().Get<engine::Button>();
    if (wired_ || !button) return;
    wired_ = true;
    // Owned by the button, so the click goes on doing what it did even once this component is gone.
    button->onClick = engine::Action<>(*button, [type = Type, action = button->onClick] {
        if (auto& sound = SoundReference::Instance) {
            if (type == ButtonType::Cancel)
                sound->PlayCancel();
            else if (type == ButtonType::Close)
                sound->PlayClose();
            else
                sound->PlayButtonPush();
        }
        action();
    });
}
