/*
 * Builds and fills one row of the build list, and carries out its two buttons. Build lays the
 * controls out once; Init may then run again and again, matching the row to a technology, to the
 * cargo of the ship that pays and to the mode of the list. The technology's type stored by Init is
 * what both buttons act on later. BuildTechnology checks slot and cargo again instead of trusting
 * what the row shows, then spends, builds, closes the list and announces the result.
 */
#include "ship/technology/TechnologyBar.h"

#include "core/DebugMode.h"
#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "core/catalogue/Technology.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionary.h"
#include "screens/RenderingReference.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/popup/Popup.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/View.h"
#include "ship/CatalogueIcon.h"
#include "ship/SpaceShip.h"
#include "ship/technology/PopupTechnology.h"
#include "ship/technology/PopupTechnologyOptions.h"
#include "ship/technology/TechnologyRules.h"

using namespace engine;

namespace {
// Left to right: the icon, the name, the four costs, the description button, then the build button's place.
constexpr float kIconX = 14, kIconSize = 72, kNameX = 100, kNameWidth = 240, kCostX = 352, kCostWidth = 72;
// The parts do not overlap: the costs end at 352 + 4 * 72 = 640, the details button at 644 + 126 =
// 770, inside the catalogue's width of 785, and the build place at 790 + 180 = 970, inside the 985
// of a row with build buttons.
constexpr float kDetailsX = 644, kDetailsWidth = 126, kBuildX = 790, kBuildWidth = 180;
} // namespace

bool TechnologyBar::EasyCraft() { return DebugMode::Read(&DebugSwitches::EasyCraftOfTechnologies); }

// Sets each state both ways, on and off, since the row may still show an earlier filling.
void TechnologyBar::Init(const ::Technology& technology, bool showBuildButtons) {
    auto* manager = GameplayManager::Instance.Get();
    const SpaceShip* ship = manager ? technology_rules::PayingShip(*manager) : nullptr;
    _isTemplate = false;
    TechnologyType = technology.Type;
    const std::string name =
        LanguageDictionary::Instance ? LanguageDictionary::Instance->GetTechnologyName(technology.abbreviation) : "";
    if (ui.Icon) ui.Icon->ShowTechnology(technology, name);
    if (ui.Name) ui.Name->Set(name);
    // The controls are found by the technology they act on.
    const std::string type = NameOf(technology.Type);
    if (ui.BuildButton) ui.BuildButton->GetNode().SetName("BuildTechnology " + type);
    if (ui.DescriptionButton) ui.DescriptionButton->GetNode().SetName("ShowPopupTechnologyDescription " + type);

    // Needs a ship to pay, then every cost line in turn: one line short makes it false for good. A
    // technology without costs stays buildable.
    bool buildable = ship != nullptr;
    for (size_t i = 0; i < kCostLines; ++i) {
        // A cost of two lines shows the first two icons and hides the rest, with the numbers that
        // hang under them.
        const bool shown = i < technology.ToBuild.size();
        if (ui.ResourceQuantities[i]) ui.ResourceQuantities[i]->GetNode().SetActive(shown);
        if (!shown) continue;
        const auto& line = technology.ToBuild[i];
        const bool held = ship && technology_rules::Holds(*ship, line);
        buildable = buildable && held;
        const ::Resource* resource = ship ? ship->FindResource(line.ResourceType) : nullptr;
        if (auto* icon = ui.ResourceQuantities[i].Get()) {
            // Without a ship, or when it finds no such resource, the icon keeps its last picture
            // but is still dimmed or not by what is held.
            if (resource) icon->ShowResource(*resource, resource->IconBuild);
            icon->SetDimmed(!held);
        }
        // What is missing reads at a glance in the number too, not only in the faded icon.
        if (auto* text = ui.QuantitiesText[i].Get())
            text->Set(std::to_string(line.Quantity))
                .SetColor(held ? theme::Ink : RenderingReference::Look().ColorProblem);
    }
    // Easy craft lights the button even when the cargo is short, but not without a ship.
    if (ui.BuildButton) ui.BuildButton->SetInteractable(buildable || (ship && EasyCraft()));

    const bool working = ship && ship->HasWorkingTechnology(technology.Type);
    // Asked only when none works, so a technology that has both a working and a broken item counts
    // as installed. The three switches below therefore show exactly one of broken, installed or
    // the button in a build list, and none in the catalogue.
    const bool broken = ship && !working && ship->IsTechnologyBroken(technology.Type);
    if (ui.TextBroken) ui.TextBroken->GetNode().SetActive(showBuildButtons && broken);
    if (ui.TextInstalled) ui.TextInstalled->GetNode().SetActive(showBuildButtons && working);
    if (ui.ButtonContainer) ui.ButtonContainer->SetActive(showBuildButtons && !working && !broken);
    const glm::vec2 cell{showBuildButtons ? PopupTechnology::kRowWidthBuild : PopupTechnology::kRowWidthCatalogue,
                         PopupTechnology::kRowHeight};
    // The wish given to the layout and the row's own size must agree, so both are set from the
    // same cell. The catalogue's 785 leaves out the build place, which starts at 790.
    if (ui.Cell) ui.Cell->Preferred(cell.x, cell.y);
    RectOf(GetNode()).SetSize(cell);
}

