#include "galaxy/map/GalaxyView.h"

#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "galaxy/PlanetTexture.h"
#include "galaxy/RiverOfStars.h"
#include "galaxy/Star.h"
#include "galaxy/map/StarNode.h"
#include "screens/hud/MainView.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/SpaceShip.h"

using namespace engine;

namespace {
::Player& RunPlayer() { return GameplayManager::Instance->Player; }
} // namespace

GalaxyView::GalaxyView() = default;
GalaxyView::~GalaxyView() = default;

void GalaxyView::SyncRunFromPlayer() {
    const ::Player& player = RunPlayer();
    run_.CountRockyPlanetsGenerated = player.CountRockyPlanetsGenerated;
    run_.CountSpaceShipViewed = player.CountSpaceShipViewed;
    run_.IsSOSYellowViewed = player.IsSOSYellowViewed;
    run_.HasSpaceShip = player.SpaceShip != nullptr;
    run_.CurrentSpaceShipType = player.SpaceShip ? player.SpaceShip->Type : player.ChosenSpaceShipType;
    run_.ENABLENEWCONTENT = GameplayManager::Instance->ENABLENEWCONTENT;
    run_.IsBlueObjectiveVisible = GameplayManager::Instance->IsBlueObjectiveVisible();
}

void GalaxyView::SyncRunToPlayer() { RunPlayer().CountRockyPlanetsGenerated = run_.CountRockyPlanetsGenerated; }

void GalaxyView::CreateGalaxy() {
    if (!river_)
        river_ = std::make_unique<RiverOfStars>(StarSystemSources{*Data::Instance, *PlanetTexture::Instance, run_});
    SyncRunFromPlayer();
    river_->CreateGalaxy();
    // The nodes of an earlier build go: the map shows only the stars of the run being loaded.
    for (auto& node : nodes_)
        if (node) node->GetNode().Destroy();
    nodes_.clear();
    for (Star* star : river_->Stars()) {
        auto& node = ui.GalaxyStars->AddChild("Star " + std::to_string(star->Index));
        node.position = river_->PositionOf(*star);
        auto& starNode = node.Add<StarNode>();
        starNode.Info = star;
        starNode.Sprite = node.Add<engine::Sprite>(nullptr, glm::vec2{40, 40});
        starNode.Sprite->blend = Blend::Additive;
        starNode.ShowStarSprite(RatioStarSizeUnDiscovered);
        nodes_.emplace_back(starNode);
    }
}

std::vector<Star*> GalaxyView::Stars() const { return river_ ? river_->Stars() : std::vector<Star*>{}; }

void GalaxyView::ShowStarSprite(Star& star) {
    const auto index = static_cast<size_t>(star.Index);
    if (index < nodes_.size() && nodes_[index]) nodes_[index]->ShowStarSprite(RatioStarSizeDiscovered);
}

void GalaxyView::InitGame() {
    ::Player& player = RunPlayer();
    SyncRunFromPlayer();
    river_->InitGame();
    SyncRunToPlayer();
    if (!player.IsLoadingGame) player.SetCurrentStar(StarAt(0), PositionOf(*StarAt(0)));
    for (Star* star : Stars())
        if (star->IsExplored) ShowStarSprite(*star);
    player.Init();
    if (View::Instance && View::Instance->GalaxyScreen) View::Instance->GalaxyScreen->ChangeView();
}

int GalaxyView::CountStar() const { return river_ ? river_->CountStar() : 0; }
Star* GalaxyView::StarAt(int index) const { return river_ ? river_->StarAt(index) : nullptr; }
int GalaxyView::IndexOf(const Star& star) const { return river_->IndexOf(star); }
glm::vec3 GalaxyView::PositionOf(const Star& star) const { return river_->PositionOf(star); }

void GalaxyView::CreateSolarSystem(Star& star) {
    SyncRunFromPlayer();
    star.CreateSolarSystem(StarSystemSources{*Data::Instance, *PlanetTexture::Instance, run_});
    SyncRunToPlayer();
}

void GalaxyView::PlaceCameraOver(const Star& star) {
    if (!ui.CameraStars) return;
    const glm::vec3 at = PositionOf(star);
    // The tuning's heights are negative, the camera below the plane looking up at it; in our right-handed world
    // the same view stands at the opposite height looking down.
    ui.CameraStars->GetNode().position = {at.x, at.y, -CameraZoomIn};
}

void GalaxyView::LoadView() {
    if (ui.GalaxyStars) ui.GalaxyStars->SetActive(true);
    if (Star* current = RunPlayer().CurrentStar()) PlaceCameraOver(*current);
    if (StartTimeScrollingToStar == -1 && View::Instance && View::Instance->MainView)
        View::Instance->MainView->ShowButtons();
}

void GalaxyView::UnloadView() {
    if (ui.GalaxyStars) ui.GalaxyStars->SetActive(false);
}
