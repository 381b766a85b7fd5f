#pragma once

/// What the rest of the game asks of the tutorial, which lives with the story above every other folder: the ship
/// screen's feeding, the build list, the map's scroll and the run's start reach it through here. `Current` is the
/// scene's tutorial screen, from its first wake to its end, active or not.
class TutorialLink {
public:
    static inline TutorialLink* Current = nullptr;

    virtual ~TutorialLink() = default;
    /// Shows and starts the tutorial screen: the run being started is a tutorial.
    virtual void LoadView() = 0;
    /// Shows the next step only when it is this one.
    virtual void NextStep(int nextStep) = 0;
    /// The build list has filled its rows anew under the step on screen: the next step's effect on them again.
    virtual void ListFilled() = 0;
    /// The lines on screen again, in the new language.
    virtual void ReadText() = 0;
};