void TechnologyBar::BuildTechnology() {
    auto* button = ui.BuildButton.Get();
    // The handler keeps the button's own rules, so a call that does not come from a press cannot
    // build from a row that is greyed out or hidden.
    if (!button || !button->IsInteractable() || !button->GetNode().ActiveInTree()) return;
    auto* manager = GameplayManager::Instance.Get();
    EmptySlot* slot = manager ? manager->CurrentEmptySlot : nullptr;
    // The slot was recorded when the list opened, so it is checked again: it must still be there,
    // on a ship, empty and fit for building.
    if (!slot || !slot->SpaceShip || !slot->IsEmpty() || slot->IsNonConstructibleSlot) return;
    SpaceShip& ship = *slot->SpaceShip;
    const ::Technology* technology = ship.FindTechnology(TechnologyType);
    // The cargo may have changed since the row was filled: nothing is built for less than its cost.
    // A developer's easy craft pays what the cargo holds of the cost.
    if (!technology || (!technology_rules::HoldsAll(ship, technology->ToBuild) && !EasyCraft())) return;

    if (SoundReference::Instance) SoundReference::Instance->PlayCraft();
    ship.CreateTechnologyItemWithResourceConsumption(TechnologyType, *slot);
    // Cleared once used, so another call finds no slot and builds nothing.
    manager->CurrentEmptySlot = nullptr;
    // Asked after the build, on the player's ship as it then stands, which need not be the ship
    // that was built on.
    if (const SpaceShip* player = manager->Player.SpaceShip.get())
        for (AchievementType achievement : technology_rules::BuildAchievements(TechnologyType, *player))
            manager->UnlockAchievement(achievement);

    if (auto* view = View::Instance.Get()) {
        if (view->PopupTechnology) view->PopupTechnology->Hide();
        // The first TechnologyType is the row's field; before `::` the language looks only for
        // types and namespaces, so the second is the enum.
        view->ShowPopup(TechnologyType == TechnologyType::Embryo ? "embryoBuilt" : "craftCompleted", {},
                        HAlign::Center);
    }
}

// Needs no slot and no cargo, so it works in the catalogue too.
void TechnologyBar::ShowPopupTechnologyDescription() {
    auto* button = ui.DescriptionButton.Get();
    if (!button || !button->IsInteractable() || !button->GetNode().ActiveInTree()) return;
    if (auto* view = View::Instance.Get(); view && view->PopupTechnologyOptions)
        view->PopupTechnologyOptions->ShowTooltip(TechnologyType);
}

