/*
 * Fills and runs the technology detail popup in its two forms: an installed item with its repairs
 * and dismantling, or a bare description. Both ways of opening store a technology, and an item or
 * null, then call LoadInfo, which rewrites texts, costs and buttons, orders the panels and sizes
 * the popup. Whatever repairs or dismantles does not rely on what was drawn: it fetches the item
 * anew through InstalledItem and gives up when there is none. Prices are shown against the ship
 * that pays, while both repairs act on the ship of the item's own slot.
 */
#include "ship/technology/PopupTechnologyOptions.h"

#include <algorithm>

#include "core/GameplayManager.h"
#include "core/catalogue/Technology.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionary.h"
#include "screens/RenderingReference.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/popup/PopupConfirm.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/View.h"
#include "ship/CatalogueIcon.h"
#include "ship/SpaceShip.h"
#include "ship/technology/TechnologyRules.h"

using namespace engine;

namespace {
// Falls back on the key itself when the scene has no dictionary.
std::string InterfaceText(const std::string& key) {
    return LanguageDictionary::Instance ? LanguageDictionary::Instance->GetInterfaceDesc(key) : key;
}
std::string TechnologyName(const Technology& technology) {
    return LanguageDictionary::Instance ? LanguageDictionary::Instance->GetTechnologyName(technology.abbreviation)
                                        : technology.abbreviation;
}

// One cost or give-back line: the resource's build icon and its tons, dimmed when `held` is false.
void ShowLine(CatalogueIcon* icon, Text* text, const SpaceShip& ship, const ResourceComposition& line, bool held) {
    if (icon) {
        icon->GetNode().SetActive(true);
        // When the ship finds no such resource the icon keeps its last picture; the dimming and
        // the tons are still set.
        if (const auto* resource = ship.FindResource(line.ResourceType))
            icon->ShowResource(*resource, resource->IconBuild);
        icon->SetDimmed(!held);
    }
    if (text)
        text->Set(std::to_string(line.Quantity)).SetColor(held ? theme::Ink : RenderingReference::Look().ColorProblem);
}

// A panel that is itself a text is measured at its present width, so a longer description gives a
// taller panel; the others keep the height they were built with.
float PanelHeight(Node& panel) {
    if (auto* text = panel.Get<Text>()) return text->HeightHint(RectOf(panel).GetRect().w).preferred;
    return RectOf(panel).HandSize().y;
}
} // namespace

void PopupTechnologyOptions::Show(TechnologyItem& item) {
    Popup::Show();
    if (SoundReference::Instance) SoundReference::Instance->PlayEquipment();
    _technologyItem = &item;
    // Kept beside the item so that LoadInfo reads one field in both forms.
    _technology = item.Technology;
    LoadInfo(true);
}

// The technology is looked up before anything opens: with no game, no player's ship or an unknown
// type the popup stays as it was. The null item makes InstalledItem return null, so neither a
// repair still waiting on its timer nor a dismantling acts from this form.
void PopupTechnologyOptions::ShowTooltip(TechnologyType type) {
    const ::Technology* technology = nullptr;
    if (auto* manager = GameplayManager::Instance.Get(); manager && manager->Player.SpaceShip)
        technology = manager->Player.SpaceShip->FindTechnology(type);
    if (!technology) return;
    Popup::Show();
    _technologyItem = nullptr;
    _technology = technology;
    LoadInfo(false);
}

TechnologyItem* PopupTechnologyOptions::InstalledItem() const {
    return technology_rules::IsInstalled(_technologyItem) ? _technologyItem : nullptr;
}

