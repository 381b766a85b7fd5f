#pragma once

#include "engine/scene/Node.h"

/// The hop between the menu and the game: a moment of black in which the game scene is loaded anew, so that a
/// new run, a continued run and a restart all start the game scene the same way.
class LoadingScene final : public engine::Component {
public:
    static void Build(engine::Node& canvas);

    /// Notes the time, saves the settings store and loads the game scene.
    void LoadLevel();

protected:
    void OnFirstFrame() override;
};
