// What the tutorial does to the run and the screens as it reaches certain steps, keyed by step number: the broken
// reactor and the 80 fuel of the start, the screens it opens itself, the drawing it teaches and the controls it
// locks. Each effect runs as its step is shown.

#include <algorithm>

#include "core/GameplayManager.h"
#include "engine/input/InputLock.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/popup/Popup.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/EmptySlot.h"
#include "ship/SlotItem.h"
#include "ship/SpaceShip.h"
#include "ship/TechnologyItem.h"
#include "ship/cargo/CargoHandling.h"
#include "ship/technology/PopupTechnology.h"
#include "ship/technology/PopupTechnologyOptions.h"
#include "ship/technology/TechnologyBar.h"
#include "story/AdventureView.h"
#include "story/tutorial/TutorialTargets.h"
#include "story/tutorial/TutorialView.h"
#include "systems/SolarSystemView.h"
#include "systems/SpatialObject.h"

using namespace engine;
using namespace tutorial_targets;

namespace {
GameplayManager* Manager() { return GameplayManager::Instance.Get(); }
View* Registry() { return View::Instance.Get(); }

// Where the build list puts the folder once it is learnt: its third row.
constexpr size_t kFolderRow = 2;

void LockShip() {
    for (const auto& part : {ShipGrid()(), Registry() ? Registry()->SpaceShipMovingResourceItemView.Get() : nullptr})
        if (part) InputLock::Lock(*part);
}

// Every row of the build list, with its build and description buttons set as asked.
void SetRows(bool folderBuilds) {
    auto* list = Registry() ? Registry()->PopupTechnology.Get() : nullptr;
    auto* manager = Manager();
    if (!list || !manager) return;
    const auto& known = manager->Player.ListKnownTechnologies;
    const auto folder = std::ranges::find(known, TechnologyType::SpaceFolder) - known.begin();
    for (size_t row = 0; row < list->ui.TechnologyBar.size(); ++row) {
        auto* bar = list->ui.TechnologyBar[row].Get();
        if (!bar) continue;
        if (auto* describe = bar->ui.DescriptionButton.Get()) describe->SetInteractable(false);
        // The folder's row keeps what its costs allow: the tutorial never builds what the hold cannot pay.
        if (auto* build = bar->ui.BuildButton.Get(); build && !(folderBuilds && static_cast<long>(row) == folder))
            build->SetInteractable(false);
    }
}

void MoveFolderThird() {
    auto* manager = Manager();
    if (!manager) return;
    auto& known = manager->Player.ListKnownTechnologies;
    std::erase(known, TechnologyType::SpaceFolder);
    known.insert(known.begin() + static_cast<long>(std::min(kFolderRow, known.size())), TechnologyType::SpaceFolder);
}

int SlotOf(const SlotItem* item) { return item && item->ParentSlot ? item->ParentSlot->Index : -1; }
} // namespace

