/*
 * Seats the ship's alien passengers in the citadel and draws who sits there. The player's
 * AlienRacesInCitadel list is the one record of this: TestAlienLeaves appends to it and LoadSlots
 * draws from it, so the order of arrival decides the seat.
 */
#include "story/citadel/CitadelView.h"

#include <algorithm>

#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionary.h"
#include "screens/StoryTemplates.h"
#include "screens/popup/Popup.h"
#include "ship/SlotItem.h"

using namespace engine;

namespace {
// More peoples than this seated, and the alliance is made.
constexpr size_t kFarewells = 3;
} // namespace

void CitadelView::LoadView() {
    auto* manager = GameplayManager::Instance.Get();
    if (!manager) return;
    auto& player = manager->Player;
    if (!player.IsCitadelVisited) {
        if (auto* popup = ui.FirstTimeCitadelPopup.Get()) popup->Show();
        // This branch seats nobody: passengers aboard on the first visit stay aboard until the
        // view is loaded again.
        player.CurrentAlienRaceBannedFromEscortMission = -1;
        player.IsCitadelVisited = true;
        manager->UnlockAchievement(AchievementType::FoundCathedral);
    } else {
        TestAlienLeaves();
    }
    // Draws the seats on a first visit; on later ones TestAlienLeaves has already done so.
    LoadSlots();
}

void CitadelView::UnloadView() { GetNode().SetActive(false); }

void CitadelView::TestAlienLeaves() {
    auto* manager = GameplayManager::Instance.Get();
    if (!manager) return;
    auto& player = manager->Player;
    auto& seated = player.AlienRacesInCitadel;
    bool left = false;
    for (ResourceItem* passenger : player.GetAliens()) {
        const int race = passenger->AlienId;
        // The list grows inside the loop, so a second passenger of the same race is skipped: with
        // 1 seated and 1, 4, 4 aboard, one passenger of race 4 leaves.
        if (std::ranges::find(seated, race) != seated.end()) continue;
        seated.push_back(race);
        passenger->Destroy();
        left = true;
    }
    LoadSlots();
    if (!left) return;
    // Judged after the whole loop, so one visit opens one story however many left.
    story_templates::Open(seated.size() > kFarewells ? story_templates::OrangeEnding
                                                     : story_templates::AlienLeavesOrange);
}

void CitadelView::LoadSlots() {
    auto* manager = GameplayManager::Instance.Get();
    const Data* catalogue = Data::Instance.Get();
    if (!manager) return;
    const auto& seated = manager->Player.AlienRacesInCitadel;
    if (auto* pilot = ui.playerSlot.Get()) pilot->SetActive(false);
    for (size_t i = 0; i < ui.alienSlots.size(); ++i) {
        auto* slot = ui.alienSlots[i].Get();
        if (!slot) continue;
        // Hidden first, so that every `continue` below leaves the seat empty without shifting the
        // others.
        slot->GetNode().SetActive(false);
        if (i >= seated.size() || !catalogue) continue;
        const int race = seated[i];
        if (race < 0 || race >= static_cast<int>(catalogue->AlienRaces.size())) continue;
        const auto& face = catalogue->AlienRaces[static_cast<size_t>(race)].ResourceSlotSprite;
        if (auto sprite = face.Path.empty() ? nullptr : face.Reference()) {
            slot->texture = sprite->Texture;
            slot->uv = sprite->Uv;
        }
        slot->GetNode().SetActive(true);
    }
    // Counts the peoples seated, not the faces drawn: three keep the pilot hidden, four show him.
    if (auto* pilot = ui.playerSlot.Get()) pilot->SetActive(seated.size() > kFarewells);
    if (auto* count = ui.Seats.Get(); count && LanguageDictionary::Instance)
        count->Set(LanguageDictionary::Instance->GetInterfaceDesc("citadelSeats", {std::to_string(seated.size())}));
}
