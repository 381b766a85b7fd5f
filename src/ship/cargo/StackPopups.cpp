/*
 * Fills the popups from whichever stack `CargoHandling` has selected when they show. Each `Show`
 * opens the base popup first and then has `Fill` look the selection up afresh, so no popup keeps a
 * pointer to the stack. `PopupSplit` keeps only two tonnages, and its buttons move single tons
 * between them without changing their sum.
 */
#include "ship/cargo/StackPopups.h"

#include "core/EnumNames.h"
#include "core/catalogue/AlienRace.h"
#include "core/catalogue/Data.h"
#include "core/catalogue/Resource.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionary.h"
#include "ship/CatalogueIcon.h"
#include "ship/EmptySlot.h"
#include "ship/SpaceShip.h"
#include "ship/cargo/CargoHandling.h"
#include "ship/cargo/StackView.h"

namespace {

::ResourceItem* SelectedItem() {
    auto* hands = CargoHandling::Instance.Get();
    StackView* stack = hands ? hands->Selected() : nullptr;
    return stack ? stack->Item : nullptr;
}

std::string Localised(const std::string& name, bool description) {
    auto* dictionary = LanguageDictionary::Instance.Get();
    if (!dictionary) return name;
    return description ? dictionary->GetResourceDesc(name) : dictionary->GetResourceName(name);
}

} // namespace

bool PopupResourceItem::Fill() {
    // The class is written `::ResourceItem` because the popup's own node of that name hides it
    // here.
    const ::ResourceItem* item = SelectedItem();
    if (!item) return false;
    if (ResourceItem && item->Resource)
        CatalogueIcon::Fill(*ResourceItem, 30).ShowResource(*item->Resource, item->Resource->Icon);
    if (Tons) Tons->Set(std::to_string(item->Tons));
    std::string name = Localised(NameOf(item->Type()), false);
    // A passenger group whose id lies outside the catalogue keeps the resource's own name.
    if (item->Type() == ResourceType::Alien && item->AlienId >= 0 && Data::Instance &&
        item->AlienId < static_cast<int>(Data::Instance->AlienRaces.size()))
        name = Data::Instance->AlienRaces[static_cast<size_t>(item->AlienId)].RaceName;
    if (ResourceType) ResourceType->Set(name);
    return true;
}

void PopupResourceItem::Show() {
    Popup::Show();
    Fill();
}

void PopupSplitOrDrop::Show() {
    Popup::Show();
    ::ResourceItem* item = SelectedItem();
    // With no stack selected there is nothing to act on, so the popup closes as soon as it has
    // opened.
    if (!item || !Fill()) {
        Hide();
        return;
    }
    if (Description) Description->Set(Localised(NameOf(item->Type()), true));
    const EmptySlot* slot = item->ParentSlot;
    const bool splits = item->Tons > 1 && slot && slot->SpaceShip && slot->SpaceShip->GetEmptySlot(slot);
    if (SplitButton) SplitButton->SetActive(splits);
}

void PopupSplit::Show() {
    Popup::Show();
    const ::ResourceItem* item = SelectedItem();
    Fill();
    const int tons = item ? item->Tons : 0;
    // The odd ton goes to the right part: 7 tons give 3 and 4. A single ton gives 0 and 1, which
    // neither button can change.
    LeftPart = tons / 2;
    RightPart = tons - LeftPart;
    Refresh();
}

void PopupSplit::Refresh() {
    if (Description) Description->Set(std::to_string(LeftPart) + " / " + std::to_string(RightPart));
}

void PopupSplit::Add() {
    if (LeftPart > 1) {
        --LeftPart;
        ++RightPart;
    }
    Refresh();
}

void PopupSplit::Subtract() {
    if (RightPart > 1) {
        ++LeftPart;
        --RightPart;
    }
    Refresh();
}
