/*
 * Drives the ship chooser from gathering the models to starting the run. Show collects the models
 * that may be offered from the container, which must be filled beforehand with ShipModel::Build,
 * and selects the Nomad. The arrows find the selected type in that list and step to a neighbour;
 * Show and both arrows go through SelectShipType, which changes the picture, the visible model and
 * the feed icons and ends in SetLock. SetLock decides whether OK can be pressed, and Apply relies
 * on that before it hands the type to the player and starts the game.
 */
#include "frontend/menu/PopupChooseShip.h"

#include <algorithm>

#include "core/DebugMode.h"
#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "engine/Log.h"
#include "engine/files/Assets.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "frontend/menu/MainMenu.h"
#include "screens/LanguageDictionary.h"
#include "ship/CatalogueIcon.h"
#include "ship/ShipLoadout.h"
#include "ship/SpaceShip.h"
#include "ship/cargo/CargoGrid.h"
#include "ship/cargo/SlotView.h"
#include "ship/screen/SpecPanel.h"

using namespace engine;

namespace {

// The ships the story never hands out as a start.
constexpr SpaceShipType kNeverOffered[] = {SpaceShipType::Disque, SpaceShipType::Croissant, SpaceShipType::Switch,
                                           SpaceShipType::Myriad};

// Black keeps the shape of a locked ship and hides what it is made of.
const Color kLockedShip{0, 0, 0, 1};
// SetLock applies one of the two shades at each selection, so icons blackened by a locked ship get
// their colours back with the next unlocked one.
const Color kUnlockedShip{1, 1, 1, 1};

// Any of the three parts may be absent from an icon; those present all take the same colour.
void Tint(CatalogueIcon& icon, Color color) {
    if (auto* picture = icon.Picture.Get()) picture->color = color;
    if (auto* frame = icon.Frame.Get()) frame->color = color;
    if (auto* mark = icon.Mark.Get()) mark->tint = color;
}

// Every picture of the lock: the lock itself and its parts below.
void TintAll(Node& node, Color color) {
    // The whole colour is replaced, alpha included, and a node may carry an image, a shape, both
    // or neither.
    if (auto* image = node.Get<Image>()) image->color = color;
    if (auto* shape = node.Get<Shape>()) shape->color = color;
    for (auto* child : node.Children()) TintAll(*child, color);
}

} // namespace

// SelectShipType moves the picture only for a type found here; for any other it keeps the X of the
// ship shown before.
const std::map<SpaceShipType, float> PopupChooseShip::IdealSpaceshipImageXPositions = {
    {SpaceShipType::Nomad, 93},     {SpaceShipType::Puce, 155.3F},   {SpaceShipType::Fleche, 53.3F},
    {SpaceShipType::Cube, 159.1F},  {SpaceShipType::Ennemi, 93},     {SpaceShipType::Superfusee, 224.8F},
    {SpaceShipType::Arche, 260.1F}, {SpaceShipType::Sphere, 256.2F}, {SpaceShipType::Samus, 128},
};

// Both lookups are checked before a node is added, so a type the catalogue lacks returns null and
// leaves the container as it was.
ShipModel* ShipModel::Build(Node& container, SpaceShipType type, const Data& catalogue) {
    auto ship = ::SpaceShip::OfType(type, catalogue);
    const auto record = std::ranges::find(catalogue.SpaceShips, type, &SpaceShipData::Type);
    if (!ship || record == catalogue.SpaceShips.end()) return nullptr;
    // The ship as a run would start in it, its technologies in place; the stacks stay out, as the chooser shows
    // the slots and not a cargo.
    SpaceShipData loadout = *record;
    // The loadout is a copy, so emptying its cargo does not touch the catalogue's record.
    loadout.StartingCargo.clear();
    InstallLoadout(*ship, loadout, false);
    // Comes after InstallLoadout, so the technologies are in place when the bonuses are worked
    // out.
    ship->ComputeBonus();

    // The model has to be a direct child of the container, because Show looks no deeper for it.
    auto& rect = ui::Child(container, "Ship " + NameOf(type));
    rect.Stretch();
    auto& model = rect.Add<ShipModel>();
    auto& grid = ui::Child(rect.GetNode(), "Grid").Add<CargoGrid>();
    grid.Prefix = "Chooser ";
    grid.IsShip = false;
    // The slots only show; a tap on one does nothing.
    grid.OnSlotClick = Action<SlotView&>(model, [](SlotView&) {});
    grid.Show(*ship);
    // Only the pointer moves: the ship stays at the same address, so the grid that was just shown
    // it can go on referring to it.
    model.SpaceShip = std::move(ship);
    model.Grid = grid;
    return &model;
}

