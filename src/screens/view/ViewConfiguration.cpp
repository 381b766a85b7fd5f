/*
 * Carries out a change of screen in two halves. `ChangeView` moves the registry's current screen
 * to previous, makes this one current and picks the record that fits; `ChangeViewAfterFadeToBlack`
 * then does the visible swap, either at once or when the fader runs it. The halves share the
 * `View` registry, the stored record index and the stored callback, so the registry has to be
 * updated before the record is chosen. The canvas of the heads-up display follows a frame later,
 * through a routine.
 */
#include "screens/view/ViewConfiguration.h"

#include "core/GameplayManager.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/FadeToBlack.h"
#include "screens/Messages.h"
#include "screens/hud/MainView.h"
#include "screens/view/ColorCorrectionEffect.h"
#include "screens/view/MiniSpaceShip.h"
#include "screens/view/View.h"
#include "ship/SpaceShip.h"

namespace {
// What a change does when a screen has no record for it: the defaults of a record. The screens' records are
// authored so that this never happens; it is logged when it does.
const ScreenTransition kNoRecord{};

bool Exists(const engine::Ref<engine::Node>& node) { return static_cast<bool>(node); }
} // namespace

// A record that names the screen being left wins over one without `FromView`, wherever the two
// stand in the list; among equals the first wins. With neither, the index stays empty. The outcome
// depends on `View::PreviousView`, which must be set before this runs.
void ViewConfiguration::ComputeCurrentTransition() {
    _currentScreenTransition.reset();
    const auto* previous = View::Instance ? View::Instance->PreviousView.Get() : nullptr;
    for (size_t i = 0; i < ScreenTransitions.size(); ++i)
        if (const auto& from = ScreenTransitions[i].FromView; from && previous && &from->GetNode() == previous) {
            _currentScreenTransition = i;
            return;
        }
    for (size_t i = 0; i < ScreenTransitions.size(); ++i)
        if (!ScreenTransitions[i].FromView) {
            _currentScreenTransition = i;
            return;
        }
}

// The reference points into `ScreenTransitions`, so it must not be kept across an addition to that
// vector. The bounds check covers an index left over from a longer list.
const ScreenTransition& ViewConfiguration::CurrentScreenTransition() {
    if (!_currentScreenTransition || *_currentScreenTransition >= ScreenTransitions.size()) ComputeCurrentTransition();
    if (!_currentScreenTransition) {
        engine::Log::Error("The screen {} has no transition record for this change", GetNode().Name());
        return kNoRecord;
    }
    return ScreenTransitions[*_currentScreenTransition];
}

void ViewConfiguration::ChangeView(engine::Action<> methodToFireAfterFadeToBlack) {
    auto& view = *View::Instance;
    _methodToFireAfterFadeToBlack = std::move(methodToFireAfterFadeToBlack);
    // Previous is taken before current is overwritten. Entering the screen that is already current
    // therefore makes it its own previous screen.
    view.PreviousView = view.CurrentView;
    view.PreviousViewConfiguration = view.CurrentViewConfiguration;
    view.CurrentView = GetNode();
    view.CurrentViewConfiguration = *this;
    ComputeCurrentTransition();
    const auto& record = CurrentScreenTransition();
    // The swap looks the record up again instead of capturing `record`, so no reference into the
    // vector has to outlive the fade.
    engine::Action<> swap(*this, [this] { ChangeViewAfterFadeToBlack(); });
    // On the first change there is no screen to cover, so the swap runs before `ChangeView`
    // returns, as it does without a fader or with `NoFadeToBlack`.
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
            // This is the record by which the screen being left was itself entered. Its button is
            // released here, before step 6, so that a button named by both records ends up not
            // interactable.
            const auto& through = left->CurrentScreenTransition();
            if (!through.AlwaysKeepActive) previous->SetActive(false);
            if (through.Button) through.Button->SetInteractable(true);
        }
    }
    // 2. This screen, and the heads-up display a frame later.
    GetNode().SetActive(true);
    // The flag is passed by value, so the routine needs no record after its wait.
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
        // A record without a picture leaves the last texture and its aspect setting in place, even
        // when it shows the background.
        if (record.background) {
            view.Background->texture = record.background;
            view.Background->preserveAspect = record.PreserveAspect;
        }
    }
    // 6. This screen's own main button.
    if (record.Button) record.Button->SetInteractable(false);
    // 7. The small ship.
    ShowMiniSpaceShip(record);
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

void ViewConfiguration::ShowMiniSpaceShip(const ScreenTransition& record) {
    auto& view = *View::Instance;
    engine::Node* ships = view.MiniSpaceShipView.Get();
    if (!ships) return;
    const bool shown = record.ShowSpaceShip || record.ShowSpaceShipBeacon;
    ships->SetActive(shown);
    const auto* manager = GameplayManager::Instance.Get();
    // Without `AnimSpaceShip` only the group is switched, and its children keep the state they
    // had.
    if (!shown || !record.AnimSpaceShip || !manager || !manager->Player.SpaceShip) return;
    const SpaceShipType model = manager->Player.SpaceShip->Type;
    for (engine::Node* child : ships->Children()) {
        const auto* ship = child->Get<MiniSpaceShip>();
        const bool mine = ship && ship->Type == model;
        child->SetActive(mine);
        if (!mine) continue;
        if (engine::Node* picture = child->FindChild("SpaceShip"))
            view.CurrentMiniSpaceShip = picture->Get<engine::Sprite>();
        // The child is active before its trigger is set. A record with both flags plays "Arrive";
        // "NightBeacon" needs the beacon flag alone.
        if (auto* animator = child->Get<engine::Animator>())
            animator->SetTrigger(record.ShowSpaceShip ? "Arrive" : "NightBeacon");
    }
}

engine::Routine ViewConfiguration::ShowMainNextFrame(bool showMain) {
    co_await engine::NextFrame{};
    // The registry is looked up again after the wait, since it may have gone in the meantime.
    if (View::Instance && View::Instance->CanvasMain) View::Instance->CanvasMain->SetActive(showMain);
}

// Works apart from `ChangeView`: the registry's current and previous screens stay as they are and
// no message goes out. The texture is assigned even when the record has none, unlike in step 5.
void ViewConfiguration::ChangeBackground() {
    ComputeCurrentTransition();
    GetNode().SetActive(true);
    const auto& record = CurrentScreenTransition();
    if (View::Instance && View::Instance->Background) View::Instance->Background->texture = record.background;
}
