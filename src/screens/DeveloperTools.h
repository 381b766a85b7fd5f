#pragma once

#include "engine/scene/Node.h"
#include "screens/helpers/Relays.h"

namespace engine {
class Text;
}

// Small tools that developers put on a scene while they try something out. None of them stays in a build: the
// time-scale panel removes itself when it wakes, and the other two do nothing until a control calls them.

/// A panel that speeds the game's clock up or down, with the scale it has reached.
class TestHelpers final : public engine::Component {
public:
    engine::Ref<engine::Text> Te_TimeScale;
    engine::Ref<engine::Node> MainPannel;
    /// The scale the panel has reached; the clock is the engine's own and keeps its pace.
    float TimeScale = 1;

    void Bu_ToggleVisibility();
    void Bu_TimeScaleMult(float x);

protected:
    void OnWake() override;
};

/// Shortcuts to situations that take long to reach in play.
class PayoffTests final : public DelayedActionBase {
public:
    /// Logs every alien word with its translation, one a line.
    void ShowDialogWithAllWords();
    /// Forgets one known technology drawn at random, and says which.
    void ForgetRandomTechnology();
    /// The next search finds a cocoon.
    void FindCocoonNextDrill();
};

/// A "Click Here" box at the top of the window, centred: a check that the interface draws at all.
class DemoScript final : public engine::Component {
protected:
    void OnFrame() override;

private:
    engine::Ref<engine::Text> box_;
};
