/*
 * Runs a visit to a derelict, from entry to departure. LoadView takes the selected body's record,
 * builds a live ship from it and shows the two ships; the buttons then switch to the holds or,
 * after a confirmation, move stacks and strip technologies on the live ships. Changes flow back
 * into the record through the observer, through AfterChange and through a comparison every frame.
 * UnloadView writes the record a last time before the live ship is destroyed. The record is only
 * pointed to, while the live ship is owned here, and `_loaded` is true just while both exist.
 */
#include "ship/boarding/AbandonedSpaceShipView.h"

#include <algorithm>

#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "engine/Log.h"
#include "engine/files/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "galaxy/AbandonnedSpaceShipInfo.h"
#include "galaxy/Star.h"
#include "screens/StoryTemplates.h"
#include "screens/hud/MainView.h"
#include "screens/popup/Popup.h"
#include "screens/popup/PopupConfirm.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/ShipRecords.h"
#include "ship/SpaceShip.h"
#include "ship/boarding/Boarding.h"
#include "ship/boarding/BoardingRun.h"
#include "ship/cargo/CargoGrid.h"
#include "ship/cargo/CargoHandling.h"
#include "ship/screen/SpaceShipView.h"
#include "ship/screen/SpecPanel.h"

using namespace engine;

namespace {
GameplayManager* Manager() { return GameplayManager::Instance.Get(); }

// A type without a picture file hides the whole node, and a later type that has one shows it
// again.
void ShowPicture(Image* picture, SpaceShipType type) {
    if (!picture) return;
    const std::string path = "Texture/Ships/" + NameOf(type) + ".png";
    picture->texture = Assets::Exists(path) ? Texture::Load(path) : nullptr;
    picture->GetNode().SetActive(picture->texture != nullptr);
}
} // namespace

AbandonedSpaceShipView::AbandonedSpaceShipView() {
    // Every recomputation of the derelict (a technology broken, repaired or removed, an embryo made or ended) is
    // written into its record at once.
    _observer.OnChanged = [this] { CopySlotItemsToAbandonedSpaceShip(); };
    // The id is cleared after the copy because the copy replaces the whole ship record and could
    // bring the id back.
    _observer.OnEmbryoEnding = [this] {
        CopySlotItemsToAbandonedSpaceShip();
        if (_record) _record->Ship.AliveEmbryoId.clear();
    };
}

AbandonedSpaceShipView::~AbandonedSpaceShipView() {
    // `_observer` is declared after the ship and so is destroyed before it. Without this line the
    // ship would hold a dangling pointer during its own destruction.
    if (_otherSpaceShip) _otherSpaceShip->Observer = nullptr;
}

void AbandonedSpaceShipView::OnEnable() { Instance = this; }

void AbandonedSpaceShipView::Enter() {
    if (View::Instance && View::Instance->AbandonedSpaceShipScreen)
        View::Instance->AbandonedSpaceShipScreen->ChangeView();
}

// --- Entering and leaving ---

void AbandonedSpaceShipView::LoadView() {
    auto* manager = Manager();
    if (!manager) return;
    // Entered again without having been left: the visit before ends first, its derelict written back.
    if (_loaded) UnloadView();
    _takeOverTheShip = false;
    // Counted even if the entry fails below, so a confirmation still open from before can no
    // longer act.
    ++_visit;
    Player& player = manager->Player;
    // Null when nothing is selected and also when the selected body is of another kind. Both end
    // the entry with `_loaded` still false, which turns the buttons' actions into no-ops.
    _record = dynamic_cast<AbandonnedSpaceShipInfo*>(player.SelectedSpatialObjectInfo);
    if (!_record) {
        Log::Error("The boarding screen was entered without a derelict selected");
        return;
    }
    CopySpaceShip();
    // No catalogue or a record that yields no ship: the record is let go as well, so that Record()
    // and OtherSpaceShip() agree that there is no visit.
    if (!_otherSpaceShip) {
        _record = nullptr;
        return;
    }
    _loaded = true;
    player.ComputeBonus();
    ShowSpecs();
    ShowHolds(false);
    _arrivedAt = World::Current().Now();
    // Set after ShowHolds, which may write the time of the switch itself. Dated back by the whole
    // fade, so the ships stand there at once.
    _switchedAt = _arrivedAt - SwitchSeconds;
    _arrangedWidth = -1;
    // An earlier visit with a distress call may have left both buttons hidden.
    if (ui.ButtonTakeOver) ui.ButtonTakeOver->GetNode().SetActive(true);
    if (ui.ButtonShowCargo) ui.ButtonShowCargo->GetNode().SetActive(true);

    // The first sight of a derelict counts, unless it is a ship of an earlier run.
    if (!_record->IsViewed) {
        if (!_record->IsUserGenerated) ++player.CountSpaceShipViewed;
        _record->IsViewed = true;
    }
    const SpaceShipType type = _record->Ship.Type;
    if (type == SpaceShipType::Croissant) manager->UnlockAchievement(AchievementType::FoundCroissantSpaceShip);
    if (type == SpaceShipType::Samus) manager->UnlockAchievement(AchievementType::FoundSamusSpaceShip);
    // The Arche's distress call is heard once, and never from the player's own ship left there.
    const bool distressCall = type == SpaceShipType::Arche && !player.IsSOSYellowViewed && !_record->IsUsed;
    // The flag is set on the first call, so coming back to the Arche finds `distressCall` false
    // and keeps the two buttons.
    if (distressCall) {
        player.IsSOSYellowViewed = true;
        manager->UnlockAchievement(AchievementType::FoundArcheSpaceShip);
    }
    Arrange();
    if (!distressCall) return;
    story_templates::Open(story_templates::SOSYellow);
    for (auto* button : {ui.ButtonTakeOver.Get(), ui.ButtonShowCargo.Get()})
        if (button) button->GetNode().SetActive(false);
}

