/*
 * Turns named inputs into presses of the buttons on screen, so a shortcut runs the same action as
 * the button. Each frame it tries the three main screens first, then the debug panel, then the
 * current screen's validation button. The main shortcuts share `lastInput`, which spaces them out.
 */
#include "screens/hud/InputManager.h"

#include "engine/anim/Animator.h"
#include "engine/input/Buttons.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "screens/FadeToBlack.h"
#include "screens/hud/MainView.h"
#include "screens/popup/Popup.h"
#include "screens/popup/PopupManager.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"

using namespace engine;

namespace {
// The fader rests between fades; a shortcut during one would change screens under the cover. A fade asked for
// this frame has not begun to play yet, and counts as begun.
bool FaderResting(const View& view) {
    // Without a fader or its animator nothing can cover the screen, so shortcuts stay open.
    if (!view.FadeToBlack || !view.FadeToBlack->ui.Animator) return true;
    const Animator& fader = *view.FadeToBlack->ui.Animator;
    return fader.LayerAt(0).CurrentState() == "Clear" && !fader.IsTriggerSet("FadeToBlack") &&
           !fader.IsTriggerSet("FadeOutWhite");
}

bool ModalOpen() { return PopupManager::Instance && PopupManager::Instance->RemainsModalPopups; }
} // namespace

void InputManager::ExecuteTrigger(Button& button) {
    // The time is noted even when the button is inactive and not pressed, so that attempt also
    // starts the 0.6 s wait.
    lastInput = World::Current().Now();
    if (button.IsActive()) button.Press();
}

void InputManager::OnFrame() {
    if (!View::Instance) return;
    View& view = *View::Instance;
    auto* current = view.CurrentViewConfiguration.Get();
    auto& input = Buttons::Current();
    // `lastInput` starts at the lowest double, so the first shortcut has no wait.
    if (World::Current().Now() - lastInput > 0.6 && current && current->CurrentScreenTransition().ShowMain &&
        !ModalOpen() && FaderResting(view) && view.MainView) {
        const MainView& hud = *view.MainView;
        struct Shortcut {
            bool visible;
            ViewConfiguration* screen;
            Ref<Button> button;
            const char* input;
        };
        for (const Shortcut& s :
             {Shortcut{hud.GalaxyButtonVisibility, view.GalaxyScreen.Get(), view.GalaxyButton, "Galaxy"},
              Shortcut{hud.SolarSystemButtonVisibility, view.SolarSystemScreen.Get(), view.SolarSystemButton,
                       "SolarSystem"},
              Shortcut{hud.SpaceShipButtonVisibility, view.SpaceShipScreen.Get(), view.SpaceShipButton, "SpaceShip"}}) {
            // The screen already showing is passed over, as is one whose button is hidden or
            // missing. The first match ends the loop: with two inputs in the same frame, Galaxy
            // goes before SolarSystem, and only one screen change is asked for.
            if (s.visible && s.screen && s.screen != current && s.button && input.GetButtonDown(s.input)) {
                ExecuteTrigger(*s.button);
                break;
            }
        }
    }
    // Held together, G, E and F open the developers' panel, in any build.
    if (input.GetKey("G") && input.GetKey("E") && input.GetKey("F") && view.PopupDebug && !view.PopupDebug->IsVisible)
        view.PopupDebug->Show();
    // `current` was read at the start of the frame, so this concerns the screen that stood then,
    // even if a shortcut above has just pressed a button.
    if (current) {
        const auto& validation = current->CurrentScreenTransition().ValidationButton;
        if (validation && validation->GetNode().ActiveInTree() && input.GetButtonDown("Validation") && !ModalOpen())
            validation->Press();
    }
}
