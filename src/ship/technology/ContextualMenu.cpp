/*
 * Runs a right-click menu from opening to closing, for a resource stack or for a technology. The
 * two Show methods decide which buttons appear, then Open places the box and lets its canvas group
 * take presses. A button method looks its target up again, acts on it and closes the menu; a press
 * outside closes it too. The stack is kept as the shared selection of the ship handling, the
 * technology as a pointer in the menu. Stack handling is locked while the resource menu is open,
 * so the ways out must decide whether to unlock it.
 */
#include "ship/technology/ContextualMenu.h"

#include <algorithm>

#include "core/GameplayManager.h"
#include "core/catalogue/Technology.h"
#include "engine/App.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/View.h"
#include "ship/CatalogueIcon.h"
#include "ship/SpaceShip.h"
#include "ship/technology/PopupTechnologyOptions.h"
#include "ship/technology/ShipHandling.h"
#include "ship/technology/TechnologyRules.h"

using namespace engine;

namespace {
// A button that stands on a line of its own with its costs comes and goes with its line.
void SetShown(const Ref<Button>& button, bool shown, const Node& menu) {
    if (!button) return;
    Node* line = button->GetNode().Parent();
    (line && line != &menu ? *line : button->GetNode()).SetActive(shown);
}
} // namespace

// With a canvas of 1920 by 1080, a menu of 360 by 155 opened at (1800, 1000) would end at 1155, so
// it moves up to 845; its left edge is held at 1920 - 360 = 1560. The final clamp to zero comes
// last, so a menu too large for the canvas keeps its top left corner in view.
glm::vec2 ContextualMenu::Placement(glm::vec2 pointer, glm::vec2 size, glm::vec2 canvas) {
    glm::vec2 place = pointer;
    // Below the pointer, unless that would pass the bottom of the canvas: then above it.
    if (pointer.y + size.y > canvas.y) place.y = pointer.y - size.y;
    place.x = std::min(place.x, canvas.x - size.x);
    return glm::max(place, glm::vec2{0});
}

// The group is made to block raycasts at each opening because StopCatching turns that off at each
// closing. Without a Box the menu is shown but not placed.
void ContextualMenu::Open(CanvasGroup* group, glm::vec2 pointer, float fallbackHeight) {
    Panel::Show();
    if (group) group->blocksRaycasts = true;
    auto* box = Box.Get();
    if (!box) return;
    const Rect rect = box->GetRect();
    const glm::vec2 size{rect.w, rect.h > 0 ? rect.h : fallbackHeight};
    // Anchors and pivot all go to the top left corner, since that is the corner Placement
    // computes.
    box->SetAnchors({0, 0}, {0, 0});
    box->SetPivot({0, 0});
    box->SetPosition(Placement(pointer, size, Camera::CanvasSize()));
}

void ContextualMenu::ShowContextualMenuResource(ResourceItem& stack, glm::vec2 pointer) {
    auto* manager = GameplayManager::Instance.Get();
    if (!manager) return;
    const SpaceShip* player = manager->Player.SpaceShip.get();
    const bool onShipScreen = ship_handling::IsShipScreenShown();
    // A gauge can be fed only on the ship screen, and only if the player's ship has a maintenance
    // line that pairs this stack's resource with that gauge.
    auto feeds = [&](SpaceShipResourceType gauge) {
        if (!onShipScreen || !player) return false;
        return std::ranges::any_of(player->ListResourceMaintenance, [&](const ResourceMaintenance& line) {
            return line.Resource == stack.Type() && line.Maintenance == gauge;
        });
    };
    // Null when the stack is not aboard a ship. Such a stack can still be sent to the cargo, but
    // not split.
    const SpaceShip* owner = ship_handling::IsAboardAShip(stack) ? stack.ParentSlot->SpaceShip : nullptr;
    // Each button is paired with its decision before anything changes, so that a menu with no
    // offer can be dropped without touching the buttons, the lock or the selection.
    const std::array<std::pair<const Ref<Button>*, bool>, 5> offers{{
        {&uiResource.UseFuelButton, feeds(SpaceShipResourceType::Fuel)},
        {&uiResource.UseOxygenButton, feeds(SpaceShipResourceType::Oxygen)},
        {&uiResource.UseHullButton, feeds(SpaceShipResourceType::Hull)},
        // Any stack outside the player's ship can be sent aboard: a find's, a derelict's.
        {&uiResource.SendToCargoButton, stack.ParentSlot && (!owner || owner != player)},
        {&uiResource.SplitButton, stack.Tons > 1 && owner && owner->GetEmptySlot(stack.ParentSlot)},
    }};
    // A menu with nothing to offer is not opened, and leaves the stacks free.
    if (std::ranges::none_of(offers, [](const auto& offer) { return offer.second; })) return;
    for (const auto& [button, shown] : offers) SetShown(*button, shown, GetNode());
    ship_handling::SetCanMoveResourceItem(false);
    // The button methods get the stack back from this selection, through SelectedStack.
    ship_handling::Select(&stack);
    Open(uiResource.CanvasGroup.Get(), pointer, kResourceHeight);
}

