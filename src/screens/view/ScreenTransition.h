#pragma once

#include <memory>

#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Texture;
} // namespace engine
class ViewConfiguration;

/// How a screen is entered from one other screen (or, with no `FromView`, from any): what the change shows and
/// hides around it.
struct ScreenTransition {
    engine::Ref<ViewConfiguration> FromView;
    std::shared_ptr<engine::Texture> background;
    bool ShowBackground = true;
    bool KeepPreviousBackground = false;
    bool PreserveAspect = true;
    bool ShowMain = true;
    bool ChangeMainButtonVisibility = true;
    bool ShowGalaxyButton = true;
    bool ShowSolarSystemButton = true;
    bool ShowSpaceShipButton = true;
    bool ShowSpaceShip = false;
    bool ShowSpaceShipBeacon = false;
    bool AnimSpaceShip = false;
    /// Read from the record of the screen being left: that screen stays active.
    bool AlwaysKeepActive = false;
    bool NoFadeToBlack = false;
    /// The new screen lies over the previous one, which gets no "UnloadView" and stays active.
    bool IsLayer = false;
    /// The main button that leads to this screen: not interactable while the screen is current.
    engine::Ref<engine::Button> Button;
    /// The button that the "Validation" input presses on this screen.
    engine::Ref<engine::Button> ValidationButton;
    bool ColorCorrection = false;
};
