/*
 * Shows a popup that offers to mend the current broken slot for one ton of a resource, and carries
 * out the repair. Show and RepairBrokenSlot both fetch the slot anew from the gameplay manager, so
 * the popup keeps no slot of its own and the clicked one must be set there before Show. Build
 * wires the buttons and the references that Show fills.
 */
#include "ship/technology/PopupRepairSlot.h"

#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionary.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/sound/SoundReference.h"
#include "ship/CatalogueIcon.h"
#include "ship/SpaceShip.h"

using namespace engine;

namespace {
// Null unless the current slot belongs to a ship and is still broken, so callers may use its
// SpaceShip without a check.
EmptySlot* BrokenSlot() {
    auto* manager = GameplayManager::Instance.Get();
    EmptySlot* slot = manager ? manager->CurrentEmptySlot : nullptr;
    return slot && slot->SpaceShip && slot->IsBroken ? slot : nullptr;
}
// Needs a slot with a ship, as BrokenSlot returns. A caravan slot takes Platinum whatever the
// ship's own repair resource is.
ResourceType RepairResource(const EmptySlot& slot) {
    return slot.IsCaravanSlot ? ResourceType::Platinum : slot.SpaceShip->ResourceBrokenSlot;
}
} // namespace

void PopupRepairSlot::Show() {
    // Checked before Popup::Show, so with no broken slot the popup does not open at all.
    EmptySlot* slot = BrokenSlot();
    if (!slot) return;
    const ResourceType type = RepairResource(*slot);
    Popup::Show();
    if (SoundReference::Instance) SoundReference::Instance->PlayEquipment();
    if (const auto* resource = slot->SpaceShip->FindResource(type)) {
        if (ui.RepairButtonIcon) ui.RepairButtonIcon->ShowResource(*resource, resource->IconMaintenance);
        if (ui.ResourceName && LanguageDictionary::Instance)
            ui.ResourceName->Set(LanguageDictionary::Instance->GetResourceName(NameOf(resource->Type)));
    }
    // Set at opening only; the popup still opens without the ton, with its button disabled.
    if (ui.RepairButton) ui.RepairButton->SetInteractable(slot->SpaceShip->HasResourceQuantity(type, 1));
}

// Slot and cargo are tested again, as either can change while the popup is open. If a test fails,
// the popup stays open and nothing is mended.
void PopupRepairSlot::RepairBrokenSlot() {
    EmptySlot* slot = BrokenSlot();
    // Mended only for the ton it costs.
    if (!slot || !slot->SpaceShip->HasResourceQuantity(RepairResource(*slot), 1)) return;
    slot->SpaceShip->RepairSlot(*slot);
    if (SoundReference::Instance) SoundReference::Instance->PlayRepair();
    Hide();
}

PopupRepairSlot& PopupRepairSlot::Build(Node& canvas) {
    auto& popup = kit::AddPopup<PopupRepairSlot>(canvas, "PopupRepairSlot", {560, 330});
    // Relies on AddPopup having made a child called "Panel", since the result is used unchecked.
    Node& panel = *popup.GetNode().FindChild("Panel");
    auto& title = kit::Label(panel, "Title", "brokenSlotTitle", theme::HeadingSize, kit::Face::Title, theme::Amber);
    title.Box().Pin(Anchor::TopLeft, {40, 32}, {480, 40});
    auto& words = kit::Label(panel, "Description", "brokenSlotText", theme::ReadingSize);
    words.Box().Pin(Anchor::TopLeft, {40, 84}, {480, 60});
    auto& cost = ui::Child(panel, "Cost");
    cost.Pin(Anchor::TopLeft, {40, 150}, {480, 56});
    popup.ui.RepairButtonIcon = CatalogueIcon::Build(cost.GetNode(), "RepairButtonIcon", 52);
    RectOf(popup.ui.RepairButtonIcon->GetNode()).Pin(Anchor::Left, {0, 0}, {52, 52});
    auto& name = kit::Caption(cost.GetNode(), "ResourceName", "", theme::ReadingSize, kit::Face::Title);
    name.Box().Pin(Anchor::Left, {68, 0}, {400, 52});
    name.SetAlign(HAlign::Left, VAlign::Middle);
    popup.ui.ResourceName = name;

    auto& answers = ui::Child(panel, "Answers");
    // Two buttons of 230 in a row of 480 leave a gap of 20 between them.
    answers.Pin(Anchor::Bottom, {0, -30}, {480, theme::ButtonHeight});
    auto& close = kit::Button(answers.GetNode(), "Hide", "technologyClose", HANDLER(popup, Hide));
    RectOf(close.GetNode()).Pin(Anchor::Left, {0, 0}, {230, theme::ButtonHeight});
    auto& repair =
        kit::PrimaryButton(answers.GetNode(), "RepairBrokenSlot", "brokenSlotRepair", HANDLER(popup, RepairBrokenSlot));
    RectOf(repair.GetNode()).Pin(Anchor::Right, {0, 0}, {230, theme::ButtonHeight});
    popup.ui.RepairButton = repair;
    // Gives the base popup its escape and validate buttons: closing and repairing.
    popup.EscapeButton = close;
    popup.ValidateButton = repair;
    return popup;
}
