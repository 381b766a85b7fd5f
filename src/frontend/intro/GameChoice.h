#pragma once

#include "engine/scene/Node.h"

/// A short pause on black before the loading scene, for a road that wants one.
class GameChoice final : public engine::Component {
public:
    static GameChoice& Build(engine::Node& canvas);

    void LoadLevel();

protected:
    void OnFirstFrame() override;
};
