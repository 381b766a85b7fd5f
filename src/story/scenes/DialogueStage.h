#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine
class AnimationEventLinker;

/// The one stage of every story scene and ending: a full-screen picture in beats that cross-fade as the talk goes
/// on and drift so that it is never still, the pilot's speech box on the left and the other speaker's on the
/// right, and the whole screen as the button that asks for the next line (Return and Space press it too).
///
/// The dialogue animator answers the cues of `EndingView_base::TickDialog`: "ShowWithoutHide" shows the next
/// speaker's box, "Hide" puts the shown one away, "Show" brings the next speaker's (or, while a box is up, swaps
/// to the other side, for a line written without a turn). A show raises "ReadNextMessagePlayer" or
/// "ReadNextMessageOther" as the box lands, and "LineShown" once the line has faded in. A side that says nothing has no
/// box: its turn is a pause over the picture that raises its read event at once and "NextStep" at its end.
///
/// The picture animator moves from beat to beat on its integer "Step": beat k shows from `BeatFrom[k]` on. Its
/// trigger "Hide" dims the picture for a moment, a cut between two lines; a scan flash, when asked for, plays at
/// one step and raises "PlaySoundShocked" as it strikes and "EndWhiteFade" as it clears.
namespace dialogue {

struct StageOptions {
    /// The screen's node name: the scene's class.
    std::string Name;
    /// The folder of the beats, "Texture/Scenes/NightBeacon/": Beat0.png, Beat1.png, ...; none over the orbit.
    std::string Pictures;
    /// The step at which each beat comes in; the first is 0.
    std::vector<int> BeatFrom{0};
    /// The interface keys of the two name plates; an empty key is a side that says nothing.
    std::string PlayerName = "talkerPilot";
    std::string OtherName;
    /// The step at which the scan flash plays (its picture is Flash.png beside the beats); -1 for none.
    int FlashAtStep = -1;
    /// A skip button in the corner.
    bool Skip = false;
    /// The stage lies over the screen before it (the orbit of Earth) with no picture of its own.
    bool OverPreviousScreen = false;
};

/// What a scene wires itself to.
struct Stage {
    engine::Node* Root = nullptr;
    engine::Animator* Talk = nullptr;
    engine::Animator* Picture = nullptr;
    AnimationEventLinker* PictureEvents = nullptr;
    engine::Text* PlayerText = nullptr;
    engine::Text* OtherText = nullptr;
    engine::Button* Next = nullptr;
    engine::Node* NextHint = nullptr;
    engine::Button* Skip = nullptr;
};

/// Builds the stage under `parent`, inactive, as a screen with its own record; the caller adds the scene to `Root`
/// and binds its handlers to `Next` and `Skip`.
Stage Build(engine::Node& parent, const StageOptions& options);

/// The pause of a side that says nothing, in seconds.
inline constexpr double kSilentTurn = 1.6;

} // namespace dialogue
