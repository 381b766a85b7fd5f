/*
 * Runs the ship screen in its three states: the whole screen, the cargo alone, and the score page
 * of an ended run. TakeShip reads the run's ship and hands it to the grid, the specs, the feed
 * slots and the picture; onlyCargo_ and scorePage_ then decide which parts show. OnFrame follows a
 * replaced ship, has Arrange lay out the columns again when something they depend on has changed,
 * and turns showSince_ and hideSince_ into the cargo's fade and slide. The popups lock handling as
 * they open, and dropping, splitting or cancelling lifts the lock unless the score page is up.
 */
#include "ship/screen/SpaceShipView.h"

#include <algorithm>

#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "engine/files/Assets.h"
#include "engine/files/SettingsStore.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "galaxy/map/GalaxyView.h"
#include "galaxy/map/RouteDots.h"
#include "screens/LanguageDictionary.h"
#include "screens/hud/MainView.h"
#include "screens/view/View.h"
#include "ship/SpaceShip.h"
#include "ship/cargo/CargoGrid.h"
#include "ship/cargo/CargoHandling.h"
#include "ship/cargo/FeedSlot.h"
#include "ship/cargo/StackPopups.h"
#include "ship/screen/ShipScreenLayout.h"
#include "ship/screen/SpecPanel.h"

using namespace engine;

namespace {
GameplayManager* Manager() { return GameplayManager::Instance.Get(); }
constexpr double kCargoSeconds = 0.3;
// Must stay longer than kCargoSeconds: the screen goes inactive when this runs out, which would
// cut the fade short.
constexpr double kHideDelay = 1.0;
} // namespace

void SpaceShipView::OnEnable() { Instance = this; }

// --- The lock ---

bool SpaceShipView::CanMoveResourceItem() const { return !ui.Hands || ui.Hands->CanMove(); }

// Where there are hands, the lock lives in them, and the buttons are set through their
// OnLockChanged, which Build ties to ApplyLock. Without hands ApplyLock is called directly.
void SpaceShipView::SetCanMoveResourceItem(bool canMove) {
    if (ui.Hands)
        ui.Hands->SetUnlocked(canMove);
    else
        ApplyLock(canMove);
}

void SpaceShipView::ApplyLock(bool canMove) {
    if (auto* view = View::Instance.Get(); view && view->MainView) {
        if (canMove)
            view->MainView->EnableButtons();
        else
            view->MainView->DisableButtons();
    }
    // The score page's back button is its one way out.
    MainView::ChangeButtonState(ui.BackButton.Get(), canMove || scorePage_);
}

// --- Showing ---

void SpaceShipView::TakeShip() {
    auto* manager = Manager();
    // A plain pointer into the run, which owns the ship. Without a run or a ship it becomes null
    // and the method stops there, leaving the grid and the panel as they were.
    _currentSpaceShip = manager ? manager->Player.SpaceShip.get() : nullptr;
    SpaceShip* ship = _currentSpaceShip;
    if (!ship) return;
    if (ui.Hands) ui.Hands->FollowShip();
    if (ui.Grid) ui.Grid->Show(*ship);
    if (ui.Specs) ui.Specs->InitSpecs(*ship);
    for (auto& feed : ui.ListMaintenanceSlot)
        if (feed) feed->ShowResources(*ship);
    if (auto* picture = ui.ShipPicture.Get()) {
        const std::string path = "Texture/Ships/" + NameOf(ship->Type) + ".png";
        // A ship type without a picture file gets a null texture and its picture node is hidden;
        // Arrange then falls back on an aspect of 2.
        picture->texture = Assets::Exists(path) ? Texture::Load(path) : nullptr;
        picture->GetNode().SetActive(picture->texture != nullptr);
    }
    // No canvas has a width of -1, so this forces Arrange past its early return. The other places
    // that set it rely on the same.
    arrangedWidth_ = -1;
    Arrange();
}

