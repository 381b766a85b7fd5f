#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Node.h"

namespace engine {
class Animator;
}

/// Finds one object of the scene as it stands now: screens build some of their objects anew each time they are
/// entered, so a step names its objects by how to find them and the tutorial looks again every frame.
using TutorialTarget = std::function<engine::Node*()>;

/// One step of the tutorial: the lines it shows (in the popup, in the tooltip, or both), the one or two controls
/// its arrows point at, the controls it unlocks, and the control whose use moves on to the next step.
///
/// An arrow points at its target from the side its rotation names: 0 from above, 90 from the right, 180 from
/// below, 270 from the left; its position moves it further, in canvas units.
struct TutorialStep {
    std::string Name;
    glm::vec2 PositionArrow1{0};
    float RotationArrow1 = 0;
    TutorialTarget Target;
    glm::vec2 PositionArrow2{0};
    float RotationArrow2 = 0;
    TutorialTarget Target2;
    bool ShowPopupTutorial = false;
    bool ShowTooltipTutorial = false;
    /// The trigger leads to another screen: the step after it waits for the change.
    bool AfterChangeView = false;
    std::vector<TutorialTarget> InteractiveObjects;
    /// None: something else moves on (a list that fills, a stack that lands, the map's scroll).
    TutorialTarget NextStepTrigger;
    engine::Ref<engine::Animator> Animator;
    std::string AnimationName;
};

/// The tutorial's forty-two steps, in order, before they are fitted to the live ship.
std::vector<TutorialStep> TutorialSteps();
