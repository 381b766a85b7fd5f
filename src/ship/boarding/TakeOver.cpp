// Taking the derelict over: the two ships change places, each with its hold, its embryo and its gauges.

#include "core/GameplayManager.h"
#include "engine/Log.h"
#include "galaxy/AbandonnedSpaceShipInfo.h"
#include "galaxy/Star.h"
#include "screens/hud/MainView.h"
#include "screens/popup/Popup.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/SpaceShip.h"
#include "ship/boarding/AbandonedSpaceShipView.h"
#include "ship/boarding/Boarding.h"
#include "ship/boarding/BoardingRun.h"
#include "ship/cargo/CargoHandling.h"
#include "ship/screen/SpaceShipView.h"

using namespace engine;

void AbandonedSpaceShipView::ShowPopupBoard() {
    if (!_loaded || !ui.PopupBoard) return;
    if (auto* hands = CargoHandling::Instance.Get()) hands->CancelAll();
    ui.PopupBoard->Show();
}

void AbandonedSpaceShipView::HidePopupBoard() {
    if (ui.PopupBoard && ui.PopupBoard->IsVisible) ui.PopupBoard->Hide();
}

void AbandonedSpaceShipView::TakeOverTheShip() {
    HidePopupBoard();
    auto* manager = GameplayManager::Instance.Get();
    if (!_loaded || !_record || !_otherSpaceShip || !manager || !manager->Player.SpaceShip) return;
    Player& player = manager->Player;
    const Star* star = player.CurrentStar();

    // Both ships as they stand, each with its own gauges.
    const ShipRecord old = player.SpaceShipRecord();
    const ShipRecord taken = boarding::RecordOf(*_otherSpaceShip, _record->Ship);

    // The views of both holds go before either model does.
    if (auto* hands = CargoHandling::Instance.Get()) hands->ShowOther(nullptr, nullptr);
    _otherSpaceShip->Observer = nullptr;
    _otherSpaceShip.reset();
    // The derelict's record holds a ship of a type the catalogue has, since it was just built from it.
    if (!player.LoadSpaceShip(taken)) {
        Log::Error("The derelict could not be taken over");
        CopySpaceShip();
        return;
    }
    // The ship screen and the player's grid follow the new ship before anything can read the old one.
    if (auto* shipView = SpaceShipView::Instance.Get())
        shipView->ShipReplaced();
    else if (auto* hands = CargoHandling::Instance.Get())
        hands->FollowShip();
    _takeOverTheShip = true;
    const bool flownBefore = _record->IsUsed;
    // The record holds the old ship before anything below can write the run file, so that every save holds each
    // ship once.
    _record->Ship = old;
    _record->IsUsed = true;
    _record->IsViewed = true;
    if (!flownBefore) ++player.CountSpaceShipUsed;
    VisitUserGeneratedShip();
    // The embryo aboard the derelict flies with the player now; the one aboard the old ship waits here.
    if (!taken.AliveEmbryoId.empty()) boarding_run::EmbryoFlies(taken.AliveEmbryoId);
    player.ComputeBonus();
    CopySpaceShip();
    if (!old.AliveEmbryoId.empty() && star) boarding_run::EmbryoWaits(old.AliveEmbryoId, star->Index);

    manager->SetGaugeValues(player.Fuel, player.Oxygen, player.Hull);
    if (auto* hud = MainView::Instance.Get()) {
        if (player.SpaceShip->HasBrokenTechnology())
            hud->ShowSpaceshipBreakedIcon();
        else
            hud->HideSpaceshipBreakedIcon();
    }
    ShowSpecs();

    manager->UnlockAchievement(AchievementType::BoardSpaceShip);
    switch (player.SpaceShip->Type) {
    case SpaceShipType::Ennemi:
        manager->UnlockAchievement(AchievementType::BoardEnemySpaceShip);
        break;
    case SpaceShipType::Cube:
        manager->UnlockAchievement(AchievementType::BoardCubeSpaceShip);
        break;
    case SpaceShipType::Disque:
        manager->UnlockAchievement(AchievementType::BoardDisqueSpaceShip);
        break;
    default:
        break;
    }
    // The screen is entered again: the player now boards the old ship.
    if (auto* view = View::Instance.Get(); view && view->AbandonedSpaceShipScreen)
        view->AbandonedSpaceShipScreen->ChangeView();
}
