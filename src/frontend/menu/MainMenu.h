#pragma once

#include <array>
#include <string>

#include "core/Enums.h"
#include "engine/scene/Node.h"
#include "frontend/menu/OutsideLinks.h"
#include "screens/Screen.h"

namespace engine {
class Button;
class Text;
} // namespace engine
class FadeToBlack;
class Popup;
class PopupChooseShip;
class PopupConfirm;
class PopupNewGame;
class PopupOptions;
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
        engine::Ref<::PopupChooseShip> PopupChooseShip;
        engine::Ref<Popup> PopupCredits;
        engine::Ref<Popup> GameSaveHasBeenCleared;
        engine::Ref<::FadeToBlack> FadeToBlack;
        engine::Ref<::PopupOptions> PopupOptions;
        engine::Ref<Popup> OptionsPanel; // the touch layout's, which this menu has none of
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

    // The credits, the languages and the outside pages.
    void ShowCredits();
    void SetFrenchLanguage() { SetLanguage(Language::fr); }
    void SetEnglishLanguage() { SetLanguage(Language::en); }
    void SetRussianLanguage() { SetLanguage(Language::ru); }
    void SetGermanLanguage() { SetLanguage(Language::de); }
    void SetSpanishLanguage() { SetLanguage(Language::es); }
    void SetPortugueseLanguage() { SetLanguage(Language::pt); }
    void SetChineseLanguage() { SetLanguage(Language::cn); }
    /// Stores the language and shows every text in it. Chinese is stored as English: its dictionary is not part of
    /// the game.
    void SetLanguage(Language language);
    /// The options popup; its Apply and Cancel hide it again.
    void ShowOptions();
    void HideOptions();
    void ShowOptionsPanelMobile();
    void HideOptionsPanelMobile();
    /// The game service's achievements once signed in; the sign-in first otherwise (each platform's manager).
    void ShowAndroidLeaderboard();
    void ShowIOSLeaderboard();
    /// The desktop store has no leaderboard screen of its own to show.
    void ShowSteamLeaderboard() {}
    void ShowFacebook() { Open(outside::Link::Facebook); }
    void ShowTwitter() { Open(outside::Link::Twitter); }
    void RateTheGame() { Open(outside::Link::RateTheGame); }
    void ShowForum() { Open(outside::Link::Forum); }
    void ShowMoreGames() { Open(outside::Link::MoreGames); }
    void ShowSoundtrack() { Open(outside::Link::Soundtrack); }
    /// Opens the link's page for this build, when it has one.
    void Open(outside::Link link);
    /// The link's page for this build: by the touch layout and the store the build is for.
    [[nodiscard]] const std::string& AddressOf(outside::Link link) const;
    /// The outside pages of this build; a link whose page is empty shows no button.
    outside::Addresses Links = outside::Addresses::FromBuild();
    /// The buttons of the links, in the order of `outside::kLinks`, and of the six languages, French first.
    std::array<engine::Ref<engine::Button>, outside::kLinks.size()> LinkButtons;
    std::array<engine::Ref<engine::Button>, 6> LanguageButtons;
    /// Shows the button of each link that has a page, and marks the language in use.
    void RefreshExtras();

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
