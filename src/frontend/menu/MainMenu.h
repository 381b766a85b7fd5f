#pragma once

#include <string>

#include "core/Enums.h"
#include "engine/scene/Node.h"
#include "screens/Screen.h"

namespace engine {
class Button;
class Text;
} // namespace engine
class FadeToBlack;
class Popup;
class PopupConfirm;
class PopupNewGame;
class PlovnikNewsWindow;

/// The title screen and the controller of the menu scene: the buttons that start, continue or leave the game.
/// When the scene starts it offers Continue only when a run is saved, and shows the build's version.
class MainMenu final : public Screen {
public:
    struct UI {
        engine::Ref<engine::Button> ContinueButtonMobile;
        engine::Ref<engine::Button> ContinueButtonPC;
        engine::Ref<engine::Text> BuildNumber;
        engine::Ref<::PopupNewGame> PopupNewGame;
        engine::Ref<PopupConfirm> PopupConfirmAction;
        engine::Ref<Popup> GameSaveHasBeenCleared;
        engine::Ref<::FadeToBlack> FadeToBlack;
        engine::Ref<PlovnikNewsWindow> PopupNews;
    } ui;

    /// Played looped while the menu shows.
    std::string TitleMusic = "Music/Title.ogg";

    static inline engine::Ref<MainMenu> Instance;

    static MainMenu& Build(engine::Node& canvas);

    /// The saved run, through the loading scene.
    void ContinueGame();
    /// A new run with its choices, once the player agrees to lose the saved one.
    void NewGame();
    /// The new game's choices.
    void ShowGameOptions();
    /// After the choices are applied: the run's ship, then the run.
    void NewGameConfirm();
    /// The new run, through the intro.
    void NewGameImmediate();
    /// A new run on the Nomad without the intro, once the player agrees to lose the saved one.
    void QuickGame();
    void QuickGameImmediate();
    /// A new run: the saved one and the embryos go, then the fade leads to `sceneId`.
    void StartNewGame(const std::string& sceneId);
    /// After the fade: the scene chosen.
    void LoadLevel();
    /// Asks "confirmQuit"; confirming fades to black and leaves the game.
    void QuitGame();
    /// After the fade of the quit road.
    void LoadSplashScreen();
    /// The game's page on the community forum, when the build names one.
    void ShowForum();
    /// Stores the language and shows every text in it. Chinese is stored as English: its dictionary is not part of
    /// the game.
    void SetLanguage(Language language);

protected:
    void OnEnable() override { Instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// Closes the news window, if it shows, before the menu is left or covered by one of its popups.
    void DismissNews();
    /// A run is being started or the game left: the menu takes no more keys.
    [[nodiscard]] bool Leaving() const;

    bool escapeDownHere_ = false;
    std::string _levelToLad;
};
