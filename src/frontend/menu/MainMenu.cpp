#include "frontend/menu/MainMenu.h"

#include "core/Constant.h"
#include "core/save/SaveManager.h"
#include "engine/input/Buttons.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/Application.h"
#include "screens/FadeToBlack.h"
#include "screens/LanguageDictionary.h"
#include "screens/popup/PopupConfirm.h"
#include "screens/popup/PopupManager.h"
#include "screens/sound/Audio.h"

void MainMenu::OnFirstFrame() {
    const bool saved = SaveManager::ExistSaveFilePath(SaveManager::STD_FILE_NAME);
    for (auto& button : {ui.ContinueButtonMobile, ui.ContinueButtonPC})
        if (button) button->SetInteractable(saved);
    if (ui.BuildNumber) ui.BuildNumber->Set(std::string("Version : ") + VV_VERSION);
    if (Audio::Instance) Audio::Instance->PlayMusic(TitleMusic, 2, true);
}

void MainMenu::OnFrame() {
    // Escape released in the menu asks to quit; but the press that closed a popup has done its work.
    auto& input = engine::Buttons::Current();
    if (input.GetButtonDown("Escape"))
        escapeTakenByPopup_ = PopupManager::Instance && PopupManager::Instance->RemainsModalPopups;
    if (input.GetButtonUp("Escape") && !escapeTakenByPopup_) QuitGame();
}

void MainMenu::QuitGame() {
    if (!ui.PopupConfirmAction) return;
    const auto question = LanguageDictionary::Instance->GetInterfaceDesc("confirmQuit", {});
    ui.PopupConfirmAction->Show(question, engine::Action<>(*this, [this] {
                                    if (Audio::Instance) Audio::Instance->StopMusic();
                                    if (ui.FadeToBlack)
                                        ui.FadeToBlack->StartFadeToBlack(
                                            engine::Action<>(*this, [this] { LoadSplashScreen(); }));
                                    // On a desktop the application ends at once rather than showing the splash on the
                                    // way out.
                                    Application::Current().Quit();
                                }));
}

void MainMenu::LoadSplashScreen() { engine::World::Current().LoadScene(Constant::SPLASH_SCREEN_SCENE); }
