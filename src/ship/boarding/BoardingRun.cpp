/*
 * Passes each request to the embryo or cemetery manager, looked up anew at every call, and does
 * nothing when that manager is absent; NewEmbryo then returns an empty id, which its caller has to
 * test before putting it on a ship.
 */
#include "ship/boarding/BoardingRun.h"

#include "core/save/CemeteryManager.h"
#include "core/save/EmbryoManager.h"

namespace boarding_run {

std::string NewEmbryo() {
    auto* embryos = EmbryoManager::Instance.Get();
    return embryos ? embryos->CreateEmbryo() : std::string{};
}

void EndEmbryo(const std::string& id) {
    if (auto* embryos = EmbryoManager::Instance.Get()) embryos->KillEmbryo(id);
}

void EmbryoFlies(const std::string& id) {
    if (auto* embryos = EmbryoManager::Instance.Get()) embryos->ResetEmbryoProgress(id);
}

void EmbryoWaits(const std::string& id, int starIndex) {
    if (auto* embryos = EmbryoManager::Instance.Get()) embryos->SetEmbryoProgress(id, starIndex);
}

void LeaveCemetery(int starIndex) {
    if (auto* cemetery = CemeteryManager::Instance.Get()) cemetery->RemoveDerivingSpaceShip(starIndex);
}

} // namespace boarding_run
