// The encounter with a garden's people: the question, the answer, the trade and what each ending brings.

#include <algorithm>

#include "core/Dice.h"
#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "galaxy/PlanetInfo.h"
#include "screens/hud/MainView.h"
#include "screens/kit/Theme.h"
#include "screens/popup/Popup.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/View.h"
#include "ship/CatalogueIcon.h"
#include "ship/SpaceShip.h"
#include "story/AdventureView.h"
#include "systems/garden/GardenView.h"
#include "systems/garden/RoundPortrait.h"
#include "systems/landing/AlienSpeech.h"
#include "systems/orbit/ActionPanel.h"

using namespace engine;

namespace {

GameplayManager* Manager() { return GameplayManager::Instance.Get(); }

template <size_t N>
std::string_view AnyOf(const std::array<std::string_view, N>& phrases) {
    // The upper bound of Range is taken as exclusive: N phrases give the indexes 0 to N - 1.
    return phrases[static_cast<size_t>(Dice::Range(0, static_cast<int>(N)))];
}

// Takes the number of different races met. Apart from the first, the conditions are thresholds and
// not exact counts: 21 races report the achievements for 5, 10, 15 and 20 together, at every talk.
void Report(GameplayManager& manager, size_t met) {
    // Each is reported whenever its count holds; the game services keep the first.
    const std::pair<bool, AchievementType> counts[] = {
        {met == 1, AchievementType::MeetFirstAlien}, {met > 4, AchievementType::Meet5Aliens},
        {met > 9, AchievementType::Meet10Aliens},    {met > 14, AchievementType::Meet15Aliens},
        {met >= 20, AchievementType::Meet20Aliens},  {met >= 30, AchievementType::Meet30Aliens},
    };
    for (const auto& [holds, achievement] : counts)
        if (holds) manager.UnlockAchievement(achievement);
}

} // namespace

// Returns a pointer into the catalogue's own list, or null if the catalogue is not there or has no
// such type. Callers have to check it.
const Resource* GardenView::CatalogueResource(ResourceType type) const {
    if (!Data::Instance) return nullptr;
    for (const auto& resource : Data::Instance->Resources)
        if (resource.Type == type) return &resource;
    return nullptr;
}

// Every line of the aliens goes through here, so that it is turned into their speech with their
// race's own word. Without a race word an empty one is passed.
void GardenView::Say(const std::string& phrase) {
    if (auto* text = ui.AlienText.Get())
        text->Set(landing::AlienSpeech(phrase, _raceNameWord ? _raceNameWord->Alien : ""));
}

// The seven answers share one place in the panel, so at most one may be active. Passing null hides
// them all, which is how the talk is cleared at its end.
void GardenView::ShowOnly(Node* dialogue) {
    for (auto* answer : {ui.AlienAfraidDialogue.Get(), ui.DiplomacyDialogue.Get(), ui.DiplomacyFailedDialogue.Get(),
                         ui.NothingToTradeDialogue.Get(), ui.GiveResourceDialogue.Get(), ui.TradeSuccessDialogue.Get(),
                         ui.TradeFailedDialogue.Get()})
        if (answer) answer->SetActive(answer == dialogue);
}