void SpaceShipView::LoadView() {
    TakeShip();
    InvisibleAllMaintenanceArrows();
    Show();
    ShowBack(FromBackButtonScreen());
    auto* manager = Manager();
    if (manager && manager->Player.GameOver != GameOverType::None) {
        // ShowBack inside this overrides the choice made above, so the back button is there
        // whatever screen came before. The return matters: LeaveScorePage would take the page down
        // again.
        ShowScorePage();
        return;
    }
    LeaveScorePage();
}

// Does nothing unless the score page is up, so callers need not check, and a lock held by an open
// popup is not lifted by accident.
void SpaceShipView::LeaveScorePage() {
    // A run's screen again after a score page: the ship's tools come back, and so does handling.
    if (!scorePage_) return;
    scorePage_ = false;
    if (ui.ScoreBlock) ui.ScoreBlock->SetActive(false);
    if (ui.ButtonTechnology) ui.ButtonTechnology->GetNode().SetActive(true);
    if (ui.Maintenance) ui.Maintenance->SetActive(true);
    SetCanMoveResourceItem(true);
    arrangedWidth_ = -1;
}

void SpaceShipView::Show() {
    // A hide started by HideCargo may still be waiting; left running, it would put away the screen
    // just shown.
    hideTimer_.Cancel();
    onlyCargo_ = false;
    GetNode().SetActive(true);
    if (_currentSpaceShip == nullptr || !ui.Grid || ui.Grid->Holder() != _currentSpaceShip) TakeShip();
    if (ui.Models) ui.Models->SetActive(true);
    if (ui.ShipPanel) ui.ShipPanel->GetNode().SetActive(true);
    if (ui.Hands) ui.Hands->FeedShown = !scorePage_;
    SetCargoInteractable(true);
    arrangedWidth_ = -1;
    // A start dated 0.3 seconds back gives OnFrame t = 1 at once: full alpha and no slide.
    showSince_ = World::Current().Now() - kCargoSeconds; // the whole screen comes with the screen's own fade
}

void SpaceShipView::Hide() {
    hideTimer_.Cancel();
    GetNode().SetActive(false);
    onlyCargo_ = false;
}

void SpaceShipView::ShowOnlyCargoWithAnimation() {
    // A hide still pending is called off: the cargo comes back at once instead of going a moment later.
    const bool pendingHide = hideTimer_.IsPending();
    // Already visible, as the whole screen or as the cargo alone, and not on its way out: easing
    // in again would make it flicker from nothing.
    if (GetNode().ActiveSelf() && !pendingHide) return;
    ShowOnlyCargo();
    showSince_ = World::Current().Now();
}

void SpaceShipView::ShowOnlyCargo() {
    hideTimer_.Cancel();
    // Set before TakeShip, which ends in Arrange: the scale and the arrangement are chosen by this
    // flag.
    onlyCargo_ = true;
    LeaveScorePage();
    GetNode().SetActive(true);
    TakeShip();
    if (ui.Models) ui.Models->SetActive(false);
    if (ui.ShipPanel) ui.ShipPanel->GetNode().SetActive(false);
    if (ui.ScoreBlock) ui.ScoreBlock->SetActive(false);
    if (ui.BackButton) ui.BackButton->GetNode().SetActive(false);
    if (ui.Hands) ui.Hands->FeedShown = false;
    SetCargoInteractable(true);
}

void SpaceShipView::SetCargoInteractable(bool interactable) {
    if (ui.Cargo)
        if (auto* group = ui.Cargo->Get<CanvasGroup>()) group->interactable = interactable;
}

void SpaceShipView::HideCargo() {
    if (ui.Hands) ui.Hands->CancelAll();
    // A negative showSince_ tells OnFrame to measure from hideSince_ and ease out. The cargo stops
    // taking input at once, while the node stays active until the timer ends so that the fade can
    // be seen.
    showSince_ = -1;
    hideSince_ = World::Current().Now();
    SetCargoInteractable(false);
    hideTimer_.Cancel();
    hideTimer_ = After(kHideDelay, Action<>(*this, [this] { HideSpaceShipView(); }));
}

void SpaceShipView::HideSpaceShipView() { Hide(); }

