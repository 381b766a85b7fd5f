// The event of a newly reached star: drawn, shown with its answers, then the text after the answer chosen.

#include "story/AdventureView.h"

#include "core/GameplayManager.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "galaxy/map/GalaxyView.h"
#include "story/AdventureReader.h"
#include "story/PopupAdventure.h"

// The hooks capture `this` and lead to private methods, so flow_ can only call back into the
// object it was built in; a view that was copied or moved would leave them pointing at the old
// one.
AdventureView::AdventureView()
    : flow_({
          .WarpToStar = [this] { ContinueToWarpedStar(); },
          .BackToStar = [this] { ContinueAtStar(); },
          .EmbryoNotice = [this](std::function<void()> onClose) { ShowEmbryoNotice(std::move(onClose)); },
      }) {}

void AdventureView::LoadView() { LoadAdventure(); }

void AdventureView::LoadAdventure() {
    auto* manager = GameplayManager::Instance.Get();
    if (!manager) return;
    std::optional<Adventure> adventure = AdventureReader::ReadRandAdventure(manager->Player);
    if (!adventure) {
        // The reader has said why; the arrival goes on without an event.
        engine::Log::Error("No event at this star");
        std::vector<Result> none;
        // The empty list goes straight to the flow, past ShowResultValues, so no result popup,
        // line or sound comes up.
        flow_.Open(none, manager->Player, GalaxyView::Instance.Get());
        return;
    }
    ShowAdventure(std::move(*adventure));
}

void AdventureView::ShowAdventure(Adventure adventure) {
    _adventure = std::move(adventure);
    // A trip report or alien entry never passes through ChooseAction, so index 0 makes
    // ShowResultValues take the results of its first answer, or an empty list if it has none.
    _choiceId = 0;
    // HideResultValues returns at once on a closed flow, so the flow is reopened before the new
    // event can be closed.
    flow_.Reopen();
    if (_adventure.Type == AdventureType::TripReport || _adventure.Type == AdventureType::Alien) {
        if (ui.PopupResultTextText) ui.PopupResultTextText->Set(_adventure.Text);
        if (ui.PopupResultText) ui.PopupResultText->Show(_adventure);
    } else if (ui.PopupAdventure) {
        ui.PopupAdventure->Show(_adventure);
    }
    if (_adventure.Type == AdventureType::Log && _adventure.Id == 20 && GameplayManager::Instance)
        GameplayManager::Instance->UnlockAchievement(AchievementType::ReadLog20);
}

void AdventureView::ChooseAction(int choiceId) {
    // The id counts among all the event's answers, not just the open ones. The -1 of an "ok"
    // button is refused here and changes nothing; that button belongs to CloseAdventure.
    if (choiceId < 0 || static_cast<size_t>(choiceId) >= _adventure.ListChoices.size()) return;
    _choiceId = choiceId;
    if (ui.PopupResultText) ui.PopupResultText->Show(_adventure);
    if (ui.PopupResultTextText)
        ui.PopupResultTextText->Set(_adventure.ListChoices[static_cast<size_t>(choiceId)].ResultText);
    if (ui.PopupAdventure) ui.PopupAdventure->Hide();
}

void AdventureView::CloseAdventure() {
    if (ui.PopupAdventure) ui.PopupAdventure->Hide();
    HideResultValues();
}

bool AdventureView::CheckCondition(const Choice& choice) const {
    const auto* manager = GameplayManager::Instance.Get();
    return manager && AdventureReader::CheckCondition(choice, manager->Player);
}
