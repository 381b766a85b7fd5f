#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "ship/ShipObserver.h"

class GameplayManager;

/// What the player's ship tells the run: a new embryo goes to the embryo manager, an ended one leaves it, an
/// achievement goes to the game services, and every recomputation refreshes the broken-ship warning. The game scene
/// gives it to the run's player, so every ship the run makes or lays (a new run, a load, a cocoon's rescue, a
/// revival) reports here.
///
/// The run file is written once the ship itself holds the change: the ship takes a new embryo's id, or drops an
/// ended one's, only after it has told the observer, and recomputes itself after that. A reload then finds the
/// ship, the embryo list and the store in agreement, and never makes a second embryo for one ship.
class RunShipObserver final : public engine::Component, public ShipObserver {
public:
    /// The run of that manager reports here from now on, whatever ship it flies.
    void Observe(GameplayManager& manager);

    std::string CreateEmbryo(SpaceShip& ship) override;
    void KillEmbryo(const std::string& embryoId) override;
    void UnlockAchievement(AchievementType achievement) override;
    void ShipChanged(SpaceShip& ship) override;

protected:
    void OnDestroy() override;

private:
    engine::Ref<GameplayManager> manager_;
    bool runFileBehind_ = false;
};
