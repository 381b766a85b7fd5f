#pragma once

#include "screens/popup/Popup.h"

namespace engine {
class Button;
class Text;
} // namespace engine
class CatalogueIcon;

/// The popup of a broken slot: one ton of the ship's repair resource mends it (Platinum for a caravan slot). It
/// acts on the slot last clicked.
class PopupRepairSlot final : public Popup {
public:
    struct UI {
        engine::Ref<CatalogueIcon> RepairButtonIcon;
        engine::Ref<engine::Text> ResourceName;
        engine::Ref<engine::Button> RepairButton;
    } ui;

    void Show() override;
    /// The repair button: the slot is mended for one ton, when the ship still holds it.
    void RepairBrokenSlot();

    static PopupRepairSlot& Build(engine::Node& canvas);
};
