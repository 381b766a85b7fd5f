/*
 * Builds the map's nodes and tap areas from the river's stars and keeps them in step with the run
 * and the camera. CreateGalaxy must come first, then InitGame, which places the player and the
 * opening view; after that LoadView and UnloadView show and hide the map as often as needed. The
 * generation works on `run_`, a copy of the player's values, so a sync goes before it and another
 * after it. OnFrame moves the camera first and then places what depends on it.
 */
#include "galaxy/map/GalaxyView.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/DebugMode.h"
#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "core/TutorialLink.h"
#include "core/catalogue/Data.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "galaxy/PlanetTexture.h"
#include "galaxy/RiverOfStars.h"
#include "galaxy/Star.h"
#include "galaxy/map/CameraStars.h"
#include "galaxy/map/MapPieces.h"
#include "galaxy/map/NebulaLayers.h"
#include "galaxy/map/PopupStar.h"
#include "galaxy/map/RouteDots.h"
#include "galaxy/map/StarNode.h"
#include "screens/hud/MainView.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/SpaceShip.h"

using namespace engine;

namespace {
::Player& RunPlayer() { return GameplayManager::Instance->Player; }
// Without a game manager the map takes its normal look.
bool BlackHoleMode() { return GameplayManager::Instance && GameplayManager::Instance->IsInBlackHoleMode; }
// The tap area of a star, in canvas units: a finger's width, whatever the star's size on screen.
constexpr float kStarTapSize = 46;
} // namespace

// Both are defined here because the header only forward-declares RiverOfStars, and a unique_ptr
// needs the complete type to delete it.
GalaxyView::GalaxyView() = default;
GalaxyView::~GalaxyView() = default;

// Refreshes the values that the generation reads. The sources refer to `run_` itself, so they see
// the new values without being rebuilt. With no ship, the chosen type stands in for the flown one.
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

// Must follow any step that generates planets: the next SyncRunFromPlayer would otherwise
// overwrite the new count with the player's old one.
void GalaxyView::SyncRunToPlayer() { RunPlayer().CountRockyPlanetsGenerated = run_.CountRockyPlanetsGenerated; }

void GalaxyView::CreateGalaxy() {
    // The river is made once and reused by later builds; the catalogue and the planet looks must
    // exist by then.
    if (!river_)
        river_ = std::make_unique<RiverOfStars>(StarSystemSources{*Data::Instance, *PlanetTexture::Instance, run_},
                                                GalaxySettings{}, GoalPositions());
    SyncRunFromPlayer();
    river_->CreateGalaxy();
    // The nodes of an earlier build go: the map shows only the stars of the run being loaded.
    for (auto& node : nodes_)
        if (node) node->GetNode().Destroy();
    for (auto& button : starButtons_)
        if (button) button->Destroy();
    nodes_.clear();
    starButtons_.clear();
    // Holds LoadView back from its zoom and button steps until InitGame has run for the new stars.
    _isInitialized = false;
    jumpPending_ = false;
    // Node and tap area are added in the same pass, so one index finds both. ShowStarSprite looks
    // nodes up by the star's own Index, which therefore has to match this order.
    for (Star* star : river_->Stars()) {
        const std::string name = "Star " + std::to_string(star->Index);
        auto& node = ui.GalaxyStars->AddChild(name);
        node.position = river_->PositionOf(*star);
        auto& starNode = node.Add<StarNode>();
        starNode.Info = star;
        starNode.Sprite = node.Add<engine::Sprite>(nullptr, glm::vec2{40, 40});
        // Every star starts with the undiscovered size; InitGame redraws the explored ones.
        starNode.ShowStarSprite(RatioStarSizeUnDiscovered, BlackHoleMode());
        nodes_.emplace_back(starNode);

        // Its tap area on the map's canvas, placed over the star every frame while the star is on screen.
        auto& tap = ui::Child(*ui.StarButtons, name);
        tap.SetAnchors({0, 0}, {0, 0}).SetSize({kStarTapSize, kStarTapSize});
        tap.Add<Image>(Color{0, 0, 0, 0});
        Star* target = star;
        tap.Add<engine::Button>(Action<>(*this, [this, target] { OnStarClick(*target); }));
        // Hidden until PlaceStarButtons finds the star in view.
        tap.GetNode().SetActive(false);
        starButtons_.emplace_back(tap.GetNode());
    }
}

std::vector<Star*> GalaxyView::Stars() const { return river_ ? river_->Stars() : std::vector<Star*>{}; }

