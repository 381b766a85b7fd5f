#pragma once

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "screens/Screen.h"
#include "ship/boarding/DerelictObserver.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
} // namespace engine
class AbandonnedSpaceShipInfo;
class CargoGrid;
class Popup;
class SpaceShip;
class SpecPanel;

/// Boarding a derelict drifting at the current star: the two ships side by side, each with its picture and spec
/// bars, and behind "ShowCargo" their two holds, between which stacks move by the ship screen's own handling, or
/// all at once. Either ship can be stripped of its technologies, and the derelict taken over: the player flies on
/// in it with its hold and gauges, and the old ship stays in its place, to be boarded and taken back later.
///
/// While the screen is shown the derelict is a live ship model, rebuilt from the body's record on entry; the
/// record follows every change of the model at once, so a save made at any moment holds both ships as they stand.
class AbandonedSpaceShipView final : public Screen {
public:
    static inline engine::Ref<AbandonedSpaceShipView> Instance;
    /// Seconds of the arrival, and of the switch between the ships and their holds.
    static constexpr double ArriveSeconds = 0.6, SwitchSeconds = 0.3;

    struct UI {
        engine::Ref<engine::Image> SpaceShipPicture, OtherSpaceShipPicture;
        engine::Ref<SpecPanel> SpecsSpaceShip, SpecsOtherSpaceShip;
        /// The two ships with their panels, and the derelict's hold beside the player's.
        engine::Ref<engine::CanvasGroup> Ships, Holds;
        engine::Ref<engine::RectTransform> OtherCargo;
        engine::Ref<CargoGrid> OtherGrid;
        engine::Ref<engine::Button> ButtonTakeOver, ButtonShowCargo;
        /// The buttons shown with the holds, and with the ships.
        engine::Ref<engine::Node> PanelCargoButtons, PanelButtons;
        engine::Ref<Popup> PopupBoard;
    } ui;

    static AbandonedSpaceShipView& Build(engine::Node& canvas);
    /// Enters the screen of the selected derelict.
    static void Enter();
    AbandonedSpaceShipView();
    ~AbandonedSpaceShipView() override;

    void LoadView() override;
    /// Writes the derelict back into its record and lets go of it; a second call in a row does nothing.
    void UnloadView() override;

    // The buttons.
    void ShowCargo();
    void HideCargo();
    void ShowPopupBoard();
    void HidePopupBoard();
    void TakeOverTheShip();
    void DismantlePlayerSpaceShip();
    void DismantleOtherSpaceShip();
    void TransferAllPlayerToOther();
    void TransferAllOtherToPlayer();

    /// The derelict as boarded now; none outside a visit.
    [[nodiscard]] SpaceShip* OtherSpaceShip() const { return _otherSpaceShip.get(); }
    /// The record of the derelict being boarded; none outside a visit.
    [[nodiscard]] AbandonnedSpaceShipInfo* Record() const { return _record; }
    [[nodiscard]] bool IsCargoShown() const { return _cargoShown; }
    [[nodiscard]] bool TookOver() const { return _takeOverTheShip; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    /// Builds the live derelict from its record, the grid following it.
    void CopySpaceShip();
    /// Writes the live derelict into its record: its slots, its embryo, its type, the record's gauges kept.
    void CopySlotItemsToAbandonedSpaceShip();
    void DestroyOtherSpaceShip();
    void VisitUserGeneratedShip();
    /// Asks before `action`, which runs only while this visit of this derelict goes on.
    void Confirm(void (AbandonedSpaceShipView::*action)());
    void MovePlayerToOther();
    void MoveOtherToPlayer();
    void StripPlayer();
    void StripOther();
    /// After a verb changed either ship: the record, the spec bars and the views follow.
    void AfterChange();
    void ShowSpecs();
    void ShowHolds(bool shown);
    void Arrange();
    void Animate();

    AbandonnedSpaceShipInfo* _record = nullptr;
    std::unique_ptr<SpaceShip> _otherSpaceShip;
    DerelictObserver _observer;
    bool _takeOverTheShip = false;
    bool _cargoShown = false;
    bool _loaded = false;
    /// Counts the visits, so that a confirmation asked during one acts in no other.
    int _visit = 0;
    double _arrivedAt = -10, _switchedAt = -10;
    float _arrangedWidth = -1, _arrangedCell = -1;
    /// Where the player's ship rests once arrived.
    engine::Rect _pictureHome;
};
