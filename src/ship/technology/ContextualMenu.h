#pragma once

#include <array>

#include <glm/vec2.hpp>

#include "core/Enums.h"
#include "screens/popup/Panel.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
} // namespace engine
class CatalogueIcon;
class ResourceItem;
class TechnologyItem;

/// The menu that a right click opens at the pointer: on a cargo stack (feed a gauge, send it to the cargo, split
/// it) or on an installed technology (repair it, with its repair list or a ton of Vexil, dismantle it, or see its
/// details). One class serves both; each instance is built with the part it needs.
///
/// It opens below the pointer, or above it when it would run off the bottom of the canvas. A press anywhere
/// outside it hides it, unlocks the handling of stacks and clears the selection; once hidden it is deactivated, so
/// that later presses leave the selection alone. Its buttons act only while the stack or technology it opened on
/// is still in its slot.
class ContextualMenu final : public Panel {
public:
    /// The heights to fall back on when the menu has no size of its own yet.
    static constexpr float kTechnologyHeight = 80, kResourceHeight = 155;

    struct ResourceUI {
        engine::Ref<engine::Button> UseFuelButton, UseOxygenButton, UseHullButton, SendToCargoButton, SplitButton;
        engine::Ref<engine::CanvasGroup> CanvasGroup;
    } uiResource;
    struct TechnologyUI {
        engine::Ref<engine::Button> RepairButton, RepairVexilButton;
        std::array<engine::Ref<CatalogueIcon>, 2> ResourceRepairIcon;
        std::array<engine::Ref<engine::Text>, 2> ResourceRepairText;
        std::array<engine::Ref<CatalogueIcon>, 2> ResourceDismantleIcon;
        std::array<engine::Ref<engine::Text>, 2> ResourceDismantleText;
        engine::Ref<engine::CanvasGroup> CanvasGroup;
    } uiTechnology;
    engine::Ref<engine::RectTransform> Box;

    /// `pointer` in canvas units. A stack that offers nothing opens no menu.
    void ShowContextualMenuResource(ResourceItem& stack, glm::vec2 pointer);
    void ShowContextualMenuTechnology(TechnologyItem& item, glm::vec2 pointer);
    /// Hides with its animation; the handling lock takes `canMoveResourceItem`, and unlocking clears the selection.
    void HideContextualMenu(bool canMoveResourceItem);
    /// Hides and deactivates at once.
    void Hide() override;

    // The resource menu's buttons.
    void UseForFuel();
    void UseForOxygen();
    void UseForHull();
    void SendToCargo();
    void ShowPopupSplit();
    // The technology menu's buttons.
    void RepareTechnology();
    void RepareTechnologyWithVexil();
    void DismantleTechnology();
    void ShowTechnologyInformations();

    /// Where a menu of `size` opened at `pointer` stands (its top left), in a canvas of `canvas`: below the
    /// pointer, or above it when below would pass the bottom; never past the right edge.
    [[nodiscard]] static glm::vec2 Placement(glm::vec2 pointer, glm::vec2 size, glm::vec2 canvas);
    /// Whether a press at this canvas point hides the menu.
    [[nodiscard]] bool IsOutside(glm::vec2 canvasPoint);
    [[nodiscard]] TechnologyItem* Item() const { return _technologyItem; }

    static ContextualMenu& BuildResourceMenu(engine::Node& canvas);
    static ContextualMenu& BuildTechnologyMenu(engine::Node& canvas);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open(engine::CanvasGroup* group, glm::vec2 pointer, float fallbackHeight);
    void StopCatching();
    void Feed(SpaceShipResourceType gauge);
    void PressedAt(glm::vec2 pixel);
    /// The stack selected when the menu opened, while it still rests in a slot.
    [[nodiscard]] ResourceItem* SelectedStack() const;
    [[nodiscard]] TechnologyItem* InstalledItem() const;

    TechnologyItem* _technologyItem = nullptr;
    int inputListener_ = 0;
};
