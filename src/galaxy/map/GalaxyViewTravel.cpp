// The map's side of moving the ship: a tap on a star, the route preview, the trip and its cost, the scroll to the
// star and the arrival.

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

#include "core/Constant.h"
#include "core/DebugMode.h"
#include "core/GameplayManager.h"
#include "core/MathVastrine.h"
#include "core/TutorialLink.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/Star.h"
#include "galaxy/map/CameraStars.h"
#include "galaxy/map/GalaxyView.h"
#include "galaxy/map/MapPieces.h"
#include "galaxy/map/PopupStar.h"
#include "galaxy/map/RouteDots.h"
#include "galaxy/map/WarpZone.h"
#include "screens/StoryTemplates.h"
#include "screens/hud/MainView.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"

using namespace engine;

namespace {
// Needs a live GameplayManager; BlackHoleMode checks for one before it asks.
GameplayManager& Manager() { return *GameplayManager::Instance; }
::Player& RunPlayer() { return Manager().Player; }
bool BlackHoleMode() { return GameplayManager::Instance && Manager().IsInBlackHoleMode; }

// A doubled tap asks twice for the screen on its way: the second ask would make that screen its own previous one,
// so the screen being left would never be told.
void Change(ViewConfiguration* screen) {
    if (screen && (!View::Instance || View::Instance->CurrentViewConfiguration.Get() != screen)) screen->ChangeView();
}
} // namespace

// Measured flat, without depth, and scaled so that it can be compared directly with the telescope
// and space folder ranges.
float GalaxyView::TapDistance(const Star& star) const {
    return glm::distance(glm::vec2(PositionOf(star)), glm::vec2(CurrentStarPlace())) * kTapMeasure;
}

// Returns fuel first, then oxygen. The distance runs from the ship's current star, so the cost
// must be read before SetCurrentStar changes it.
std::pair<int, int> GalaxyView::TripCost(const Star& star) const {
    const float d = static_cast<float>(Constant::DistanceToFuel) * glm::distance(PositionOf(star), CurrentStarPlace());
    return {Manager().ComputeFuelConsumptionTravelToStar(d), Manager().ComputeOxygenConsumptionTravelToStar(d)};
}

void GalaxyView::OnStarClick(Star& star) {
    if (_isTravelling) return;
    ::Player& player = RunPlayer();
    // A tap on the ship's own star is no trip: it opens the star system.
    if (&star == player.CurrentStar()) {
        player.SetSelectedStar(&star);
        OpenStarSystem();
        return;
    }
    const float d = TapDistance(star);
    if (&star == player.SelectedStar() && d <= player.TelescopeRange) return;
    // The two ranges are independent. With a telescope of 300 and a folder of 500, a star at 400
    // is reached but not seen: the popup offers the travel button without the telescope, and the
    // route is laid.
    const bool seen = d <= player.TelescopeRange, reached = d <= player.SpaceFolderRange;
    if (seen || reached) {
        if (SoundReference::Instance) SoundReference::Instance->PlayTouchStar();
        player.SetSelectedStar(&star);
        // A star's system is created on first need, before the popup tells of it.
        if (!star.IsInitialized) CreateSolarSystem(star);
        ShowPopupStar(reached, seen);
        SetSelected(true);
    } else {
        HidePopupStar();
        // Out of both ranges only the popup and the ring go; the player's selected star isn't
        // changed here.
        SetSelected(false);
    }
    if (reached)
        ScrollToStarStart(star);
    else
        HideDots(false);
}

void GalaxyView::ClickToCurrentStar() {
    if (Star* current = RunPlayer().CurrentStar()) OnStarClick(*current);
}

void GalaxyView::ShowPopupStar(bool showTravelButton, bool isInTelescopeRange) {
    if (!ui.PopupStar) return;
    // Away from the star, so that the popup never hides what it tells of.
    const Star* selected = RunPlayer().SelectedStar();
    if (selected && ui.CameraStars) {
        const glm::vec2 pixel = ui.CameraStars->WorldToPixel(PositionOf(*selected));
        // On a canvas 1000 wide the limit is 620: a star at 600 passes true, one at 700 false.
        ui.PopupStar->SetSide(Camera::PixelToCanvas(pixel).x < Camera::CanvasSize().x * 0.62F);
    }
    ui.PopupStar->Show(showTravelButton, isInTelescopeRange);
}

void GalaxyView::HidePopupStar() {
    if (ui.PopupStar && ui.PopupStar->IsVisible) ui.PopupStar->Hide();
}

