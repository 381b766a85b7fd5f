#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class Shape;
class Text;
struct Color;
} // namespace engine
class GameplayManager;
class Popup;
class PopupOptions;

/// The heads-up display of the game scene: the three gauges, the three main buttons that lead to the map, the
/// star system and the ship, the pause panel, the end-of-run and revival notices, the mark that says the run was
/// saved, and the broken-ship warning. Screen changes show and hide its buttons; Escape opens the pause panel
/// when nothing else wants the key, and so does the game going to the background.
class MainView final : public engine::Component {
public:
    struct GaugeLook {
        engine::Ref<engine::Text> Text;
        engine::Ref<engine::Image> Icon;
        engine::Ref<engine::Shape> PercentageBackground;
        engine::Ref<engine::Text> Value;
    };
    struct UI {
        engine::Ref<engine::Node> WarningIcon;
        engine::Ref<Popup> PopupEnd;
        engine::Ref<engine::Text> EndOfAdventureTitle;
        engine::Ref<engine::Text> EndOfAdventureText;
        GaugeLook Fuel, Oxygen, Hull;
        engine::Ref<Popup> PausePanel;
        engine::Ref<engine::Button> PauseGiveUpButton;
        engine::Ref<engine::Text> NumeroBuild;
        engine::Ref<engine::Animator> GalaxyButtonAnimator;
        engine::Ref<engine::Animator> SolarStemButtonAnimator;
        engine::Ref<engine::Animator> SpaceShipButtonAnimator;
        engine::Ref<engine::CanvasGroup> CanvasGroup;
        engine::Ref<engine::Animator> ProgressSaved;
        engine::Ref<engine::Text> ProgressSavedText;
        engine::Ref<engine::Node> PauseButton;
        engine::Ref<Popup> PopupViableEmbryo;
        engine::Ref<Popup> PopupUnviableEmbryo;
        engine::Ref<Popup> PopupSavedByCocoon;
        engine::Ref<engine::Button> DebugButton;
        engine::Ref<::PopupOptions> PopupOptions;
    } ui;

    bool GalaxyButtonVisibility = false;
    bool SolarSystemButtonVisibility = false;
    bool SpaceShipButtonVisibility = false;

    static inline engine::Ref<MainView> Instance;

    /// Builds the display on the game scene's canvas and registers its pieces with the screen registry; its
    /// buttons call on the scene's own manager.
    static MainView& Build(engine::Node& canvas, GameplayManager& manager);

    void ChangeGalaxyButtonVisibility(bool isVisible);
    void ChangeSolarSystemButtonVisibility(bool isVisible);
    void ChangeSpaceShipButtonVisibility(bool isVisible);
    /// All three shown, or hidden; the tutorial decides them itself.
    void ShowButtons();
    void HideButtons();
    /// Every main button but `button` can be used.
    void DisableMainButton(const engine::Button* button);
    static void ChangeButtonState(engine::Button* button, bool enabled);
    /// The main buttons take taps again, or none, while cargo is being moved.
    void EnableButtons();
    void DisableButtons();

    void ShowGalaxyView();
    void ShowSolarSystemView();
    void ShowSpaceShipView();

    void ShowPausePanel();
    void HidePausePanel();
    void ShowProgressSaved();
    void ShowViableEmbryo();
    void ShowUnviableEmbryo();
    void ShowSavedByCocoon();
    void ShowEndOutOfFuel() { ShowEnd("noFuel", "gameOverFuel"); }
    void ShowEndOutOfOxygen() { ShowEnd("noVital", "gameOverVital"); }
    void ShowEndOutOfHull() { ShowEnd("noHull", "gameOverHull"); }
    void ShowSpaceshipBreakedIcon();
    void HideSpaceshipBreakedIcon();
    /// The gauges' colours turn inside out while the map is in black-hole mode.
    void UpdateBlackHoleRendering();
    /// The tag under a gauge's number, in `color`.
    static void PaintTag(engine::Shape& tag, engine::Color color);
    /// The game's page on the community forum, when the build names one.
    void ShowSteamForum();
    /// The developer button: the developers' panel.
    void ShowDebugPopup();
    /// The options, over the pause panel; Apply and Cancel hide them again.
    void ShowOptions();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// The platform sent the game to the background: the player comes back to the pause panel.
    void OnApplicationPause();
    void ShowEnd(const char* titleKey, const char* textKey);
    void RaiseBackdrop(bool raised);
    engine::Routine HideProgressIndicator();

    engine::Routine hideProgressIndicator_;
    int pauseListener_ = 0;
    /// Where the backdrop stood before the tutorial's pause panel raised it.
    std::optional<size_t> backdropIndex_;
};