TechnologyBar& TechnologyBar::Build(Node& parent) {
    auto& rect = ui::Child(parent, "TechnologyBar");
    // Starts at the wider size; Init narrows the row for the catalogue.
    rect.SetSize({PopupTechnology::kRowWidthBuild, PopupTechnology::kRowHeight});
    auto& bar = rect.Add<TechnologyBar>();
    bar.ui.Cell = rect.Add<LayoutElement>();
    bar.ui.Cell->Preferred(PopupTechnology::kRowWidthBuild, PopupTechnology::kRowHeight);
    Node& row = rect.GetNode();
    auto& body = rect.Add<Shape>();
    body.AddCutRect(10, TopLeftCorner | BottomRightCorner, theme::Space.WithAlpha(0.7F));
    body.AddCutRectEdge(10, TopLeftCorner | BottomRightCorner, theme::EdgeWidth, theme::PanelEdge);
    // The backdrop is only painted and takes no pointer events.
    body.raycastTarget = false;

    bar.ui.Icon = CatalogueIcon::Build(row, "Icon", kIconSize);
    RectOf(bar.ui.Icon->GetNode()).Pin(Anchor::Left, {kIconX, 0}, {kIconSize, kIconSize});
    auto& name = kit::Caption(row, "Name", "", theme::ReadingSize, kit::Face::Title);
    name.Box().Pin(Anchor::Left, {kNameX, 0}, {kNameWidth, 84});
    name.SetAlign(HAlign::Left, VAlign::Middle).SetMaxLines(2);
    bar.ui.Name = name;

    auto& costs = ui::Child(row, "Costs");
    costs.Pin(Anchor::Left, {kCostX, 0}, {kCostWidth * kCostLines, 84});
    for (size_t i = 0; i < kCostLines; ++i) {
        auto& icon = CatalogueIcon::Build(costs.GetNode(), "Cost " + std::to_string(i), 46);
        // Each step of 72 holds an icon of 46, raised by 8 to leave room for the number below it.
        RectOf(icon.GetNode()).Pin(Anchor::Left, {kCostWidth * static_cast<float>(i), -8}, {46, 46});
        auto& quantity = kit::Caption(icon.GetNode(), "Quantity", "", theme::SmallSize, kit::Face::Title);
        // Measured from the icon's left edge the number runs from 46 + 24 - 40 = 30 to 70, just
        // short of the next icon at 72.
        quantity.Box().Pin(Anchor::BottomRight, {24, 22}, {40, 26});
        quantity.SetAlign(HAlign::Left, VAlign::Middle).SetWrap(false);
        bar.ui.ResourceQuantities[i] = icon;
        bar.ui.QuantitiesText[i] = quantity;
    }

    auto& details = kit::Button(row, "ShowPopupTechnologyDescription", "technologyDetails",
                                HANDLER(bar, ShowPopupTechnologyDescription));
    RectOf(details.GetNode()).Pin(Anchor::Left, {kDetailsX, 0}, {kDetailsWidth, theme::ButtonHeight});
    bar.ui.DescriptionButton = details;

    // Init switches this container and not the button, which is why BuildTechnology asks whether
    // the button is active in the whole tree.
    auto& container = ui::Child(row, "ButtonContainer");
    container.Pin(Anchor::Left, {kBuildX, 0}, {kBuildWidth, theme::ButtonHeight});
    auto& build =
        kit::PrimaryButton(container.GetNode(), "BuildTechnology", "technologyBuild", HANDLER(bar, BuildTechnology));
    RectOf(build.GetNode()).Stretch();
    bar.ui.BuildButton = build;
    bar.ui.ButtonContainer = container.GetNode();

    const auto& look = RenderingReference::Look();
    // Both notices take the place of the build button and start hidden; Init brings up the one
    // that applies.
    auto state = [&](const char* nodeName, const char* key, Color color) -> Text& {
        auto& text = kit::Label(row, nodeName, key, theme::ReadingSize, kit::Face::Title, color);
        text.Box().Pin(Anchor::Left, {kBuildX, 0}, {kBuildWidth, 60});
        text.SetAlign(HAlign::Center, VAlign::Middle);
        text.GetNode().SetActive(false);
        return text;
    };
    bar.ui.TextInstalled = state("TextInstalled", "technologyInstalled", look.ColorNoProblem);
    bar.ui.TextBroken = state("TextBroken", "technologyBroken", look.ColorProblem);
    return bar;
}