void SpaceShipView::HideAllMaintenanceArrows() {
    if (ui.Hands) ui.Hands->HideAllMaintenanceArrows();
}

void SpaceShipView::InvisibleAllMaintenanceArrows() {
    if (ui.Hands) ui.Hands->InvisibleAllMaintenanceArrows();
}

bool SpaceShipView::FromBackButtonScreen() const {
    auto* view = View::Instance.Get();
    const Node* previous = view ? view->PreviousView.Get() : nullptr;
    if (!previous) return false;
    for (const auto& screen : ListViewBackButton)
        if (screen.Get() == previous) return true;
    // `previous` is not null here, so a LandView or GardenView that was not set cannot match it.
    if (previous == view->LandView.Get() || previous == view->GardenView.Get()) return true;
    return view->Endings && previous->IsDescendantOf(*view->Endings);
}

void SpaceShipView::ShowBack(bool fromBackScreen) {
    if (ui.BackButton) ui.BackButton->GetNode().SetActive(fromBackScreen);
    if (auto* view = View::Instance.Get(); view && view->MainView) {
        if (fromBackScreen)
            view->MainView->HideButtons();
        else
            view->MainView->ShowButtons();
    }
}

void SpaceShipView::ShowScorePage() {
    // Set before the lock below: ApplyLock reads it to keep the back button usable while
    // everything else is disabled.
    scorePage_ = true;
    if (ui.ScoreBlock) ui.ScoreBlock->SetActive(true);
    if (auto* dictionary = LanguageDictionary::Instance.Get(); dictionary && ui.Score)
        ui.Score->Set(
            dictionary->GetInterfaceDesc("score", {std::to_string(SettingsStore::Current().GetInt("CurrentScore"))}));
    if (auto* manager = Manager(); manager && ui.ScoreTitle) ui.ScoreTitle->Set(manager->GetTitleScore());
    if (ui.ShipPanel) ui.ShipPanel->GetNode().SetActive(true);
    ShowBack(true); // the way out is back, where the main buttons stood
    if (ui.ButtonTechnology) ui.ButtonTechnology->GetNode().SetActive(false);
    if (ui.Maintenance) ui.Maintenance->SetActive(false);
    if (ui.Hands) ui.Hands->FeedShown = false;
    SetCanMoveResourceItem(false);
    MainView::ChangeButtonState(ui.BackButton.Get(), true);
    HideGalaxyLayers();
    arrangedWidth_ = -1;
    Arrange();
}

void SpaceShipView::HideGalaxyLayers() {
    // The run is over: nothing of the map may show through or answer a tap beneath the score.
    auto* map = GalaxyView::Instance.Get();
    if (!map) return;
    for (Node* layer : {map->ui.GalaxyStars.Get(), map->ui.GalaxyMoveable.Get(), map->ui.GalaxyObjectives.Get(),
                        map->ui.GalaxyInput.Get(), map->ui.GalaxyArrows.Get()})
        if (layer) layer->SetActive(false);
    if (map->ui.GalaxyDots) map->ui.GalaxyDots->GetNode().SetActive(false);
}

void SpaceShipView::BackToPreviousView() {
    if (auto* view = View::Instance.Get()) view->BackToPreviousView();
}

// --- Popups ---

// Each popup acts on the stack being handled; without one none opens, and nothing is locked for it.
bool SpaceShipView::HasSelection() const { return ui.Hands && ui.Hands->Selected(); }

void SpaceShipView::ShowPopupDrop() {
    if (!HasSelection()) return;
    SetCanMoveResourceItem(false);
    if (ui.PopupDrop) ui.PopupDrop->Show();
}

void SpaceShipView::ShowPopupSplitOrDrop() {
    if (!HasSelection()) return;
    SetCanMoveResourceItem(false);
    if (ui.PopupSplitOrDrop) ui.PopupSplitOrDrop->Show();
}

