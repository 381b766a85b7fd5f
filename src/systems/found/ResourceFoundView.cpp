/*
 * Runs the screen that offers a find beside the ship's cargo, from the filling of its slots to the
 * return to another screen. LoadView creates the slots on first use, empties them, fills them with
 * either an alien or the resources found, and starts the fade-in. OnFrame then drives everything
 * timed from _shownSince, _hiddenSince and _leaving. Leaving takes two steps:
 * HideResourceFoundView only starts the fade-out, and OnFrame calls ChangeViewExtern once it is
 * over. Each stack exists twice, as an item in a slot and as a view in the grid, and both have to
 * be cleared together.
 */
#include "systems/found/ResourceFoundView.h"

#include <algorithm>

#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "core/catalogue/SpaceShipData.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "galaxy/SpatialObjectInfo.h"
#include "screens/LanguageDictionary.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/SpaceShip.h"
#include "ship/cargo/CargoGrid.h"
#include "ship/cargo/CargoHandling.h"
#include "ship/cargo/SlotView.h"
#include "ship/cargo/StackView.h"
#include "ship/screen/SpaceShipView.h"

using namespace engine;

namespace {
// The length of the fade in and of the fade out, and so also the wait between a press on leave and
// the change of screen.
constexpr double kShowSeconds = 0.3;
GameplayManager* Manager() { return GameplayManager::Instance.Get(); }
} // namespace

ResourceFoundView::ResourceFoundView() = default;
ResourceFoundView::~ResourceFoundView() = default;

void ResourceFoundView::OnEnable() { Instance = this; }

// Empty until LoadView has made the panel, so callers can loop over the result without checking
// _panel first.
std::vector<EmptySlot*> ResourceFoundView::Slots() const {
    return _panel ? _panel->GetCargoSlots(false) : std::vector<EmptySlot*>{};
}

// The order matters: the old find is cleared before the grid shows the panel, and new stacks are
// created only after that. Without the catalogue there is no panel, and nothing is loaded.
void ResourceFoundView::LoadView() {
    // The find's slots: a panel of six that no ship owns, numbered row by row.
    if (!_panel && Data::Instance) {
        // The panel is built from this data, which is a member declared before _panel and
        // therefore destroyed after it. Keep the two in that order.
        _panelData = std::make_unique<SpaceShipData>();
        // Three to a row: slot 4 lands in column 1 of row 1.
        for (int i = 0; i < kSlotCount; ++i) _panelData->Slots.push_back({i % 3, i / 3, true});
        _panel = std::make_unique<SpaceShip>(*_panelData, *Data::Instance);
    }
    if (!_panel) return;
    ClearSlots();
    if (ui.EmptySlots) {
        ui.EmptySlots->GetNode().SetActive(true);
        ui.EmptySlots->Show(*_panel);
    }
    auto* manager = Manager();
    // AlienToFind is a request for one showing. It is set back to -1 as soon as it is served, or
    // the next find would hand over the same alien again.
    if (manager && manager->Player.AlienToFind >= 0) {
        ShowAlien(manager->Player.AlienToFind);
        manager->Player.AlienToFind = -1;
    } else {
        ShowFind();
    }
    // The second button mines again with the tool of the screen beneath. Wiring left to the mining screens.
    auto* view = View::Instance.Get();
    auto active = [](const Ref<Node>& node) { return node && node->ActiveInTree(); };
    if (view && (active(view->LandView) || active(view->GardenView))) {
        if (ui.TextActionButton && LanguageDictionary::Instance)
            ui.TextActionButton->Set(LanguageDictionary::Instance->GetInterfaceDesc("drill"));
        _secondAction = {}; // DrillView::ShowPopupDrill(none)
    } else if (view && (active(view->OrbitalView) ||
                        (view->OrbitalStarScreen && view->OrbitalStarScreen->GetNode().ActiveInTree()))) {
        if (ui.TextActionButton && LanguageDictionary::Instance)
            ui.TextActionButton->Set(LanguageDictionary::Instance->GetInterfaceDesc("probe"));
        _secondAction = {}; // ProbeView::ShowPopupProbe(none)
    }
    // Clears what an earlier visit left behind, so that OnFrame fades in from zero and does not
    // take the screen for one that is leaving.
    _leaving = false;
    _shownSince = World::Current().Now();
    _hiddenSince = -1;
    if (auto* spaceShip = SpaceShipView::Instance.Get()) spaceShip->ShowOnlyCargoWithAnimation();
    if (auto* hands = CargoHandling::Instance.Get()) hands->OtherGrid = ui.EmptySlots;
    if (ui.PanelButton) ui.PanelButton->SetActive(true);
    // No canvas has this width, so Arrange lays out even if the window has not changed since the
    // last visit.
    _arrangedWidth = -1;
    Arrange();
}

// Turns the second button back on, since ShowAlien may have hidden it on an earlier visit.
void ResourceFoundView::ShowFind() {
    auto* manager = Manager();
    if (ui.ActionButton) ui.ActionButton->GetNode().SetActive(true);
    if (!manager) return;
    auto* info = manager->Player.SelectedSpatialObjectInfo;
    // With no body selected the cast yields null, and the search goes on as for a terrestrial
    // planet without resources of its own.
    manager->SearchResource(manager->LevelMine, {dynamic_cast<IHasResources*>(info),
                                                 info ? info->Type : SpatialObjectType::TerrestrialPlanet});
    const auto slots = Slots();
    size_t n = 0;
    // At most six stacks of at most 20 t: what lies beyond them is not given.
    for (const auto& entry : manager->ListResourceFound) {
        int tons = entry.Tons;
        while (tons > 0 && n < slots.size()) {
            const int stack = std::min(tons, ResourceItem::MaxTons);
            _panel->CreateResourceItem(*slots[n++], entry.ResourceType, stack, -1);
            tons -= stack;
        }
    }
}

