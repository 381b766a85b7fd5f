#pragma once

#include <array>
#include <vector>

#include "core/Enums.h"
#include "engine/scene/World.h"
#include "screens/popup/Popup.h"

namespace engine {
class Button;
class RectTransform;
class Text;
} // namespace engine
class CatalogueIcon;
class SpaceShip;
class TechnologyItem;
struct Technology;

/// The detail popup of a technology. For an installed one it tells its name, whether it works, what it upgrades
/// and improves, and offers its repair (paid with its repair list, or with one ton of Vexil) and its dismantling,
/// each with what it costs or gives back. Its short form, opened from the build list, is the description alone.
///
/// What is offered is paid by the ship of the slot last clicked, or by the player's ship when no slot is set.
class PopupTechnologyOptions final : public Popup {
public:
    int WidthAllOptions = 900;
    int HeightAllOptions = 688;

    struct UI {
        engine::Ref<CatalogueIcon> Icon;
        engine::Ref<engine::Text> Name, State, Description, Required;
        engine::Ref<CatalogueIcon> IconRequired;
        engine::Ref<engine::Text> Upgrade;
        std::array<engine::Ref<CatalogueIcon>, 2> ResourceQuantitiesScavenge, ResourceQuantitiesRepair;
        engine::Ref<CatalogueIcon> ResourceQuantitiesRepairVexil;
        std::array<engine::Ref<engine::Text>, 2> QuantitiesTextScavenge, QuantitiesTextRepair;
        engine::Ref<engine::Button> RepareButton, RepareWithVexilButton;
        engine::Ref<engine::Node> PanelNameIcon, PanelState, PanelRequired, PanelUpgrade, RecDescription, PanelOptions;
        engine::Ref<engine::RectTransform> RecPopup;
        engine::Ref<engine::Node> PanelRepairVexil, PanelRepair;
    } ui;

    /// The installed technology, with every option.
    void Show(TechnologyItem& item);
    /// The description of a technology of the catalogue, for the build list.
    void ShowTooltip(TechnologyType type);
    void LoadInfo(bool showAllOptions);

    // The buttons.
    /// Asks first; dismantles on yes.
    void ShowPopupConfirmScavangeTechnolgy();
    /// Repairs once, however many presses fall within 0.05 s.
    void OnRepairClick();
    void RepareTechnologyWithVexil();
    void ScavangeTechnology();
    void DoRepair();

    [[nodiscard]] TechnologyItem* Item() const { return _technologyItem; }
    /// The panels in the order they were last laid out.
    [[nodiscard]] const std::vector<engine::Ref<engine::Node>>& Panels() const { return _listPanels; }

    static PopupTechnologyOptions& Build(engine::Node& canvas);

private:
    using Popup::Show;
    /// The item kept when the popup opened, while it is still installed.
    [[nodiscard]] TechnologyItem* InstalledItem() const;

    TechnologyItem* _technologyItem = nullptr;
    const ::Technology* _technology = nullptr;
    bool _showAllOptions = false;
    std::vector<engine::Ref<engine::Node>> _listPanels;
    engine::Timer _pendingRepair;
};
