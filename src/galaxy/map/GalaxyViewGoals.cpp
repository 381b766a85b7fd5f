// The goals on the map, revealed one by one with a short camera tour, and the destinations of the aliens that the
// ship carries home.

#include <limits>

#include <glm/geometric.hpp>

#include "core/DebugMode.h"
#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/Star.h"
#include "galaxy/map/Arrows.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/hud/MainView.h"
#include "screens/view/View.h"
#include "ship/SlotItem.h"

using namespace engine;

namespace {
::Player& RunPlayer() { return GameplayManager::Instance->Player; }
// Seconds that the camera stays on the goal before it glides back.
constexpr double kTourRest = 2;

bool IsGoal(const Star& star, GalaxyView::Goal goal) {
    switch (goal) {
    case GalaxyView::Goal::Red:
        return star.IsRedObjective;
    case GalaxyView::Goal::Green:
        return star.IsGreenObjective;
    case GalaxyView::Goal::Blue:
        return star.IsBlueObjective;
    case GalaxyView::Goal::Yellow:
        return star.IsYellowObjective;
    case GalaxyView::Goal::Orange:
        return star.IsOrangeObjective;
    }
    return false;
}
} // namespace

// Each switch overrides its own goal alone; a goal whose switch is off keeps the default from
// GoalTuning.
GoalTuning GalaxyView::GoalPositions() {
    // The developer switches bring a goal within a few jumps of the start.
    GoalTuning goals;
    if (DebugMode::Read(&DebugSwitches::NearGreenObjective)) goals.PositionGreenObjective = 4;
    if (DebugMode::Read(&DebugSwitches::NearBlueObjective)) goals.PositionBlueObjective = 3;
    if (DebugMode::Read(&DebugSwitches::NearRedObjective)) goals.PositionRedObjective = 6;
    if (DebugMode::Read(&DebugSwitches::NearYellowObjective)) goals.PositionYellowObjective = 2;
    if (DebugMode::Read(&DebugSwitches::NearOrangeObjective)) goals.PositionOrangeObjective = 5;
    return goals;
}

// Hides every goal and drops every alien marker before showing again what the player's record
// allows, so it can be run again on a map already in use.
void GalaxyView::InitObjectivePosition() {
    const ::Player& player = RunPlayer();
    // Goal values double as indices: the markers, the arrows and revealed_ must all keep the order
    // of the enum.
    for (int g = 0; g < 5; ++g) {
        auto* marker = ui.Objectives[g].Get();
        if (!marker) continue;
        for (Star* star : Stars())
            if (IsGoal(*star, static_cast<Goal>(g)))
                marker->GetNode().position = PositionOf(*star) + glm::vec3{0, 0, 1};
        revealed_[g] = false;
        // The marker is hidden by its alpha and the arrow by its node; ShowObjective reverses
        // both.
        marker->color.a = 0;
        if (auto* arrow = ui.ObjectiveArrows[g].Get()) arrow->GetNode().SetActive(false);
    }
    // The loop runs over a copy because RemoveAlienObjective erases from the map itself, which
    // would invalidate the iterator. The old entries must go first, since CreateAlienObjective
    // ignores a race that still has one.
    for (auto& [race, entry] : std::map(_alienObjectivesIndicators)) RemoveAlienObjective(race);
    for (auto [race, star] : player.EscortObjectiveByAlienRace) CreateAlienObjective(race, star);
    // The red goal is shown from the start; the others once their story has told of them.
    ShowObjective(Goal::Red, false);
    if (player.IsFirstContactBlueViewed) ShowObjective(Goal::Blue, false);
    if (player.IsShowCitadelOrangeViewed) ShowObjective(Goal::Orange, false);
    if (player.IsNightBeaconGreenViewed) ShowObjective(Goal::Green, false);
    if (player.IsSOSYellowViewed) ShowObjective(Goal::Yellow, false);
    // A tutorial shows the red goal in its own time; a tour left pending would hold the pause panel back.
    if (!player.IsLoadingGame && !player.IsPlayingTutorial && DebugMode::Read(&DebugSwitches::ShowTravellingObjective))
        TravellingToObjective(Goal::Red);
}

