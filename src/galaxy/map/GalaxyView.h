#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "galaxy/GoalPlacement.h"
#include "galaxy/StarSystemSources.h"
#include "galaxy/map/MapZoom.h"
#include "galaxy/save/GalaxyMap.h"
#include "screens/Screen.h"

namespace engine {
class Button;
class Camera;
class Sprite;
} // namespace engine
class AlienArrow;
class Arrow;
class CameraStars;
class NebulaLayers;
class PopupStar;
class RangeRing;
class RiverOfStars;
class RouteDots;
class StarNode;
class ViewConfiguration;
class WarpZone;

/// The galaxy map screen. It owns the run's stars (the river laid out from the seed), shows each as a node under
/// the map's perspective camera, and is the map that saving and loading rebuild. A tap on a star within reach opens
/// its popup and draws the route; the travel button pays the trip and the camera and the ship glide to the star,
/// where the arrival decides what comes next. The camera pans, zooms and is held inside what the ship can reach;
/// revealed goals and escort destinations are marked, with pointers when off screen. In black-hole mode the map
/// shows only black holes and a trip costs nothing.
///
/// This file holds the shell; GalaxyViewTravel.cpp the selection, the trip and the arrival; GalaxyViewCamera.cpp
/// the zoom, the input and the clamp; GalaxyViewGoals.cpp the goals and escorts; GalaxyViewLayout.cpp the look.
class GalaxyView final : public Screen, public GalaxyMap {
public:
    struct UI {
        engine::Ref<engine::Camera> CameraStars;
        engine::Ref<::CameraStars> Reach;
        engine::Ref<NebulaLayers> Nebulas;     // the two drifting layers deep under the stars
        engine::Ref<engine::Node> GalaxyStars; // the star layer: one node per star
        engine::Ref<RouteDots> GalaxyDots;
        engine::Ref<engine::Node> GalaxyMoveable; // the ship's marker, with the range circles around it
        engine::Ref<RangeRing> TelescopeRange, SpaceFolderRange;
        engine::Ref<engine::Node> GalaxyInvertColor;
        engine::Ref<engine::Sprite> GalaxyStarShip;
        engine::Ref<engine::Sprite> SelectedStarSprite;
        engine::Ref<engine::Node> GalaxyObjectives;
        engine::Ref<engine::Node> GalaxyInput; // the canvas rectangle that hears the pointer over the map
        engine::Ref<engine::Node> StarButtons; // under it: one tap area per star on screen
        engine::Ref<engine::Node> GalaxyArrows;
        std::array<engine::Ref<engine::Sprite>, 5> Objectives; // red, green, blue, yellow, orange
        std::array<engine::Ref<Arrow>, 5> ObjectiveArrows;     // the red one has none
        engine::Ref<::PopupStar> PopupStar;
        engine::Ref<engine::Button> CancelButton;
        engine::Ref<::WarpZone> WarpZone;
    } ui;

    enum class Goal { Red, Green, Blue, Yellow, Orange };

    /// Taps measure the map a little longer than the world does; the range circles are drawn at the tap measure,
    /// so that a star inside a circle is one that a tap reaches.
    static constexpr float kTapMeasure = 1.1275F;

    // Tuning.
    float RatioStarSizeDiscovered = 0.02F;
    float RatioStarSizeUnDiscovered = 0.02F;
    float SpeedScrollingToStar = 220;        // map units a second: a jump across the fold takes about 1.5 s
    float SpeedScrollingRedObjective = 3500; // the goal tours: back from the red goal in under two seconds
    float SpeedScrollingWithKeyboard = 10;   // map units a frame
    ZoomTuning Zoom;

    // State.
    /// The time at which the running scroll to a star began; -1 while none runs.
    double StartTimeScrollingToStar = -1;
    bool _isTravelling = false;
    bool _isWarped = false;
    bool _isScrollingToObjective = false;

    static inline engine::Ref<GalaxyView> Instance;

    static GalaxyView& Build(engine::Node& sceneRoot);
    GalaxyView();
    ~GalaxyView() override;

    /// A jump or a warp is under way.
    [[nodiscard]] static bool Travelling() { return Instance && Instance->_isTravelling; }

    // The map that the run record rebuilds.
    void CreateGalaxy() override;
    [[nodiscard]] std::vector<Star*> Stars() const override;
    void ShowStarSprite(Star& star) override;
    void InitGame() override;
    [[nodiscard]] int CountStar() const override;
    [[nodiscard]] Star* StarAt(int index) const override;
    [[nodiscard]] int IndexOf(const Star& star) const override;
    [[nodiscard]] glm::vec3 PositionOf(const Star& star) const override;

    /// The star system content of `star`, made now if it has none: the run's counters go in and come back.
    void CreateSolarSystem(Star& star);

    void LoadView() override;
    void UnloadView() override;

    // The shell.
    void ShowRanges();
    void HideRanges();
    void UpdateRanges();
    /// The ship on the map is the one flown now: a take-over, a revival or a rescue may have changed it.
    void ShowShipMarker();

