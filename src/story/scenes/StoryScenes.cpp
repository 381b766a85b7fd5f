/*
 * Runs the talk of six story scenes, from the music on the first frame to the change of screen at
 * the end. In the five built on EndingView_base, a press reaches NextMessage, which asks Tick for
 * another turn while a counter is below its limit and otherwise closes the scene through EndOnce.
 * The two read methods supply the words for their side, or pass the turn when that side has none.
 * The ending either shows results and goes on when they close, or leaves at once; the goal is
 * shown by a callback given to ReturnToMap. The citadel farewell keeps its own waiting and ended
 * flags instead.
 */
#include "story/scenes/StoryScenes.h"

#include <algorithm>

#include "core/Dice.h"
#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/SlotItem.h"
#include "ship/SpaceShip.h"
#include "ship/boarding/AbandonedSpaceShipView.h"
#include "story/AdventureReader.h"
#include "story/AdventureView.h"

using namespace engine;

namespace {

GameplayManager* Manager() { return GameplayManager::Instance.Get(); }

/// The result screen with `results`, and `then` once it closes; straight to `then` without that screen.
void ShowResults(std::vector<Result> results, Component& owner, std::function<void()> then) {
    if (!AdventureView::Instance) {
        then();
        return;
    }
    AdventureView::Instance->ShowResultValues(std::move(results), Action<>(owner, std::move(then)));
}

// Only deactivates the screen's node, without destroying it; an empty reference is ignored.
void PutAway(const Ref<ViewConfiguration>& screen) {
    if (auto* configuration = screen.Get()) configuration->GetNode().SetActive(false);
}

// Takes the GalaxyView method as a pointer, so the scenes share one null check. The map is looked
// up when the callback runs, not when the scene ends.
void ShowGoalOnMap(void (GalaxyView::*show)()) {
    if (auto* map = GalaxyView::Instance.Get()) (map->*show)();
}

} // namespace

// --- The green beacon ---

void NightBeaconGreenView::OnFirstFrame() {
    RequestMusic(MusicType::Cinematic);
    Begin(SpaceShipType::Puce, AchievementType::CutSceneNightBeacon);
}

void NightBeaconGreenView::NextMessage() {
    if (!IsReady()) return;
    if (_index <= 9) {
        Tick();
    } else if (_index == 10 && EndOnce()) {
        ShowEndCinematic();
        // Moves 10 to 11, which matches neither branch, so later presses do nothing.
        _index += 1;
    }
}

void NightBeaconGreenView::ReadNextMessagePlayer() {
    ReadLine(PlayerDialogue.Get(), AdventureReader::ReadNightBeacon, _index, &_step);
}

void NightBeaconGreenView::ReadNextMessageOther() {
    ReadLine(JADialogue.Get(), AdventureReader::ReadNightBeacon, _index, &_step);
}

// Offers one random drive among the upgrades of SpaceFolder the player does not know yet. If the
// manager or catalogue is absent, or every upgrade is known, the list stays empty and the scene
// goes to the map without a result screen.
void NightBeaconGreenView::ShowEndCinematic() {
    auto* manager = Manager();
    const Data* catalogue = Data::Instance.Get();
    std::vector<const Technology*> drives;
    if (manager && catalogue)
        for (const Technology& technology : catalogue->Technologies)
            if (technology.IsUpgradeOf == TechnologyType::SpaceFolder &&
                std::ranges::find(manager->Player.ListKnownTechnologies, technology.Type) ==
                    manager->Player.ListKnownTechnologies.end())
                drives.push_back(&technology);
    if (drives.empty()) {
        MethodAfterClose();
        return;
    }
    // The index relies on Dice::Range leaving out its upper bound: with 3 drives it must give 0, 1
    // or 2. The empty case has to be dealt with before this line.
    const Technology& drive = *drives[static_cast<size_t>(Dice::Range(0, static_cast<int>(drives.size())))];
    ShowResults({Result{"learn", drive.abbreviation, "", ""}}, *this, [this] { MethodAfterClose(); });
}

void NightBeaconGreenView::MethodAfterClose() {
    ReturnToMap([] { ShowGoalOnMap(&GalaxyView::ShowGreenObjective); }, true);
}

// --- The first contact ---

void FirstContactBlueView::OnFirstFrame() {
    RequestMusic(MusicType::Enemy);
    // Subscribed before Begin, so an event raised as the scene starts already has its listener.
    if (auto* events = AEL.Get())
        events->EventOnAnimationEvent.Subscribe(
            Action<const std::string&>(*this, [this](const std::string& name) { OnAnimationEvent(name); }));
    Begin(SpaceShipType::Cube, AchievementType::CutSceneFirstContact, true);
}

