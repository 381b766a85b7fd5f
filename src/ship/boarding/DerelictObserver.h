#pragma once

#include <functional>
#include <string>

#include "ship/ShipObserver.h"

/// What a derelict's live model tells the run while it is boarded. An embryo that starts working aboard is made
/// through the run's embryos and waits at the current star; one that ends aboard ends there too. After every
/// recomputation the owner writes the derelict back into its record, so that the record never lags its model.
class DerelictObserver final : public ShipObserver {
public:
    std::function<void()> OnChanged;

    std::string CreateEmbryo(SpaceShip& ship) override;
    void KillEmbryo(const std::string& embryoId) override;
    /// A derelict reports nothing.
    void UnlockAchievement(AchievementType /*achievement*/) override {}
    void ShipChanged(SpaceShip& /*ship*/) override {
        if (OnChanged) OnChanged();
    }
};