void GalaxyView::DeselectStar() {
    SetSelected(false);
    // The trip under way needs its destination: the jump screen and the scroll both read it at the arrival.
    const bool onJumpScreen = View::Instance && View::Instance->CurrentViewConfiguration &&
                              View::Instance->CurrentViewConfiguration == View::Instance->WarpZoneScreen;
    // jumpPending_ covers the time between asking for the jump screen and its becoming the current
    // one, when neither other test holds yet.
    if (!_isTravelling && !onJumpScreen && !jumpPending_) RunPlayer().SetSelectedStar(nullptr);
}

// Lays the preview for a star tapped within reach. CreateDots reads the player's selected star and
// not this argument, so the selection must be set first.
void GalaxyView::ScrollToStarStart(Star& star) {
    HideDots(false);
    ComputeTravelPositions(star);
    CreateDots();
}

void GalaxyView::HideDots(bool inverseConsumption) {
    if (ui.GalaxyDots) ui.GalaxyDots->HideAll(inverseConsumption, _isTravelling);
}

// Sets the start, end and clock that ScrollToStar reads. It serves both the preview and the trip
// and tells them apart by _isTravelling, so that flag must be set before the call.
void GalaxyView::ComputeTravelPositions(Star& star) {
    const ::Player& player = RunPlayer();
    StartTimeScrollingToStar = World::Current().Now();
    _scrollingPositionStart = glm::vec3(CameraXY(), 0);
    glm::vec3 end = PositionOf(star);
    // Without a telescope the preview doesn't pan: the end equals the start, and ScrollToStar
    // finishes at its next call.
    if (!_isTravelling && player.TelescopeRange == 0) end = _scrollingPositionStart;
    if (_isTravelling || player.TelescopeRange != 0) end.y += CameraOffset();
    // Only the preview is clamped. A trip must end exactly over its star, because the ship's place
    // is worked out from the camera's.
    if (!_isTravelling && player.TelescopeRange != 0 && ui.Reach) {
        glm::vec2 point(end);
        CanMoveInsideTelescope(ui.Reach->Area, ShipHasRangeInstrument(), point);
        end = glm::vec3(point, 0);
    }
    _scrollingPositionEnd = end;
}

void GalaxyView::CreateDots() {
    const ::Player& player = RunPlayer();
    if (!ui.GalaxyDots || !player.SelectedStar() || !player.CurrentStar()) return;
    ui.GalaxyDots->Lay(CurrentStarPlace(), PositionOf(*player.SelectedStar()), _isTravelling);
}

void GalaxyView::AbstractTravelToSelectesStar() {
    const Star* selected = RunPlayer().SelectedStar();
    if (!selected || _isTravelling || jumpPending_) return; // a doubled press starts one trip
    // A trip out of black-hole mode costs nothing, so it skips the check of the tanks.
    if (BlackHoleMode()) {
        ApplyAbstractTravelToSelectesStar(false);
        return;
    }
    const auto [fuel, oxygen] = TripCost(*selected);
    // Having exactly enough passes: a cost of 12 with 12 aboard starts the trip at once. Otherwise
    // the popup's answer decides whether the resources are charged.
    if (fuel > RunPlayer().Fuel || oxygen > RunPlayer().Oxygen)
        Manager().ShowPopupLastChance([this](bool consume) { ApplyAbstractTravelToSelectesStar(consume); });
    else
        ApplyAbstractTravelToSelectesStar(true);
}

void GalaxyView::ApplyAbstractTravelToSelectesStar(bool consumeResource) {
    // Tested again because the last-chance popup calls back later, when a trip may already have
    // begun.
    if (_isTravelling || jumpPending_) return;
    if (BlackHoleMode()) {
        // The trip leaves the mode: the map and the gauges take their normal look at once, on the map or not.
        Manager().IsInBlackHoleMode = false;
        if (ui.CancelButton) ui.CancelButton->GetNode().SetActive(false);
        ApplyBlackHoleLook(false);
        if (View::Instance && View::Instance->MainView) View::Instance->MainView->UpdateBlackHoleRendering();
        // The running reveal is stopped before a new one takes its handle, so that two don't work
        // on the stars at once.
        reveal_.Stop();
        reveal_ = ShowStars();
    }
    auto* warp = ui.WarpZone.Get();
    // When the animation is skipped or there is no jump screen, the trip goes straight to its
    // scroll on the map.
    if (Manager().Parameters.SkipTravelAnimation || !warp || !View::Instance || !View::Instance->WarpZoneScreen) {
        ApplyTravelToSelectedStar(consumeResource);
        return;
    }
    HidePopupStar();
    // Stored before the screen changes, as the jump outlasts this call and the choice must go with
    // it.
    warp->ConsumeResource = consumeResource;
    jumpPending_ = true; // the map's unload on the way out must not forget where the jump goes
    Change(View::Instance->WarpZoneScreen.Get());
}

