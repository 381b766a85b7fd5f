#pragma once

#include <memory>

#include "engine/scene/Routine.h"
#include "engine/scene/World.h"

namespace engine {
class Animator;
class Node;
} // namespace engine

/// The first scene: the studio's mark fades in while the main menu readies itself in the background, then gives
/// way to it. A key or a tap skips it once the mark has begun to show.
class GameSplashScreen final : public engine::Component {
public:
    static GameSplashScreen& Build(engine::Node& canvas);

    engine::Ref<engine::Animator> Animator;
    bool canSkip = false;

    /// The fade-in's last event: lets the readied menu replace the splash.
    void ShowMainMenu();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Routine LoadMainMenu();

    std::shared_ptr<engine::World::BackgroundLoad> _async;
};
