#pragma once

#include "core/Enums.h"
#include "engine/render/Color.h"
#include "engine/scene/Node.h"
#include "screens/Screen.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class GameplayManager;
class PlanetInfo;
class PlanetModel;
class Popup;
class PopupLand;
class ViewConfiguration;

/// The planets' orbit screen: one screen, the large planet model and the small ship in orbit, over which one of
/// three sub-screens (rocky, gas, garden) is active at a time and dresses the model for the planet orbited. The
/// sub-screen is chosen by the planet's kind as the screen is entered.
class OrbitalView final : public engine::Component {
public:
    struct UI {
        engine::Ref<PlanetModel> Model;
        engine::Ref<engine::Image> SpaceShip;
        engine::Ref<engine::Node> Rocky, Gas, Garden;
    } ui;

    static inline engine::Ref<OrbitalView> Instance;

    /// The screen, inactive, with its three sub-screens, registered with the scene's `View`.
    static OrbitalView& Build(engine::Node& canvas);
    /// Activates the sub-screen of that planet kind alone, then enters the screen.
    static void Enter(SpatialObjectType kind);
    /// Activates the sub-screen of that kind alone; the others are put away.
    void ActivateSubScreen(SpatialObjectType kind);

protected:
    void OnEnable() override { Instance = this; }
};

/// What the three planet sub-screens share: the action panel with its scan button, the dressing of the model by
/// the selected planet's look at each entry, and the small ship.
class OrbitalPlanetView : public Screen {
public:
    struct UIPlanet {
        engine::Ref<Popup> Panel;
        engine::Ref<engine::Text> BodyName, BodyDescription;
        engine::Ref<engine::Button> ButtonScan;
        engine::Ref<PopupLand> PopupLanding;
    } uiPlanet;

    void LoadView() override;
    void UnloadView() override;
    /// Shows the action panel again after a question that it gave way to.
    void ShowPanel();
    void HidePanel();
    /// The scan button: the geo-scan popup of the planet.
    void ShowPopupGeoScan();

    /// The planet orbited, as the player's selection holds it; none outside a run.
    [[nodiscard]] PlanetInfo* SelectedPlanet() const;
    [[nodiscard]] static GameplayManager* Manager();
    /// The colour of the system's star light, which lights the planet's day side.
    [[nodiscard]] static engine::Color StarLight();

    /// The orbit of Earth at the end of the road home: the home planet in place of the one selected, and no
    /// actions.
    void DressAsEarth();

protected:
    /// The family of looks the sub-screen dresses the model with.
    [[nodiscard]] virtual PlanetType Family() const = 0;
    /// The sub-screen's own part of the entry, after the shared one.
    virtual void LoadOwn(PlanetInfo& /*planet*/) {}
    /// Whether the model keeps the pose it has at this entry.
    [[nodiscard]] virtual bool KeepsPose() const { return false; }
    [[nodiscard]] PlanetModel* Model() const;
    /// The landing popup with this sub-screen's costs, unless the reactor is missing or broken.
    void ShowPopupLand();
};

/// The rocky sub-screen: geo-scan, landing, and the life seed that turns the planet into a garden.
class OrbitalViewRocky final : public OrbitalPlanetView {
public:
    struct UI {
        engine::Ref<engine::Button> ButtonLifeSeed;
        engine::Ref<engine::Button> ButtonLand;
    } ui;

    void ShowPopupLand() { OrbitalPlanetView::ShowPopupLand(); }
    void PlantLifeSeed();
    /// The confirmation of the life seed.
    void ApplyLifeSeed();
    /// Two seconds after a life seed: the planet's orbit screen entered anew, now a garden's, with no cost. Only
    /// while the orbit screen of that planet is still current; a player who has gone elsewhere stays there.
    void AfterTerraformation(const PlanetInfo* planet);
    /// Pays the landing's fuel when the player holds it, else offers the last chance for nothing; no screen
    /// changes. Kept for a scene that binds it.
    void Land();

protected:
    [[nodiscard]] PlanetType Family() const override { return PlanetType::Rocky; }
    void LoadOwn(PlanetInfo& planet) override;
};

/// The gas giant's sub-screen: geo-scan and the hydrogen probe, whose button is always there.
class OrbitalViewGas final : public OrbitalPlanetView {
public:
    struct UI {
        engine::Ref<engine::Button> ButtonProbe;
    } ui;

    void ShowPopupProbe();

protected:
    [[nodiscard]] PlanetType Family() const override { return PlanetType::Gas; }
    [[nodiscard]] bool KeepsPose() const override;
};

/// The garden's sub-screen: geo-scan and the landing on a garden, which costs hull besides fuel.
class OrbitalViewGarden final : public OrbitalPlanetView {
public:
    struct UI {
        engine::Ref<engine::Button> ButtonLand;
    } ui;

    void ShowPopupLand() { OrbitalPlanetView::ShowPopupLand(); }

protected:
    [[nodiscard]] PlanetType Family() const override { return PlanetType::Garden; }
};
