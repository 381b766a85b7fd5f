#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/Enums.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "screens/Screen.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine
class CargoGrid;
class CargoHandling;
class FeedSlot;
class Popup;
class PopupResourceItem;
class PopupSplit;
class PopupSplitOrDrop;
class ResourceItem;
class SlotView;
class SpaceShip;
class SpecPanel;
class StackView;

/// The ship screen: the player's ship in its picture, its slot grid with the cargo, its spec bars and the three
/// feed slots through which cargo goes into the gauges. It owns the handling lock that every cargo and slot action
/// respects, lends its cargo alone to the screens that mine (over them, beside their find), and once a run has
/// ended shows the run's score.
///
/// The ship shown is always the run's; its grid is built anew whenever the run's ship is another object, or the
/// same object of another type, than when it was last shown.
class SpaceShipView final : public Screen {
public:
    static inline engine::Ref<SpaceShipView> Instance;

    struct UI {
        engine::Ref<PopupResourceItem> PopupDrop;
        engine::Ref<::PopupSplitOrDrop> PopupSplitOrDrop;
        engine::Ref<::PopupSplit> PopupSplit;
        engine::Ref<SpecPanel> Specs;
        engine::Ref<engine::Button> BackButton;
        engine::Ref<engine::Node> Maintenance;
        engine::Ref<engine::Button> ButtonTechnology;
        std::array<engine::Ref<FeedSlot>, 3> ListMaintenanceSlot;
        engine::Ref<engine::Node> Models;
        engine::Ref<engine::Image> ShipPicture;
        engine::Ref<engine::Node> ScoreBlock;
        engine::Ref<engine::Text> ScoreTitle, Score;
        engine::Ref<engine::RectTransform> Cargo, ShipPanel;
        engine::Ref<CargoGrid> Grid;
        engine::Ref<CargoHandling> Hands;
    } ui;

    /// The screens from which the ship screen offers only its back button.
    std::vector<engine::Ref<engine::Node>> ListViewBackButton;

    /// What another screen wires in: a tap on a slot that holds no stack (a technology, a broken marker, nothing),
    /// and a right release on a stack (the resource menu, at that point of the canvas).
    engine::Action<SlotView&> OnSlotClick;
    engine::Action<StackView&, glm::vec2> OnStackMenu;
    /// Set by a screen that shows the cargo alone beside a hold of its own (boarding a derelict): the cargo's
    /// panel is fitted into this box of the canvas, at its top and centred across it. None: the left column.
    std::optional<engine::Rect> CargoBox;

    static SpaceShipView& Build(engine::Node& canvas);

    // --- The handling lock ---
    [[nodiscard]] bool CanMoveResourceItem() const;
    void SetCanMoveResourceItem(bool canMove);

    // --- Showing ---
    void LoadView() override;
    /// The whole screen: the ship's picture and its panel.
    void Show();
    void Hide();
    /// The cargo alone, easing in, for a screen that mines; only when the ship screen is not shown already.
    void ShowOnlyCargoWithAnimation();
    void ShowOnlyCargo();
    /// Eases the cargo out, and puts the screen away a second later unless it is shown again meanwhile.
    void HideCargo();
    void HideSpaceShipView();
    void HideAllMaintenanceArrows();
    void InvisibleAllMaintenanceArrows();
    /// The run has replaced its ship: the screen, its grid and its hands take the new one at once.
    void ShipReplaced() { TakeShip(); }
    /// The ship shown now.
    [[nodiscard]] SpaceShip* CurrentSpaceShip() const { return _currentSpaceShip; }
    [[nodiscard]] bool IsShowingOnlyCargo() const { return onlyCargo_; }
    [[nodiscard]] bool IsScorePage() const { return scorePage_; }

    // --- The selected stack's popups and their buttons ---
    void ShowPopupDrop();
    void ShowPopupSplit();
    void ShowPopupSplitOrDrop();
    void DropResource();
    void SplitResource();
    void DeselectResourceItem();
    /// The repair button of the broken-slot popup: the slot being acted on is repaired.
    void RepairBrokenSlot();
    /// The back button.
    void BackToPreviousView();

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void TakeShip();
    void Arrange();
    void ShowBack(bool fromBackScreen);
    void ShowScorePage();
    void LeaveScorePage();
    void HideGalaxyLayers();
    void SetCargoInteractable(bool interactable);
    void ApplyLock(bool canMove);
    [[nodiscard]] bool FromBackButtonScreen() const;
    [[nodiscard]] bool HasSelection() const;

    SpaceShip* _currentSpaceShip = nullptr;
    bool onlyCargo_ = false;
    bool scorePage_ = false;
    double showSince_ = 0, hideSince_ = 0;
    engine::Timer hideTimer_;
    float cargoSlide_ = 0;
    float arrangedWidth_ = -1, arrangedSlide_ = 0;
    std::optional<engine::Rect> arrangedBox_;
    glm::vec2 arrangedGrid_{0};
};
