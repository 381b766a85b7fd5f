/*
 * Lets the player set the options of a new game directly on the manager's Parameters, with Refresh
 * redrawing the popup after each change. Show must come first, as it keeps the earlier values that
 * Cancel puts back; Apply stores the new ones instead.
 */
#include "frontend/menu/PopupNewGame.h"

#include "core/GameplayManager.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionary.h"

void PopupNewGame::Show() {
    auto* manager = GameplayManager::Instance.Get();
    if (!manager) return;
    _previousParameters = manager->Parameters;
    // The order matters: Refresh reads index 0 for normal and 1 for easy.
    Difficulty = {LanguageDictionary::Instance->GetInterfaceDesc("normalDiff", {}),
                  LanguageDictionary::Instance->GetInterfaceDesc("easyDiff", {})};
    Refresh();
    Popup::Show();
}

// Only -1 means easy; any other value means normal.
void PopupNewGame::ChangeDifficulty(int value) {
    if (auto* manager = GameplayManager::Instance.Get()) manager->Parameters.EasyGame = value == -1;
    Refresh();
}

void PopupNewGame::ToggleTutorial() {
    if (auto* manager = GameplayManager::Instance.Get())
        manager->Parameters.IsPlayingTutorial = !manager->Parameters.IsPlayingTutorial;
    Refresh();
}

void PopupNewGame::ToggleCemetry() {
    if (auto* manager = GameplayManager::Instance.Get())
        manager->Parameters.CemeteryGates = !manager->Parameters.CemeteryGates;
    Refresh();
}

void PopupNewGame::Apply() {
    if (auto* manager = GameplayManager::Instance.Get()) {
        // The run starts with the choices all the same; only next time's defaults are lost.
        if (!manager->Parameters.Save()) engine::Log::Error("The new game's choices could not be stored");
        // Copied from the parameters even when saving failed, as the player's own flag is separate
        // from the stored choice.
        manager->Player.IsPlayingTutorial = manager->Parameters.IsPlayingTutorial;
    }
    Hide();
}

void PopupNewGame::Cancel() {
    if (auto* manager = GameplayManager::Instance.Get()) manager->Parameters = _previousParameters;
    Hide();
}

// Reads everything back from the manager, so it also shows the right state on opening.
void PopupNewGame::Refresh() {
    const auto* manager = GameplayManager::Instance.Get();
    if (!manager) return;
    const auto& parameters = manager->Parameters;
    if (auto* text = ui.DifficultyText.Get()) text->Set(Difficulty[parameters.EasyGame ? 1 : 0]);
    if (auto* check = ui.TutoCheck.Get()) check->color = parameters.IsPlayingTutorial ? CheckOn : CheckOff;
    if (auto* check = ui.CemetryCheck.Get()) check->color = parameters.CemeteryGates ? CheckOn : CheckOff;
}