// Opens the talk. The planet has to allow an encounter still; Rewards takes that permission away
// at most endings, and drilling the garden does so too.
void GardenView::ShowDiplomacy() {
    auto* manager = Manager();
    if (!manager || !_planetInfo || !_planetInfo->CanEncounterLife || !Data::Instance) return;
    auto& player = manager->Player;
    // The talk is under way already.
    if (ui.Talk && ui.Talk->ActiveSelf()) return;
    _busy = false;
    if (auto* sound = SoundReference::Instance.Get()) sound->PlayAlienDialogue();
    if (View::Instance && View::Instance->MainView) View::Instance->MainView->HideButtons();
    actions::SetShown(ui.PanelButtons.Get(), false);
    for (auto* portrait : {ui.AlienPortrait.Get(), ui.PlayerPortrait.Get()})
        if (portrait) portrait->GetNode().SetActive(true);
    for (auto* part : {ui.Talk.Get(), ui.AlienDialogue.Get(), ui.PlayerDialogues.Get()})
        if (part) part->SetActive(true);
    // The parts are switched on before the clip starts, since it animates their opacity and scale.
    // The text is set right after, in the same call.
    if (auto* animator = ui.Animator.Get()) animator->Play("GardenPlanet_DialogueShow");

    std::string text;
    // Frightened people ask no question: their only answer is the closing one, and no trade
    // follows.
    if (_planetInfo->DiplomacyType == AlienDiplomacyType::Afraid) {
        text = std::string(garden::DiplomacyTypes[2]);
        ShowOnly(ui.AlienAfraidDialogue.Get());
    } else {
        text = std::string(AnyOf(garden::Intros));
        text += "\n";
        // Zero goes with an affirmative phrase and makes Approve the right answer; 1 goes with a
        // negative phrase and makes Disapprove right. ResolveDiplomacy tests the same field, so
        // the two have to stay in step.
        text += _planetInfo->IsAlienApproving != 0 ? AnyOf(garden::Negatives) : AnyOf(garden::Affirmatives);
        ShowOnly(ui.DiplomacyDialogue.Get());
    }
    Say(text);

    auto& met = player.AlienRacesIdDiscovered;
    // Each race is listed once, so meeting it again on another planet does not raise the count
    // that Report works from.
    if (std::ranges::find(met, _planetInfo->AlienId) == met.end()) met.push_back(_planetInfo->AlienId);
    Report(*manager, met.size());
}

// Only records the answer and starts the clip. The clip's event calls ResolveDiplomacy while the
// words are faded out, and _busy blocks further answers until then.
void GardenView::Approve() {
    if (_busy || !ui.DiplomacyDialogue || !ui.DiplomacyDialogue->ActiveSelf()) return;
    _busy = true;
    _isAproving = true;
    if (auto* animator = ui.Animator.Get()) animator->Play("GardenPlanet_DialogueReload");
}

void GardenView::Disapprove() {
    if (_busy || !ui.DiplomacyDialogue || !ui.DiplomacyDialogue->ActiveSelf()) return;
    _busy = true;
    _isAproving = false;
    if (auto* animator = ui.Animator.Get()) animator->Play("GardenPlanet_DialogueReload");
}