    // Selection and travel (GalaxyViewTravel.cpp).
    void OnStarClick(Star& star);
    void ClickToCurrentStar();
    void ShowPopupStar(bool showTravelButton, bool isInTelescopeRange);
    void HidePopupStar();
    void DeselectStar();
    void ScrollToStarStart(Star& star);
    void HideDots(bool inverseConsumption);
    void AbstractTravelToSelectesStar();
    void ApplyAbstractTravelToSelectesStar(bool consumeResource);
    void ApplyTravelToSelectedStar(bool consumeResources);
    void WarpToStarStart(Star& star);
    void ReturnToBlackHole();
    [[nodiscard]] bool isTraveling() const { return _isTravelling; }
    /// The fuel and oxygen that the trip from the current star to `star` costs.
    [[nodiscard]] std::pair<int, int> TripCost(const Star& star) const;
    /// The tap distance from the current star: how the ranges are measured.
    [[nodiscard]] float TapDistance(const Star& star) const;

    // Camera and input (GalaxyViewCamera.cpp).
    void OnPointerDown(const engine::PointerEvent& event);
    void OnPointerUp(const engine::PointerEvent& event);
    void OnDrag(const engine::PointerEvent& event);
    void OnScroll(const engine::PointerEvent* event);
    void SetZoom(bool isZoomed);
    [[nodiscard]] float CameraOffset() const { return zoom_.LastOffset; }
    [[nodiscard]] const MapZoom& ZoomState() const { return zoom_; }
    /// Puts the camera where it looks at a map point, at its current height and tilt.
    void LookAt(glm::vec2 point, bool clamp = true);
    /// Puts the camera's own (x, y) there, held inside the reach when asked.
    void MoveCamera(glm::vec2 cameraXY, bool clamp);

    // Goals and escorts (GalaxyViewGoals.cpp).
    void ShowObjective(Goal goal, bool travelling);
    void ShowBlueObjective() { ShowObjective(Goal::Blue, true); }
    void ShowGreenObjective() { ShowObjective(Goal::Green, true); }
    void ShowYellowObjective() { ShowObjective(Goal::Yellow, true); }
    void ShowOrangeObjective() { ShowObjective(Goal::Orange, true); }
    void TravellingToObjective(Goal goal);
    /// The tutorial's two looks at the red goal: the camera put on it with the marker hidden, then the marker
    /// shown with the tour from the first star, at whose end the tutorial goes on.
    void ShowRedObjectiveTutorial();
    void AnimateRedObjectiveTutorial();
    void UpdateAliensObjectives();
    void CreateAlienObjective(int alienId, int starId);
    void RemoveAlienObjective(int alienId);
    [[nodiscard]] bool HasAlienObjective(int alienId) const { return _alienObjectivesIndicators.contains(alienId); }

protected:
    void OnEnable() override { Instance = this; }
    void OnFrame() override;

private:
    friend class GalaxyInput;
    void SyncRunFromPlayer();
    void SyncRunToPlayer();
    void ComputeTravelPositions(Star& star);
    void CreateDots();
    void ScrollToStar();
    void Arrive();
    void ShowNightBeaconGreen();
    void ShowFirstContactBlue();
    void ShowAdventure();
    void OpenStarSystem();
    void ReportDistanceAchievements(const Star& star);
    void MoveGalaxyWithKeyboard();
    void ComputeMaxZoomOut();
    void ApplyZoom(float progress);
    void PlaceStarButtons();
    void PlaceSelectionRing();
    void SetSelected(bool selected);
    void ApplyBlackHoleLook(bool blackHoleMode);
    void InitObjectivePosition();
    /// Where the five goals stand in this run.
    static GoalTuning GoalPositions();
    engine::Routine ShowStars();
    [[nodiscard]] bool ShipHasRangeInstrument() const;
    [[nodiscard]] glm::vec2 CameraXY() const;
    [[nodiscard]] glm::vec3 CurrentStarPlace() const;

    StarSystemRun run_;
    std::unique_ptr<RiverOfStars> river_;
    std::vector<engine::Ref<StarNode>> nodes_;           // by star index
    std::vector<engine::Ref<engine::Node>> starButtons_; // by star index
    glm::vec3 _scrollingPositionStart{0}, _scrollingPositionEnd{0};
    MapZoom zoom_;
    bool _isInitialized = false;
    bool _hadTelescope = true;
    bool selected_ = false;
    bool jumpPending_ = false; // the jump screen is on its way, the trip not started yet
    bool rangesShown_ = true;
    float rangeOpacity_ = 1;
    double _lastTimeClick = -1e9;
    std::vector<std::pair<int, glm::vec2>> _pointers;
    float _initialDistancePinch = 0;
    std::optional<glm::vec2> _initialGalaxyPosition;
    std::array<bool, 5> revealed_{};
    std::map<int, std::pair<engine::Ref<engine::Node>, engine::Ref<AlienArrow>>> _alienObjectivesIndicators;
    engine::Routine reveal_;
};
