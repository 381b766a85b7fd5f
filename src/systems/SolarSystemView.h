#pragma once

#include <array>
#include <vector>

#include "core/Enums.h"
#include "engine/render/Color.h"
#include "engine/scene/Node.h"
#include "screens/Screen.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine
class GameplayManager;
class PopupSpatialObject;
class SOJAStation;
class SOStar;
class SpatialObject;
class SpatialObjectInfo;
class Star;
struct SolarSystem;

/// The star-system screen: the current star at the left edge (or the black hole) and its bodies in a row of
/// slots, one per record, with the ship's marker beside the body it orbits. A tap selects a body and opens its
/// popup; the popup's orbit button pays the move (fuel, oxygen, and hull by the body's kind, with the last chance
/// when short) and enters the body's screen. Tapping the orbited body again enters its screen at no cost.
///
/// The objects are rebuilt at every "LoadView" and destroyed at "UnloadView"; the selection and the orbited body
/// live in the player and outlast them.
class SolarSystemView final : public Screen {
public:
    static constexpr int kSlotCount = 8;

    struct UI {
        engine::Ref<SOJAStation> JAStation;
        engine::Ref<SOStar> Star;
        engine::Ref<SpatialObject> BlackHole;
        std::array<engine::Ref<engine::RectTransform>, kSlotCount> SpatialObjectsPlaceHolder;
        engine::Ref<engine::RectTransform> SpaceShipMarker;
        engine::Ref<engine::Image> SpaceShipPicture;
        engine::Ref<engine::Image> Backdrop;
        engine::Ref<::PopupSpatialObject> PopupSpatialObject;
    } ui;

    /// The body objects in screen order: the star or black hole first, then the bodies in record order.
    std::vector<engine::Ref<SpatialObject>> ListSpatialObjects;

    static inline engine::Ref<SolarSystemView> Instance;

    static SolarSystemView& Build(engine::Node& canvas);

    void LoadView() override;
    void UnloadView() override;

    /// The popup's orbit button.
    void OrbitToSpatialObject();
    /// The last chance's answer: true pays the move, false makes it free. The hull damage is taken either way.
    void ApplyConsumeResourcesForOrbit(bool consumeResources);
    /// Enters the selected body's screen.
    void ChooseOrbitSpatialObject();
    void HideSelection();
    void ShowPopup();
    void ApplyColorCorrection();

    /// The selection of `object`: the earlier one's flag cleared, this one's set, the popup shown beside it.
    void ShowSelectionOf(SpatialObject& object);
    /// The game manager of the scene; none outside a game.
    [[nodiscard]] GameplayManager* Manager() const;
    [[nodiscard]] bool IsCurrent() const;

protected:
    void OnEnable() override { Instance = this; }

private:
    void ConsumeResourcesForOrbit();
    [[nodiscard]] int OrbitDamage() const;
    void PlaceBodies(const Star& star);
    void PlaceSpaceShipMarker(const Star& star);
    SpatialObject& AddBody(SpatialObjectInfo& info, int slot, const Star& star, engine::Color starLight);
    void ShowStar(const Star& star, const SolarSystem* look);

    // The other screens this one leads to; each is one call for the screens' owners to fill.
    void EnterOrbitalView(SpatialObjectType kind);
    void EnterSpaceStationView();
    void EnterCitadelView();
    void EnterBoardingView();
    void EnterGreenEnding();
    void EnterStarOrbitView(bool blackHole);
    /// A move that ended the run enters no further screen: the end of the run shows over this one.
    void ShowEndOfRun();

    // Calls into the goals and the alien language, which live elsewhere.
    void UpdateAliensObjectives();
    void ShowAlienRaceIndicator(engine::Node& planet, int alienId);
};