// The Arche's 260.1 becomes 86.7: the picture is 480 wide and its left edge is placed at that X,
// so it ends at 566.7 in a stage of 580. Unscaled it would end at 740.1.
float PopupChooseShip::PictureX(float tableX) {
    // Our ship pictures share one canvas with the ship in its middle, so the table's spread of about 210 units
    // would throw them about. A third of it keeps each ship's place in the row while the picture stays inside
    // its stage.
    return tableX / 3;
}

// Rebuilds the list at each opening, in the order of the container's children; clearing it first
// keeps a second opening from listing every ship twice.
void PopupChooseShip::Show() {
    _spaceShips.clear();
    if (auto* container = spaceShipsContainer.Get())
        for (auto* child : container->Children()) {
            auto* model = child->Get<ShipModel>();
            // The rest of the class reads the ship of a listed model without checking it, so a
            // model without one must not get in.
            if (!model || !model->SpaceShip) continue;
            if (std::ranges::find(kNeverOffered, model->SpaceShip->Type) != std::end(kNeverOffered)) continue;
            _spaceShips.emplace_back(*model);
        }
    // Needs the filled list to find the Nomad's model, and runs before Popup::Show so that the
    // popup appears with its content set.
    SelectShipType(SpaceShipType::Nomad);
    Popup::Show();
}

// Searches the offered ships only: a type in kNeverOffered gives null even when the container
// holds its model.
ShipModel* PopupChooseShip::ModelOf(SpaceShipType type) const {
    for (auto& model : _spaceShips)
        if (model && model->SpaceShip->Type == type) return model.Get();
    return nullptr;
}

void PopupChooseShip::SelectShipType(SpaceShipType type) {
    _selectedShipType = type;
    if (auto* picture = spaceShipImage.Get()) {
        const std::string path = "Texture/Ships/" + NameOf(type) + ".png";
        // A ship without a picture file clears the texture, so the previous ship's picture does
        // not stay under the new choice.
        picture->texture = Assets::Exists(path) ? Texture::Load(path) : nullptr;
        if (auto x = IdealSpaceshipImageXPositions.find(type); x != IdealSpaceshipImageXPositions.end()) {
            auto& rect = RectOf(picture->GetNode());
            // Only X follows the table; the height set by the layout is kept.
            rect.SetPosition({PictureX(x->second), rect.Position().y});
        }
    }
    for (auto& model : _spaceShips)
        if (model) model->GetNode().SetActive(model->SpaceShip->Type == type);
    ShipModel* model = ModelOf(type);
    // Feeds, lock and specs are all read from the model's ship, so without one the method ends
    // here.
    if (!model) {
        Log::Error("No ship of type " + NameOf(type) + " in the spaceshipscontainer");
        return;
    }
    SpaceShip& ship = *model->SpaceShip;
    // The rules for a gauge keep the ship's order and the i-th fills the i-th icon; rules beyond
    // the second are not shown. A hidden rule leaves its place empty: with the first hidden and
    // the second not, the first icon goes off and the second shows its resource.
    for (auto& slot : maintenanceSlots) {
        std::vector<const ResourceMaintenance*> rules;
        for (const auto& rule : ship.ListResourceMaintenance)
            if (rule.Maintenance == slot.SpaceShipResource) rules.push_back(&rule);
        for (size_t i = 0; i < slot.ListResources.size(); ++i) {
            CatalogueIcon* icon = slot.ListResources[i].Get();
            if (!icon) continue;
            const Resource* resource =
                i < rules.size() && !rules[i]->Hide ? ship.FindResource(rules[i]->Resource) : nullptr;
            icon->GetNode().SetActive(resource != nullptr);
            if (resource) icon->ShowResource(*resource, resource->IconMaintenance);
        }
    }
    // Without a manager the list is empty and every ship counts as locked. The conditional yields
    // a temporary copy, which the const reference keeps alive to the end of the method.
    const auto* manager = GameplayManager::Instance.Get();
    const auto& unlocked = manager ? manager->PersistentData.UnlockedStartingShips : std::vector<SpaceShipType>{};
    // Comes last so that the shade falls on the icons this selection has just filled.
    SetLock(std::ranges::find(unlocked, type) == unlocked.end(), ship);
}

