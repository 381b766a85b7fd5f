#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {
class Animator;
}

/// The full-screen fader: covers the screen in black (or in white at the end of a jump), runs the one pending
/// callback at full cover, and uncovers again.
class FadeToBlack final : public engine::Component {
public:
    struct UI {
        engine::Ref<engine::Animator> Animator;
    } ui;

    static FadeToBlack& Build(engine::Node& canvas);

    void StartFadeToBlack(engine::Action<> action);
    void StartFadeOutWhite(engine::Action<> action);
    /// The animations' event at full cover: runs the pending callback once.
    void LoadNextScreen();

private:
    engine::Action<> _action;
};
