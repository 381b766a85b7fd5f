#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Enums.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "ship/SlotItem.h"

namespace engine {
class RectTransform;
}
class CargoGrid;
class FeedSlot;
class SlotView;
class SpaceShip;
class StackView;

/// Handling cargo on screen: the press, drag and release of stacks, with the rules that decide where a released
/// stack goes, the feeding of the gauges, and the handling lock.
///
/// Every decision is made in the model at once, through the ship's verbs, and the views are then told to show it:
/// after each change `Sync` finds where each stack now lies and sends its view flying there, makes views for new
/// stacks and lets the views of stacks that are gone fade. So a drag that is cut short (the screen goes, the game
/// loses the focus) only cuts an animation short; no ton is ever in the air.
///
/// Handling is locked while a stack flies or feeds, and while something asks for it (the stack popups, the
/// menus, the score page); while locked, stacks and slots take no press.
class CargoHandling final : public engine::Component {
public:
    static inline engine::Ref<CargoHandling> Instance;
    /// A press shorter than this is a tap.
    static constexpr double TapSeconds = 0.2;
    /// Seconds between two tons poured into a gauge.
    static constexpr double FeedSeconds = 0.1;

    /// The player's cargo, and the second grid while one shows (a find, a derelict).
    engine::Ref<CargoGrid> ShipGrid, OtherGrid;
    /// Fuel, Oxygen, Hull.
    std::array<engine::Ref<FeedSlot>, 3> FeedSlots;
    /// Where a lifted or flying stack lives, above every slot.
    engine::Ref<engine::Node> MovingLayer;
    /// The areas where a released stack stays aboard; outside them all, a release offers to jettison.
    std::vector<engine::Ref<engine::RectTransform>> Zones;
    /// Whether the feed slots are on screen.
    bool FeedShown = true;

    /// What the screen does when handling asks: a tap on a ship's stack, a release outside every zone, and a
    /// right release on a stack that was not lifted (the resource menu, at that point).
    engine::Action<> OnTap, OnDropAsked;
    engine::Action<StackView&, glm::vec2> OnMenuAsked;
    /// A tap on a slot that holds no stack.
    engine::Action<SlotView&> OnSlotClick;
    /// Told whenever the lock changes, with whether handling is possible.
    engine::Action<bool> OnLockChanged;

    // --- The lock ---
    [[nodiscard]] bool CanMove() const { return unlocked_ && !Busy(); }
    /// The lock as the popups, menus and the score page set it; flights and feeds add theirs.
    void SetUnlocked(bool unlocked);
    [[nodiscard]] bool Busy() const;

    // --- The pointer, from the stacks ---
    void Press(StackView& stack, const engine::PointerEvent& event);
    void Drag(StackView& stack, const engine::PointerEvent& event);
    void Release(StackView& stack, const engine::PointerEvent& event);

    // --- Verbs on the selected stack ---
    /// The stack being handled: the one lifted or tapped here, else the view of the game's selected stack (as a
    /// menu leaves it).
    [[nodiscard]] StackView* Selected() const;
    /// Jettisons it; returns whether there was one.
    bool Drop();
    /// Splits `rightTons` off it into the first empty slot of its ship; the rest flies home.
    bool Split(int rightTons);
    /// Flies it home and lets go of it.
    void Deselect();

    // --- Verbs on any stack ---
    /// Stores the whole stack in the player's ship by the stacking rules; what does not fit stays. Returns whether
    /// anything went aboard.
    bool SendToCargo(StackView& stack);
    /// The same into the ship that the second grid shows (a derelict's hold); false when it shows none.
    bool SendToOther(StackView& stack);
    /// Flies the stack into the feed slot of `gauge`, which then takes a ton every tenth of a second.
    void StartMaintenance(StackView& stack, SpaceShipResourceType gauge);
    [[nodiscard]] StackView* Feeding() const { return feeding_.Get(); }

    /// Everything in motion stops where the model has it; the selection goes; nothing stays locked.
    void CancelAll();
    /// Builds the ship's grid anew when the run's ship is another than the one shown (a take-over, a revival):
    /// the views of the old ship's stacks go with it, unread.
    void FollowShip();
    /// Makes `grid` the second grid, showing `holder` (none: no second grid). When the grid or its holder is
    /// another than before, every stack view is let go of unread, since the holder shown before may be gone
    /// already; the next sync makes the views anew where the stacks lie.
    void ShowOther(CargoGrid* grid, SpaceShip* holder);
    /// Makes the views follow the model: each stack's view flies to its stack's slot, new stacks get a view, the
    /// views of stacks that are gone leave. Runs every frame, and after every change made here.
    void Sync();
    /// The view of a stack, when it has one.
    [[nodiscard]] StackView* ViewOf(const ResourceItem* item) const;
    [[nodiscard]] std::vector<StackView*> Views() const;
    /// The grids on screen now.
    [[nodiscard]] std::vector<CargoGrid*> Grids() const;
    [[nodiscard]] CargoGrid* GridOf(const StackView& stack) const;

    void HideAllMaintenanceArrows();
    void InvisibleAllMaintenanceArrows();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep() override;
    void OnFrame() override;

private:
    struct Target {
        SlotView* slot = nullptr;
        FeedSlot* feed = nullptr;
    };
    [[nodiscard]] Target FindTarget(const StackView& stack) const;
    [[nodiscard]] bool InsideZones(glm::vec2 point, float radius) const;
    [[nodiscard]] SpaceShip* PlayerShip() const;
    [[nodiscard]] bool InTutorial() const;
    void Select(StackView* stack);
    void LightTargets(const StackView* lifted);
    void PutDown(StackView& stack, Target target);
    void Tick();
    void EndFeed();
    void NotifyLock();
    bool SendInto(StackView& stack, SpaceShip& ship, CargoGrid* grid);
    void DropViews();
    StackView& MakeView(ResourceItem& item, SlotView& slot);

    bool unlocked_ = true;
    bool lastCanMove_ = true;
    engine::Ref<StackView> selected_;
    int pointer_ = -1;
    double pressTime_ = 0;
    engine::Ref<StackView> feeding_;
    /// In the tutorial, the stack whose feed stopped at a full gauge, until it is home again.
    engine::Ref<StackView> _maintenanceIntutorial;
    SpaceShipResourceType feedGauge_ = SpaceShipResourceType::Fuel;
    double nextTick_ = 0;
    std::vector<engine::Ref<StackView>> views_;
    /// New stacks that should fly out of a slot rather than appear in theirs: the part of a split.
    std::map<const ResourceItem*, engine::Ref<SlotView>> flyFrom_;
    int pauseListener_ = 0;
    std::vector<std::unique_ptr<SlotItem>> retired_;
};