// Called by the reload clip's event, at the moment the words are invisible, so the text and the
// answers can be swapped unseen. It ends in one of three states: hostile, nothing to trade, or an
// open offer.
void GardenView::ResolveDiplomacy() {
    auto* manager = Manager();
    _busy = false;
    if (!manager || !_planetInfo) return;
    if (auto* question = ui.DiplomacyDialogue.Get()) question->SetActive(false);
    // The answer has to agree with the phrase shown. Any value of the field other than 0 or 1
    // would make both answers wrong.
    const bool matches =
        (_isAproving && _planetInfo->IsAlienApproving == 0) || (!_isAproving && _planetInfo->IsAlienApproving == 1);
    if (!matches) {
        Say(std::string(AnyOf(garden::Hostiles)));
        ShowOnly(ui.DiplomacyFailedDialogue.Get());
        return;
    }
    const int count = garden::CandidateCount(manager->Player.CountVisitedStars);
    // The wish is drawn once and stored with the planet, so a later talk there asks for the same
    // resource. Only the first `count` candidates take part, and that number depends on the stars
    // visited.
    if (_planetInfo->ResourceTypeWantedByAlien == ResourceType::undef)
        _planetInfo->ResourceTypeWantedByAlien = garden::TradeCandidates[static_cast<size_t>(Dice::Range(0, count))];
    ResourceWantedByAlien = CatalogueResource(_planetInfo->ResourceTypeWantedByAlien);
    // A fresh offer for every encounter: after a trade turned down, the icons and what they stand for start over.
    _listResourcePlayer.clear();
    _selectedResourceIndex = -1;
    const SpaceShip* ship = manager->Player.SpaceShip.get();
    // The offer is built from a test of whether the ship holds at least 1 of a type; without a
    // ship the test fails for every type.
    _listResourcePlayer =
        garden::Offer(count, [ship](ResourceType type) { return ship && ship->HasResourceQuantity(type, 1); });
    for (size_t i = 0; i < ui.ResourceIcons.size(); ++i) {
        auto* icon = ui.ResourceIcons[i].Get();
        if (!icon) continue;
        // Icon, ring and offer share one index: with four resources offered, cells 0 to 3 show and
        // 4 to 11 are switched off.
        const bool shown = i < _listResourcePlayer.size();
        // The icon's cell takes the tap.
        if (auto* cell = ui.ResourceRings[i].Get()) cell->GetNode().SetActive(shown);
        if (const Resource* resource = shown ? CatalogueResource(_listResourcePlayer[i]) : nullptr)
            icon->ShowResource(*resource, resource->IconBuild);
    }
    const std::string wanted = ResourceWantedByAlien ? ResourceWantedByAlien->abbreviation : "";
    // Turns the diplomacy type into an index of the three phrases: value 1 gives 0, 2 gives 1, 3
    // gives 2, and anything outside is held to the nearest end.
    const auto manner = std::clamp(static_cast<int>(_planetInfo->DiplomacyType) - 1, 0, 2);
    Say(garden::WithWanted(garden::DiplomacyTypes[static_cast<size_t>(manner)], wanted));
    // The selection is still -1 here, so Rewards will find nothing given.
    if (_listResourcePlayer.empty()) {
        ShowOnly(ui.NothingToTradeDialogue.Get());
        return;
    }
    // The first resource starts out chosen, so the gift can be made without picking an icon.
    _selectedResourceIndex = 0;
    PaintIcons();
    ShowOnly(ui.GiveResourceDialogue.Get());
}

// Goes over all the cells, hidden ones too. A ring is hidden by its alpha and not by switching off
// its node, because that node is the cell that takes the tap.
void GardenView::PaintIcons() {
    for (size_t i = 0; i < ui.ResourceIcons.size(); ++i) {
        const bool chosen = static_cast<int>(i) == _selectedResourceIndex;
        if (auto* icon = ui.ResourceIcons[i].Get()) icon->SetDimmed(!chosen);
        if (auto* ring = ui.ResourceRings[i].Get()) ring->color = theme::Amber.WithAlpha(chosen ? 1.0F : 0.0F);
    }
}

// The index is checked against the icons, not the offer. GiveResource checks it again against the
// offer before using it.
void GardenView::SelectResource(int index) {
    if (_busy || index < 0 || index >= static_cast<int>(ui.ResourceIcons.size())) return;
    // A tap on the chosen one lets it go; on another, that one is chosen.
    _selectedResourceIndex = index == _selectedResourceIndex ? -1 : index;
    PaintIcons();
}

// Decides success or failure at once but shows it later: the two dialogues are remembered, and the
// clip's event swaps them in EndPlayerDialogueShow while the answers are faded out. With nothing
// chosen a popup says so and the talk stays open.
void GardenView::GiveResource() {
    if (_busy || !ui.GiveResourceDialogue || !ui.GiveResourceDialogue->ActiveSelf()) return;
    if (_selectedResourceIndex < 0 || _selectedResourceIndex >= static_cast<int>(_listResourcePlayer.size())) {
        if (View::Instance) View::Instance->ShowPopup("noResourceSelected", {}, HAlign::Center);
        return;
    }
    _busy = true;
    const ResourceType given = _listResourcePlayer[static_cast<size_t>(_selectedResourceIndex)];
    _dialogueToHide = ui.GiveResourceDialogue.Get();
    // If the wanted resource is not in the catalogue, ResourceWantedByAlien is null and every gift
    // counts as the wrong one.
    _dialogueToShow = ResourceWantedByAlien && given == ResourceWantedByAlien->Type ? ui.TradeSuccessDialogue.Get()
                                                                                    : ui.TradeFailedDialogue.Get();
    if (auto* animator = ui.Animator.Get()) animator->Play("GardenPlanet_PlayerDialogueShow");
}