void TutorialView::ReadStep() {
    auto* manager = Manager();
    auto* view = Registry();
    if (!manager || !view) return;
    Player& player = manager->Player;
    switch (CurrentStep) {
    case 0: {
        player.Fuel = 100;
        manager->SetGaugeValues(100, 100, 100);
        SpaceShip* ship = player.SpaceShip.get();
        if (TechnologyItem* reactor = ship ? ship->GetTechnology(TechnologyType::InterplanetaryReactor) : nullptr) {
            reactor->SetOutOfService();
            player.ComputeBonus();
        }
        // The map has not been entered yet: the registry holds it.
        if (auto* map = view->GalaxyView.Get()) {
            map->UnloadView();
            map->GetNode().SetActive(false);
        }
        if (view->SolarSystemScreen) view->SolarSystemScreen->ChangeView(Action<>(*this, [this] { LockScene(); }));
        manager->ChangeFuel(-20, false);
        if (!ship) break;
        // The script fitted to the live ship: where its reactor, first stacks, free slots and Cryonics lie.
        const auto items = ship->GetSlotItems();
        auto item = [&items](size_t i) { return i < items.size() ? items[i] : nullptr; };
        const int reactor = SlotOf(ship->GetTechnology(TechnologyType::InterplanetaryReactor));
        const int cryonics = SlotOf(ship->GetTechnology(TechnologyType::Cryonics));
        Steps[5].Target = Steps[5].NextStepTrigger = ShipSlot(reactor);
        Steps[9].Target = ShipSlot(SlotOf(item(0)));
        Steps[9].InteractiveObjects.at(0) = ShipStack(SlotOf(item(0)));
        Steps[11].Target = ShipStack(SlotOf(item(1)));
        Steps[12].Target = ShipStack(SlotOf(item(2)));
        Steps[26].Target = Steps[26].NextStepTrigger = ShipSlot(6);
        Steps[30].Target = Steps[30].NextStepTrigger = ShipSlot(cryonics);
        // The stack that lands in slot 3 lies over its slot, on a layer of its own: either is the trigger.
        Steps[32].Target = ShipSlot(3);
        Steps[32].NextStepTrigger = FirstOf({ShipStack(3), ShipSlot(3)});
        Steps[33].Target = Steps[33].NextStepTrigger = ShipSlot(4);
        break;
    }
    case 1:
        if (Node* body = Body(1)()) ChangeStateButtons(*body, true);
        break;
    case 8:
        if (ui.TooltipTutorial && ui.TooltipTutorial->IsVisible) ui.TooltipTutorial->Hide();
        break;
    case 10:
    case 32:
        LockShip();
        break;
    case 15:
        // The system screen comes back through its fade: body 1 is picked once it is on screen again.
        selectBody_.Stop();
        selectBody_ = SelectBodyOnceShown(1);
        break;
    case 19:
        if (view->GalaxyScreen)
            view->GalaxyScreen->ChangeView(Action<>(*this, [] {
                if (GalaxyView::Instance) GalaxyView::Instance->ShowRedObjectiveTutorial();
            }));
        break;
    case 20:
        if (auto* map = GalaxyView::Instance.Get()) map->AnimateRedObjectiveTutorial();
        break;
    case 21:
        std::erase(player.ListKnownTechnologies, TechnologyType::SpaceFolder);
        if (view->SpaceStationScreen) view->SpaceStationScreen->ChangeView();
        break;
    case 22: {
        auto* results = AdventureView::Instance.Get();
        if (results)
            results->ShowResultValues({{"learn", "cosmicFolder", "", ""}}, Action<>(*this, [] { MoveFolderThird(); }));
        // A drawing known already teaches nothing and shows no sheet to close: the step goes by on its own.
        if (!results || !results->ui.PopupResultValues || !results->ui.PopupResultValues->IsVisible) {
            MoveFolderThird();
            After(0, Action<>(*this, [this] { NextStep(23); }));
        }
        Steps[27].Target = BuildListCost(static_cast<int>(kFolderRow), 1);
        Steps[34].Target = Steps[34].NextStepTrigger = BuildListBuild(static_cast<int>(kFolderRow));
        break;
    }
    case 28:
        SetRows(false);
        break;
    case 31:
        if (auto* options = view->PopupTechnologyOptions.Get())
            if (auto* repair = options->ui.RepareButton.Get()) repair->SetInteractable(false);
        break;
    case 35:
        SetRows(true);
        break;
    case 37:
        view->CurrentView = view->SpaceShipScreen ? &view->SpaceShipScreen->GetNode() : nullptr;
        view->CurrentViewConfiguration = view->SpaceShipScreen;
        if (view->GalaxyScreen)
            view->GalaxyScreen->ChangeView(Action<>(*this, [] {
                if (GalaxyView::Instance) GalaxyView::Instance->ShowRanges();
            }));
        if (Node* input = MapInput()()) ChangeStateButtons(*input, true);
        if (Node* stars = MapStars()()) ChangeStateButtons(*stars, false);
        break;
    case 39:
        if (Node* stars = MapStars()())
            for (const char* name : {"Star 1", "Star 2"})
                if (Node* star = stars->FindChild(name)) ChangeStateButtons(*star, true);
        break;
    case 41:
        End();
        break;
    default:
        break;
    }
}

Routine TutorialView::SelectBodyOnceShown(int index) {
    const TutorialTarget body = Body(index);
    for (int frame = 0; frame < 600; ++frame) {
        auto* system = SolarSystemView::Instance.Get();
        if (Node* shown = body(); shown && system && system->IsCurrent()) {
            if (auto* object = shown->Get<SpatialObject>()) object->Select();
            ChangeStateButtons(*shown, true);
            co_return;
        }
        co_await NextFrame{};
    }
}
