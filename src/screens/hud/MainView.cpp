#include "screens/hud/MainView.h"

#include <algorithm>
#include <string>

#include "core/BuildVariant.h"
#include "core/DebugMode.h"
#include "core/GameplayManager.h"
#include "engine/App.h"
#include "engine/anim/Animator.h"
#include "engine/input/Buttons.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/LanguageDictionary.h"
#include "screens/RenderingReference.h"
#include "screens/kit/Theme.h"
#include "screens/options/PopupOptions.h"
#include "screens/popup/Popup.h"
#include "screens/popup/PopupConfirm.h"
#include "screens/popup/PopupManager.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"

using namespace engine;

namespace {
bool InTutorial() { return GameplayManager::Instance && GameplayManager::Instance->Player.IsPlayingTutorial; }

void SetShown(const Ref<Animator>& animator, bool shown) {
    if (!animator) return;
    animator->SetBool("IsShowed", shown);
    // A hidden button takes no tap, from the moment it starts to go.
    if (auto* group = animator->GetNode().Get<CanvasGroup>()) group->interactable = group->blocksRaycasts = shown;
}

// A button that would lead nowhere is not shown: a scene may be built without one of the main screens.
bool Leads(const Ref<ViewConfiguration>& screen) { return static_cast<bool>(screen); }

// The map's scroll to a star: the pause panel would cover where the player is being taken.
bool MapScrolling() { return GalaxyView::Instance && GalaxyView::Instance->StartTimeScrollingToStar != -1; }
// The screens of a run that is over, the game-over screen and the ship's score page after it: nothing is left to
// pause there, and the pause button stays away.
bool EndShown() {
    auto* view = View::Instance.Get();
    auto* manager = GameplayManager::Instance.Get();
    if (!view || !manager || manager->Player.GameOver == GameOverType::None) return false;
    const ViewConfiguration* current = view->CurrentViewConfiguration.Get();
    if (!current) return false;
    if (current == view->SpaceShipScreen.Get()) return true;
    return view->Endings && current->GetNode().IsDescendantOf(*view->Endings);
}
} // namespace

void MainView::OnEnable() {
    Instance = this;
    pauseListener_ = InputHub::Current().Listen([this](const InputEvent& event) {
        if (auto* pause = std::get_if<ApplicationPaused>(&event); pause && pause->paused) OnApplicationPause();
    });
}

void MainView::OnDisable() { InputHub::Current().Forget(pauseListener_); }

void MainView::OnApplicationPause() {
    const bool pauseShown = ui.PausePanel && ui.PausePanel->IsVisible;
    if (!pauseShown && ui.PauseButton && ui.PauseButton->ActiveSelf()) ShowPausePanel();
}

void MainView::OnFirstFrame() {
    if (ui.DebugButton) ui.DebugButton->GetNode().SetActive(build_variant::IsDevelopment());
    if (GameplayManager::Instance) GameplayManager::Instance->ChangeFont();
    // Without the opening tour to the red goal, nothing else would bring the buttons in (the tutorial decides
    // them itself).
    if (!DebugMode::Read(&DebugSwitches::ShowTravellingObjective)) ShowButtons();
}

void MainView::ShowDebugPopup() {
    if (View::Instance && View::Instance->PopupDebug) View::Instance->PopupDebug->Show();
}

void MainView::OnFrame() {
    const bool scrolling = MapScrolling();
    if (ui.PauseButton) ui.PauseButton->SetActive(!scrolling && !EndShown());
    // A popup that the same Escape closes still lies under the backdrop this frame: the key was its.
    const bool popupOpen = PopupManager::Instance && PopupManager::Instance->HoldsModalPopup();
    const bool pauseShown = ui.PausePanel && ui.PausePanel->IsVisible;
    if (Buttons::Current().GetButtonDown("Escape") && !popupOpen && !pauseShown && !scrolling) ShowPausePanel();
}

void MainView::ChangeGalaxyButtonVisibility(bool isVisible) {
    isVisible = isVisible && Leads(View::Instance->GalaxyScreen);
    GalaxyButtonVisibility = isVisible;
    SetShown(ui.GalaxyButtonAnimator, isVisible);
}

