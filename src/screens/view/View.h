#pragma once

#include <string>

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class Button;
class Camera;
class Image;
class Sprite;
} // namespace engine
class ColorCorrectionEffect;
class ContextualMenu;
class FadeToBlack;
class GalaxyView;
class Gauge;
class MainView;
class Panel;
class Popup;
class PopupConfirm;
class PopupRepairSlot;
class PopupTechnology;
class PopupTechnologyOptions;
class ResourceReferenceTemplate;
class UnlockedShipIndicator;
class ViewConfiguration;

/// The registry of a scene: the screens and the shared pieces they reach one another through, and the current
/// and previous screen. It also shows the generic message popup and clones the screens made for one occasion.
class View final : public engine::Component {
public:
    static inline engine::Ref<View> Instance;

    engine::Ref<engine::Camera> CameraStars, CameraGUI;
    engine::Ref<engine::Node> Canvas, CanvasModal;
    engine::Ref<engine::Node> CanvasMain; // the heads-up display's canvas group object, shown per record
    engine::Ref<engine::Image> Background;

    // The screens, each also reached through its own `Instance`, and the one road into each.
    engine::Ref<::GalaxyView> GalaxyView;
    engine::Ref<::MainView> MainView;
    engine::Ref<ViewConfiguration> GalaxyScreen, SolarSystemScreen, SpaceShipScreen, AdventureScreen, WarpZoneScreen;
    // Around a body: the planets' orbit screen (its three sub-screens beneath it), the star's and the black hole's,
    // the surface, the station, the found screen that lies over the screen that mined, and the garden.
    engine::Ref<ViewConfiguration> OrbitalScreen, OrbitalStarScreen, OrbitalBlackHoleScreen, LandScreen,
        SpaceStationScreen, ResourceFoundScreen, GardenScreen;
    /// Aboard a derelict, beside the player's ship.
    engine::Ref<ViewConfiguration> AbandonedSpaceShipScreen;
    /// The hall at the orange goal where alien passengers are left.
    engine::Ref<ViewConfiguration> CitadelScreen;
    engine::Ref<engine::Node> OrbitalView, OrbitalRockyView, OrbitalGasView, OrbitalGardenView, LandView, GardenView;

    // The ship screen's parts that other screens reach: the ship's picture, its panel (spec bars, feed slots,
    // technologies) and the layer above every grid in which a handled stack lives.
    engine::Ref<engine::Node> SpaceShipModelsView, SpaceShipPanelView, SpaceShipMovingResourceItemView;

    engine::Ref<engine::Button> GalaxyButton, SolarSystemButton, SpaceShipButton;
    engine::Ref<Gauge> GaugeFuel, GaugeOxygen, GaugeHull;
    engine::Ref<engine::Node> GaugeFuelTextValues, GaugeOxygenTextValues, GaugeHullTextValues;
    engine::Ref<::Popup> PopupLastChance;
    engine::Ref<Panel> ModalPanelPopup;
    engine::Ref<::PopupConfirm> PopupConfirm;
    engine::Ref<::Popup> PopupDebug; // the developers' panel
    engine::Ref<::UnlockedShipIndicator> UnlockedShipIndicator;
    engine::Ref<engine::Node> MiniSpaceShipView;      // one MiniSpaceShip child per ship model
    engine::Ref<engine::Sprite> CurrentMiniSpaceShip; // the picture of the player's small ship
    engine::Ref<ColorCorrectionEffect> CameraGUIFxColorCorrection;
    engine::Ref<ColorCorrectionEffect> CameraOrbitalFxColorCorrection;
    engine::Ref<::FadeToBlack> FadeToBlack;
    engine::Ref<::Popup> Popup;
    engine::Ref<engine::Node> Endings;
    bool IsMainMenu = false;

    // The technologies: the build list, the detail popup, the broken-slot popup, and the right-click menus of a
    // stack and of a technology.
    engine::Ref<::PopupTechnology> PopupTechnology;
    engine::Ref<::PopupTechnologyOptions> PopupTechnologyOptions;
    engine::Ref<::PopupRepairSlot> PopupRepairSlot;
    engine::Ref<ContextualMenu> ContextuelResourceMenu, ContextuelTechnologyMenu;

    engine::Ref<engine::Node> PreviousView, CurrentView;
    engine::Ref<ViewConfiguration> CurrentViewConfiguration, PreviousViewConfiguration;

    /// The interface text `textKey` (the key itself when it has none) in the generic popup, aligned as asked;
    /// `actionOnClose` replaces the earlier close action.
    void ShowPopup(const std::string& textKey, engine::Action<> actionOnClose = {},
                   engine::HAlign textAnchor = engine::HAlign::Center);
    /// The generic popup with a text already looked up.
    void ShowPopupText(const std::string& text, engine::Action<> actionOnClose, engine::HAlign textAnchor);
    /// The generic popup's close button: hides it, then runs the close action, which stays stored.
    void HidePopup();
    void BackToPreviousView();
    /// Clones a screen made for one occasion under `Endings`, inactive, and enters it at once when asked.
    ViewConfiguration* InstantiateView(const ResourceReferenceTemplate& view, bool changeView);
    /// Starts the run when the game scene opens: the screens put away, the run loaded or made.
    void InitGame();
    /// Tells every receiver here and below that the options changed the quality.
    void SendQualityChange();

protected:
    void OnEnable() override { Instance = this; }
    void OnFirstFrame() override;

private:
    engine::Action<> _popupActionOnClose;
};
