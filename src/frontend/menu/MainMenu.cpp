#include "frontend/menu/MainMenu.h"

#include <utility>

#include "core/Constant.h"
#include "core/GameplayManager.h"
#include "core/save/EmbryoManager.h"
#include "core/save/SaveManager.h"
#include "engine/input/Buttons.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/Application.h"
#include "frontend/menu/PopupChooseShip.h"
#include "frontend/menu/PopupNewGame.h"
#include "frontend/news/PlovnikNewsWindow.h"
#include "screens/FadeToBlack.h"
#include "screens/LanguageDictionary.h"
#include "screens/options/PopupOptions.h"
#include "screens/popup/PopupConfirm.h"
#include "screens/popup/PopupManager.h"
#include "screens/sound/Audio.h"

void MainMenu::OnFirstFrame() {
    engine::Platform::Current().SetTargetFrameRate(60);
    auto& manager = *GameplayManager::Instance;
    manager.Parameters.Load();
    manager.PersistentData.Load();
    if (Audio::Instance) Audio::Instance->PlayMusic(TitleMusic, 2, true);
    manager.RefreshLanguageInGame();
    // A run that could not be read is set aside by the version test and counts as gone; the player hears of it.
    if (SaveManager::GetIsGameSaveDeprecated()) {
        SaveManager::DeleteSavedGame(SaveManager::STD_FILE_NAME);
        if (ui.GameSaveHasBeenCleared)
            ui.GameSaveHasBeenCleared->Show(LanguageDictionary::Instance->GetInterfaceDesc("gameSaveCleared", {}));
    } else if (!manager.PendingNotice.empty() && ui.GameSaveHasBeenCleared) {
        ui.GameSaveHasBeenCleared->Show(LanguageDictionary::Instance->GetInterfaceDesc(manager.PendingNotice, {}));
    }
    manager.PendingNotice.clear();
    const bool saved = SaveManager::ExistSaveFilePath(SaveManager::STD_FILE_NAME);
    for (auto& button : {ui.ContinueButtonMobile, ui.ContinueButtonPC})
        if (button) button->SetInteractable(saved);
    if (ui.BuildNumber) ui.BuildNumber->Set("Version : " + manager.Parameters.Version);
    RefreshExtras();
}

void MainMenu::ContinueGame() {
    DismissNews();
    GameplayManager::Instance->Player.IsLoadingGame = true;
    _levelToLad = Constant::LOADING_SCENE;
    if (ui.FadeToBlack) ui.FadeToBlack->StartFadeToBlack(engine::Action<>(*this, [this] { LoadLevel(); }));
}

void MainMenu::NewGame() {
    DismissNews();
    if (!SaveManager::ExistSaveFilePath(SaveManager::STD_FILE_NAME)) {
        ShowGameOptions();
        return;
    }
    // The saved run is only deleted once the new one actually starts.
    const auto question = LanguageDictionary::Instance->GetInterfaceDesc("newGameDeleteProgress", {});
    ui.PopupConfirmAction->Show(question, engine::Action<>(*this, [this] { ShowGameOptions(); }));
}

void MainMenu::ShowGameOptions() {
    DismissNews();
    if (ui.PopupNewGame) ui.PopupNewGame->Show();
}

void MainMenu::NewGameConfirm() {
    // The tutorial is played in the Nomad, and so is every run while the new content is off.
    auto& manager = *GameplayManager::Instance;
    if (manager.ENABLENEWCONTENT && !manager.Player.IsPlayingTutorial && ui.PopupChooseShip) {
        ui.PopupChooseShip->Show();
        return;
    }
    manager.Player.ChosenSpaceShipType = SpaceShipType::Nomad;
    NewGameImmediate();
}

void MainMenu::NewGameImmediate() {
    DismissNews();
    // A new run opens with the intro film, which hands over to the loading scene.
    StartNewGame(Constant::INTRO_ID_SCENE_MOBILE);
}

void MainMenu::QuickGame() {
    DismissNews();
    if (!SaveManager::ExistSaveFilePath(SaveManager::STD_FILE_NAME)) {
        QuickGameImmediate();
        return;
    }
    const auto question = LanguageDictionary::Instance->GetInterfaceDesc("newGameDeleteProgress", {});
    ui.PopupConfirmAction->Show(question, engine::Action<>(*this, [this] { QuickGameImmediate(); }));
}

void MainMenu::QuickGameImmediate() {
    GameplayManager::Instance->Player.ChosenSpaceShipType = SpaceShipType::Nomad;
    StartNewGame(Constant::LOADING_SCENE);
}

void MainMenu::StartNewGame(const std::string& sceneId) {
    GameplayManager::Instance->Player.IsLoadingGame = false;
    _levelToLad = sceneId;
    if (PopupManager::Instance) PopupManager::Instance->Popups.clear();
    SaveManager::DeleteSavedGame(SaveManager::STD_FILE_NAME);
    // A new run owes nothing to the embryos of the one it replaces.
    EmbryoManager::ResetAll();
    if (ui.FadeToBlack) ui.FadeToBlack->StartFadeToBlack(engine::Action<>(*this, [this] { LoadLevel(); }));
}

void MainMenu::LoadLevel() { engine::World::Current().LoadScene(_levelToLad); }

bool MainMenu::Leaving() const {
    return !_levelToLad.empty() || (GameplayManager::Instance && GameplayManager::Instance->Parameters.IsQuitting) ||
           engine::World::Current().SceneName() != Constant::MAIN_MENU_SCENE;
}

void MainMenu::OnFrame() {
    // Escape released asks to quit, when it went down here with nothing open: the press that closed a popup has
    // done its work, and one held over from the game is not the menu's.
    auto& input = engine::Buttons::Current();
    if (input.GetButtonDown("Escape"))
        escapeDownHere_ = !(PopupManager::Instance && PopupManager::Instance->HoldsModalPopup()) && !Leaving();
    if (input.GetButtonUp("Escape") && std::exchange(escapeDownHere_, false) && !Leaving()) QuitGame();
}

void MainMenu::QuitGame() {
    DismissNews();
    if (!ui.PopupConfirmAction) return;
    const auto question = LanguageDictionary::Instance->GetInterfaceDesc("confirmQuit", {});
    ui.PopupConfirmAction->Show(question, engine::Action<>(*this, [this] {
                                    if (Audio::Instance) Audio::Instance->StopMusic();
                                    GameplayManager::Instance->Parameters.IsQuitting = true;
                                    if (ui.FadeToBlack)
                                        ui.FadeToBlack->StartFadeToBlack(
                                            engine::Action<>(*this, [this] { LoadSplashScreen(); }));
                                    // On a desktop the application ends at once rather than showing the splash on the
                                    // way out.
                                    Application::Current().Quit();
                                }));
}

void MainMenu::LoadSplashScreen() { engine::World::Current().LoadScene(Constant::SPLASH_SCREEN_SCENE); }

void MainMenu::ShowOptions() {
    DismissNews();
    if (ui.PopupOptions) ui.PopupOptions->Show();
}

void MainMenu::HideOptions() {
    if (ui.PopupOptions) ui.PopupOptions->Hide();
}

void MainMenu::ShowOptionsPanelMobile() {
    DismissNews();
    if (ui.OptionsPanel) ui.OptionsPanel->Show();
}

void MainMenu::HideOptionsPanelMobile() {
    if (ui.OptionsPanel) ui.OptionsPanel->Hide();
}

void MainMenu::DismissNews() {
    if (ui.PopupNews) ui.PopupNews->Close();
}