void MainView::ChangeSolarSystemButtonVisibility(bool isVisible) {
    isVisible = isVisible && Leads(View::Instance->SolarSystemScreen);
    SolarSystemButtonVisibility = isVisible;
    SetShown(ui.SolarStemButtonAnimator, isVisible);
}

void MainView::ChangeSpaceShipButtonVisibility(bool isVisible) {
    isVisible = isVisible && Leads(View::Instance->SpaceShipScreen);
    SpaceShipButtonVisibility = isVisible;
    SetShown(ui.SpaceShipButtonAnimator, isVisible);
}

void MainView::ShowButtons() {
    if (InTutorial()) return;
    ChangeGalaxyButtonVisibility(true);
    ChangeSolarSystemButtonVisibility(true);
    ChangeSpaceShipButtonVisibility(true);
}

void MainView::HideButtons() {
    if (InTutorial()) return;
    ChangeGalaxyButtonVisibility(false);
    ChangeSolarSystemButtonVisibility(false);
    ChangeSpaceShipButtonVisibility(false);
}

void MainView::DisableMainButton(const Button* button) {
    auto& view = *View::Instance;
    for (auto& main : {view.GalaxyButton, view.SolarSystemButton, view.SpaceShipButton})
        if (main) main->SetInteractable(main.Get() != button);
}

void MainView::ChangeButtonState(Button* button, bool enabled) {
    if (button) button->SetEnabled(enabled);
}

void MainView::EnableButtons() {
    auto& view = *View::Instance;
    for (auto& main : {view.GalaxyButton, view.SolarSystemButton, view.SpaceShipButton})
        ChangeButtonState(main.Get(), true);
}

void MainView::DisableButtons() {
    auto& view = *View::Instance;
    for (auto& main : {view.GalaxyButton, view.SolarSystemButton, view.SpaceShipButton})
        ChangeButtonState(main.Get(), false);
}

namespace {
// Enters a main screen from its button, unless it is current, its button hidden or a jump under way.
bool EnterFromButton(ViewConfiguration* screen, bool buttonVisible) {
    auto& view = *View::Instance;
    if (!screen || !buttonVisible || GalaxyView::Travelling()) return false;
    if (view.CurrentView.Get() == &screen->GetNode()) return false;
    screen->ChangeView();
    return true;
}
} // namespace

void MainView::ShowGalaxyView() {
    if (EnterFromButton(View::Instance->GalaxyScreen.Get(), GalaxyButtonVisibility))
        DisableMainButton(View::Instance->GalaxyButton.Get());
}

void MainView::ShowSolarSystemView() {
    if (EnterFromButton(View::Instance->SolarSystemScreen.Get(), SolarSystemButtonVisibility))
        DisableMainButton(View::Instance->SolarSystemButton.Get());
}

void MainView::ShowSpaceShipView() {
    // The ship screen's own entry also lays out the whole ship; it comes with that screen.
    if (EnterFromButton(View::Instance->SpaceShipScreen.Get(), SpaceShipButtonVisibility))
        DisableMainButton(View::Instance->SpaceShipButton.Get());
}

void MainView::ShowPausePanel() {
    if (!ui.PausePanel) return;
    const bool tutorial = InTutorial();
    if (ui.PauseGiveUpButton)
        ui.PauseGiveUpButton->SetInteractable(!tutorial && GameplayManager::Instance &&
                                              GameplayManager::Instance->Player.GameOver == GameOverType::None);
    if (ui.NumeroBuild && GameplayManager::Instance)
        ui.NumeroBuild->Set("v" + GameplayManager::Instance->Parameters.Version);
    if (tutorial) RaiseBackdrop(true);
    ui.PausePanel->Show();
}

void MainView::HidePausePanel() {
    RaiseBackdrop(false);
    if (ui.PausePanel) ui.PausePanel->Hide();
}

