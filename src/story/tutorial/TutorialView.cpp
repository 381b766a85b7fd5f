#include "story/tutorial/TutorialView.h"

#include <algorithm>

#include "core/GameplayManager.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/input/InputLock.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/hud/MainView.h"
#include "screens/popup/Popup.h"
#include "screens/popup/PopupConfirm.h"
#include "screens/popup/PopupManager.h"
#include "screens/view/View.h"
#include "story/AdventureReader.h"
#include "story/tutorial/TutorialArrow.h"

using namespace engine;

namespace {
// A tap on the same trigger as the step before's this soon after the step came is the tail of a doubled tap.
constexpr double kDoubledTap = 0.25;
constexpr double kChangeViewWait = 0.15;

Player* RunPlayer() { return GameplayManager::Instance ? &GameplayManager::Instance->Player : nullptr; }

Node* Find(const TutorialTarget& target) { return target ? target() : nullptr; }
} // namespace

TutorialView::~TutorialView() {
    if (TutorialLink::Current == this) TutorialLink::Current = nullptr;
}

void TutorialView::OnDestroy() {
    // Whatever the tutorial locked goes with it, at once, before another scene's tutorial may start.
    if (TutorialLink::Current != this) return;
    TutorialLink::Current = nullptr;
    InputLock::Clear();
}

void TutorialView::OnEnable() {
    Instance = this;
    InputLock::ListenToClicks(Action<Component&>(*this, [this](Component& control) { OnClick(control); }));
}

void TutorialView::OnDisable() { pending_.Stop(); }

void TutorialView::LoadView() { GetNode().SetActive(true); }

const TutorialStep* TutorialView::Shown() const {
    const int shown = CurrentStep - 1;
    return shown >= 0 && shown < static_cast<int>(Steps.size()) ? &Steps[static_cast<size_t>(shown)] : nullptr;
}

void TutorialView::OnFrame() {
    Player* player = RunPlayer();
    if (!player) return;
    if (_firstUpdate && player->IsPlayingTutorial) {
        _firstUpdate = false;
        NextStep();
    }
    Follow();
    PlaceTexts();
    // The pause panel lies beneath: the tutorial stands aside while it is open.
    const auto* hud = MainView::Instance.Get();
    const bool paused = hud && hud->ui.PausePanel && hud->ui.PausePanel->IsVisible;
    // While a popup covers the display, its pause button is raised above it; never while the map scrolls.
    if (auto* pause = ui.PauseButton.Get()) {
        const bool covered = PopupManager::Instance && PopupManager::Instance->HoldsModalPopup();
        const bool scrolling = GalaxyView::Instance && GalaxyView::Instance->StartTimeScrollingToStar != -1;
        pause->GetNode().SetActive(covered && !paused && !scrolling && hud && hud->ui.PauseButton);
    }
    if (auto* group = GetNode().Get<CanvasGroup>()) {
        group->alpha = paused ? 0 : 1;
        group->blocksRaycasts = !paused;
    }
}

void TutorialView::NextStep() {
    const auto count = static_cast<int>(Steps.size());
    if (CurrentStep < count) {
        const TutorialStep& s = Steps[static_cast<size_t>(CurrentStep)];
        const TutorialStep* p = CurrentStep > 0 ? &Steps[static_cast<size_t>(CurrentStep - 1)] : nullptr;
        if (auto* animator = s.Animator.Get(); animator && !s.AnimationName.empty()) animator->Play(s.AnimationName);
        // The popup's line first, then the tooltip's.
        for (auto [popup, was, shows] :
             {std::tuple{ui.PopupTutorial.Get(), p && p->ShowPopupTutorial, s.ShowPopupTutorial},
              std::tuple{ui.TooltipTutorial.Get(), p && p->ShowTooltipTutorial, s.ShowTooltipTutorial}}) {
            if (!popup) continue;
            if (was && !shows) popup->Hide();
            if (!shows) continue;
            if (!was) popup->Show();
            ShowLine(*popup, _textId++);
        }
        if (ui.Arrow1) ui.Arrow1->Aim(Find(s.Target), s.PositionArrow1, s.RotationArrow1);
        if (ui.Arrow2) ui.Arrow2->Aim(Find(s.Target2), s.PositionArrow2, s.RotationArrow2);
        // What the last step let the player use is locked again, its trigger first of all.
        for (auto& node : unlocked_)
            if (node) InputLock::Lock(*node);
        unlocked_.clear();
        if (auto* trigger = trigger_.Get()) InputLock::Lock(*trigger);
        previousTrigger_ = trigger_;
        trigger_.Reset();
        if (auto* trigger = Find(s.NextStepTrigger)) SetNextStepTrigger(*trigger);
    }
    shownAt_ = World::Current().Now();
    ReadStep();
    ++CurrentStep;
    if (CurrentStep >= count)
        if (Player* player = RunPlayer()) player->IsPlayingTutorial = false;
    Follow();
}