// Does nothing for an item outside a ship's slot or without a catalogue record. Unlike the
// resource menu it neither locks the stacks nor changes the selection.
void ContextualMenu::ShowContextualMenuTechnology(TechnologyItem& item, glm::vec2 pointer) {
    auto* manager = GameplayManager::Instance.Get();
    const SpaceShip* ship = item.ParentSlot ? item.ParentSlot->SpaceShip : nullptr;
    if (!manager || !ship || !item.Technology) return;
    _technologyItem = &item;
    const ::Technology& technology = *item.Technology;

    // The menu is reused, so icons of the previous technology are hidden first. The quantities are
    // children of the icons and disappear with them.
    for (auto& icon : uiTechnology.ResourceRepairIcon)
        if (icon) icon->GetNode().SetActive(false);
    const bool repairable = !item.IsWorking && technology.Type != TechnologyType::Embryo;
    bool anyHeld = false;
    // Icon and text keep the index of their repair line. If only the second resource is held, the
    // first place stays empty and the second is filled. Lines past the second have no place to be
    // shown.
    if (repairable) {
        // Only what is aboard shows: the repair takes what it can of each line.
        for (size_t i = 0; i < technology.ToRepair.size() && i < 2; ++i) {
            const auto& line = technology.ToRepair[i];
            if (!technology_rules::Holds(*ship, line)) continue;
            anyHeld = true;
            if (auto* icon = uiTechnology.ResourceRepairIcon[i].Get()) {
                icon->GetNode().SetActive(true);
                if (const auto* resource = ship->FindResource(line.ResourceType))
                    icon->ShowResource(*resource, resource->IconBuild);
            }
            if (auto* text = uiTechnology.ResourceRepairText[i].Get()) text->Set(std::to_string(line.Quantity));
        }
    }
    // One held resource is enough to offer the repair; with none, the whole line goes, icons
    // included.
    SetShown(uiTechnology.RepairButton, repairable && anyHeld, GetNode());
    // Offered by what the ship that pays holds, as the detail popup does.
    const SpaceShip* payer = technology_rules::PayingShip(*manager);
    SetShown(uiTechnology.RepairVexilButton, repairable && payer && payer->HasResourceQuantity(ResourceType::Vexil, 1),
             GetNode());

    for (auto& icon : uiTechnology.ResourceDismantleIcon)
        if (icon) icon->GetNode().SetActive(false);
    // These are gains, so they show whether or not the ship holds any of the resource, with a plus
    // sign: a quantity of 3 reads "+3".
    for (size_t i = 0; i < technology.ToScavenge.size() && i < 2; ++i) {
        const auto& line = technology.ToScavenge[i];
        if (auto* icon = uiTechnology.ResourceDismantleIcon[i].Get()) {
            icon->GetNode().SetActive(true);
            if (const auto* resource = ship->FindResource(line.ResourceType))
                icon->ShowResource(*resource, resource->IconBuild);
        }
        if (auto* text = uiTechnology.ResourceDismantleText[i].Get()) text->Set("+" + std::to_string(line.Quantity));
    }
    Open(uiTechnology.CanvasGroup.Get(), pointer, kTechnologyHeight);
}

// Called as soon as hiding starts, so that the menu does not take presses while it fades out. An
// instance has only one of the two groups, hence the null check.
void ContextualMenu::StopCatching() {
    for (CanvasGroup* group : {uiTechnology.CanvasGroup.Get(), uiResource.CanvasGroup.Get()})
        if (group) group->blocksRaycasts = false;
}

// With false, both the lock and the selection stay, which the split popup needs to work on the
// same stack. With true, both are released.
void ContextualMenu::HideContextualMenu(bool canMoveResourceItem) {
    StopCatching();
    ship_handling::SetCanMoveResourceItem(canMoveResourceItem);
    if (canMoveResourceItem) ship_handling::Select(nullptr);
    HideAnimation();
}

// Skips the fade and leaves the handling lock and the selection as they are.
void ContextualMenu::Hide() {
    StopCatching();
    IsVisible = false;
    GetNode().SetActive(false);
}

// Points exactly on an edge count as inside. With no Box, every point is outside, so any press
// closes the menu.
bool ContextualMenu::IsOutside(glm::vec2 canvasPoint) {
    auto* box = Box.Get();
    if (!box) return true;
    const Rect rect = box->GetRect();
    return canvasPoint.x < rect.x || canvasPoint.y < rect.y || canvasPoint.x > rect.x + rect.w ||
           canvasPoint.y > rect.y + rect.h;
}

void ContextualMenu::OnEnable() {
    Panel::OnEnable();
    // Every press is seen, also one that a control outside the menu takes.
    inputListener_ = InputHub::Current().Listen([this](const InputEvent& event) {
        if (const auto* down = std::get_if<PointerDown>(&event)) PressedAt(down->position);
    });
}