void SpaceShipView::ShowPopupSplit() {
    if (!HasSelection()) return;
    SetCanMoveResourceItem(false);
    // The first popup gives way to the second, while the stack stays selected and the lock stays
    // on.
    if (ui.PopupSplitOrDrop && ui.PopupSplitOrDrop->IsVisible) ui.PopupSplitOrDrop->Hide();
    if (ui.PopupSplit) ui.PopupSplit->Show();
}

namespace {
void HideIfShown(Popup* popup) {
    if (popup && popup->IsVisible) popup->Hide();
}
} // namespace

void SpaceShipView::DropResource() {
    HideIfShown(ui.PopupDrop.Get());
    HideIfShown(ui.PopupSplitOrDrop.Get());
    if (ui.Hands) ui.Hands->Drop();
    // Handling comes back only during a run; on the score page the lock has to stay.
    SetCanMoveResourceItem(!scorePage_);
}

void SpaceShipView::SplitResource() {
    HideIfShown(ui.PopupSplit.Get());
    // When Split returns false the stack is let go, so none is left selected after the popup has
    // closed.
    if (ui.Hands && ui.PopupSplit && !ui.Hands->Split(ui.PopupSplit->RightPart)) ui.Hands->Deselect();
    SetCanMoveResourceItem(!scorePage_);
}

void SpaceShipView::DeselectResourceItem() {
    HideIfShown(ui.PopupDrop.Get());
    HideIfShown(ui.PopupSplitOrDrop.Get());
    HideIfShown(ui.PopupSplit.Get());
    if (ui.Hands) ui.Hands->Deselect();
    SetCanMoveResourceItem(!scorePage_);
}

void SpaceShipView::RepairBrokenSlot() {
    auto* manager = Manager();
    EmptySlot* slot = manager ? manager->CurrentEmptySlot : nullptr;
    // The repair goes to the ship the slot belongs to, which need not be the one shown. With no
    // current slot nothing happens.
    if (slot && slot->SpaceShip) slot->SpaceShip->RepairSlot(*slot);
}

// --- Every frame ---

void SpaceShipView::OnFrame() {
    // The run may have taken another ship since (a take-over, a revival): the grid follows it.
    auto* manager = Manager();
    SpaceShip* ship = manager ? manager->Player.SpaceShip.get() : nullptr;
    // Asked every frame, so a change of ship is caught even when nobody calls ShipReplaced; that
    // call only makes it happen sooner.
    if (ship && ui.Grid && !ui.Grid->Follows(*ship)) TakeShip();
    Arrange();
    // The cargo eases in from the left and out the same way.
    if (auto* cargo = ui.Cargo.Get()) {
        const double now = World::Current().Now();
        float t = 1;
        if (showSince_ >= 0)
            t = static_cast<float>(std::clamp((now - showSince_) / kCargoSeconds, 0.0, 1.0));
        else
            t = 1 - static_cast<float>(std::clamp((now - hideSince_) / kCargoSeconds, 0.0, 1.0));
        // A cubic ease that starts fast and settles gently. Halfway in, t = 0.5 gives 1 - 0.125 =
        // 0.875, so the alpha is 0.875 and the slide below is 0.125 * -40 = -5. Going out, t falls
        // from 1 to 0 along the same curve.
        const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
        if (auto* group = cargo->Get<CanvasGroup>()) group->alpha = eased;
        // Arrange has already run in this frame, so it picks up the new slide in the next one.
        cargoSlide_ = (1 - eased) * -40;
    }
}

