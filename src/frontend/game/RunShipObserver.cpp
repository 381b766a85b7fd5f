#include "frontend/game/RunShipObserver.h"

#include "core/GameplayManager.h"
#include "core/Player.h"
#include "core/save/EmbryoManager.h"
#include "galaxy/Star.h"
#include "screens/hud/MainView.h"
#include "ship/SpaceShip.h"

void RunShipObserver::Observe(GameplayManager& manager) {
    manager_ = manager;
    ::Player& player = manager.Player;
    player.SpaceShipObserver = this;
    if (player.SpaceShip) player.SpaceShip->Observer = this;
}

std::string RunShipObserver::CreateEmbryo(SpaceShip& ship) {
    auto* embryos = EmbryoManager::Instance.Get();
    if (!embryos) return {};
    std::string id = embryos->CreateEmbryo();
    ship.aliveEmbryoId = id;
    const Star* star = manager_ ? manager_->Player.CurrentStar() : nullptr;
    // A ship that is not the player's stays behind where the player is.
    if (!ship.IsPlayerShip && star) embryos->SetEmbryoProgress(id, star->Index);
    runFileBehind_ = true;
    return id;
}

void RunShipObserver::KillEmbryo(const std::string& embryoId) {
    if (auto* embryos = EmbryoManager::Instance.Get()) embryos->KillEmbryo(embryoId);
    runFileBehind_ = true;
}

void RunShipObserver::UnlockAchievement(AchievementType achievement) {
    if (manager_) manager_->UnlockAchievement(achievement);
}

void RunShipObserver::ShipChanged(SpaceShip& ship) {
    if (ship.IsPlayerShip && MainView::Instance) {
        if (ship.HasBrokenTechnology())
            MainView::Instance->ShowSpaceshipBreakedIcon();
        else
            MainView::Instance->HideSpaceshipBreakedIcon();
    }
    // The map's range circles take the player's new ranges on their next frame: a part built, mended or lost
    // changes how far the ship sees and jumps at once.
    if (ship.IsPlayerShip && manager_ && manager_->Player.SpaceShip.get() == &ship) manager_->Player.TakeRanges();
    if (runFileBehind_ && manager_) {
        runFileBehind_ = false;
        manager_->SaveGame();
    }
}

void RunShipObserver::OnDestroy() {
    if (!manager_) return;
    ::Player& player = manager_->Player;
    if (player.SpaceShipObserver == this) player.SpaceShipObserver = nullptr;
    if (player.SpaceShip && player.SpaceShip->Observer == this) player.SpaceShip->Observer = nullptr;
}
