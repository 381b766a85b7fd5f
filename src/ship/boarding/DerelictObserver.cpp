#include "ship/boarding/DerelictObserver.h"

#include "core/GameplayManager.h"
#include "galaxy/Star.h"
#include "ship/boarding/BoardingRun.h"

std::string DerelictObserver::CreateEmbryo(SpaceShip& /*ship*/) {
    auto* manager = GameplayManager::Instance.Get();
    const Star* star = manager ? manager->Player.CurrentStar() : nullptr;
    return star ? boarding_run::NewEmbryoWaiting(star->Index) : std::string{};
}

void DerelictObserver::KillEmbryo(const std::string& embryoId) { boarding_run::EndEmbryo(embryoId); }