void AbandonedSpaceShipView::UnloadView() {
    if (!_loaded) return;
    // Cleared first, which makes a second call return at once and stops a pending confirmation
    // from acting on a ship that is gone.
    _loaded = false;
    DestroyOtherSpaceShip();
    if (auto* ship = SpaceShipView::Instance.Get()) {
        // Gives the player's hold back its own place on the ship screen; Arrange had lent it the
        // left half.
        ship->CargoBox.reset();
        ship->Hide();
    }
    // Only ShowCargo hides the main buttons, so they are brought back only if the holds were still
    // open.
    if (_cargoShown && MainView::Instance) MainView::Instance->ShowButtons();
    _cargoShown = false;
    if (ui.PopupBoard && ui.PopupBoard->IsVisible) ui.PopupBoard->Hide();
}

void AbandonedSpaceShipView::CopySpaceShip() {
    const Data* catalogue = Data::Instance.Get();
    if (!_record || !catalogue) return;
    // The record is laid before the observer is attached: rebuilding a derelict makes no embryo and ends none.
    _otherSpaceShip = FromRecord(_record->Ship, *catalogue);
    if (!_otherSpaceShip) return;
    _otherSpaceShip->Observer = &_observer;
    if (auto* hands = CargoHandling::Instance.Get()) hands->ShowOther(ui.OtherGrid.Get(), _otherSpaceShip.get());
}

void AbandonedSpaceShipView::CopySlotItemsToAbandonedSpaceShip() {
    if (_record && _otherSpaceShip) _record->Ship = boarding::RecordOf(*_otherSpaceShip, _record->Ship);
}

// The order matters: the record is written while ship and record both exist, then the views let
// go, then the observer is detached so that destroying the ship cannot write into the record.
void AbandonedSpaceShipView::DestroyOtherSpaceShip() {
    CopySlotItemsToAbandonedSpaceShip();
    // The views of the derelict's stacks go before the derelict does.
    if (auto* hands = CargoHandling::Instance.Get(); hands && hands->OtherGrid.Get() == ui.OtherGrid.Get())
        hands->ShowOther(nullptr, nullptr);
    else if (ui.OtherGrid)
        ui.OtherGrid->Clear();
    if (_otherSpaceShip) _otherSpaceShip->Observer = nullptr;
    _otherSpaceShip.reset();
    _record = nullptr;
}

// Called when the holds are opened, not on arrival, so merely looking at such a ship does not
// trigger it. Other derelicts are passed over.
void AbandonedSpaceShipView::VisitUserGeneratedShip() {
    auto* manager = Manager();
    const Star* star = manager ? manager->Player.CurrentStar() : nullptr;
    if (_record && _record->IsUserGenerated && star) boarding_run::LeaveCemetery(star->Index);
}

void AbandonedSpaceShipView::ShowSpecs() {
    auto* manager = Manager();
    SpaceShip* player = manager ? manager->Player.SpaceShip.get() : nullptr;
    if (player && ui.SpecsSpaceShip) ui.SpecsSpaceShip->InitSpecs(*player);
    if (_otherSpaceShip && ui.SpecsOtherSpaceShip) ui.SpecsOtherSpaceShip->InitSpecs(*_otherSpaceShip);
    if (player) ShowPicture(ui.SpaceShipPicture.Get(), player->Type);
    if (_otherSpaceShip) ShowPicture(ui.OtherSpaceShipPicture.Get(), _otherSpaceShip->Type);
}

// --- The holds ---

void AbandonedSpaceShipView::ShowCargo() {
    // A repeated press does nothing, which keeps each HideButtons matched by one ShowButtons.
    if (!_loaded || _cargoShown) return;
    VisitUserGeneratedShip();
    ShowHolds(true);
    if (MainView::Instance) MainView::Instance->HideButtons();
}

