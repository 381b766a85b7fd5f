#include "ship/boarding/BoardingRun.h"

#include "core/save/CemeteryManager.h"
#include "core/save/EmbryoManager.h"

namespace boarding_run {

std::string NewEmbryoWaiting(int starIndex) {
    auto* embryos = EmbryoManager::Instance.Get();
    if (!embryos) return {};
    std::string id = embryos->CreateEmbryo();
    if (!id.empty()) embryos->SetEmbryoProgress(id, starIndex);
    return id;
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
