/*
 * Keeps the run's embryos and the derelict's record in step: a new id goes onto the ship and into
 * the record before its stay is noted.
 */
#include "ship/boarding/DerelictObserver.h"

#include "core/GameplayManager.h"
#include "galaxy/Star.h"
#include "ship/SpaceShip.h"
#include "ship/boarding/BoardingRun.h"

std::string DerelictObserver::CreateEmbryo(SpaceShip& ship) {
    auto* manager = GameplayManager::Instance.Get();
    const Star* star = manager ? manager->Player.CurrentStar() : nullptr;
    // Checked first, so that no embryo is made without a star to wait at.
    if (!star) return {};
    std::string id = boarding_run::NewEmbryo();
    if (id.empty()) return id;
    ship.aliveEmbryoId = id;
    if (OnChanged) OnChanged();
    boarding_run::EmbryoWaits(id, star->Index);
    return id;
}

void DerelictObserver::KillEmbryo(const std::string& embryoId) {
    if (OnEmbryoEnding) OnEmbryoEnding();
    boarding_run::EndEmbryo(embryoId);
}