void MainView::RaiseBackdrop(bool raised) {
    // In the tutorial the pause panel may open over a message, which lies above the backdrop: the backdrop, with
    // the panel under it, goes above the last of the scene's popups while the panel is open.
    auto* view = View::Instance.Get();
    Node* backdrop = view && view->ModalPanelPopup ? &view->ModalPanelPopup->GetNode() : nullptr;
    Node* parent = backdrop ? backdrop->Parent() : nullptr;
    if (!parent) return;
    auto indexOf = [parent](const Node* node) {
        const auto children = parent->Children();
        return static_cast<size_t>(std::find(children.begin(), children.end(), node) - children.begin());
    };
    if (raised && !backdropIndex_) {
        const Node* last = view->PopupConfirm ? &view->PopupConfirm->GetNode() : nullptr;
        if (!last || last->Parent() != parent) return;
        backdropIndex_ = indexOf(backdrop);
        backdrop->SetSiblingIndex(indexOf(last));
    } else if (!raised && backdropIndex_) {
        backdrop->SetSiblingIndex(*backdropIndex_);
        backdropIndex_.reset();
    }
}

void MainView::ShowProgressSaved() {
    hideProgressIndicator_.Stop();
    if (ui.ProgressSaved) ui.ProgressSaved->Play("ProgressSaved");
    hideProgressIndicator_ = HideProgressIndicator();
}

Routine MainView::HideProgressIndicator() {
    co_await Seconds{4};
    // Every two seconds again: nothing else may bring the mark back until the next save.
    while (true) {
        if (ui.ProgressSavedText) ui.ProgressSavedText->tint = Color{1, 1, 1, 0};
        co_await Seconds{2};
    }
}

void MainView::ShowViableEmbryo() {
    if (ui.PopupViableEmbryo) ui.PopupViableEmbryo->Show();
}

void MainView::ShowUnviableEmbryo() {
    if (ui.PopupUnviableEmbryo) ui.PopupUnviableEmbryo->Show();
}

void MainView::ShowSavedByCocoon() {
    if (ui.PopupSavedByCocoon) ui.PopupSavedByCocoon->Show();
}

void MainView::ShowEnd(const char* titleKey, const char* textKey) {
    // Every screen change asks again while the end is being told: it is told once.
    if (!ui.PopupEnd || ui.PopupEnd->IsVisible) return;
    auto& words = *LanguageDictionary::Instance;
    if (ui.EndOfAdventureTitle) ui.EndOfAdventureTitle->Set(words.GetInterfaceDesc(titleKey, {}));
    if (ui.EndOfAdventureText) ui.EndOfAdventureText->Set(words.GetInterfaceDesc(textKey, {}));
    ui.PopupEnd->Show();
}

void MainView::ShowSpaceshipBreakedIcon() {
    if (ui.WarningIcon) ui.WarningIcon->SetActive(true);
}

void MainView::HideSpaceshipBreakedIcon() {
    if (ui.WarningIcon) ui.WarningIcon->SetActive(false);
}

void MainView::UpdateBlackHoleRendering() {
    // Over the black hole's light sky the gauges turn inside out: dark pictures and names, light numbers.
    const bool inverted = GameplayManager::Instance && GameplayManager::Instance->IsInBlackHoleMode;
    const Color picture = inverted ? theme::Space : theme::Ink;
    const Color number = inverted ? theme::Ink : theme::Space;
    for (GaugeLook* gauge : {&ui.Fuel, &ui.Oxygen, &ui.Hull}) {
        if (gauge->Icon) gauge->Icon->color = picture;
        if (gauge->PercentageBackground) PaintTag(*gauge->PercentageBackground, picture);
        if (gauge->Text) gauge->Text->SetColor(picture);
        if (gauge->Value) gauge->Value->SetColor(number);
    }
}

void MainView::ShowSteamForum() {
    if (std::string(VV_OUTSIDE_PAGE).empty()) return;
    Platform::Current().OpenUrl(VV_OUTSIDE_PAGE);
}

void MainView::ShowOptions() {
    if (ui.PopupOptions) ui.PopupOptions->Show();
}