void GalaxyView::ShowStarSprite(Star& star) {
    // A negative index turns into a huge unsigned one and fails the bounds check, as does a star
    // without a node yet.
    const auto index = static_cast<size_t>(star.Index);
    if (index < nodes_.size() && nodes_[index]) nodes_[index]->ShowStarSprite(RatioStarSizeDiscovered, BlackHoleMode());
}

// Needs the river from CreateGalaxy, which it uses unchecked.
void GalaxyView::InitGame() {
    ::Player& player = RunPlayer();
    SyncRunFromPlayer();
    river_->InitGame();
    SyncRunToPlayer();
    if (ui.Nebulas && Data::Instance) ui.Nebulas->Show(river_->Nebulas(), Data::Instance->Nebulas);
    // A new run starts at star 0; a run being loaded keeps the star it already has.
    if (!player.IsLoadingGame) player.SetCurrentStar(StarAt(0), PositionOf(*StarAt(0)));
    for (Star* star : Stars())
        if (star->IsExplored) ShowStarSprite(*star);
    player.Init();
    UpdateRanges();

    // The opening view: the whole jump circle from the farthest height the reach allows.
    ComputeMaxZoomOut();
    zoom_.IsZoomed = false;
    zoom_.JumpTo(World::Current().Now(), zoom_.MaxZoomOut);
    ApplyZoom(1);
    // Not clamped, because the reach circle is refreshed in OnFrame and may still describe an
    // earlier star.
    LookAt(glm::vec2(CurrentStarPlace()), false);
    InitObjectivePosition();
    if (StartTimeScrollingToStar == -1 && ShipHasRangeInstrument()) OnScroll(nullptr);
    // Set ahead of the screen change below, since LoadView tests it.
    _isInitialized = true;
    // A tutorial opens its own first screen.
    if (player.IsPlayingTutorial && TutorialLink::Current) return;
    if (View::Instance && View::Instance->GalaxyScreen) View::Instance->GalaxyScreen->ChangeView();
}

int GalaxyView::CountStar() const { return river_ ? river_->CountStar() : 0; }
Star* GalaxyView::StarAt(int index) const { return river_ ? river_->StarAt(index) : nullptr; }
// Unlike CountStar and StarAt, this and PositionOf require the river to exist.
int GalaxyView::IndexOf(const Star& star) const { return river_->IndexOf(star); }
glm::vec3 GalaxyView::PositionOf(const Star& star) const { return river_->PositionOf(star); }

void GalaxyView::CreateSolarSystem(Star& star) {
    // The type has to change before the content is made, because the composition is looked up by
    // star type.
    if (DebugMode::Read(&DebugSwitches::BlackHoleInAllSystem)) {
        star.Type = SolarSystemType::BlackHole;
        ShowStarSprite(star);
    }
    SyncRunFromPlayer();
    // A star that already has its content returns at once and the counter comes back unchanged.
    // Otherwise the count runs on: after 10 terrestrial planets in the run, the next one is number
    // 11 and carries an emissary.
    star.CreateSolarSystem(StarSystemSources{*Data::Instance, *PlanetTexture::Instance, run_});
    SyncRunToPlayer();
}

glm::vec3 GalaxyView::CurrentStarPlace() const {
    const Star* current = GameplayManager::Instance ? RunPlayer().CurrentStar() : nullptr;
    // Falls back to the map's origin while there is no current star or no river.
    return current && river_ ? PositionOf(*current) : glm::vec3{0};
}

bool GalaxyView::ShipHasRangeInstrument() const {
    const auto* ship = RunPlayer().SpaceShip.get();
    // A missing ship counts as having the instrument.
    return !ship || ship->HasWorkingTechnology(TechnologyType::Telescope) ||
           ship->HasWorkingTechnology(TechnologyType::SpaceFolder);
}

