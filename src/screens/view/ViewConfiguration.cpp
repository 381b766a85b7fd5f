#include "screens/view/ViewConfiguration.h"

#include "core/GameplayManager.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/FadeToBlack.h"
#include "screens/Messages.h"
#include "screens/hud/MainView.h"
#include "screens/view/ColorCorrectionEffect.h"
#include "screens/view/View.h"

namespace {
// What a change does when a screen has no record for it: the defaults of a record. The screens' records are
// authored so that this never happens; it is logged when it does.
const ScreenTransition kNoRecord{};

bool Exists(const engine::Ref<engine::Node>& node) { return static_cast<bool>(node); }
} // namespace

void ViewConfiguration::ComputeCurrentTransition() {
    _currentScreenTransition = nullptr;
    const auto* previous = View::Instance ? View::Instance->PreviousView.Get() : nullptr;
    for (auto& record : ScreenTransitions)
        if (record.FromView && previous && &record.FromView->GetNode() == previous) {
            _currentScreenTransition = &record;
            return;
        }
    for (auto& record : ScreenTransitions)
        if (!record.FromView) {
            _currentScreenTransition = &record;
            return;
        }
}

const ScreenTransition& ViewConfiguration::CurrentScreenTransition() {
    if (!_currentScreenTransition) ComputeCurrentTransition();
    if (!_currentScreenTransition) {
        engine::Log::Error("The screen {} has no transition record for this change", GetNode().Name());
        return kNoRecord;
    }
    return *_currentScreenTransition;
}

void ViewConfiguration::ChangeView(engine::Action<> methodToFireAfterFadeToBlack) {
    auto& view = *View::Instance;
    _methodToFireAfterFadeToBlack = std::move(methodToFireAfterFadeToBlack);
    view.PreviousView = view.CurrentView;
    view.PreviousViewConfiguration = view.CurrentViewConfiguration;
    view.CurrentView = GetNode();
    view.CurrentViewConfiguration = *this;
    ComputeCurrentTransition();
    const auto& record = CurrentScreenTransition();
    engine::Action<> swap(*this, [this] { ChangeViewAfterFadeToBlack(); });
    if (Exists(view.PreviousView) && !record.NoFadeToBlack && view.FadeToBlack)
        view.FadeToBlack->StartFadeToBlack(std::move(swap));
    else
        swap();
}

void ViewConfiguration::ChangeViewAfterFadeToBlack() {
    auto& view = *View::Instance;
    const ScreenTransition& record = CurrentScreenTransition();
    // 1. The screen left: told, put away unless its own record keeps it, and its main button usable again.
    if (auto* previous = view.PreviousView.Get(); previous && !record.IsLayer) {
        previous->Broadcast(&ViewMessages::UnloadView);
        if (auto* left = view.PreviousViewConfiguration.Get()) {
            const auto& through = left->CurrentScreenTransition();
            if (!through.AlwaysKeepActive) previous->SetActive(false);
            if (through.Button) through.Button->SetInteractable(true);
        }
    }
    // 2. This screen, and the heads-up display a frame later.
    GetNode().SetActive(true);
    ShowMainNextFrame(record.ShowMain);
    // 4. The heads-up display's main buttons.
    if (record.ChangeMainButtonVisibility && view.MainView) {
        view.MainView->ChangeGalaxyButtonVisibility(record.ShowGalaxyButton);
        view.MainView->ChangeSolarSystemButtonVisibility(record.ShowSolarSystemButton);
        view.MainView->ChangeSpaceShipButtonVisibility(record.ShowSpaceShipButton);
    }
    // 5. The background.
    if (!record.KeepPreviousBackground && view.Background) {
        view.Background->GetNode().SetActive(record.ShowBackground);
        if (record.background) {
            view.Background->texture = record.background;
            view.Background->preserveAspect = record.PreserveAspect;
        }
    }
    // 6. This screen's own main button.
    if (record.Button) record.Button->SetInteractable(false);
    // 7. The small ship.
    if (view.MiniSpaceShipView) view.MiniSpaceShipView->SetActive(record.ShowSpaceShip || record.ShowSpaceShipBeacon);
    // 8. The colour correction, never on phones and tablets.
    if (!record.IsLayer)
        for (auto& effect : {view.CameraGUIFxColorCorrection, view.CameraOrbitalFxColorCorrection})
            if (effect) effect->SetEnabled(record.ColorCorrection && !GameplayManager::IsMobile());
    // 9-10. This screen is told, then the caller's callback runs once.
    GetNode().Broadcast(&ViewMessages::LoadView);
    if (_methodToFireAfterFadeToBlack) {
        auto callback = _methodToFireAfterFadeToBlack;
        callback();
        _methodToFireAfterFadeToBlack.Clear();
    }
    // 11. A run marked as ended shows its end now.
    if (GameplayManager::Instance) GameplayManager::Instance->ShowGameOver();
}

engine::Routine ViewConfiguration::ShowMainNextFrame(bool showMain) {
    co_await engine::NextFrame{};
    if (View::Instance && View::Instance->CanvasMain) View::Instance->CanvasMain->SetActive(showMain);
}

void ViewConfiguration::ChangeBackground() {
    ComputeCurrentTransition();
    GetNode().SetActive(true);
    const auto& record = CurrentScreenTransition();
    if (View::Instance && View::Instance->Background) View::Instance->Background->texture = record.background;
}
