/*
 * Runs the turn cycle shared by the two-speaker scenes. `Begin` leads to the first `Tick`, which
 * shuts taps out and cues the dialogue animator; the animator's events come back through the
 * handlers bound in `OnWake`, and "LineShown" lets taps in again. `CurrentTalkerFlag` and
 * `LastTalker` carry the turn from one cue to the next, and `EndOnce` closes the cycle.
 */
#include "story/scenes/EndingView_base.h"

#include "core/GameplayManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"

using namespace engine;

ETalkerId EndingView_base::GetCurrentTalker() const {
    if (TalkersOrder.empty()) return ETalkerId::LEFT_____;
    // Turn 12 of a ten-entry list reads entry 9, and a negative flag reads entry 0. The empty list
    // has to return before this, since size() - 1 would wrap around on an unsigned zero.
    const auto last = TalkersOrder.size() - 1;
    return TalkersOrder[std::min(static_cast<size_t>(std::max(CurrentTalkerFlag, 0)), last)];
}

void EndingView_base::TickDialog(engine::Animator& animator) {
    animator.SetBool("LastTalkerIsLeftElseRight", LastTalker == ETalkerId::LEFT_____);
    animator.SetBool("NextTalkerIsLeftElseRight", GetCurrentTalker() == ETalkerId::LEFT_____);
    if (CurrentTalkerFlag == 0) {
        animator.SetTrigger("ShowWithoutHide");
    } else {
        animator.SetTrigger("Hide");
        animator.SetTrigger("Show");
    }
}

void EndingView_base::EndDialog(engine::Animator& animator) {
    animator.SetBool("LastTalkerIsLeftElseRight", LastTalker == ETalkerId::LEFT_____);
    animator.SetTrigger("Hide");
}

void EndingView_base::MoveToNextTalker() {
    // Reads the speaker before the flag moves; afterwards GetCurrentTalker answers for the next
    // turn, and the hide cue would name the wrong side.
    LastTalker = GetCurrentTalker();
    CurrentTalkerFlag += 1;
}

void EndingView_base::OnWake() {
    auto* animator = Animator.Get();
    if (!animator) return;
    animator->OnEvent("ReadNextMessagePlayer", Action<>(*this, [this] { ReadNextMessagePlayer(); }));
    animator->OnEvent("ReadNextMessageOther", Action<>(*this, [this] { ReadNextMessageOther(); }));
    animator->OnEvent("NextStep", Action<>(*this, [this] { NextStep(); }));
    animator->OnEvent("LineShown", Action<>(*this, [this] { waiting_ = false; }));
}

void EndingView_base::RequestMusic(MusicType music) {
    if (auto* sound = SoundReference::Instance.Get()) sound->NextMusicType = music;
}

void EndingView_base::Begin(std::optional<SpaceShipType> unlocked, AchievementType achievement, bool firstTurnAtOnce) {
    if (auto* manager = GameplayManager::Instance.Get()) {
        if (unlocked) manager->UnlockStartingSpaceship(*unlocked);
        if (achievement != AchievementType::None) manager->UnlockAchievement(achievement);
    }
    if (firstTurnAtOnce)
        StartFirstTurn();
    else
        firstTurn_ = DelayedAction(Action<>(*this, [this] { StartFirstTurn(); }), 1);
}

void EndingView_base::StartFirstTurn() {
    // The delayed start can come due after the scene has ended, and a cue then would bring a box
    // back.
    if (ended_) return;
    Tick();
}

void EndingView_base::Tick() {
    waiting_ = true;
    if (auto* animator = Animator.Get()) TickDialog(*animator);
}

void EndingView_base::ReadLine(engine::Text* field, LineReader read, int& index, int* step, bool pictureFollows) {
    if (ended_) return;
    if (pictureFollows) ShowBeat(index);
    if (field) field->Set(read(index));
    MoveToNextTalker();
    index += 1;
    if (step) *step += 1;
}

void EndingView_base::PassTurn() {
    if (!ended_) MoveToNextTalker();
}

void EndingView_base::ShowBeat(int step) {
    if (auto* picture = SecondaryAnimator.Get()) picture->SetInt("Step", step);
}

bool EndingView_base::EndOnce() {
    if (ended_) return false;
    ended_ = true;
    for (auto* node : {NextButton.Get(), NextHint.Get()})
        if (node) node->SetActive(false);
    // Passing the turn on recorded the side that spoke last as LastTalker, so this cue hides the
    // box still showing.
    if (auto* animator = Animator.Get()) EndDialog(*animator);
    return true;
}

void EndingView_base::ReturnToMap(std::function<void()> afterFade, bool save,
                                  const std::function<void()>& beforeLeaving) {
    auto* map = GalaxyView::Instance.Get();
    if (map) map->ShowRanges();
    if (auto* manager = GameplayManager::Instance.Get(); manager && save) manager->SaveGame();
    if (beforeLeaving) beforeLeaving();
    if (View::Instance && View::Instance->GalaxyScreen)
        View::Instance->GalaxyScreen->ChangeView(Action<>(*this, [afterFade = std::move(afterFade)] {
            if (afterFade) afterFade();
        }));
    // Asked for as soon as the change of view has been started, without waiting for its callback.
    RequestMusic(MusicType::Ambience);
}
