/*
 * Builds the finders that tutorial steps keep for their arrows, triggers and unlocked controls.
 * Building one touches nothing in the scene: it captures names, indices or other finders, and the
 * lookup runs anew at each call, starting from a screen or manager singleton. Controls known by
 * name go through a search below their screen or popup, while those held in a field or list are
 * taken from there directly. A missing singleton, a hidden popup or an index out of range gives
 * null, which callers must read as "not there now" and may see turn into a node on a later call.
 */
#include "story/tutorial/TutorialTargets.h"

#include "core/GameplayManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "galaxy/Star.h"
#include "galaxy/map/GalaxyView.h"
#include "galaxy/map/PopupStar.h"
#include "screens/popup/Popup.h"
#include "screens/popup/PopupConfirm.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/CatalogueIcon.h"
#include "ship/EmptySlot.h"
#include "ship/SpaceShip.h"
#include "ship/TechnologyItem.h"
#include "ship/cargo/CargoGrid.h"
#include "ship/cargo/CargoHandling.h"
#include "ship/technology/PopupTechnology.h"
#include "ship/technology/PopupTechnologyOptions.h"
#include "ship/technology/TechnologyBar.h"
#include "story/AdventureView.h"
#include "story/tutorial/TutorialView.h"
#include "systems/PopupSpatialObject.h"
#include "systems/SolarSystemView.h"
#include "systems/SpatialObject.h"
#include "systems/station/SpaceStationView.h"

using engine::Node;

