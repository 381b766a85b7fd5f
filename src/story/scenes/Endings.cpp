/*
 * Plays out the five endings on the shared turn cycle. The first frame picks the music and grants
 * the ship and the achievement; taps that find the scene ready cue the next turn, and the
 * animator's read events fetch the lines and advance the counters. Those counters decide when a
 * tap ends the scene instead: Blue and Green then leave through the jump screen, the others open
 * the game-over screen directly.
 */
#include "story/scenes/Endings.h"

#include "core/GameplayManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "screens/hud/MainView.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "story/AdventureReader.h"

using namespace engine;

namespace {

SoundReference* Sound() { return SoundReference::Instance.Get(); }

/// The run ends as `how`, on its game-over screen.
void EndRun(GameOverType how) {
    auto* manager = GameplayManager::Instance.Get();
    if (!manager) return;
    // Written before the screen is opened, so that the outcome is already set when the game-over
    // view comes up.
    manager->Player.GameOver = how;
    manager->ShowGameOverView();
}

/// The run ends as `how` on a departure: the jump screen plays, and finds the run over when it ends.
void LeaveByJump(Component& owner, GameOverType how) {
    if (!View::Instance || !View::Instance->WarpZoneScreen) {
        EndRun(how);
        return;
    }
    View::Instance->WarpZoneScreen->ChangeView(Action<>(owner, [how] {
        if (auto* manager = GameplayManager::Instance.Get()) manager->Player.GameOver = how;
    }));
}

} // namespace

// --- Blue ---

void BlueEndingView::OnFirstFrame() {
    if (auto* sound = Sound()) sound->PlayGardenMusic(1);
    Begin(SpaceShipType::Ennemi, AchievementType::CutSceneStarKings);
}

void BlueEndingView::NextMessage() {
    if (!IsReady()) return;
    if (_index <= 25) {
        if (auto* picture = SecondaryAnimator.Get()) picture->SetTrigger("Hide");
        ShowBeat(_index);
        Tick();
    } else if (_index == 26 && EndOnce()) {
        ShowEndCinematic();
        _index = 99;
    }
}

void BlueEndingView::ReadNextMessagePlayer() {
    if (HasEnded()) return;
    ShowLine(PlayerDialogue.Get(), AdventureReader::ReadStarKing(_index));
    _index += 1;
}

void BlueEndingView::ReadNextMessageOther() {
    if (HasEnded()) return;
    ShowLine(OtherDialogue.Get(), AdventureReader::ReadStarKing(_index));
    _index += 1;
}

void BlueEndingView::ShowEndCinematic() {
    ShowBeat(26);
    LeaveByJump(*this, GameOverType::BlueEnding);
}

// --- Green ---

void GreenEndingView::OnFirstFrame() {
    if (auto* sound = Sound()) sound->PlayEndingMusic();
    Begin(SpaceShipType::Fleche, AchievementType::CutSceneEternalQuest);
}

void GreenEndingView::NextMessage() {
    if (!IsReady()) return;
    if (_index <= 35) {
        Tick();
        if (auto* animator = Animator.Get()) animator->SetTrigger("Hide");
    } else if (_index == 36 && EndOnce()) {
        ShowEndCinematic();
    }
}

void GreenEndingView::ReadNextMessagePlayer() {
    if (HasEnded()) return;
    // The step is sent on the read event here, not on the tap as in Blue, and before the index
    // moves on.
    ShowBeat(_index);
    ShowLine(PlayerDialogue.Get(), AdventureReader::ReadQuestBegins(_index));
    _index += 1;
}

void GreenEndingView::ReadNextMessageOther() {
    if (HasEnded()) return;
    ShowBeat(_index);
    ShowLine(JADialogue.Get(), AdventureReader::ReadQuestBegins(_index));
    _index += 1;
}

void GreenEndingView::ShowEndCinematic() { LeaveByJump(*this, GameOverType::GreenEnding); }

// --- Red ---

void RedEndingView::OnFirstFrame() {
    if (auto* sound = Sound()) sound->PlayGardenMusic(1);
    if (auto* hud = MainView::Instance.Get()) {
        hud->ChangeGalaxyButtonVisibility(false);
        hud->ChangeSolarSystemButtonVisibility(false);
        hud->ChangeSpaceShipButtonVisibility(false);
    }
    Begin(SpaceShipType::Superfusee, AchievementType::CutSceneBackHome);
}

void RedEndingView::NextMessage() {
    if (!IsReady()) return;
    // `_step` counts spoken lines, not turns: two of the 13 turns are silent, so it stands at 11
    // after the last line.
    if (_step <= 10) {
        Tick();
    } else if (_step == 11 && EndOnce()) {
        ShowEndCinematic();
        _step = 99;
    }
}

void RedEndingView::ReadNextMessagePlayer() {
    if (HasEnded()) return;
    ShowLine(PlayerDialogue.Get(), AdventureReader::ReadBackHome(_index));
    _index += 1;
    _step += 1;
}

void RedEndingView::ReadNextMessageOther() {
    // Leaves both counters alone; the animator's "NextStep" then cues the following turn through
    // Tick, without a tap.
    if (!HasEnded()) PassTurn();
}

void RedEndingView::ShowEndCinematic() { EndRun(GameOverType::RedEnding); }

void RedEndingView::UnloadView() {
    // This ending lies over the orbit screen with no picture of its own, so the screen beneath is
    // put away here too.
    if (View::Instance && View::Instance->OrbitalScreen) View::Instance->OrbitalScreen->GetNode().SetActive(false);
}

// --- Yellow ---

void YellowEndingView::OnFirstFrame() {
    if (auto* sound = Sound()) sound->PlayGardenMusic(0);
    Begin(SpaceShipType::Sphere, AchievementType::CutSceneNewEarth);
}

void YellowEndingView::NextMessage() {
    if (!IsReady()) return;
    // Fifteen of the 17 turns have a line, so steps 0 to 14 cue a turn and 15 ends the talk.
    if (_step <= 14) {
        Tick();
    } else if (_step == 15 && EndOnce()) {
        ShowEndCinematic();
        _step = 99;
    }
}

void YellowEndingView::ReadNextMessagePlayer() {
    if (HasEnded()) return;
    ShowBeat(_index);
    ShowLine(PlayerDialogue.Get(), AdventureReader::ReadNewEarth(_index));
    _index += 1;
    _step += 1;
}

void YellowEndingView::ReadNextMessageOther() {
    if (!HasEnded()) PassTurn();
}

void YellowEndingView::ShowEndCinematic() { EndRun(GameOverType::YellowEnding); }

// --- Orange ---

void OrangeEndingView::OnFirstFrame() {
    RequestMusic(MusicType::Cinematic);
    Begin(SpaceShipType::Samus, AchievementType::GatheredAlliance);
}

void OrangeEndingView::NextMessage() {
    if (!IsReady()) return;
    // The order is empty, which makes the pilot the speaker throughout, so `_index` alone can
    // count the 14 lines, 0 to 13.
    if (_index <= 13) {
        Tick();
    } else if (_index == 14 && EndOnce()) {
        ShowEndCinematic();
        _index = 99;
    }
}

void OrangeEndingView::ReadNextMessagePlayer() {
    if (HasEnded()) return;
    ShowBeat(_index);
    ShowLine(PlayerDialogue.Get(), AdventureReader::ReadAlienAlliance(_index));
    _index += 1;
    _step += 1;
}

void OrangeEndingView::ReadNextMessageOther() {
    if (!HasEnded()) PassTurn();
}

void OrangeEndingView::MethodAfterClose() { EndRun(GameOverType::OrangeEnding); }
