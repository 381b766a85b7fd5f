/*
 * Plays the galaxy map through a whole game: choosing a star, paying for a trip and arriving,
 * zooming, panning, previewing a route and marking objectives. Most steps go in as taps, keys,
 * drags or wheel turns through TestGame, others call the map's handlers directly; the results are
 * read from the map, the run's player and the screen description. Game time moves on through Wait,
 * so the length of each wait decides which stage of an animation the checks see. The game is
 * reached through global instances, so only one can be alive at a time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "TestGame.h"
#include "core/GameplayManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/Star.h"
#include "galaxy/map/Arrows.h"
#include "galaxy/map/GalaxyView.h"
#include "galaxy/map/MapFixture.h"
#include "galaxy/map/MapPieces.h"
#include "galaxy/map/ReachableArea.h"
#include "galaxy/map/RouteDots.h"
#include "screens/hud/MainView.h"
#include "screens/kit/Theme.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/SpaceShip.h"

using namespace map_fixture;

// Follows one trip from tap to payment. The cost is read before departure, since it is later
// compared with what the gauges have lost.
TEST(GalaxyMap, ATapWithinTheFoldOffersTheTripWhichPaysAndArrives) {
    auto game = TestGame::OnMap(7);
    Star* star = StarWithinTheFold(*game);
    ASSERT_NE(star, nullptr);
    game->Tap(ControlOf(*star));
    game->Wait(0.5);
    EXPECT_EQ(game->Popups(), std::vector<std::string>{"PopupStar"});
    EXPECT_EQ(RunPlayer().SelectedStar(), star);
    const auto [fuel, oxygen] = Map().TripCost(*star);
    // A free trip would let the payment checks at the end pass without proving anything.
    ASSERT_GT(fuel, 0);
    bool costShown = false;
    const auto screen = game->Look();
    for (auto& text : screen["texts"]) costShown |= text["name"] == "TextFuel" && text["text"] == std::to_string(fuel);
    EXPECT_TRUE(costShown);

    game->Tap("AbstractTravelToSelectesStar");
    // The wait is kept short so that the checks below fall while the ship is still travelling.
    game->Wait(0.05);
    // The trip under way: no popup, and nothing takes its destination away.
    EXPECT_TRUE(game->Popups().empty());
    ASSERT_TRUE(Map()._isTravelling);
    // Deselecting during a trip must do nothing, or the ship would lose its destination on the
    // way.
    Map().DeselectStar();
    EXPECT_EQ(RunPlayer().SelectedStar(), star);
    EXPECT_EQ(RunPlayer().CurrentStar(), star); // the jump makes it current at once

    ASSERT_TRUE(WaitForArrival(*game));
    EXPECT_TRUE(star->IsExplored);
    // Whatever the arrival opened, once it hands back the map shows the ship's circles around its new star.
    if (View::Instance->CurrentViewConfiguration.Get() == View::Instance->AdventureScreen.Get())
        Map().ShowRanges(); // as the adventure's results do when they close
    View::Instance->GalaxyScreen->ChangeView();
    game->Wait(1.5);
    EXPECT_EQ(game->Look()["screen"], "GalaxyView");
    EXPECT_GT(Map().ui.TelescopeRange->Color.a, 0.5F);
    // Arrival leaves the movable layer exactly at the new star's position.
    EXPECT_LT(glm::distance(Map().ui.GalaxyMoveable->position, Map().PositionOf(*star)), 0.01F);
    // Both gauges start at 100, so what is missing must be exactly the cost quoted before the
    // trip.
    EXPECT_EQ(RunPlayer().Fuel, 100 - fuel);
    EXPECT_EQ(RunPlayer().Oxygen, 100 - oxygen);
    EXPECT_TRUE(game->Look()["errors"].empty()) << game->Look()["errors"].dump();
}

TEST(GalaxyMap, ATapBeyondBothRangesHidesThePopupButKeepsTheChoice) {
    auto game = TestGame::OnMap(7);
    Star* near = StarWithinTheFold(*game);
    ASSERT_NE(near, nullptr);
    game->Tap(ControlOf(*near));
    game->Wait(0.5);
    Star* far = nullptr;
    // Takes the last star beyond the telescope's range but nearer than 2000 units.
    for (Star* star : Map().Stars())
        if (Map().TapDistance(*star) > RunPlayer().TelescopeRange && Map().TapDistance(*star) < 2000) far = star;
    ASSERT_NE(far, nullptr);
    // Calling the handler directly means the far star need not be on screen to be tapped.
    Map().OnStarClick(*far);
    game->Wait(0.5);
    EXPECT_TRUE(game->Popups().empty());
    // The popup and the selection are separate: closing the one leaves the earlier star chosen.
    EXPECT_EQ(RunPlayer().SelectedStar(), near);
}

TEST(GalaxyMap, TheWheelZoomsBetweenTheTwoHeightsAndADoubleTapSwitches) {
    auto game = TestGame::OnMap(7);
    const float far = CameraPlace().z;
    game->Driver().Wheel({200, 500}, 3);
    game->Wait(1);
    const float nearer = CameraPlace().z;
    EXPECT_LT(nearer, far);
    // Far more wheel than the zoom has room for, so the height must stop exactly at the limit; the
    // turn of -50 does the same at the other end.
    game->Driver().Wheel({200, 500}, 50);
    game->Wait(1);
    EXPECT_FLOAT_EQ(CameraPlace().z, Map().Zoom.CameraZoomIn);
    game->Driver().Wheel({200, 500}, -50);
    game->Wait(2);
    EXPECT_FLOAT_EQ(CameraPlace().z, Map().ZoomState().MaxZoomOut);

    // The two taps are 0.1 seconds apart, to count as one double tap. The camera starts fully
    // zoomed out, so the switch has to bring it in.
    game->Driver().Tap({200, 600});
    game->Wait(0.1);
    game->Driver().Tap({200, 600});
    game->Wait(1.5);
    EXPECT_FLOAT_EQ(CameraPlace().z, Map().Zoom.CameraZoomIn);
}

TEST(GalaxyMap, ADragPansTheMapButNeverBeyondTheReach) {
    auto game = TestGame::OnMap(7);
    const glm::vec3 start = CameraPlace();
    game->Key("Right");
    game->Wait(0.1);
    EXPECT_GT(CameraPlace().x, start.x); // the arrow keys pan too
    // Taken after the key has moved the camera, so that the drag is measured on its own.
    const glm::vec3 before = CameraPlace();
    game->Driver().Drag({300, 400}, {340, 430});
    game->Wait(0.2);
    // A pixel of drag is a map unit, against the finger: right and down on screen takes the camera left and up.
    EXPECT_NEAR(CameraPlace().x - before.x, -40, 0.01F);
    EXPECT_NEAR(CameraPlace().y - before.y, 30, 0.01F);
    // Unlimited, ten drags of 1100 pixels right and 500 up would carry the camera 11000 units left
    // and 5000 down.
    for (int i = 0; i < 10; ++i) game->Driver().Drag({100, 600}, {1200, 100});
    game->Wait(0.2);
    // The camera stays within the reach around the current star.
    const glm::vec2 star(RunPlayer().CurrentStarPosition);
    EXPECT_LT(glm::distance(glm::vec2(CameraPlace()), star), 2 * ReachRadius(RunPlayer().TelescopeRange, 0));
}

TEST(GalaxyMap, TheCameraStaysSomewhereWhateverTheWindowsShape) {
    auto game = TestGame::OnMap(7);
    // One game goes through these sizes in turn, so a NaN caught at {0, 0}, where the aspect ratio
    // is undefined, would still show at the ordinary size that ends the list.
    for (glm::ivec2 size : {glm::ivec2{1, 720}, {1280, 1}, {3840, 600}, {600, 2400}, {0, 0}, {1280, 720}}) {
        game->Driver().Platform().SetWindowSize(size);
        game->Wait(0.1);
        game->Driver().Wheel({10, 10}, -5);
        game->Driver().Drag({10, 10}, {900, 500});
        // Wheel, drag and key each move the camera by their own route, so each shape is tried with
        // the three of them.
        game->Key("Left");
        game->Wait(0.6);
        const glm::vec3 place = CameraPlace();
        EXPECT_TRUE(std::isfinite(place.x) && std::isfinite(place.y) && std::isfinite(place.z))
            << size.x << "x" << size.y << ": " << place.x << ", " << place.y << ", " << place.z;
    }
}

namespace {

// The parameter is true for a trip through the jump screen and false for one that skips the travel
// animation.
class LeavingBlackHoleMode : public ::testing::TestWithParam<bool> {};

} // namespace

// Enters black hole mode, checks that the look has changed, then travels out and checks that each
// change is undone. Without the first half, the second could pass on a map that never changed.
TEST_P(LeavingBlackHoleMode, TheMapAndTheGaugesTakeTheirNormalLookAgain) {
    const bool jumpScreen = GetParam();
    auto game = TestGame::OnMap(7);
    auto& manager = *GameplayManager::Instance;
    manager.Parameters.SkipTravelAnimation = !jumpScreen;
    // Must be set before LoadView, which gives the map its look for the mode.
    manager.IsInBlackHoleMode = true;
    Map().LoadView(); // as the black hole's orbit hands over to the map
    game->Wait(0.5);
    ASSERT_TRUE(Map().ui.GalaxyInvertColor->ActiveSelf());
    ASSERT_EQ(View::Instance->MainView->ui.Fuel.Icon->color, theme::Space); // the gauges turned inside out
    for (Star* each : Map().Stars())                                        // the map shows only black holes
        EXPECT_EQ(Map().ui.GalaxyStars->FindChild(ControlOf(*each))->ActiveSelf(),
                  each->Type == SolarSystemType::BlackHole);

    // The current star is left out because a trip needs somewhere else to go. The star's type does
    // not matter, so its control may be hidden at this point.
    Star* star = nullptr;
    for (Star* candidate : Map().Stars())
        if (candidate != RunPlayer().CurrentStar() && Map().TapDistance(*candidate) <= RunPlayer().TelescopeRange)
            star = candidate;
    ASSERT_NE(star, nullptr);
    star->IsExplored = true; // an arrival there stays on the map
    // Selecting directly skips the tap and its popup, so the trip can start even when the star's
    // control is hidden.
    RunPlayer().SetSelectedStar(star);
    Map().AbstractTravelToSelectesStar();
    // The jump screen takes several seconds to play, while the trip on the map is nearly
    // immediate.
    game->Wait(jumpScreen ? 8 : 0.5);
    ASSERT_TRUE(WaitForArrival(*game));

    EXPECT_FALSE(manager.IsInBlackHoleMode);
    EXPECT_EQ(game->Look()["screen"], "GalaxyView");
    EXPECT_FALSE(Map().ui.GalaxyInvertColor->ActiveSelf());
    EXPECT_EQ(Map().ui.GalaxyStarShip->blend, engine::Blend::Alpha);
    EXPECT_EQ(View::Instance->MainView->ui.Fuel.Icon->color, theme::Ink);
    EXPECT_FALSE(Map().ui.CancelButton->GetNode().ActiveSelf());
    EXPECT_TRUE(Map().ui.SpaceFolderRange->GetNode().ActiveSelf());
    int shown = 0;
    // Despite its name, shown counts the stars that are not black holes, the ones the mode had
    // hidden. Active controls must exceed half that number, which leaves room for some to stay
    // inactive.
    for (Star* each : Map().Stars()) shown += each->Type != SolarSystemType::BlackHole;
    int active = 0;
    for (Star* each : Map().Stars())
        active += View::Instance->GalaxyView->ui.GalaxyStars->FindChild(ControlOf(*each))->ActiveSelf();
    EXPECT_GT(active, shown / 2);     // the other stars are back
    EXPECT_EQ(RunPlayer().Fuel, 100); // the trip was free
}

INSTANTIATE_TEST_SUITE_P(GalaxyMap, LeavingBlackHoleMode, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ThroughTheJumpScreen" : "OnTheMap"; });

// Tries both sides of the limit: with a cost of 10, a gauge at 9 leads to the last chance popup
// and a gauge at 10 pays and ends at 0.
TEST(GalaxyMap, ACostAboveAGaugeGoesToTheLastChanceAndOneEqualToItIsPaid) {
    auto game = TestGame::OnMap(7);
    Star* star = StarWithinTheFold(*game);
    ASSERT_NE(star, nullptr);
    const int fuel = Map().TripCost(*star).first;
    RunPlayer().Fuel = fuel - 1;
    game->Tap(ControlOf(*star));
    game->Wait(0.5);
    game->Tap("AbstractTravelToSelectesStar");
    game->Wait(0.5);
    EXPECT_EQ(game->Popups().back(), "PopupLastChance");
    EXPECT_FALSE(Map()._isTravelling);
    // The first game must be gone before the second starts, as both would use the same global
    // instances.
    game.reset();

    auto again = TestGame::OnMap(7);
    Star* same = StarWithinTheFold(*again);
    ASSERT_NE(same, nullptr);
    // The cost measured in the first game is used again here, which relies on OnMap(7) giving the
    // same map and the same star.
    RunPlayer().Fuel = fuel;
    again->Tap(ControlOf(*same));
    again->Wait(0.5);
    again->Tap("AbstractTravelToSelectesStar");
    again->Wait(0.05);
    EXPECT_TRUE(Map()._isTravelling);
    ASSERT_TRUE(WaitForArrival(*again));
    EXPECT_EQ(RunPlayer().Fuel, 0);
}

TEST(GalaxyMap, APreviewLaysTheRouteDotsAndAPressOnTheMapTakesThemAway) {
    auto game = TestGame::OnMap(7);
    Star* star = nullptr;
    for (Star* candidate : Map().Stars()) {
        const float d = Map().TapDistance(*candidate);
        // The lower limit makes the route long enough to hold dots; the upper one keeps the star
        // within the fold.
        if (d > 250 && d <= RunPlayer().SpaceFolderRange) star = candidate;
    }
    ASSERT_NE(star, nullptr);
    Map().OnStarClick(*star);
    game->Wait(1);
    const auto shownDots = [] {
        int shown = 0;
        // The pool also holds dots not in use, so its size says nothing about the route; only
        // those in the Visible state count.
        for (auto& dot : Map().ui.GalaxyDots->Pool) shown += dot->State == Dot::DotState::Visible;
        return shown;
    };
    const float length = glm::distance(Map().PositionOf(*star), Map().PositionOf(*RunPlayer().CurrentStar()));
    // The number of dots depends on the route's length alone, so a straight line of equal length
    // along x gives the expected count.
    EXPECT_EQ(shownDots(), static_cast<int>(RouteDotPositions({0, 0, 0}, {length, 0, 0}).size()));
    EXPECT_GT(shownDots(), 0);
    game->Driver().Tap({200, 650});
    game->Wait(1);
    EXPECT_EQ(shownDots(), 0);
    // A press on the empty map drops the selection, unlike a tap on a star out of range, which
    // keeps it.
    EXPECT_EQ(RunPlayer().SelectedStar(), nullptr);
}

TEST(GalaxyMap, SpreadingTwoFingersZoomsOutAndPinchingZoomsIn) {
    auto game = TestGame::OnMap(7);
    // Builds the event a finger would cause. The press position equals the current one, so the
    // event itself carries no travel and a pinch can only be read from the distance between the
    // two pointers.
    const auto event = [](int pointer, glm::vec2 pixel) {
        engine::PointerEvent e;
        e.pointer = pointer;
        e.pixel = pixel;
        e.position = engine::Camera::PixelToCanvas(pixel);
        e.pressPosition = e.position;
        return e;
    };
    // Starts zoomed in, so that the first spread has something to change.
    Map().SetZoom(true);
    game->Wait(2);
    // The fingers begin 80 pixels apart and only the second one moves, giving gaps of 110, 100 and
    // 70. The gap of 110 becomes the new reference when the zoom switches, so 100 is a change of
    // 10 and 70 one of 40.
    Map().OnPointerDown(event(0, {600, 360}));
    Map().OnPointerDown(event(10, {680, 360}));
    Map().OnDrag(event(10, {710, 360})); // 30 pixels apart more
    EXPECT_FALSE(Map().ZoomState().IsZoomed);
    Map().OnDrag(event(10, {700, 360})); // 10 back: under the threshold, nothing
    EXPECT_FALSE(Map().ZoomState().IsZoomed);
    Map().OnDrag(event(10, {670, 360})); // 40 back from the last switch
    EXPECT_TRUE(Map().ZoomState().IsZoomed);
    Map().OnPointerUp(event(10, {670, 360}));
    Map().OnPointerUp(event(0, {600, 360}));
}

TEST(GalaxyMap, ARevealedGoalTakesTheCameraThereAndBackAndPointsAtItOffScreen) {
    auto game = TestGame::OnMap(7);
    const glm::vec3 home = CameraPlace();
    Map().ShowBlueObjective();
    game->Wait(1);
    EXPECT_EQ(RunPlayer().IsFirstContactBlueViewed, false); // the reveal only shows; the story keeps its flag
    // Goal values index both Objectives and ObjectiveArrows, so the marker here and the arrow
    // below belong to the same goal.
    const glm::vec3 marker = Map().ui.Objectives[static_cast<size_t>(GalaxyView::Goal::Blue)]->GetNode().position;
    // Only x and y are compared, since the camera hangs above the plane the marker lies on.
    EXPECT_LT(glm::distance(glm::vec2(CameraPlace()), glm::vec2(marker)), 200);
    EXPECT_FALSE(game->CanTap("ShowPausePanel")); // the tour holds the map meanwhile
    // StartTimeScrollingToStar is back at -1 once the tour has ended. The count limits the wait to
    // 80 * 0.1 = 8 seconds, so a tour that hangs fails the next check and does not block the run.
    for (int i = 0; i < 80 && Map().StartTimeScrollingToStar != -1; ++i) game->Wait(0.1);
    EXPECT_LT(glm::distance(CameraPlace(), home), 1);
    auto& arrow = *Map().ui.ObjectiveArrows[static_cast<size_t>(GalaxyView::Goal::Blue)];
    EXPECT_TRUE(arrow.GetNode().ActiveSelf());
    EXPECT_TRUE(arrow.Picture->Enabled()); // the goal lies far off screen
}

// Gives three stars a garden for one race, takes a passenger of that race aboard and follows the
// mark from its appearance to its removal.
TEST(GalaxyMap, APassengerIsShownTheNearestVisitedHomeButNeverTheStarItIsAt) {
    auto game = TestGame::OnMap(7);
    constexpr int kRace = 3;
    // Two visited stars with a garden of the race, and the current star with one too.
    std::vector<Star*> homes;
    for (Star* star : Map().Stars())
        if (star->Index == 0 || star->Index == 4 || star->Index == 40) homes.push_back(star);
    for (Star* star : homes) {
        star->IsVisited = true;
        auto garden = std::make_unique<PlanetInfo>(SpatialObjectType::GardenPlanet);
        // The race has to be set before the move below, which hands the garden to the star and
        // leaves this pointer empty.
        garden->AlienId = kRace;
        star->AddSpatialObjectInfo(std::move(garden));
    }
    // Without the passenger aboard there would be no objective to look for, so the test stops here
    // if the ship does not take it.
    ASSERT_EQ(RunPlayer().SpaceShip->AddResource(ResourceType::Alien, 1, kRace), 0);
    Map().UpdateAliensObjectives();
    // Asked first because operator[] in the next check would itself insert a missing race.
    ASSERT_TRUE(RunPlayer().EscortObjectiveByAlienRace.contains(kRace));
    // Star 4 must win although the ship's own star has a garden too, and over the other visited
    // star, which is farther away.
    EXPECT_EQ(RunPlayer().EscortObjectiveByAlienRace[kRace], 4);
    EXPECT_TRUE(Map().HasAlienObjective(kRace));
    Map().UpdateAliensObjectives(); // once only
    // A repeated update must leave the single entry as it is, since the map may be refreshed many
    // times during one escort.
    EXPECT_EQ(RunPlayer().EscortObjectiveByAlienRace.size(), 1U);

    // Once the passenger has left, the mark goes.
    RunPlayer().SpaceShip->LoseResource(ResourceType::Alien, 1);
    Map().UpdateAliensObjectives();
    EXPECT_FALSE(RunPlayer().EscortObjectiveByAlienRace.contains(kRace));
    EXPECT_FALSE(Map().HasAlienObjective(kRace));
    // The mark is kept in three places: the player's table, the map's pointer and a flag on the
    // planet. The cast skips bodies that are not planets.
    for (auto& body : Map().StarAt(4)->ListSpatialObjectInfos)
        if (auto* planet = dynamic_cast<PlanetInfo*>(body.get())) {
            EXPECT_FALSE(planet->IsAlienObjective);
        }
}