void GardenView::EndPlayerDialogueShow() {
    // Frees the talk again, or the closing button just shown would be refused by Rewards.
    _busy = false;
    if (auto* hide = _dialogueToHide.Get()) hide->SetActive(false);
    if (auto* show = _dialogueToShow.Get()) show->SetActive(true);
    Say(std::string(garden::TradingEnded));
}

void GardenView::RewardTradeSuccess() {
    const bool vexil = _planetInfo && _planetInfo->DiplomacyType == AlienDiplomacyType::GiveVexil;
    Rewards(vexil ? AlienRelationShip::GetVexiL : AlienRelationShip::LearnTech);
}

// The common end of every talk. It takes the outcome, shows the results, and closes the talk
// through MethodAfterClose.
void GardenView::Rewards(AlienRelationShip outcome) {
    if (_busy || !_planetInfo || !ui.Talk || !ui.Talk->ActiveSelf()) return;
    // The closing controls take one press: the talk is over from here.
    _busy = true;
    // Only a cancelled trade leaves the people willing to talk again; every other outcome ends the
    // encounters on this planet.
    _planetInfo->CanEncounterLife = outcome == AlienRelationShip::TradeCancelled;
    const bool gave =
        _selectedResourceIndex >= 0 && _selectedResourceIndex < static_cast<int>(_listResourcePlayer.size());
    const Resource* given =
        gave ? CatalogueResource(_listResourcePlayer[static_cast<size_t>(_selectedResourceIndex)]) : nullptr;
    auto results = garden::Rewards(outcome, given ? given->abbreviation : "",
                                   ResourceWantedByAlien ? ResourceWantedByAlien->abbreviation : "");
    // With no view to show the results, the talk closes directly; otherwise it would stay open
    // with _busy set and no control working.
    if (!AdventureView::Instance) {
        MethodAfterClose();
        return;
    }
    AdventureView::Instance->ShowResultValues(std::move(results), Action<>(*this, [this] { MethodAfterClose(); }));
}

void GardenView::MethodAfterClose() {
    HideDialogues();
    RefreshButtonsPosition();
}

// Starts the hide clip, whose event at the end calls EndHideDialogues. The work that must follow
// the fade belongs there and not here.
void GardenView::HideDialogues() {
    auto* animator = ui.Animator.Get();
    // Nothing is being said: the hide has nothing to fade, and ends at once.
    if (!animator || !ui.Talk || !ui.Talk->ActiveSelf()) {
        EndHideDialogues();
        return;
    }
    animator->Play("GardenPlanet_DialogueHide");
}

// Puts everything back as it was before the talk and brings back the ground's buttons. It also
// clears the _busy set by Rewards. Switching Talk off is what lets ShowDiplomacy open a new talk,
// since it refuses while Talk is active.
void GardenView::EndHideDialogues() {
    _busy = false;
    for (auto* portrait : {ui.AlienPortrait.Get(), ui.PlayerPortrait.Get()})
        if (portrait) portrait->GetNode().SetActive(false);
    ShowOnly(nullptr);
    for (auto* part : {ui.AlienDialogue.Get(), ui.PlayerDialogues.Get(), ui.Talk.Get()})
        if (part) part->SetActive(false);
    ShowPanel();
    if (View::Instance && View::Instance->MainView) View::Instance->MainView->ChangeSpaceShipButtonVisibility(true);
}
