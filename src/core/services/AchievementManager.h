#pragma once

#include "core/Enums.h"
#include "core/GameplayScreens.h"
#include "engine/scene/Node.h"

class GameplayManager;

/// The one door through which the rules report an achievement. Each report is logged by the achievement's name
/// and goes on, with full progress, to the Android game service under the achievement's record in the
/// catalogue; without that manager or without a record, the log line is all. Reports are not filtered: an
/// achievement earned again is reported again, and the service keeps it once.
class AchievementManager final : public engine::Component, public AchievementReporter {
public:
    static inline engine::Ref<AchievementManager> Instance;

    /// Reports through this manager from now on: the rules of `manager` reach it as their `Achievements`.
    void Serve(GameplayManager& manager);
    void UnlockAchievement(AchievementType achievement) override;

protected:
    void OnEnable() override { Instance = this; }
    void OnDestroy() override;

private:
    engine::Ref<GameplayManager> served_;
};