void GalaxyView::ShowObjective(Goal goal, bool travelling) {
    const auto g = static_cast<size_t>(goal);
    revealed_[g] = true;
    if (auto* marker = ui.Objectives[g].Get()) marker->color.a = 1;
    if (auto* arrow = ui.ObjectiveArrows[g].Get()) arrow->GetNode().SetActive(true);
    if (travelling) TravellingToObjective(goal);
}

// The tour borrows the fields of the star scroll, so ScrollToStar drives it and, at its end,
// brings back the buttons and ranges hidden here.
void GalaxyView::TravellingToObjective(Goal goal) {
    const auto* marker = ui.Objectives[static_cast<size_t>(goal)].Get();
    if (!marker) return;
    HideRanges();
    if (View::Instance && View::Instance->MainView) View::Instance->MainView->HideButtons();
    // The camera rests on the goal for a moment, then glides back to where it was.
    _isScrollingToObjective = true;
    // The start lies in the future. A tour begun at 100 gets 102; until then the elapsed time is
    // negative, ScrollToStar clamps the fraction to 0 and the camera rests on the goal.
    StartTimeScrollingToStar = World::Current().Now() + kTourRest;
    _scrollingPositionStart = glm::vec3(glm::vec2(marker->GetNode().position) + glm::vec2{0, CameraOffset()}, 0);
    // The way back is read before the camera moves; after the move it would equal the start and
    // there would be no glide.
    _scrollingPositionEnd = glm::vec3(CameraXY(), 0);
    // Unclamped, because a goal may lie outside what the ship can reach.
    MoveCamera(glm::vec2(_scrollingPositionStart), false);
}

// Centres the place of the goal while its marker is switched off; AnimateRedObjectiveTutorial
// switches it on again.
void GalaxyView::ShowRedObjectiveTutorial() {
    auto* marker = ui.Objectives[static_cast<size_t>(Goal::Red)].Get();
    if (!marker) return;
    MoveCamera(glm::vec2(marker->GetNode().position) + glm::vec2{0, CameraOffset()}, false);
    marker->GetNode().SetActive(false);
}

void GalaxyView::AnimateRedObjectiveTutorial() {
    auto* marker = ui.Objectives[static_cast<size_t>(Goal::Red)].Get();
    if (!marker || !StarAt(0)) return;
    // The tour returns to wherever the camera is when it starts, so looking at star 0 first makes
    // the glide end there.
    LookAt(glm::vec2(PositionOf(*StarAt(0))), false);
    // ShowObjective changes only the alpha of the marker, so the node that the tutorial switched
    // off must be made active here.
    marker->GetNode().SetActive(true);
    ShowObjective(Goal::Red, false);
    TravellingToObjective(Goal::Red);
}

// Works in two passes: the first gives each alien race aboard a destination if it lacks one, the
// second drops the destinations of races no longer aboard.
void GalaxyView::UpdateAliensObjectives() {
    ::Player& player = RunPlayer();
    for (ResourceItem* alien : player.GetAliens()) {
        const int race = alien->AlienId;
        // A race keeps the destination it has, even if a nearer home is visited later.
        if (player.EscortObjectiveByAlienRace.contains(race) || race == player.CurrentAlienRaceBannedFromEscortMission)
            continue;
        Star* destination = nullptr;
        float nearest = std::numeric_limits<float>::max();
        for (Star* star : Stars()) {
            // Only visited stars can become a destination.
            if (!star->IsVisited) continue;
            bool home = false;
            for (auto& body : star->ListSpatialObjectInfos)
                if (auto* planet = dynamic_cast<PlanetInfo*>(body.get()))
                    home |= planet->Type == SpatialObjectType::GardenPlanet && planet->AlienId == race;
            const float distance = glm::distance(PositionOf(*star), player.CurrentStarPosition);
            // Never the star the ship is at.
            if (home && distance > 0 && distance < nearest) {
                // With homes at distances 0, 50 and 30, the first is skipped, 50 is taken and 30
                // replaces it. At equal distances the star met first stays.
                nearest = distance;
                destination = star;
            }
        }
        // Nothing is recorded when no visited star has a home, so the next call searches again.
        if (!destination) continue;
        player.EscortObjectiveByAlienRace[race] = destination->Index;
        for (auto& body : destination->ListSpatialObjectInfos)
            if (auto* planet = dynamic_cast<PlanetInfo*>(body.get());
                planet && planet->Type == SpatialObjectType::GardenPlanet && planet->AlienId == race) {
                planet->IsAlienObjective = true;
                // One planet is enough to mark the star's goal, so the first match ends the loop.
                break;
            }
        CreateAlienObjective(race, destination->Index);
    }
    // Iterates over a copy, since the body erases from the player's own map.
    for (auto [race, starIndex] : std::map(player.EscortObjectiveByAlienRace)) {
        if (player.HasAlienOfRace(race)) continue;
        player.EscortObjectiveByAlienRace.erase(race);
        RemoveAlienObjective(race);
        // The marks are cleared on every planet of that race at the star, whatever its type, which
        // covers the one set above.
        if (Star* star = StarAt(starIndex))
            for (auto& body : star->ListSpatialObjectInfos)
                if (auto* planet = dynamic_cast<PlanetInfo*>(body.get()); planet && planet->AlienId == race)
                    planet->IsAlienObjective = false;
    }
}

