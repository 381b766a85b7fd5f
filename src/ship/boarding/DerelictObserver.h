#pragma once

#include <functional>
#include <string>

#include "ship/ShipObserver.h"

/// What a derelict's live model tells the run while it is boarded. An embryo that starts working aboard is made
/// through the run's embryos and waits at the current star; one that ends aboard ends there too. After every
/// recomputation the owner writes the derelict back into its record, so that the record never lags its model.
/// The run file is written when an embryo's stay is recorded or the embryo ends, so the record follows the ship
/// first: a new embryo is saved aboard, an ended one is not.
class DerelictObserver final : public ShipObserver {
public:
    /// Writes the derelict into its record.
    std::function<void()> OnChanged;
    /// Writes the derelict into its record without the embryo that is ending.
    std::function<void()> OnEmbryoEnding;

    std::string CreateEmbryo(SpaceShip& ship) override;
    void KillEmbryo(const std::string& embryoId) override;
    /// A derelict reports nothing.
    void UnlockAchievement(AchievementType /*achievement*/) override {}
    void ShipChanged(SpaceShip& /*ship*/) override {
        if (OnChanged) OnChanged();
    }
};