// Turns run while _step is at most 11, and 12 to 98 close the scene. ShowEndCinematic sets 999,
// outside both ranges. Presses are ignored while the scan is pending.
void FirstContactBlueView::NextMessage() {
    if (!IsReady() || scanPending_) return;
    if (_step <= 11) {
        Tick();
        ShowBeat(_step);
        // The scan reads the line this turn brings, and holds the talk until it has cleared.
        if (_step == kScanStep) scanPending_ = true;
    } else if (_step <= 98 && EndOnce()) {
        ShowEndCinematic();
    }
}

void FirstContactBlueView::ReadNextMessagePlayer() {
    ReadLine(PlayerDialogue.Get(), AdventureReader::ReadFirstContact, _index, &_step, false);
}

void FirstContactBlueView::ReadNextMessageOther() {
    ReadLine(EnemyDialogue.Get(), AdventureReader::ReadFirstContact, _index, &_step, false);
}

// The animation drives part of the scene through these names: they must match the events in the
// clips exactly, and an unknown name is ignored.
void FirstContactBlueView::OnAnimationEvent(const std::string& name) {
    if (name == "NextStep") {
        _step += 1;
        ShowBeat(_step);
    } else if (name == "EndWhiteFade") {
        scanPending_ = false;
        // The scene can be skipped during the flash, and the fade's event may still arrive;
        // reading on then would restart a finished talk.
        if (HasEnded()) return;
        // The line the scan read comes back on the pilot's side; the swap shows it before the next is asked for.
        _index -= 1;
        Hold();
        ReadNextMessagePlayer();
        ShowBeat(_step);
        if (auto* animator = Animator.Get()) animator->SetTrigger("Show");
    } else if (name == "PlaySoundShocked") {
        if (auto* sound = SoundReference::Instance.Get()) sound->PlayShocked();
    }
}

// Shares EndOnce with NextMessage, so a skip and a last press cannot both take the duty.
void FirstContactBlueView::SkipDialog() {
    if (EndOnce()) ShowEndCinematic();
}

void FirstContactBlueView::ShowEndCinematic() {
    _step = 999;
    scanPending_ = false;
    if (auto* skip = SkipDialogButton.Get()) skip->SetActive(false);
    if (auto* picture = SecondaryAnimator.Get()) picture->SetTrigger("Hide");
    std::vector<Result> duty;
    // One loss for each stack, not for each resource: two stacks of the same resource give two
    // entries. Vexil is spared. A hold of three stacks, one of them Vexil, gives 2 losses, and the
    // four entries below make 6 results.
    if (auto* manager = Manager(); manager && manager->Player.SpaceShip)
        for (ResourceItem* stack : manager->Player.SpaceShip->GetResources())
            if (stack->Resource && stack->Type() != ResourceType::Vexil)
                duty.push_back({"lose", stack->Resource->abbreviation, std::to_string(Dice::Range(1, 4)), ""});
    // Added even when there is no ship or the hold is empty, so the duty is never an empty list.
    for (const char* action : {"forget", "forget", "break", "break"}) duty.push_back({action, "rand", "", ""});
    ShowResults(std::move(duty), *this, [this] { MethodAfterClose(); });
}

void FirstContactBlueView::MethodAfterClose() {
    ReturnToMap([] { ShowGoalOnMap(&GalaxyView::ShowBlueObjective); }, true);
    GetNode().SetActive(false);
    if (auto* skip = SkipDialogButton.Get()) skip->SetActive(false);
}

// --- The legacy ---

void LegacyRedView::OnFirstFrame() {
    RequestMusic(MusicType::Cinematic);
    Begin(std::nullopt, AchievementType::CutSceneLegacy);
}

void LegacyRedView::NextMessage() {
    if (!IsReady()) return;
    if (_step <= 14)
        Tick();
    else if (_step == 15 && EndOnce())
        ShowEndCinematic();
}

// The pilot has no lines here; the turn must still be passed for the other speaker to go on.
void LegacyRedView::ReadNextMessagePlayer() { PassTurn(); }

void LegacyRedView::ReadNextMessageOther() {
    ReadLine(EnemyDialogue.Get(), AdventureReader::ReadLegacy, _index, &_step);
}

void LegacyRedView::ShowEndCinematic() {
    ShowResults({Result{"learn", "wormHole", "", ""}, Result{"learn", "deathSeed", "", ""}}, *this,
                [this] { MethodAfterClose(); });
}

void LegacyRedView::MethodAfterClose() {
    // Set before the return, so whatever ReturnToMap starts already finds the flag true.
    if (auto* manager = Manager()) manager->Player.IsLegacyRedViewed = true;
    ReturnToMap([] { ShowGoalOnMap(&GalaxyView::ShowGreenObjective); }, false);
}

void LegacyRedView::UnloadView() {
    if (View::Instance) PutAway(View::Instance->SpaceStationScreen);
}

// --- The night ferry's call ---

void SOSYellowView::OnFirstFrame() {
    RequestMusic(MusicType::Cinematic);
    Begin(SpaceShipType::Arche, AchievementType::CutSceneSOS);
}