void PopupChooseShip::SetLock(bool locked, SpaceShip& ship) {
    // The developers' switch shows every ship as one that may be chosen.
    locked = locked && !DebugMode::Read(&DebugSwitches::AllShipsUnlockedAtSelection);
    const Color shade = locked ? kLockedShip : kUnlockedShip;
    if (auto* picture = spaceShipImage.Get()) picture->color = shade;
    for (auto& slot : maintenanceSlots)
        for (auto& icon : slot.ListResources)
            if (icon) Tint(*icon, shade);

    if (auto* lock = lockImage.Get()) lock->SetActive(locked);
    // This state is also what Apply checks, so it must be set at each selection.
    if (auto* ok = okButton.Get()) ok->SetInteractable(!locked);
    // The cargo slots of a locked ship are hidden, not blackened; slots that have no view in the
    // grid are passed over.
    if (ShipModel* model = ModelOf(ship.Type); model && model->Grid)
        for (EmptySlot* slot : ship.GetCargoSlots(false))
            if (SlotView* view = model->Grid->ViewOf(slot)) view->GetNode().SetActive(!locked);

    if (auto* specs = currentShipSpecs.Get()) specs->InitSpecs(ship, locked);

    if (locked)
        if (auto* lock = lockImage.Get()) {
            Color color{1, 1, 1, 1};
            // Each colour stands for the story line that unlocks the ship, so a locked Arche gets
            // a yellow lock; types not named here get a white one.
            switch (ship.Type) {
            case SpaceShipType::Cube:
            case SpaceShipType::Ennemi:
                color = blueEndingColor;
                break;
            case SpaceShipType::Fleche:
            case SpaceShipType::Puce:
                color = greenEndingColor;
                break;
            case SpaceShipType::Sphere:
            case SpaceShipType::Arche:
                color = yellowEndingColor;
                break;
            case SpaceShipType::Superfusee:
                color = redEndingColor;
                break;
            default:
                break;
            }
            TintAll(*lock, color);
        }

    if (auto* text = lockedText.Get()) {
        if (LanguageDictionary::Instance)
            text->Set(LanguageDictionary::Instance->GetInterfaceDesc("unlock" + NameOf(ship.Type), {}));
        text->GetNode().SetActive(locked);
    }
}

// Looks the place up from the selected type each time, so no stored index can go stale when Show
// rebuilds the list.
int PopupChooseShip::CurrentSpaceshipIndex() const {
    for (size_t i = 0; i < _spaceShips.size(); ++i)
        if (_spaceShips[i] && _spaceShips[i]->SpaceShip->Type == _selectedShipType) return static_cast<int>(i);
    return -1;
}

void PopupChooseShip::NextShip() {
    if (_spaceShips.empty()) return;
    int index = CurrentSpaceshipIndex();
    if (index < 0 || index >= static_cast<int>(_spaceShips.size())) {
        Log::Error("Current ship was out of range, restarted to index 0");
        index = 0;
    }
    // Wraps at the end: with nine ships, index 8 leads to 9 % 9 = 0.
    const auto next = static_cast<size_t>(index + 1) % _spaceShips.size();
    if (_spaceShips[next]) SelectShipType(_spaceShips[next]->SpaceShip->Type);
}

void PopupChooseShip::PreviousShip() {
    if (_spaceShips.empty()) return;
    const int count = static_cast<int>(_spaceShips.size());
    int index = CurrentSpaceshipIndex();
    if (index < 0 || index >= count) {
        Log::Error("Current ship was out of range, restarted to last index");
        index = count - 1;
    }
    // Adding the count before the remainder keeps the value from going negative: with nine ships,
    // index 0 gives (0 - 1 + 9) % 9 = 8, where -1 % 9 would stay -1.
    const auto previous = static_cast<size_t>((index - 1 + count) % count);
    if (_spaceShips[previous]) SelectShipType(_spaceShips[previous]->SpaceShip->Type);
}

void PopupChooseShip::Apply() {
    // OK is disabled on a locked ship; a key that validates the popup must not get past that either.
    if (auto* ok = okButton.Get(); ok && !ok->IsInteractable()) return;
    if (auto* manager = GameplayManager::Instance.Get()) {
        // The choice must be stored before NewGameImmediate is called below. The Puce also turns
        // the tutorial off, over what PopupNewGame stored in the same field; other ships leave it
        // alone.
        manager->Player.ChosenSpaceShipType = _selectedShipType;
        if (_selectedShipType == SpaceShipType::Puce) manager->Player.IsPlayingTutorial = false;
    }
    if (MainMenu::Instance) MainMenu::Instance->NewGameImmediate();
    Hide();
}

// Nothing was written to the player while browsing, so there is nothing to undo, and the next Show
// starts from the Nomad again.
void PopupChooseShip::Cancel() { Hide(); }
