#include "screens/view/View.h"

#include "core/GameplayManager.h"
#include "core/ResourceReferenceTemplate.h"
#include "core/catalogue/Data.h"
#include "core/save/EmbryoManager.h"
#include "core/save/SaveManager.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "galaxy/map/GalaxyView.h"
#include "galaxy/save/RunScene.h"
#include "screens/FadeToBlack.h"
#include "screens/LanguageDictionary.h"
#include "screens/Messages.h"
#include "screens/hud/MainView.h"
#include "screens/popup/Popup.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/ViewConfiguration.h"
#include "systems/SolarSystemView.h"

void View::ShowPopup(const std::string& textKey, engine::Action<> actionOnClose, engine::HAlign textAnchor) {
    auto text = LanguageDictionary::Instance ? LanguageDictionary::Instance->GetInterfaceDesc(textKey, {}) : "";
    if (text.empty()) text = textKey;
    ShowPopupText(text, std::move(actionOnClose), textAnchor);
}

void View::ShowPopupText(const std::string& text, engine::Action<> actionOnClose, engine::HAlign textAnchor) {
    if (!Popup) return;
    Popup->Show(text);
    if (Popup->Description) Popup->Description->SetAlign(textAnchor, Popup->Description->Style().valign);
    _popupActionOnClose = std::move(actionOnClose);
}

void View::HidePopup() {
    if (Popup) Popup->Hide();
    auto action = _popupActionOnClose;
    action();
}

void View::BackToPreviousView() {
    if (SoundReference::Instance) SoundReference::Instance->PlayTouchTab();
    if (auto* previous = PreviousView.Get())
        if (auto* configuration = previous->Get<ViewConfiguration>()) configuration->ChangeView();
}

ViewConfiguration* View::InstantiateView(const ResourceReferenceTemplate& view, bool changeView) {
    if (!Endings) return nullptr;
    engine::Node* clone = view.Instantiate(*Endings);
    if (!clone) return nullptr;
    clone->SetActive(false);
    auto* configuration = clone->Get<ViewConfiguration>();
    if (configuration && changeView) configuration->ChangeView();
    return configuration;
}

void View::OnFirstFrame() {
    if (!IsMainMenu) InitGame();
}

void View::InitGame() {
    // The heads-up display and the fader are up from the start; every screen waits for its change.
    if (MainView) MainView->GetNode().SetActive(true);
    if (FadeToBlack) FadeToBlack->GetNode().SetActive(true);
    for (auto& screen : {SolarSystemScreen, SpaceShipScreen, AdventureScreen})
        if (screen) screen->GetNode().SetActive(false);
    // A registry without a map or a manager holds screens but no run (the screens' own tests build such).
    if (!GalaxyView || !Data::Instance || !GameplayManager::Instance || !EmbryoManager::Instance) return;
    auto& manager = *GameplayManager::Instance;
    // A continued or revived run is never a tutorial, whatever flag the menu or the ended run handed on.
    if (manager.Player.IsLoadingGame || EmbryoManager::IsEmbryoId(manager.Player.EmbryoToRestaure))
        manager.Player.IsPlayingTutorial = false;
    RunScene run{manager.Player, *GalaxyView, manager.Parameters, EmbryoManager::Instance->ListEmbyos, *Data::Instance};
    const LoadResult result = SaveManager::LoadGame(run);
    if (!result.Loaded()) {
        // Nothing of a file that fails is laid over the run: the player is told, and the menu offers the rest.
        engine::Log::Error("The run could not be continued: {}", result.Fault);
        manager.PendingNotice = "saveDamaged";
        manager.ShowMainMenu();
        return;
    }
    if (result.Revived && MainView) MainView->ShowViableEmbryo();
    // Whichever way the run began, the screens take the colours of the star it is at.
    if (auto* system = SolarSystemScreen ? SolarSystemScreen->Get<SolarSystemView>() : nullptr)
        system->ApplyColorCorrection();
    if (SoundReference::Instance) SoundReference::Instance->NextMusicType = MusicType::GamePlay;
}

void View::SendQualityChange() { GetNode().Broadcast(&QualityChangeMessage::QualityChange); }
