#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "engine/render/Color.h"
#include "screens/popup/Popup.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class CargoGrid;
class CatalogueIcon;
class Data;
class SpaceShip;
class SpecPanel;

/// One ship model of the chooser: a real ship of its type with its starting technologies, and the grid of its
/// cargo slots. Its node is shown only while it is the one chosen.
class ShipModel final : public engine::Component {
public:
    std::unique_ptr<::SpaceShip> SpaceShip;
    engine::Ref<CargoGrid> Grid;

    /// A model of `type` under `container`, or none when the catalogue has no ship of that type.
    static ShipModel* Build(engine::Node& container, SpaceShipType type, const Data& catalogue);
};

/// A feed slot as the chooser shows it: the gauge and the pictures of the (at most two) resources that the ship
/// feeds it with.
struct MaintenanceSlot {
    SpaceShipResourceType SpaceShipResource = SpaceShipResourceType::Fuel;
    std::array<engine::Ref<CatalogueIcon>, 2> ListResources;
};

/// The choice of the ship a new run sets out in: the player browses the starting ships with two arrows, sees each
/// one's picture, what feeds its gauges, its cargo slots and its spec bars, and starts the run with one that is
/// unlocked. A locked ship shows as a black shape under a lock in the colour of the story line that unlocks it,
/// with a line that says how; OK is then disabled.
class PopupChooseShip final : public Popup {
public:
    engine::Ref<engine::Node> spaceShipsContainer;
    engine::Ref<engine::Image> spaceShipImage;
    engine::Ref<engine::Node> lockImage;
    engine::Ref<engine::Text> lockedText;
    engine::Ref<SpecPanel> currentShipSpecs;
    std::array<MaintenanceSlot, 3> maintenanceSlots;
    engine::Ref<engine::Button> okButton;
    engine::Color blueEndingColor, yellowEndingColor, redEndingColor, greenEndingColor;

    /// The big picture's X in its stage, for each ship.
    static const std::map<SpaceShipType, float> IdealSpaceshipImageXPositions;

    /// The popup under the canvas, hidden, with a model of every ship the catalogue has.
    static PopupChooseShip& Build(engine::Node& canvas);

    /// Offers the starting ships and opens on the Nomad.
    void Show() override;
    void NextShip();
    void PreviousShip();
    /// Starts the run with the chosen ship.
    void Apply();
    void Cancel();

    void SelectShipType(SpaceShipType type);
    /// The place of the chosen ship among those offered, or -1.
    [[nodiscard]] int CurrentSpaceshipIndex() const;
    void SetLock(bool locked, SpaceShip& ship);

    [[nodiscard]] SpaceShipType SelectedShipType() const { return _selectedShipType; }
    [[nodiscard]] const std::vector<engine::Ref<ShipModel>>& OfferedShips() const { return _spaceShips; }
    /// The big picture's X for that X of the table: the stage is narrower than the table's range.
    [[nodiscard]] static float PictureX(float tableX);

private:
    [[nodiscard]] ShipModel* ModelOf(SpaceShipType type) const;

    std::vector<engine::Ref<ShipModel>> _spaceShips;
    SpaceShipType _selectedShipType = SpaceShipType::Nomad;
};
