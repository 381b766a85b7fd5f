#pragma once

#include <array>

#include "core/Enums.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
class LayoutElement;
class Text;
} // namespace engine
class CatalogueIcon;
struct Technology;

/// One row of the build list: a technology's icon and name, up to four build costs (dimmed while the ship that
/// pays lacks them), its description button and its build button, or instead of the build button the word that
/// it is already aboard, working or broken. A row is made once and filled again at each opening of the list.
class TechnologyBar final : public engine::Component {
public:
    static constexpr size_t kCostLines = 4;

    struct UI {
        engine::Ref<CatalogueIcon> Icon;
        engine::Ref<engine::Text> Name;
        std::array<engine::Ref<CatalogueIcon>, kCostLines> ResourceQuantities;
        std::array<engine::Ref<engine::Text>, kCostLines> QuantitiesText;
        engine::Ref<engine::Button> DescriptionButton;
        engine::Ref<engine::Button> BuildButton;
        engine::Ref<engine::Node> ButtonContainer;
        engine::Ref<engine::Text> TextInstalled;
        engine::Ref<engine::Text> TextBroken;
        engine::Ref<engine::LayoutElement> Cell;
    } ui;

    ::TechnologyType TechnologyType = TechnologyType::None;
    bool _isTemplate = true;

    /// Fills the row for `technology`; without build buttons the row is a line of the catalogue.
    void Init(const ::Technology& technology, bool showBuildButtons);
    /// The build button: pays, installs in the slot last clicked, and closes the list.
    void BuildTechnology();
    /// The description button: the technology's description over the list.
    void ShowPopupTechnologyDescription();

    /// An empty row under `parent`; its controls take the technology's name when filled.
    static TechnologyBar& Build(engine::Node& parent);

private:
    /// The developers' switch that lets every technology be built, whatever the cargo holds.
    static bool EasyCraft();
};