// Starts the trip on the map itself, directly or when the jump screen hands over. ScrollToStar
// then moves camera and ship, and Arrive settles what the star brings.
void GalaxyView::ApplyTravelToSelectedStar(bool consumeResources) {
    ::Player& player = RunPlayer();
    Star* selected = player.SelectedStar();
    Star* current = player.CurrentStar();
    // Cleared before the early return, so that a jump with no destination can't block later trips.
    jumpPending_ = false;
    if (!selected || !current) return;
    player.SelectedSpatialObjectInfo = nullptr;
    player.IndexOrbitSpatialObject = -1;
    if (consumeResources) {
        // Paid while the old star is still the current one; after SetCurrentStar the distance
        // would be zero.
        const auto [fuel, oxygen] = TripCost(*selected);
        Manager().ChangeFuel(-fuel, fuel, true);
        Manager().ChangeOxygen(-oxygen, oxygen, true);
    }
    // What the ship leaves grows back to what it was.
    for (auto& body : current->ListSpatialObjectInfos)
        if (auto* stock = dynamic_cast<IHasResources*>(body.get()))
            for (auto& quantity : stock->ListResourceQuantity()) quantity.Tons = quantity.InitialTons;
    HidePopupStar();
    _isTravelling = true;
    // The scroll starts from the camera's place, and the ship is drawn beneath it, so the camera
    // is first put over the star being left.
    LookAt(glm::vec2(PositionOf(*current)), false);
    ComputeTravelPositions(*selected);
    SetSelected(false);
    ShowStarSprite(*selected);
    // The new star becomes current at departure, after the cost, the regrowth and the start of the
    // scroll have used the old one.
    player.SetCurrentStar(selected, PositionOf(*selected));
    HideRanges();
    HideDots(true);
}

// Travels without charge and without changing the current star. _isWarped makes Arrive open the
// star system directly, with no story or adventure.
void GalaxyView::WarpToStarStart(Star& star) {
    HideDots(false);
    _isTravelling = true;
    _isWarped = true;
    ComputeTravelPositions(star);
}

void GalaxyView::ReturnToBlackHole() {
    Manager().IsInBlackHoleMode = false;
    Log::Info("The black-hole orbit screen is not part of this scene yet; the map stays");
    LoadView();
}

// Advances whichever scroll is under way: a preview, a goal tour or a trip. It does nothing while
// the start time is -1, and gets its progress from the clock, not from the number of calls.
void GalaxyView::ScrollToStar() {
    if (StartTimeScrollingToStar <= 0) return;
    const double now = World::Current().Now();
    const float distance = glm::distance(_scrollingPositionStart, _scrollingPositionEnd);
    // Start and end may coincide, which would make the duration zero and the division below
    // meaningless; such a scroll ends at once.
    if (distance > std::numeric_limits<float>::min()) {
        const float speed = _isScrollingToObjective ? SpeedScrollingRedObjective : SpeedScrollingToStar;
        // The duration is distance over speed: 600 units at speed 300 take 2 seconds, so half a
        // second in gives 0.25 before easing.
        const float t =
            std::clamp(static_cast<float>((now - StartTimeScrollingToStar) / (distance / speed)), 0.0F, 1.0F);
        const float c = MathVastrine::EaseInOutSin(t);
        const glm::vec3 p = glm::mix(_scrollingPositionStart, _scrollingPositionEnd, c);
        MoveCamera(glm::vec2(p), false);
        // Taking the offset off again puts the ship on the map point the camera looks at, so both
        // glide together.
        if (_isTravelling && ui.GalaxyMoveable)
            ui.GalaxyMoveable->position = glm::vec3(glm::vec2(p) - glm::vec2{0, CameraOffset()}, 0);
        if (c != 1) return;
    }
    // Cleared before the tutorial and the arrival are told, so that a scroll they start isn't
    // wiped out.
    StartTimeScrollingToStar = -1;
    if (_isScrollingToObjective) {
        _isScrollingToObjective = false;
        if (View::Instance && View::Instance->MainView) View::Instance->MainView->ShowButtons();
        ShowRanges();
        if (RunPlayer().IsPlayingTutorial && TutorialLink::Current) TutorialLink::Current->NextStep(21);
    }
    if (RunPlayer().IsPlayingTutorial && TutorialLink::Current) TutorialLink::Current->NextStep(40);
    // A preview ends here; only a trip has an arrival.
    if (!_isTravelling) return;
    Arrive();
}

