#pragma once

#include "story/scenes/EndingView_base.h"

/// The five endings. Each is the last talk of a run: it unlocks a ship for later runs, writes how the run ended
/// and leads to the game-over screen, through the jump screen for the two that leave by a jump.

/// The Registry's star collapsed: by the Assessors' own law the estate is the pilot's.
class BlueEndingView final : public EndingView_base {
public:
    engine::Ref<engine::Text> OtherDialogue;
    int _index = 0;

    void NextMessage() override;
    void ReadNextMessagePlayer() override;
    void ReadNextMessageOther() override;
    void ShowEndCinematic() override;

protected:
    void OnFirstFrame() override;
};

/// At JA's station: the keeper takes an apprentice, and the round has no last stop.
class GreenEndingView final : public EndingView_base {
public:
    engine::Ref<engine::Text> JADialogue;
    int _index = 0;

    void NextMessage() override;
    void ReadNextMessagePlayer() override;
    void ReadNextMessageOther() override;
    void ShowEndCinematic() override;

protected:
    void OnFirstFrame() override;
};

/// Through JA's star to Earth, over the orbit of Earth: the pilot clocks off.
class RedEndingView final : public EndingView_base {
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

/// At the yellow star a stone becomes a garden, and the sleepers wake.
class YellowEndingView final : public EndingView_base {
public:
    int _index = 0, _step = 0;

    void NextMessage() override;
    void ReadNextMessagePlayer() override;
    void ReadNextMessageOther() override;
    void NextStep() override { Tick(); }
    void ShowEndCinematic() override;

protected:
    void OnFirstFrame() override;
};

/// Four peoples seated in the citadel: with the pilot they keep the lights themselves.
class OrangeEndingView final : public EndingView_base {
public:
    int _index = 0, _step = 0;

    void NextMessage() override;
    void ReadNextMessagePlayer() override;
    void ReadNextMessageOther() override;
    void ShowEndCinematic() override { MethodAfterClose(); }
    void MethodAfterClose();

protected:
    void OnFirstFrame() override;
};