void SOSYellowView::NextMessage() {
    if (!IsReady()) return;
    if (_step <= 9) {
        Tick();
    } else if (_step == 10 && EndOnce()) {
        ShowEndCinematic();
        _step = 99;
    }
}

void SOSYellowView::ReadNextMessagePlayer() {
    ReadLine(PlayerDialogue.Get(), AdventureReader::ReadSOS, _index, &_step);
}

void SOSYellowView::ReadNextMessageOther() { PassTurn(); }

// Nothing is won or lost here, so the map follows directly, with no result screen between.
void SOSYellowView::ShowEndCinematic() {
    if (auto* animator = Animator.Get()) animator->SetTrigger("Hide");
    ReturnToMap([] { ShowGoalOnMap(&GalaxyView::ShowYellowObjective); }, false);
}

void SOSYellowView::UnloadView() {
    // The boarding view unloads itself before its screen's node is deactivated.
    if (auto* boarding = AbandonedSpaceShipView::Instance.Get()) boarding->UnloadView();
    if (View::Instance) PutAway(View::Instance->AbandonedSpaceShipScreen);
}

// --- The citadel revealed ---

void ShowCitadelOrange::OnFirstFrame() {
    RequestMusic(MusicType::Cinematic);
    Begin(std::nullopt, AchievementType::None);
}

void ShowCitadelOrange::NextMessage() {
    if (!IsReady()) return;
    if (_index <= 5)
        Tick();
    else if (_index == 6 && EndOnce())
        ShowEndCinematic();
}

void ShowCitadelOrange::ReadNextMessagePlayer() {
    ReadLine(PlayerDialogue.Get(), AdventureReader::ReadShowCitadel, _index, &_step);
}

void ShowCitadelOrange::ReadNextMessageOther() { PassTurn(); }

void ShowCitadelOrange::ShowEndCinematic() {
    if (auto* animator = Animator.Get()) animator->SetTrigger("Hide");
    MethodAfterClose();
}

void ShowCitadelOrange::MethodAfterClose() {
    // The garden is left for good, once the run is saved: its landscape goes.
    const auto leaveGarden = [] {
        // Looked up when ReturnToMap runs the callback, so it is the PreviousView of that moment
        // that gets the message. Without a registry or a previous view nothing is sent.
        if (auto* garden = View::Instance ? View::Instance->PreviousView.Get() : nullptr)
            garden->Broadcast(&ViewMessages::UnloadView);
    };
    ReturnToMap([] { ShowGoalOnMap(&GalaxyView::ShowOrangeObjective); }, true, leaveGarden);
}

// --- A delegate seated ---

void OrangeAlienLeavesView::OnWake() {
    auto* animator = Animator.Get();
    if (!animator) return;
    // The animation decides when the words change and when a press counts again. Since waiting_
    // starts true, presses are ignored until the first LineShown.
    animator->OnEvent("ReadNextMessagePlayer", Action<>(*this, [this] { ReadNextMessagePlayer(); }));
    animator->OnEvent("LineShown", Action<>(*this, [this] { waiting_ = false; }));
}

void OrangeAlienLeavesView::OnFirstFrame() {
    // Named in full because this class derives from Screen and does not inherit the function.
    EndingView_base::RequestMusic(MusicType::Cinematic);
    if (auto* animator = Animator.Get()) {
        animator->SetBool("NextTalkerIsLeftElseRight", true);
        animator->SetTrigger("ShowWithoutHide");
    }
}

void OrangeAlienLeavesView::NextMessage() {
    if (waiting_ || ended_) return;
    auto* animator = Animator.Get();
    if (_index <= 2) {
        waiting_ = true;
        if (animator) {
            animator->SetInt("Step", 0);
            animator->SetBool("LastTalkerIsLeftElseRight", true);
            animator->SetTrigger("Hide");
            animator->SetTrigger("Show");
        }
    } else {
        ended_ = true;
        for (auto* node : {NextButton.Get(), NextHint.Get()})
            if (node) node->SetActive(false);
        ShowEndCinematic();
    }
}

void OrangeAlienLeavesView::ReadNextMessagePlayer() {
    // Keeps a late animation event from reading past the last line during the closing.
    if (ended_) return;
    // The picture and the words take the same _index, so both must be set before it is raised.
    if (auto* picture = SecondaryAnimator.Get()) picture->SetInt("Step", _index);
    if (auto* text = PlayerDialogue.Get()) text->Set(AdventureReader::ReadAlienLeaves(_index));
    _index += 1;
    _step += 1;
}

void OrangeAlienLeavesView::ShowEndCinematic() {
    if (auto* animator = Animator.Get()) animator->SetTrigger("Hide");
    if (View::Instance && View::Instance->CitadelScreen) View::Instance->CitadelScreen->ChangeView();
}
