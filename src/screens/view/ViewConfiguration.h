#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "screens/view/ScreenTransition.h"

namespace engine {
class CanvasGroup;
}

/// On every screen: its transition records, and `ChangeView`, the one road into the screen. The change covers the
/// display with the fader, and at full cover puts the old screen away, shows this one and sets the heads-up
/// display from the record chosen for the screen that was left.
class ViewConfiguration final : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    std::vector<ScreenTransition> ScreenTransitions;

    /// The record chosen at the last change, chosen now when none is.
    [[nodiscard]] const ScreenTransition& CurrentScreenTransition();

    void ChangeView(engine::Action<> methodToFireAfterFadeToBlack = {});
    /// Chooses the record anew, shows this screen's object and puts the record's picture on the background.
    void ChangeBackground();

private:
    friend class View;
    void ComputeCurrentTransition();
    void ChangeViewAfterFadeToBlack();
    engine::Routine ShowMainNextFrame(bool showMain);
    void ShowMiniSpaceShip(const ScreenTransition& record);

    // An index rather than a pointer: the records stay open to the scene's code, which may add to them.
    std::optional<size_t> _currentScreenTransition;
    engine::Action<> _methodToFireAfterFadeToBlack;
};