void PopupTechnologyOptions::LoadInfo(bool showAllOptions) {
    _showAllOptions = showAllOptions;
    auto* manager = GameplayManager::Instance.Get();
    const SpaceShip* ship = manager ? technology_rules::PayingShip(*manager) : nullptr;
    // Without a paying ship there is nothing to price against, and the earlier contents stay.
    if (!_technology || !ship) return;
    const ::Technology& technology = *_technology;
    const auto& look = RenderingReference::Look();

    if (ui.Icon) ui.Icon->ShowTechnology(technology, TechnologyName(technology));
    if (ui.Name) ui.Name->Set(TechnologyName(technology));
    if (ui.Description)
        ui.Description->Set(LanguageDictionary::Instance
                                ? LanguageDictionary::Instance->GetTechnologyDesc(technology.abbreviation)
                                : "");
    if (ui.PanelOptions) ui.PanelOptions->SetActive(showAllOptions);
    if (ui.PanelState) ui.PanelState->SetActive(showAllOptions);

    TechnologyItem* item = InstalledItem();
    if (showAllOptions && item) {
        const bool broken = !item->IsWorking;
        // Both lists are hidden first, as ShowLine only turns icons on: after a technology with
        // two lines, one with a single line would otherwise keep the old second icon. The tons
        // hang under their icon and go with it.
        for (auto& icon : ui.ResourceQuantitiesScavenge)
            if (icon) icon->GetNode().SetActive(false);
        for (auto& icon : ui.ResourceQuantitiesRepair)
            if (icon) icon->GetNode().SetActive(false);
        // Must follow the ordinary description set above, which it replaces.
        if (broken && technology.Type == TechnologyType::Embryo && ui.Description)
            ui.Description->Set(InterfaceText("embryoLost"));
        // Two is the size of the icon arrays. What dismantling gives back is no price, so it is
        // passed as held and is not dimmed.
        for (size_t i = 0; i < technology.ToScavenge.size() && i < 2; ++i)
            ShowLine(ui.ResourceQuantitiesScavenge[i].Get(), ui.QuantitiesTextScavenge[i].Get(), *ship,
                     technology.ToScavenge[i], true);
        const bool repairable = !technology.ToRepair.empty();
        if (ui.PanelRepair) ui.PanelRepair->SetActive(repairable);
        // Off until the test for a broken technology below turns it on, so one without a repair
        // list offers no Vexil repair either.
        if (ui.PanelRepairVexil) ui.PanelRepairVexil->SetActive(false);
        if (repairable) {
            for (size_t i = 0; i < technology.ToRepair.size() && i < 2; ++i)
                ShowLine(ui.ResourceQuantitiesRepair[i].Get(), ui.QuantitiesTextRepair[i].Get(), *ship,
                         technology.ToRepair[i], technology_rules::Holds(*ship, technology.ToRepair[i]));
            // A working technology keeps the panel and its prices, with the button off. A broken
            // one needs the whole list aboard: with one line held and one short, the short one is
            // dimmed and the button stays off.
            if (ui.RepareButton)
                ui.RepareButton->SetInteractable(broken && technology_rules::HoldsAll(*ship, technology.ToRepair));
            // Offered by what the ship that pays holds, as the menu does.
            if (ui.PanelRepairVexil)
                ui.PanelRepairVexil->SetActive(broken && ship->HasResourceQuantity(ResourceType::Vexil, 1));
            if (auto* vexil = ui.ResourceQuantitiesRepairVexil.Get())
                if (const auto* resource = ship->FindResource(ResourceType::Vexil))
                    vexil->ShowResource(*resource, resource->IconBuild);
        }
        if (ui.State)
            ui.State->Set(InterfaceText(broken ? "technologyOutOfService" : "technologyWorking"))
                .SetColor(broken ? look.ColorProblem : look.ColorNoProblem);
    }

    // Null both for a technology that upgrades nothing and for one whose base the ship does not
    // find; either way the panel is hidden.
    const ::Technology* upgraded =
        technology.IsUpgradeOf == TechnologyType::None ? nullptr : ship->FindTechnology(technology.IsUpgradeOf);
    if (ui.PanelRequired) ui.PanelRequired->SetActive(upgraded != nullptr);
    if (upgraded) {
        if (ui.Required) ui.Required->Set(TechnologyName(*upgraded));
        if (ui.IconRequired) ui.IconRequired->ShowTechnology(*upgraded, TechnologyName(*upgraded));
    }
    const std::string kind = technology_rules::UpgradeKindKey(technology);
    if (ui.PanelUpgrade) ui.PanelUpgrade->SetActive(!kind.empty());
    if (!kind.empty() && ui.Upgrade) ui.Upgrade->Set(InterfaceText(kind));

    // The panels in reading order: the description last with every option, second in the short form.
    _listPanels.clear();
    // Only panels that are switched on get listed, so their visibility must be settled before this
    // point; a hidden panel adds no height.
    auto list = [this](const Ref<Node>& panel) {
        if (panel && panel->ActiveSelf()) _listPanels.push_back(panel);
    };
    list(ui.PanelNameIcon);
    if (showAllOptions) list(ui.PanelState);
    if (!showAllOptions) list(ui.RecDescription);
    list(ui.PanelRequired);
    list(ui.PanelUpgrade);
    if (showAllOptions) list(ui.RecDescription);
    // The 150 covers what lies outside the panels: the column's offset from the top and the close
    // button at the foot. In the short form a name panel of 80 and a text measured at 60 give 150
    // + 100 + 80 = 330.
    float height = 150;
    for (size_t i = 0; i < _listPanels.size(); ++i) {
        // The place in the list becomes the place among the siblings, which moves the hidden
        // panels behind the listed ones.
        _listPanels[i]->SetSiblingIndex(i);
        const float panelHeight = PanelHeight(*_listPanels[i]);
        if (auto* cell = _listPanels[i]->Get<LayoutElement>()) cell->Preferred(-1, panelHeight);
        height += panelHeight + 20;
    }
    // With every option the height is fixed whatever the sum, as the actions stand at the foot;
    // only the short form shrinks or grows with its text.
    if (ui.RecPopup)
        ui.RecPopup->SetSize(
            {static_cast<float>(WidthAllOptions), showAllOptions ? static_cast<float>(HeightAllOptions) : height});
}