// A passenger cannot be mined again, so the second button goes. The alien is a stack of quantity 1
// in the first slot.
void ResourceFoundView::ShowAlien(int alienId) {
    if (ui.ActionButton) ui.ActionButton->GetNode().SetActive(false);
    const auto slots = Slots();
    if (!slots.empty()) _panel->CreateResourceItem(*slots.front(), ResourceType::Alien, 1, alienId);
}

// Clears both halves of a stack: first the items in the panel's slots, then the views in the grid.
// The reference in each grid slot is reset as well, so that the slot counts as empty at once.
void ResourceFoundView::ClearSlots() {
    for (EmptySlot* slot : Slots())
        if (SlotItem* item = slot->Item()) item->Destroy();
    if (!ui.EmptySlots) return;
    for (SlotView* slot : ui.EmptySlots->Slots())
        if (slot->Stack) {
            slot->Stack->GetNode().Destroy();
            slot->Stack.Reset();
        }
}

void ResourceFoundView::UnloadView() {
    // The cargo goes first, so that a stack still in hand is put back before the find is cleared.
    if (auto* spaceShip = SpaceShipView::Instance.Get()) spaceShip->Hide();
    ClearSlots();
    if (ui.EmptySlots) ui.EmptySlots->GetNode().SetActive(false);
}

// Does nothing while the cargo handling says that nothing can be moved, and nothing without a ship
// to load.
void ResourceFoundView::TakeAllAction() {
    auto* hands = CargoHandling::Instance.Get();
    if (hands && !hands->CanMove()) return;
    auto* manager = Manager();
    SpaceShip* ship = manager ? manager->Player.SpaceShip.get() : nullptr;
    if (!ship) return;
    for (EmptySlot* slot : Slots()) {
        SlotItem* item = slot->Item();
        ResourceItem* stack = item ? item->AsResource() : nullptr;
        if (!stack || stack->IsDestroyed) continue;
        // A stack that has a view goes through the cargo handling, which works on the view; one
        // without a view is stored in the ship directly.
        if (StackView* view = hands ? hands->ViewOf(stack) : nullptr)
            hands->SendToCargo(*view);
        else
            ship->StoreStack(*stack);
    }
}

void ResourceFoundView::SecondAction() { _secondAction(); }

// Only starts the fade-out; OnFrame finishes it. A second press is ignored, or it would restart
// the clock and put off the change of screen.
void ResourceFoundView::HideResourceFoundView() {
    if (_leaving) return;
    _leaving = true;
    _hiddenSince = World::Current().Now();
    if (auto* spaceShip = SpaceShipView::Instance.Get()) spaceShip->HideCargo();
    if (ui.PanelButton) ui.PanelButton->SetActive(false);
}

void ResourceFoundView::ChangeViewExtern() {
    auto* view = View::Instance.Get();
    auto* manager = Manager();
    if (!view || !manager) return;
    const auto* info = manager->Player.SelectedSpatialObjectInfo;
    ViewConfiguration* next = nullptr;
    // No selected body is treated as a space station. That type has no case here, so it ends at
    // the previous view like any other type not listed.
    switch (info ? info->Type : SpatialObjectType::SpaceStation) {
    case SpatialObjectType::GasPlanet:
        next = view->OrbitalScreen.Get();
        break;
    case SpatialObjectType::TerrestrialPlanet:
    case SpatialObjectType::GardenPlanet:
        next = view->LandScreen.Get();
        break;
    case SpatialObjectType::Star:
        next = view->OrbitalStarScreen.Get();
        break;
    default:
        break;
    }
    // Without a screen for the body, the way back is the screen beneath: nobody is left on an empty find.
    if (!next) next = view->PreviousViewConfiguration.Get();
    if (next && next != view->CurrentViewConfiguration.Get()) next->ChangeView();
}

void ResourceFoundView::OnFrame() {
    const double now = World::Current().Now();
    if (auto* panel = ui.Panel.Get()) {
        // Time is turned into a share of the fade and eased by a cubic. Halfway in, at 0.15 s, t
        // is 0.5 and the opacity already 1 - 0.125 = 0.875. Leaving runs the same curve backwards,
        // so it starts slowly and ends fast.
        float t = static_cast<float>(std::clamp((now - _shownSince) / kShowSeconds, 0.0, 1.0));
        if (_leaving) t = 1 - static_cast<float>(std::clamp((now - _hiddenSince) / kShowSeconds, 0.0, 1.0));
        const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
        if (auto* group = panel->Get<CanvasGroup>()) {
            group->alpha = eased;
            // The buttons and stacks stop responding as soon as the fade-out begins.
            group->interactable = !_leaving;
        }
    }
    if (_leaving && now - _hiddenSince >= kShowSeconds) {
        // The flag is dropped before the change of screen, so the change is asked for once per
        // leave. The rest of the frame's work is skipped, as this screen is done.
        _leaving = false;
        _hiddenSince = -1;
        ChangeViewExtern();
        return;
    }
    // Checked each frame because stacks also leave by being dragged. An item marked destroyed
    // counts as gone even while it is still in its slot.
    bool anyStack = false;
    for (EmptySlot* slot : Slots())
        if (slot->Item() && !slot->Item()->IsDestroyed) anyStack = true;
    if (ui.TakeAllActionButton) ui.TakeAllActionButton->GetNode().SetActive(anyStack);
    Arrange();
}