void ContextualMenu::OnDisable() {
    // The listener captures this menu, so it must not stay registered once the menu is disabled.
    // OnEnable registers a new one.
    InputHub::Current().Forget(inputListener_);
    inputListener_ = 0;
}

// The press comes in pixels and the box is measured in canvas units, so it is converted first. A
// menu that is not visible ignores it, which leaves the selection alone.
void ContextualMenu::PressedAt(glm::vec2 pixel) {
    if (IsVisible && IsOutside(Camera::PixelToCanvas(pixel))) HideContextualMenu(true);
}

// The link must hold both ways: the stack names a slot, and that slot still holds this very stack.
// A stack that was moved, merged or destroyed since the menu opened gives null.
ResourceItem* ContextualMenu::SelectedStack() const {
    auto* manager = GameplayManager::Instance.Get();
    ResourceItem* stack = manager ? manager->SelectedResourceItem() : nullptr;
    return stack && !stack->IsDestroyed && stack->ParentSlot && stack->ParentSlot->Item() == stack ? stack : nullptr;
}

TechnologyItem* ContextualMenu::InstalledItem() const {
    return technology_rules::IsInstalled(_technologyItem) ? _technologyItem : nullptr;
}

// Each button closes its menu once used, and unlocks the handling, except the split button: its popup keeps it
// locked until dismissed. A feed holds the stacks still by itself while it pours.
void ContextualMenu::UseForFuel() { Feed(SpaceShipResourceType::Fuel); }

void ContextualMenu::UseForOxygen() { Feed(SpaceShipResourceType::Oxygen); }

void ContextualMenu::UseForHull() { Feed(SpaceShipResourceType::Hull); }

// The stack is used before the menu hides, because hiding with true clears the selection. With no
// valid stack the menu stays as it is.
void ContextualMenu::Feed(SpaceShipResourceType gauge) {
    auto* stack = SelectedStack();
    if (!stack) return;
    ship_handling::Feed(*stack, gauge);
    HideContextualMenu(true);
}

// Handling is unlocked before the transfer. The menu closes even if the stack is gone.
void ContextualMenu::SendToCargo() {
    ship_handling::SetCanMoveResourceItem(true);
    if (auto* stack = SelectedStack()) ship_handling::SendToCargo(*stack);
    HideContextualMenu(true);
}

void ContextualMenu::ShowPopupSplit() {
    if (!SelectedStack()) return;
    // Passing false keeps the stack selected for the popup opened next.
    HideContextualMenu(false);
    ship_handling::ShowPopupSplit();
}

// The unlock comes before the checks, so it happens even when there is nothing left to repair.
void ContextualMenu::RepareTechnology() {
    ship_handling::SetCanMoveResourceItem(true);
    TechnologyItem* item = InstalledItem();
    // A technology that works again is not repaired, nor paid for, a second time.
    if (!item || item->IsWorking) return;
    item->ParentSlot->SpaceShip->RepareTechnology(*item);
    HideContextualMenu(true);
    if (auto* view = View::Instance.Get()) view->ShowPopup("repairCompleted", {}, HAlign::Center);
}

void ContextualMenu::RepareTechnologyWithVexil() {
    ship_handling::SetCanMoveResourceItem(true);
    TechnologyItem* item = InstalledItem();
    if (!item || item->IsWorking) return;
    SpaceShip& ship = *item->ParentSlot->SpaceShip;
    // The ton is checked again at the click, since the cargo may have changed after the button was
    // shown.
    if (!ship.HasResourceQuantity(ResourceType::Vexil, 1)) return;
    ship.RepareTechnologyWithVexil(*item);
    HideContextualMenu(true);
    if (auto* view = View::Instance.Get()) view->ShowPopup("repairCompleted", {}, HAlign::Center);
}

void ContextualMenu::DismantleTechnology() {
    TechnologyItem* item = InstalledItem();
    if (!item) return;
    // The type is read before Destroy, while the item is still whole.
    if (item->Type() == TechnologyType::SpaceFolder && GameplayManager::Instance)
        GameplayManager::Instance->UnlockAchievement(AchievementType::DismantleSpaceFolder);
    ship_handling::SetCanMoveResourceItem(true);
    if (SoundReference::Instance) SoundReference::Instance->PlayDismontle();
    item->Destroy(false);
    HideContextualMenu(true);
}

void ContextualMenu::ShowTechnologyInformations() {
    ship_handling::SetCanMoveResourceItem(true);
    TechnologyItem* item = InstalledItem();
    if (!item) return;
    // The menu closes before the popup opens; the local pointer still carries the item to it.
    HideContextualMenu(true);
    if (auto* view = View::Instance.Get(); view && view->PopupTechnologyOptions)
        view->PopupTechnologyOptions->Show(*item);
}