namespace tutorial_targets {

namespace {
View* Registry() { return View::Instance.Get(); }

// A popup counts while it is shown; one on its way out is already gone.
Node* IfShown(Popup* popup) {
    // Both tests are needed: the popup's own flag drops as it closes, and the tree test also
    // catches a hidden parent.
    return popup && popup->IsVisible && popup->GetNode().ActiveInTree() ? &popup->GetNode() : nullptr;
}

Node* ShipScreen() {
    return Registry() && Registry()->SpaceShipScreen ? &Registry()->SpaceShipScreen->GetNode() : nullptr;
}
} // namespace

// Parents are tested before their children and siblings in order, so with duplicate names the
// outermost one on the first matching branch wins. An inactive node ends the search of its whole
// branch. The name must match in full: "Star 1" does not find "Star 12".
Node* FindShown(Node* root, std::string_view name) {
    if (!root || !root->ActiveInTree()) return nullptr;
    if (root->Name() == name) return root;
    for (Node* child : root->Children())
        if (Node* found = FindShown(child, name)) return found;
    return nullptr;
}

// Tells nothing about visibility; finders that need a shown node test ActiveInTree themselves.
Node* NodeOf(const engine::Component* component) { return component ? &component->GetNode() : nullptr; }

// The root is itself a finder, run at each call, so a popup that closes or a screen that is
// rebuilt is noticed. A null root simply finds nothing.
TutorialTarget Below(std::function<Node*()> root, std::string name) {
    return [root = std::move(root), name = std::move(name)] { return FindShown(root(), name); };
}

// Not tested for being shown, so the button is found even while its popup is hidden.
TutorialTarget PopupButton() {
    return [] { return TutorialView::Instance ? NodeOf(TutorialView::Instance->ui.PopupButton.Get()) : nullptr; };
}

TutorialTarget Body(int index) {
    // The return type is spelled out because the body returns both nullptr and a Node*, which
    // deduction would reject.
    return [index]() -> Node* {
        auto* system = SolarSystemView::Instance.Get();
        // The index counts from zero, so Body(1) is the second object of the list. The negative
        // test must come before the cast to size_t, which would turn -1 into a huge index.
        if (!system || index < 0 || index >= static_cast<int>(system->ListSpatialObjects.size())) return nullptr;
        Node* body = NodeOf(system->ListSpatialObjects[static_cast<size_t>(index)].Get());
        return body && body->ActiveInTree() ? body : nullptr;
    };
}

TutorialTarget BodyPopup() {
    return [] {
        auto* system = SolarSystemView::Instance.Get();
        return system ? IfShown(system->ui.PopupSpatialObject.Get()) : nullptr;
    };
}

TutorialTarget OrbitButton() { return Below(BodyPopup(), "OrbitToSpatialObject"); }

TutorialTarget MessageClose() {
    return Below([] { return Registry() ? IfShown(Registry()->Popup.Get()) : nullptr; }, "HidePopup");
}

// These three screen buttons are returned whether or not they are active.
TutorialTarget GalaxyButton() {
    return [] { return Registry() ? NodeOf(Registry()->GalaxyButton.Get()) : nullptr; };
}
TutorialTarget SolarSystemButton() {
    return [] { return Registry() ? NodeOf(Registry()->SolarSystemButton.Get()) : nullptr; };
}
TutorialTarget SpaceShipButton() {
    return [] { return Registry() ? NodeOf(Registry()->SpaceShipButton.Get()) : nullptr; };
}

TutorialTarget ShipGrid() {
    return [] {
        auto* cargo = CargoHandling::Instance.Get();
        Node* grid = cargo ? NodeOf(cargo->ShipGrid.Get()) : nullptr;
        return grid && grid->ActiveInTree() ? grid : nullptr;
    };
}

// Goes from the type to the item, then to the index of its slot, and finds that slot by name: an
// item in slot 6 leads to "Slot 6" below the grid. It is null while the grid is hidden, even if
// the ship holds the technology.
TutorialTarget TechnologySlot(TechnologyType type) {
    return [type]() -> Node* {
        auto* manager = GameplayManager::Instance.Get();
        const auto* ship = manager ? manager->Player.SpaceShip.get() : nullptr;
        const TechnologyItem* item = ship ? ship->GetTechnology(type) : nullptr;
        return item && item->ParentSlot ? ShipSlot(item->ParentSlot->Index)() : nullptr;
    };
}

TutorialTarget BodyPopupCost() {
    return []() -> Node* {
        auto* system = SolarSystemView::Instance.Get();
        auto* popup = system ? system->ui.PopupSpatialObject.Get() : nullptr;
        if (!popup || !IfShown(popup)) return nullptr;
        Node* cost = NodeOf(popup->ui.TextFuel.Get());
        return cost && cost->ActiveInTree() ? cost : nullptr;
    };
}

// The index is part of the node's name, not a position among the grid's children.
TutorialTarget ShipSlot(int index) { return Below(ShipGrid(), "Slot " + std::to_string(index)); }

TutorialTarget ShipStack(int index) {
    // A stack in flight lies in the moving layer, above the grid.
    return FirstOf({Below(ShipGrid(), "Stack " + std::to_string(index)),
                    Below([] { return Registry() ? Registry()->SpaceShipMovingResourceItemView.Get() : nullptr; },
                          "Stack " + std::to_string(index))});
}

// The gauge's name completes the node's name: "Fuel" looks for "Feed Fuel". The ship screen is
// passed unchecked, since the search rejects an inactive root.
TutorialTarget FeedSlot(const std::string& gauge) { return Below(ShipScreen, "Feed " + gauge); }

TutorialTarget TechnologyPopup() {
    return [] { return Registry() ? IfShown(Registry()->PopupTechnologyOptions.Get()) : nullptr; };
}

// The popup as root matters here: the build list has a "Hide" control too, and only the root tells
// them apart.
TutorialTarget TechnologyPopupButton(const std::string& name) { return Below(TechnologyPopup(), name); }

TutorialTarget ConfirmButton() {
    return Below([] { return Registry() ? IfShown(Registry()->PopupConfirm.Get()) : nullptr; }, "Confirm");
}

TutorialTarget StationButton() {
    return [] {
        auto* station = SpaceStationView::Instance.Get();
        Node* button = station ? NodeOf(station->ui.StationButton.Get()) : nullptr;
        return button && button->ActiveInTree() ? button : nullptr;
    };
}

TutorialTarget ResultClose() {
    return Below(
        [] { return AdventureView::Instance ? IfShown(AdventureView::Instance->ui.PopupResultValues.Get()) : nullptr; },
        "HideResultValues");
}

TutorialTarget BuildList() {
    return [] { return Registry() ? IfShown(Registry()->PopupTechnology.Get()) : nullptr; };
}

TutorialTarget BuildListClose() { return Below(BuildList(), "Hide"); }

namespace {
TechnologyBar* Row(int row) {
    // The first call makes the finder and the second runs it. A node coming back proves that the
    // registry and the popup exist, which the next line relies on.
    if (!BuildList()()) return nullptr;
    auto& rows = Registry()->PopupTechnology->ui.TechnologyBar;
    if (row < 0 || row >= static_cast<int>(rows.size())) return nullptr;
    auto* bar = rows[static_cast<size_t>(row)].Get();
    return bar && bar->GetNode().ActiveInTree() ? bar : nullptr;
}
} // namespace

TutorialTarget BuildListCost(int row, int line) {
    return [row, line]() -> Node* {
        auto* bar = Row(row);
        if (!bar || line < 0 || line >= static_cast<int>(bar->ui.ResourceQuantities.size())) return nullptr;
        Node* icon = NodeOf(bar->ui.ResourceQuantities[static_cast<size_t>(line)].Get());
        return icon && icon->ActiveInTree() ? icon : nullptr;
    };
}

TutorialTarget BuildListBuild(int row) {
    return [row]() -> Node* {
        auto* bar = Row(row);
        Node* button = bar ? NodeOf(bar->ui.BuildButton.Get()) : nullptr;
        return button && button->ActiveInTree() ? button : nullptr;
    };
}

// This finder and the next return their node without testing that it is active.
TutorialTarget MapInput() {
    return [] { return GalaxyView::Instance ? GalaxyView::Instance->ui.GalaxyInput.Get() : nullptr; };
}

TutorialTarget MapStars() {
    return [] { return GalaxyView::Instance ? GalaxyView::Instance->ui.StarButtons.Get() : nullptr; };
}

TutorialTarget StarButton(int index) {
    return [index] {
        Node* stars = GalaxyView::Instance ? GalaxyView::Instance->ui.StarButtons.Get() : nullptr;
        return FindShown(stars, "Star " + std::to_string(index));
    };
}

TutorialTarget TravelButton() {
    return Below([] { return GalaxyView::Instance ? IfShown(GalaxyView::Instance->ui.PopupStar.Get()) : nullptr; },
                 "AbstractTravelToSelectesStar");
}

// Follows the player's current choice at each call: with the star of index 2 selected it finds
// "Star 2", and with none selected it gives null.
TutorialTarget ChosenStar() {
    return []() -> Node* {
        auto* manager = GameplayManager::Instance.Get();
        const Star* star = manager ? manager->Player.SelectedStar() : nullptr;
        return star ? StarButton(star->Index)() : nullptr;
    };
}

// Order is priority, and each call starts again from the front, so an arrow returns to the
// preferred control as soon as that shows. For {confirm button, popup button, slot}, with only the
// slot shown, the slot is returned. Empty targets are skipped, since calling an empty
// std::function throws, and an empty list gives null.
TutorialTarget FirstOf(std::vector<TutorialTarget> targets) {
    return [targets = std::move(targets)]() -> Node* {
        for (const auto& target : targets)
            if (Node* found = target ? target() : nullptr) return found;
        return nullptr;
    };
}

} // namespace tutorial_targets