// Picks one outcome for the star reached. The order matters: a warp comes first, then the green
// story, the blue one, an adventure, a plain opening and last a star already explored.
void GalaxyView::Arrive() {
    _isTravelling = false;
    if (Manager().ShowGameOver()) return; // the end of the run shows instead; nothing is saved
    ::Player& player = RunPlayer();
    Star* star = player.SelectedStar();
    if (!star) return;
    // Places the ship exactly on the star, whatever rounding the scroll left.
    if (ui.GalaxyMoveable) ui.GalaxyMoveable->position = PositionOf(*star);
    // Read before the branches below set IsExplored, which would make every star look known.
    const bool fresh = !star->IsExplored;
    const bool blackHole = star->Type == SolarSystemType::BlackHole;
    bool save = false;
    if (_isWarped) {
        star->IsExplored = true;
        if (!star->IsInitialized) CreateSolarSystem(*star);
        ShowStarSprite(*star);
        ShowRanges();
        OpenStarSystem();
        save = true;
    } else if (fresh && !blackHole && player.CountVisitedStars >= Manager().NightBeaconGreen - 1 &&
               !player.IsNightBeaconGreenViewed) {
        // With NightBeaconGreen at 5 the story opens when 4 stars are counted, and this star makes
        // the fifth. If the blue story is due as well, it waits for a later unexplored star.
        star->IsExplored = true;
        ++player.CountVisitedStars;
        ShowNightBeaconGreen();
    } else if (fresh && !blackHole && player.CountVisitedStars >= Manager().FirstContactBlue - 1 &&
               !player.IsFirstContactBlueViewed) {
        star->IsExplored = true;
        ++player.CountVisitedStars;
        ShowFirstContactBlue();
    } else if (fresh && !blackHole && !star->IsObjective()) {
        star->IsExplored = true;
        // No save is asked for here; ShowAdventure saves by itself when there is no adventure
        // screen to open.
        ShowAdventure();
    } else if (fresh) {
        // What remains among unexplored stars are black holes and goals, which open without an
        // adventure.
        star->IsExplored = true;
        ShowRanges();
        OpenStarSystem();
        save = true;
    } else {
        ShowRanges();
        if (View::Instance && View::Instance->MainView) View::Instance->MainView->ShowButtons();
        save = true;
    }
    if (save) {
        if (SoundReference::Instance) SoundReference::Instance->NextMusicType = MusicType::Star;
        Manager().SaveGame();
    }
    _isWarped = false;
    ReportDistanceAchievements(*star);
}

// Each threshold is tested by itself: index 85 unlocks 10, 30 and 80 together. They are asked for
// again at every arrival, not only at the first.
void GalaxyView::ReportDistanceAchievements(const Star& star) {
    const int index = star.Index;
    for (auto [reach, achievement] : {std::pair{10, AchievementType::ReachStar10},
                                      {30, AchievementType::ReachStar30},
                                      {80, AchievementType::ReachStar80},
                                      {120, AchievementType::ReachStar120},
                                      {140, AchievementType::ReachStar140}})
        if (index >= reach) Manager().UnlockAchievement(achievement);
    if (index == CountStar() + 2) Manager().UnlockAchievement(AchievementType::ReachLastStar);
}

void GalaxyView::OpenStarSystem() {
    if (View::Instance && View::Instance->SolarSystemScreen) {
        Change(View::Instance->SolarSystemScreen.Get());
        return;
    }
    // Until the star-system screen is part of the scene the ship waits on the map, its buttons back.
    if (View::Instance && View::Instance->MainView) View::Instance->MainView->ShowButtons();
}

void GalaxyView::ShowNightBeaconGreen() {
    // Set before the story opens, so that Arrive doesn't choose it again; InitObjectivePosition
    // also reads it to decide whether the green goal is shown.
    RunPlayer().IsNightBeaconGreenViewed = true;
    story_templates::Open(story_templates::NightBeaconGreen);
}

void GalaxyView::ShowFirstContactBlue() {
    // The same flag lets InitObjectivePosition show the blue goal.
    RunPlayer().IsFirstContactBlueViewed = true;
    story_templates::Open(story_templates::FirstContactBlue);
}

void GalaxyView::ShowAdventure() {
    if (View::Instance && View::Instance->AdventureScreen && !DebugMode::Read(&DebugSwitches::NoAdventure)) {
        Change(View::Instance->AdventureScreen.Get());
        return;
    }
    // The text adventure is not part of this scene yet: the star opens as an explored one would, and is kept.
    ShowRanges();
    OpenStarSystem();
    if (SoundReference::Instance) SoundReference::Instance->NextMusicType = MusicType::Star;
    // Arrive leaves its save flag unset on this path, so the star just marked as explored is saved
    // here.
    Manager().SaveGame();
}
