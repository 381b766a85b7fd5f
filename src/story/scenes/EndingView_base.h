#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "engine/scene/Node.h"
#include "screens/helpers/Relays.h"
#include "screens/sound/MusicType.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

enum class ETalkerId : uint8_t { LEFT_____ = 0, _____RIGHT = 1 };

/// The base of every two-speaker scene and ending: whose turn it is, and the dialogue animator's cues for a turn.
/// The pilot speaks on the left, the other on the right; the scene's template says who speaks each turn.
///
/// A turn is asked for by the player and ends when its show animation has written the line and faded it in;
/// until then a tap does nothing, so that taps faster than the animations skip no line. A scene ends once, however
/// often its end is asked for.
class EndingView_base : public DelayedActionBase {
public:
    /// Who speaks each turn; past its end the last entry keeps speaking, and an empty list is the pilot alone.
    std::vector<ETalkerId> TalkersOrder;
    int CurrentTalkerFlag = 0;
    ETalkerId LastTalker = ETalkerId::LEFT_____;

    // Set by the scene's template.
    engine::Ref<engine::Animator> Animator;
    /// The picture's animator: its integer "Step" moves the picture on from beat to beat.
    engine::Ref<engine::Animator> SecondaryAnimator;
    engine::Ref<engine::Text> PlayerDialogue;
    /// The control that asks for the next line and its hint, put away once the talk is over.
    engine::Ref<engine::Node> NextButton, NextHint;

    [[nodiscard]] ETalkerId GetCurrentTalker() const;
    /// The cues of the next turn: the first shows the speaker's box, every later one hides the last and shows the
    /// next.
    void TickDialog(engine::Animator& animator);
    /// The cue that hides the last speaker's box.
    void EndDialog(engine::Animator& animator);
    void MoveToNextTalker();

    // What the scene's controls and animations call.
    virtual void NextMessage() = 0;
    virtual void ReadNextMessagePlayer() = 0;
    virtual void ReadNextMessageOther() = 0;
    virtual void NextStep() {}
    virtual void ShowEndCinematic() = 0;

    /// Whether the current turn has its line: a tap now would bring the next.
    [[nodiscard]] bool IsReady() const { return !waiting_ && !ended_; }
    [[nodiscard]] bool HasEnded() const { return ended_; }

    /// The music a scene asks for.
    static void RequestMusic(MusicType music);

protected:
    /// Listens to the dialogue animator's events; a scene's template sets the animator before the scene wakes.
    void OnWake() override;

    /// What every scene does when it starts, after its music: the ship it unlocks for later runs and its
    /// achievement (each when given), then the first turn after a second, or at once.
    void Begin(std::optional<SpaceShipType> unlocked, AchievementType achievement, bool firstTurnAtOnce = false);
    /// A turn of the scene's own animator.
    void Tick();
    using LineReader = std::string (*)(int index);
    /// Writes line `index` of the scene's story in the speaker's box and passes the turn on; the player may ask for
    /// the next once it shows. The index moves on, and the turn counter `step` when the scene has one; the
    /// picture follows the line unless the scene moves it itself.
    void ReadLine(engine::Text* field, LineReader read, int& index, int* step, bool pictureFollows = true);
    /// A turn of a side that says nothing: it passes on, and the scene's animation brings the next by itself.
    void PassTurn();
    /// Moves the picture to what the talk has reached.
    void ShowBeat(int step);
    /// True the first time only: the one way into a scene's end.
    bool EndOnce();
    /// Keeps taps away until `Release`, for a turn that waits on something besides the box.
    void Hold() { waiting_ = true; }
    void Release() { waiting_ = false; }

    /// Back to the map once the scene has said its piece: the range circles, the run saved when asked, then
    /// `beforeLeaving` (when given), the map entered with `afterFade` once the screen is black, and the ambient
    /// music.
    void ReturnToMap(std::function<void()> afterFade, bool save, const std::function<void()>& beforeLeaving = {});

private:
    void StartFirstTurn();

    engine::Routine firstTurn_;
    bool waiting_ = true;
    bool ended_ = false;
};
