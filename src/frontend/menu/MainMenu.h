#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "screens/Screen.h"

namespace engine {
class Button;
class Text;
} // namespace engine
class FadeToBlack;
class PopupConfirm;

/// The title screen and the controller of the menu scene: the buttons that start, continue or leave the game.
/// When the scene starts it offers Continue only when a run is saved, and shows the build's version.
class MainMenu final : public Screen {
public:
    struct UI {
        engine::Ref<engine::Button> ContinueButtonMobile;
        engine::Ref<engine::Button> ContinueButtonPC;
        engine::Ref<engine::Text> BuildNumber;
        engine::Ref<PopupConfirm> PopupConfirmAction;
        engine::Ref<::FadeToBlack> FadeToBlack;
    } ui;

    /// Played looped while the menu shows.
    std::string TitleMusic = "Music/Title.ogg";

    static inline engine::Ref<MainMenu> Instance;

    static MainMenu& Build(engine::Node& canvas);

    /// Asks "confirmQuit"; confirming fades to black and leaves the game.
    void QuitGame();
    /// After the fade of the quit road.
    void LoadSplashScreen();

protected:
    void OnEnable() override { Instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool escapeTakenByPopup_ = false;
};
