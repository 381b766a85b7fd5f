#pragma once

#include <vector>

#include "core/TutorialLink.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "story/tutorial/TutorialStep.h"

namespace engine {
class Button;
}
class Popup;
class TutorialArrow;

/// The tutorial screen: a first run played as a guided sequence of steps. Each step shows its line in the popup
/// (with a button to go on when that is what the step waits for) or in the tooltip beside what to press, points
/// one or two arrows at controls, unlocks the few controls the player may use, and waits for one of them to be
/// used. Everything else in the scene stays locked meanwhile, except the pause panel. A fixed script keyed by step
/// number prepares the run and the screens along the way (TutorialScript.cpp); every frame the step's objects are
/// found again and its lines placed (TutorialFollow.cpp).
///
/// Other screens reach it through `TutorialLink`: the feeding of a gauge, the build list, the map's scroll.
/// It lies over every screen and popup and under the fader, and stands aside while the pause panel is open.
class TutorialView final : public engine::Component, public TutorialLink {
public:
    static inline engine::Ref<TutorialView> Instance;

    struct UI {
        engine::Ref<Popup> PopupTutorial;
        engine::Ref<Popup> TooltipTutorial;
        engine::Ref<engine::Button> PopupButton; // the popup's one button: "go on"
        engine::Ref<TutorialArrow> Arrow1, Arrow2;
        /// The pause button raised over the modal backdrop, shown while a popup covers the display's own.
        engine::Ref<engine::Button> PauseButton;
        /// Never locked: the pause button and what it opens.
        std::vector<engine::Ref<engine::Node>> ButtonsException;
    } ui;

    std::vector<TutorialStep> Steps = TutorialSteps();
    /// The next step to show.
    int CurrentStep = 0;

    /// Builds the screen, inactive, under the canvas; a tutorial run shows it.
    static TutorialView& Build(engine::Node& canvas);
    ~TutorialView() override;

    void LoadView() override;
    /// Shows step `CurrentStep` and moves on to the next.
    void NextStep();
    void NextStep(int nextStep) override;
    /// Moves on once the screen change that the trigger started is under way.
    void NextStepAfterChangeView();
    /// The scripted effect of step `CurrentStep` (TutorialScript.cpp).
    void ReadStep();
    /// The build list's rows come a frame after it opens, as the step that opened it is shown: the next step's
    /// effect runs on them then.
    void ListFilled() override;
    void ReadText() override;
    void ChangeStateButtons(engine::Node& parent, bool enabled);
    void SetNextStepTrigger(engine::Node& nextStepTrigger);

    /// The line index that the next line shown will read.
    [[nodiscard]] int TextId() const { return _textId; }
    [[nodiscard]] bool AdvancePending() const { return pending_.IsRunning(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    engine::Routine NextStepAsync();
    engine::Routine SelectBodyOnceShown(int index);
    void OnClick(engine::Component& control);
    /// The step on screen, or none.
    [[nodiscard]] const TutorialStep* Shown() const;
    /// Finds the step's objects again: unlocks those that came since, re-arms its trigger, aims the arrows.
    void Follow();
    void ShowLine(Popup& popup, int line);
    /// The panel grows with its line: the popup in height, the tooltip in both (TutorialLayout.cpp).
    static void FitPanel(Popup& popup, bool popupWithButton);
    void PlaceTexts();
    void LockScene();
    void End();

    int _textId = 0;
    bool _firstUpdate = true;
    engine::Ref<engine::Node> trigger_, previousTrigger_;
    std::vector<engine::Ref<engine::Node>> unlocked_;
    engine::Routine pending_;
    engine::Routine selectBody_;
    double shownAt_ = -1;
};