// The item is looked up here and again in ScavangeTechnology, since it may go while the question
// is open.
void PopupTechnologyOptions::ShowPopupConfirmScavangeTechnolgy() {
    auto* view = View::Instance.Get();
    if (!view || !view->PopupConfirm || !InstalledItem()) return;
    view->PopupConfirm->Show(InterfaceText("confirmationText"), HANDLER(*this, ScavangeTechnology));
}

void PopupTechnologyOptions::ScavangeTechnology() {
    TechnologyItem* item = InstalledItem();
    if (!item) return;
    // The type is read before Destroy, after which the item is not touched again.
    if (item->Type() == TechnologyType::SpaceFolder && GameplayManager::Instance)
        GameplayManager::Instance->UnlockAchievement(AchievementType::DismantleSpaceFolder);
    if (SoundReference::Instance) SoundReference::Instance->PlayDismontle();
    item->Destroy(false);
    Hide();
}

// Each press drops the waiting repair and starts the delay again: presses at 0 and 0.03 s give one
// repair, at 0.08 s. DoRepair checks everything itself, as the item or the cargo may change
// meanwhile.
void PopupTechnologyOptions::OnRepairClick() {
    _pendingRepair.Cancel();
    _pendingRepair = After(0.05, HANDLER(*this, DoRepair));
}

void PopupTechnologyOptions::DoRepair() {
    TechnologyItem* item = InstalledItem();
    // Only a broken technology whose whole repair is aboard is repaired: the button says so, and so does this.
    if (!item || item->IsWorking || !item->ParentSlot->SpaceShip) return;
    SpaceShip& ship = *item->ParentSlot->SpaceShip;
    if (!technology_rules::HoldsAll(ship, item->Technology->ToRepair)) return;
    ship.RepareTechnology(*item);
    Hide();
    if (auto* view = View::Instance.Get()) view->ShowPopup("repairCompleted", {}, HAlign::Center);
}

// Goes by the ton of Vexil alone, without looking at the repair list, and acts at once instead of
// after a delay.
void PopupTechnologyOptions::RepareTechnologyWithVexil() {
    TechnologyItem* item = InstalledItem();
    if (!item || item->IsWorking || !item->ParentSlot->SpaceShip) return;
    SpaceShip& ship = *item->ParentSlot->SpaceShip;
    // A ton of Vexil is taken from the ship of the technology: without one there is no repair.
    if (!ship.HasResourceQuantity(ResourceType::Vexil, 1)) return;
    ship.RepareTechnologyWithVexil(*item);
    Hide();
    if (auto* view = View::Instance.Get()) view->ShowPopup("repairCompleted", {}, HAlign::Center);
}