void GalaxyView::LoadView() {
    ::Player& player = RunPlayer();
    UpdateAliensObjectives();
    // Compared with the state at the last showing. `_hadTelescope` starts true, so a first showing
    // without a telescope closes in as well.
    const bool telescope = player.HasWorkingTechnology(TechnologyType::Telescope);
    if (_isInitialized && !telescope && _hadTelescope) {
        // The telescope was lost since the last showing: the view closes in on the ship at once.
        zoom_.JumpTo(World::Current().Now(), Zoom.CameraZoomIn);
        ApplyZoom(1);
        LookAt(glm::vec2(CurrentStarPlace()), false);
    }
    _hadTelescope = telescope;
    ShowShipMarker();
    if (_isInitialized) {
        OnScroll(nullptr);
        zoom_.StartHeight = zoom_.EndHeight; // a clamped height is taken without animation
    }
    for (Node* layer : {ui.GalaxyStars.Get(), ui.GalaxyMoveable.Get(), ui.GalaxyObjectives.Get(), ui.GalaxyInput.Get(),
                        ui.GalaxyArrows.Get()})
        if (layer) layer->SetActive(true);
    if (ui.GalaxyDots) ui.GalaxyDots->GetNode().SetActive(true);
    if (View::Instance && View::Instance->MainView) View::Instance->MainView->UpdateBlackHoleRendering();
    const bool blackHole = BlackHoleMode();
    ApplyBlackHoleLook(blackHole);
    // A reveal still under way is stopped first, so that two never switch the same stars.
    reveal_.Stop();
    reveal_ = ShowStars();
    if (auto* main = View::Instance ? View::Instance->MainView.Get() : nullptr) {
        // The buttons come back only when no scroll to a star is running; during one they are left
        // as they are.
        if (blackHole)
            main->HideButtons();
        else if (StartTimeScrollingToStar == -1 && _isInitialized)
            main->ShowButtons();
    }
    if (ui.CancelButton) ui.CancelButton->GetNode().SetActive(blackHole);
}

void GalaxyView::UnloadView() {
    if (ui.PopupStar) ui.PopupStar->Deactivate();
    DeselectStar();
    if (View::Instance && View::Instance->MainView) View::Instance->MainView->UpdateBlackHoleRendering();
    // The normal look is restored even if black-hole mode is still on; LoadView applies the right
    // one again.
    ApplyBlackHoleLook(false);
    // Stopped before the nodes are hidden, or a reveal waiting for its next frame would switch
    // stars back on.
    reveal_.Stop();
    for (auto& node : nodes_)
        if (node) node->GetNode().SetActive(false);
    // The star layer is not in this list: it stays active with its stars switched off one by one,
    // and ShowStars brings them back.
    for (Node* layer :
         {ui.GalaxyMoveable.Get(), ui.GalaxyObjectives.Get(), ui.GalaxyInput.Get(), ui.GalaxyArrows.Get()})
        if (layer) layer->SetActive(false);
    if (ui.GalaxyDots) {
        ui.GalaxyDots->DeactivateAll();
        ui.GalaxyDots->GetNode().SetActive(false);
    }
}

void GalaxyView::ApplyBlackHoleLook(bool blackHoleMode) {
    if (ui.GalaxyInvertColor) ui.GalaxyInvertColor->SetActive(blackHoleMode);
    const Blend look = blackHoleMode ? Blend::Invert : Blend::Alpha;
    if (ui.GalaxyStarShip) ui.GalaxyStarShip->blend = look;
    // The selection ring normally adds its light to the map, so it returns to Additive and not to
    // Alpha like the ship.
    if (ui.SelectedStarSprite) ui.SelectedStarSprite->blend = blackHoleMode ? Blend::Invert : Blend::Additive;
    if (ui.SpaceFolderRange) ui.SpaceFolderRange->GetNode().SetActive(!blackHoleMode);
}

Routine GalaxyView::ShowStars() {
    // The floor of 800 keeps the first group useful for a short telescope: a range of 500 counts
    // as 800, so stars up to a tap distance of 1600 come first.
    const float reach = std::max(RunPlayer().TelescopeRange, 800.0F);
    std::vector<StarNode*> near, far;
    for (auto& ref : nodes_)
        if (StarNode* node = ref.Get(); node && node->Info)
            (TapDistance(*node->Info) <= 2 * reach ? near : far).push_back(node);
    near.insert(near.end(), far.begin(), far.end());
    int shown = 0;
    for (StarNode* node : near) {
        if (!node || !node->Info) continue;
        // Read again for each star, as the mode may change while the routine waits between frames.
        const bool blackHole = BlackHoleMode();
        node->GetNode().SetActive(!blackHole || node->Info->Type == SolarSystemType::BlackHole);
        // In black-hole mode only black holes show, each inverted; otherwise every star takes its normal look.
        node->SetInverted(blackHole);
        // A few at a time, nearest first, so that showing the map never stalls a frame.
        if (++shown % 20 == 0) co_await NextFrame();
    }
}

// ShowRanges and HideRanges only record the wish; OnFrame fades the circles towards it.
void GalaxyView::ShowRanges() { rangesShown_ = true; }

void GalaxyView::HideRanges() { rangesShown_ = false; }

void GalaxyView::ShowShipMarker() {
    const ::Player& player = RunPlayer();
    if (ui.GalaxyStarShip && player.SpaceShip)
        ui.GalaxyStarShip->texture = Texture::Load("Texture/Ships/" + NameOf(player.SpaceShip->Type) + ".png");
}