void TutorialView::NextStep(int nextStep) {
    if (nextStep == CurrentStep) NextStep();
}

void TutorialView::NextStepAfterChangeView() {
    Log::Info("NextStepAfterChangeView");
    pending_.Stop();
    pending_ = NextStepAsync();
}

Routine TutorialView::NextStepAsync() {
    Log::Info("NextStepAsync 1");
    co_await Seconds{kChangeViewWait};
    Log::Info("NextStepAsync 2");
    NextStep();
}

void TutorialView::ListFilled() {
    // The step that opened the list is being shown as the rows fill; its successor's effect is for the rows.
    After(0, Action<>(*this, [this] {
              if (Shown()) ReadStep();
          }));
}

void TutorialView::ReadText() {
    const TutorialStep* s = Shown();
    if (!s) return;
    const int both = s->ShowPopupTutorial && s->ShowTooltipTutorial ? 1 : 0;
    if (s->ShowPopupTutorial && ui.PopupTutorial) ShowLine(*ui.PopupTutorial, _textId - 1 - both);
    if (s->ShowTooltipTutorial && ui.TooltipTutorial) ShowLine(*ui.TooltipTutorial, _textId - 1);
}

void TutorialView::ShowLine(Popup& popup, int line) {
    if (!popup.Description) return;
    popup.Description->Set(AdventureReader::ReadTutorial(line));
    FitPanel(popup, &popup == ui.PopupTutorial.Get());
}

void TutorialView::ChangeStateButtons(Node& parent, bool enabled) {
    if (enabled)
        InputLock::Unlock(parent);
    else
        InputLock::Lock(parent);
}

void TutorialView::SetNextStepTrigger(Node& nextStepTrigger) {
    trigger_ = nextStepTrigger;
    InputLock::Unlock(nextStepTrigger);
}

void TutorialView::OnClick(Component& control) {
    Node* trigger = trigger_.Get();
    const TutorialStep* s = Shown();
    if (!trigger || !s || pending_.IsRunning()) return;
    Node& node = control.GetNode();
    if (&node != trigger && !node.IsDescendantOf(*trigger)) return;
    // Only the popup's button can be both; any other trigger used this early has acted, and is taken.
    if (previousTrigger_.Get() == trigger && World::Current().Now() - shownAt_ < kDoubledTap) return;
    if (s->AfterChangeView)
        NextStepAfterChangeView();
    else
        NextStep();
}

void TutorialView::LockScene() {
    // The pause panel stays within reach throughout, with the question it may ask.
    if (ui.ButtonsException.empty()) {
        if (auto* hud = MainView::Instance.Get()) {
            ui.ButtonsException.emplace_back(hud->ui.PauseButton.Get());
            if (hud->ui.PausePanel) ui.ButtonsException.emplace_back(&hud->ui.PausePanel->GetNode());
        }
        if (ui.PauseButton) ui.ButtonsException.emplace_back(&ui.PauseButton->GetNode());
        if (View::Instance && View::Instance->PopupConfirm)
            ui.ButtonsException.emplace_back(&View::Instance->PopupConfirm->GetNode());
    }
    InputLock::Lock(World::Current().SceneRoot());
    for (auto& node : ui.ButtonsException)
        if (node) InputLock::KeepFree(*node);
    if (auto* trigger = trigger_.Get()) InputLock::Unlock(*trigger);
}

void TutorialView::End() {
    pending_.Stop();
    trigger_.Reset();
    unlocked_.clear();
    InputLock::Clear();
    if (Player* player = RunPlayer()) player->IsPlayingTutorial = false;
    for (auto* popup : {ui.PopupTutorial.Get(), ui.TooltipTutorial.Get()})
        if (popup && popup->IsVisible) popup->Hide();
    GetNode().SetActive(false);
}