void AbandonedSpaceShipView::HideCargo() {
    if (!_loaded || !_cargoShown) return;
    ShowHolds(false);
    if (MainView::Instance) MainView::Instance->ShowButtons();
}

// Wakes the side coming in and leaves the other awake, since Animate must still fade it out before
// putting it to sleep. Also called on entry with nothing to change; the fade is then not restarted
// and the player's hold is not told to hide.
void AbandonedSpaceShipView::ShowHolds(bool shown) {
    const bool change = shown != _cargoShown;
    _cargoShown = shown;
    if (change) _switchedAt = World::Current().Now();
    if (ui.PanelButtons) ui.PanelButtons->SetActive(!shown);
    if (ui.PanelCargoButtons) ui.PanelCargoButtons->SetActive(shown);
    if (ui.Holds && shown) ui.Holds->GetNode().SetActive(true);
    if (ui.Ships && !shown) ui.Ships->GetNode().SetActive(true);
    auto* ship = SpaceShipView::Instance.Get();
    if (!ship) return;
    if (shown) {
        // Forces a layout with `_cargoShown` already true, so the player's hold has its box before
        // it is asked to appear.
        _arrangedWidth = -1;
        Arrange();
        ship->ShowOnlyCargoWithAnimation();
    } else if (change) {
        ship->HideCargo();
    }
    if (auto* hands = CargoHandling::Instance.Get()) hands->Sync();
}

// --- Confirmed verbs ---

void AbandonedSpaceShipView::Confirm(void (AbandonedSpaceShipView::*action)()) {
    if (!_loaded) return;
    auto* hands = CargoHandling::Instance.Get();
    if (hands && !hands->CanMove()) return;
    if (hands) hands->CancelAll();
    // The answer may come after this derelict was left and another boarded. `_loaded` would be
    // true again by then, so the visit's number is compared too.
    const int visit = _visit;
    Action<> act(*this, [this, visit, action] {
        if (_loaded && visit == _visit) (this->*action)();
    });
    if (auto* view = View::Instance.Get(); view && view->PopupConfirm)
        view->PopupConfirm->Show(std::move(act));
    else
        act();
}

void AbandonedSpaceShipView::TransferAllPlayerToOther() { Confirm(&AbandonedSpaceShipView::MovePlayerToOther); }
void AbandonedSpaceShipView::TransferAllOtherToPlayer() { Confirm(&AbandonedSpaceShipView::MoveOtherToPlayer); }
void AbandonedSpaceShipView::DismantlePlayerSpaceShip() { Confirm(&AbandonedSpaceShipView::StripPlayer); }
void AbandonedSpaceShipView::DismantleOtherSpaceShip() { Confirm(&AbandonedSpaceShipView::StripOther); }

void AbandonedSpaceShipView::MovePlayerToOther() {
    auto* manager = Manager();
    if (!manager || !manager->Player.SpaceShip || !_otherSpaceShip) return;
    boarding::TransferAll(*manager->Player.SpaceShip, *_otherSpaceShip);
    AfterChange();
}

void AbandonedSpaceShipView::MoveOtherToPlayer() {
    auto* manager = Manager();
    if (!manager || !manager->Player.SpaceShip || !_otherSpaceShip) return;
    boarding::TransferAll(*_otherSpaceShip, *manager->Player.SpaceShip);
    AfterChange();
}

void AbandonedSpaceShipView::StripPlayer() {
    auto* manager = Manager();
    if (!manager || !manager->Player.SpaceShip) return;
    boarding::DismantleAll(*manager->Player.SpaceShip);
    // The bonuses must be current before AfterChange refreshes the spec bars, which show values
    // with and without them.
    manager->Player.ComputeBonus();
    AfterChange();
}

void AbandonedSpaceShipView::StripOther() {
    if (!_otherSpaceShip) return;
    boarding::DismantleAll(*_otherSpaceShip);
    AfterChange();
}

// The record comes first, so it already holds the result when the spec bars and the views of the
// stacks are refreshed.
void AbandonedSpaceShipView::AfterChange() {
    CopySlotItemsToAbandonedSpaceShip();
    ShowSpecs();
    if (auto* hands = CargoHandling::Instance.Get()) hands->Sync();
}

// --- Every frame ---

void AbandonedSpaceShipView::OnFrame() {
    // Stacks moved by hand change no recomputation: the record catches up with the model here, every frame.
    if (_loaded && _record && _otherSpaceShip) {
        const ShipRecord now = boarding::RecordOf(*_otherSpaceShip, _record->Ship);
        // Written only when something differs, so an idle frame leaves the record untouched.
        if (now != _record->Ship) _record->Ship = now;
    }
    // Arrange comes second and usually returns at once. In a frame where it does lay out anew, it
    // pins the player's picture at rest, and the next Animate takes over from there.
    Animate();
    Arrange();
}
