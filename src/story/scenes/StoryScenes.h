#pragma once

#include "story/scenes/EndingView_base.h"

class AnimationEventLinker;

/// The six scenes that move the story on. Each is cloned from its template when its moment comes, reads its
/// story file line by line as the speakers take turns, and at its end does what the talk announced and hands back
/// to the map (the farewell at the citadel hands back to the citadel).

/// A dark beacon relit, and JA speaking through it: a better drive, and the green goal.
class NightBeaconGreenView final : public EndingView_base {
public:
    engine::Ref<engine::Text> JADialogue;
    int _index = 0, _step = 0;

    void NextMessage() override;
    void ReadNextMessagePlayer() override;
    void ReadNextMessageOther() override;
    void ShowEndCinematic() override;
    void MethodAfterClose();

protected:
    void OnFirstFrame() override;
};

/// The Assessors board and take their duty from hold and memory, then name the Registry: the blue goal.
class FirstContactBlueView final : public EndingView_base {
public:
    /// The turn at which the scan flashes over the cab.
    static constexpr int kScanStep = 5;

    engine::Ref<engine::Text> EnemyDialogue;
    engine::Ref<AnimationEventLinker> AEL;
    engine::Ref<engine::Node> SkipDialogButton;
    int _index = 0, _step = 0;

    void NextMessage() override;
    void ReadNextMessagePlayer() override;
    void ReadNextMessageOther() override;
    void ShowEndCinematic() override;
    void MethodAfterClose();
    /// The skip control: straight to the duty taken.
    void SkipDialog();

protected:
    void OnFirstFrame() override;

private:
    void OnAnimationEvent(const std::string& name);
    bool scanPending_ = false;
};

/// An old Assessor reads the will at the big station: the wormhole and the death seed are learnt.
class LegacyRedView final : public EndingView_base {
public:
    engine::Ref<engine::Text> EnemyDialogue;
    int _index = 0, _step = 0;

    void NextMessage() override;
    void ReadNextMessagePlayer() override;
    void ReadNextMessageOther() override;
    void NextStep() override { Tick(); }
    void ShowEndCinematic() override;
    void MethodAfterClose();
    void UnloadView() override;

protected:
    void OnFirstFrame() override;
};

/// The night ferry's call, heard aboard the derelict ark: the yellow goal.
class SOSYellowView final : public EndingView_base {
public:
    int _index = 0, _step = 0;

    void NextMessage() override;
    void ReadNextMessagePlayer() override;
    void ReadNextMessageOther() override;
    void NextStep() override { Tick(); }
    void ShowEndCinematic() override;
    void UnloadView() override;

protected:
    void OnFirstFrame() override;
};

/// A passenger brought home for the second time will not get off: the orange goal.
class ShowCitadelOrange final : public EndingView_base {
public:
    int _index = 0, _step = 0;

    void NextMessage() override;
    void ReadNextMessagePlayer() override;
    void ReadNextMessageOther() override;
    void ShowEndCinematic() override;
    void MethodAfterClose();

protected:
    void OnFirstFrame() override;
};

/// One more people takes its seat in the citadel: three lines, then back to the hall. It needs no turns.
class OrangeAlienLeavesView final : public Screen {
public:
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Animator> SecondaryAnimator;
    engine::Ref<engine::Text> PlayerDialogue;
    engine::Ref<engine::Node> NextButton, NextHint;
    int _index = 0, _step = 0;

    void NextMessage();
    void ReadNextMessagePlayer();
    void ShowEndCinematic();

protected:
    void OnWake() override;
    void OnFirstFrame() override;

private:
    bool waiting_ = true;
    bool ended_ = false;
};
