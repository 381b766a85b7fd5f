#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

class GameplayManager;

/// Publishes a finished run's score on the boards of every game service present: the easy board for an easy
/// run, the normal one otherwise. A run that let the ships of earlier runs drift into its galaxy is not
/// comparable with the others and publishes nothing.
class LeaderBoardManager final : public engine::Component {
public:
    static inline engine::Ref<LeaderBoardManager> Instance;

    /// Called once per finished run. The same run reported to two services is listed once on a board they share.
    void PublishScore(int score);

protected:
    void OnEnable() override { Instance = this; }
};