// Builds a pair for the race: a marker in the world beside the star and a pointer on the canvas
// that is tied to it. A race that already has its pair is left alone.
void GalaxyView::CreateAlienObjective(int alienId, int starId) {
    Star* star = StarAt(starId);
    if (_alienObjectivesIndicators.contains(alienId) || !star || !ui.GalaxyObjectives || !ui.GalaxyArrows) return;
    Log::Info("Creating alien dest ");
    // The marker: the race's face, a little below its star.
    auto& marker = ui.GalaxyObjectives->AddChild("AlienObjective " + std::to_string(alienId));
    // Depth 1 puts the face in front of the star plane, as with the goal markers.
    marker.position = PositionOf(*star) + glm::vec3{0, -20, 1};
    auto& face = marker.Add<engine::Sprite>(nullptr, glm::vec2{34, 34});
    const Data* data = Data::Instance.Get();
    // A race outside the catalogue still gets its marker, only without a picture.
    if (data && alienId >= 0 && alienId < static_cast<int>(data->AlienRaces.size()))
        if (auto sprite = data->AlienRaces[alienId].ResourceSlotSprite.Reference()) face.texture = sprite->Texture;

    auto& pointerRect = ui::Child(*ui.GalaxyArrows, "AlienArrow " + std::to_string(alienId));
    pointerRect.SetSize({56, 56});
    auto& pointer = pointerRect.Add<AlienArrow>();
    auto& arrowRect = ui::Child(pointerRect.GetNode(), "Arrow");
    arrowRect.Stretch();
    auto& arrowImage = arrowRect.Add<Image>(Texture::Load("Texture/Map/GoalArrow.png"));
    // The pointer is only a sign, so neither of its pictures may catch taps meant for the map
    // below.
    arrowImage.raycastTarget = false;
    auto& faceRect = ui::Child(pointerRect.GetNode(), "Face");
    faceRect.Stretch({10, 10, 10, 10});
    auto& faceImage = faceRect.Add<Image>();
    faceImage.raycastTarget = false;
    pointer.arrow = arrowRect.GetNode();
    pointer.alienFace = faceImage;
    pointer.MapCamera = ui.CameraStars;
    // Load is called once the pointer has its pictures and camera.
    pointer.Load(alienId, marker);
    // RemoveAlienObjective finds both parts by this entry, so it must be stored for them ever to
    // be taken down.
    _alienObjectivesIndicators[alienId] = {marker, pointer};
}

void GalaxyView::RemoveAlienObjective(int alienId) {
    auto found = _alienObjectivesIndicators.find(alienId);
    if (found == _alienObjectivesIndicators.end()) {
        Log::Error("Trying to remove objective indicators for alien id {} but there aren't any", alienId);
        return;
    }
    // Either part may already be gone with its scene, so each is tested on its own.
    if (auto* marker = found->second.first.Get()) marker->Destroy();
    if (auto* pointer = found->second.second.Get()) pointer->GetNode().Destroy();
    // Erased last, because found is still read above.
    _alienObjectivesIndicators.erase(found);
}