void SpaceShipView::Arrange() {
    auto* cargo = ui.Cargo.Get();
    if (!cargo || !ui.Grid) return;
    const Rect canvas = RectOf(GetNode()).GetRect();
    // The cell size and the number of slots stand for the grid's state. The cell is read before
    // Fit: if it was 50 and Fit makes it 60, the next call finds 60 against the stored 50, lays
    // out once more, and rests when Fit gives 60 again.
    const glm::vec2 grid = {ui.Grid->Cell(), static_cast<float>(ui.Grid->Slots().size())};
    if (canvas.w == arrangedWidth_ && grid == arrangedGrid_ && cargoSlide_ == arrangedSlide_ &&
        CargoBox == arrangedBox_)
        return;
    arrangedBox_ = CargoBox;
    arrangedWidth_ = canvas.w;
    arrangedGrid_ = grid;
    arrangedSlide_ = cargoSlide_;
    const float scale = _currentSpaceShip
                            ? (GameplayManager::IsMobile() ? (onlyCargo_ ? _currentSpaceShip->CargoScaleProbeMobile
                                                                         : _currentSpaceShip->CargoScaleMobile)
                                                           : _currentSpaceShip->CargoScalePC)
                            : 1.0F;
    using shiplayout::Arrangement;
    const auto layout = shiplayout::Compute(canvas.w, scale);
    if (CargoBox && onlyCargo_) {
        const glm::vec2 padding{2 * shiplayout::CargoPadding, 2 * shiplayout::CargoPadding};
        // The grid must fit inside the box less its padding, and the padding is then added back
        // for the panel. In a box 400 wide, a panel of 300 starts 50 in from the left.
        const glm::vec2 size = ui.Grid->Fit(glm::vec2{CargoBox->w, CargoBox->h} - padding, layout.maxCell);
        const glm::vec2 panel = size + padding;
        cargo->Pin(Anchor::TopLeft, {CargoBox->x + (CargoBox->w - panel.x) / 2 + cargoSlide_, CargoBox->y}, panel);
        RectOf(ui.Grid->GetNode())
            .SetPivot({0, 0})
            .SetAnchors({0, 0}, {0, 0})
            .SetPosition({shiplayout::CargoPadding, shiplayout::CargoPadding});
        return;
    }
    Arrangement arrangement = onlyCargo_ ? Arrangement::OnlyCargo : Arrangement::Above;
    if (!onlyCargo_) {
        // The picture goes beside the cargo where that leaves the grid's cells no smaller than beneath it.
        ui.Grid->Fit(shiplayout::CargoGridBox(layout, Arrangement::Beside), layout.maxCell);
        // Fit resizes the grid itself, so each trial's cell must be read before the next one. A
        // tie goes to Beside: 48 against 48 picks it, 47 against 48 does not. The trials leave the
        // grid sized for Above, hence the final Fit below with the chosen arrangement.
        const float beside = ui.Grid->Cell();
        ui.Grid->Fit(shiplayout::CargoGridBox(layout, Arrangement::Above), layout.maxCell);
        if (beside >= ui.Grid->Cell()) arrangement = Arrangement::Beside;
    }
    const glm::vec2 size = ui.Grid->Fit(shiplayout::CargoGridBox(layout, arrangement), layout.maxCell);
    const glm::vec2 panel = size + glm::vec2{2 * shiplayout::CargoPadding, 2 * shiplayout::CargoPadding};
    const Texture* picture = ui.ShipPicture ? ui.ShipPicture->texture.get() : nullptr;
    // Width over height, so 800 by 400 gives 2. The height test keeps a picture without height
    // from dividing by zero.
    const float aspect = picture && picture->Height() > 0
                             ? static_cast<float>(picture->Width()) / static_cast<float>(picture->Height())
                             : 2.0F;
    const auto placed = shiplayout::Place(layout, panel, aspect, arrangement);
    cargo->Pin(Anchor::TopLeft, {placed.cargo.x + cargoSlide_, placed.cargo.y}, panel);
    RectOf(ui.Grid->GetNode())
        .SetPivot({0, 0})
        .SetAnchors({0, 0}, {0, 0})
        .SetPosition({shiplayout::CargoPadding, shiplayout::CargoPadding});
    if (auto* models = ui.Models.Get(); models && !onlyCargo_)
        RectOf(*models).Pin(Anchor::TopLeft, {placed.picture.x, placed.picture.y},
                            {placed.picture.w, placed.picture.h});
    if (auto* panelRect = ui.ShipPanel.Get())
        panelRect->Pin(Anchor::TopLeft, {layout.right.x, layout.right.y}, {layout.right.w, layout.right.h});
}