void GalaxyView::UpdateRanges() {
    const ::Player& player = RunPlayer();
    // A telescope range of 1127.5 is drawn with a radius of 1000, because a tap measures that
    // world distance as 1127.5.
    if (ui.TelescopeRange) ui.TelescopeRange->Radius = player.TelescopeRange / kTapMeasure;
    if (ui.SpaceFolderRange) ui.SpaceFolderRange->Radius = player.SpaceFolderRange / kTapMeasure;
}

void GalaxyView::OnFrame() {
    if (!river_) return;
    ScrollToStar();
    ApplyZoom(0);
    MoveGalaxyWithKeyboard();
    UpdateRanges();
    // The ship's marker stays on its star but while it flies, when the scroll carries it.
    if (!_isTravelling && ui.GalaxyMoveable) ui.GalaxyMoveable->position = CurrentStarPlace();
    // The range circles ease in and out over a third of a second.
    const float step = static_cast<float>(World::Current().DeltaTime()) * 3;
    // The clamp stops the fade at both ends, so a change of mind halfway turns back from the
    // current opacity.
    rangeOpacity_ = std::clamp(rangeOpacity_ + (rangesShown_ ? step : -step), 0.0F, 1.0F);
    if (ui.TelescopeRange) ui.TelescopeRange->Color.a = 0.9F * rangeOpacity_;
    if (ui.SpaceFolderRange) ui.SpaceFolderRange->Color.a = 0.85F * rangeOpacity_;
    if (auto* reach = ui.Reach.Get()) {
        // Handed over every frame, so that the late rebuild in CameraStars uses the current star
        // and ranges.
        reach->CircleCentre = glm::vec2(RunPlayer().CurrentStarPosition);
        reach->CircleRadius = ReachRadius(RunPlayer().TelescopeRange, RunPlayer().SpaceFolderRange);
    }
    // Last, after the scroll, zoom and keyboard have moved the camera; placed earlier, the tap
    // areas would trail their stars by a frame.
    PlaceSelectionRing();
    PlaceStarButtons();
}

void GalaxyView::PlaceStarButtons() {
    const Camera* camera = ui.CameraStars.Get();
    if (!camera) return;
    const glm::vec2 canvas = Camera::CanvasSize();
    const glm::mat4 world = camera->GetNode().WorldMatrix();
    // The fourth column of the world matrix is the camera's position and the third its z axis; the
    // camera looks along minus z.
    const glm::vec3 eye(world[3]), forward = -glm::normalize(glm::vec3(world[2]));
    for (size_t i = 0; i < starButtons_.size() && i < nodes_.size(); ++i) {
        Node* tap = starButtons_[i].Get();
        const StarNode* star = nodes_[i].Get();
        if (!tap || !star) continue;
        const glm::vec3 at = star->GetNode().WorldPosition();
        // Depth is tested before projecting, because a star behind the camera would give a
        // mirrored point that could land on the canvas.
        bool shown = star->GetNode().ActiveInTree() && glm::dot(at - eye, forward) > camera->nearPlane;
        glm::vec2 point{0};
        if (shown) {
            point = Camera::PixelToCanvas(camera->WorldToPixel(at));
            // The margin of one tap size keeps an area alive while part of it still overlaps the
            // edge: on a canvas 1000 wide, x may run from -46 to 1046.
            shown = point.x > -kStarTapSize && point.y > -kStarTapSize && point.x < canvas.x + kStarTapSize &&
                    point.y < canvas.y + kStarTapSize;
        }
        // The active state is touched only when it changes, the position on every frame in view.
        if (tap->ActiveSelf() != shown) tap->SetActive(shown);
        if (shown) RectOf(*tap).SetPosition(point);
    }
}

void GalaxyView::PlaceSelectionRing() {
    auto* ring = ui.SelectedStarSprite.Get();
    if (!ring) return;
    const Star* selected = RunPlayer().SelectedStar();
    // Both must hold: after a deselection the ring can fade out at a star that the player still
    // has selected.
    const bool shown = selected_ && selected;
    const float target = shown ? 1.0F : 0.0F;
    const float step = static_cast<float>(World::Current().DeltaTime()) / 0.2F;
    // A full fade takes 0.2 s, so a frame of 0.05 s moves the alpha by 0.25; min and max keep the
    // last step from overshooting.
    ring->color.a =
        ring->color.a < target ? std::min(target, ring->color.a + step) : std::max(target, ring->color.a - step);
    // With no selected star the ring stays at its last place while it fades.
    if (selected) ring->GetNode().position = PositionOf(*selected) + glm::vec3{0, 0, 0.5F};
}

// Sets the flag alone; PlaceSelectionRing does the fading.
void GalaxyView::SetSelected(bool selected) { selected_ = selected; }
