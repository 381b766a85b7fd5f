#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Enums.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

class EmptySlot;
class SlotView;
class SpaceShip;

/// A grid of slots on screen: a ship's (its main slots where its type puts them, and the caravan row beneath
/// while it shows) or a panel's, such as the stacks of a find. It makes one slot view per slot of the model it is
/// given, named "Slot N" (or with its prefix, "Other Slot N") after the slot's number, and lays them out to fit a
/// box. Given another ship object, or the same object of another type, it builds its slots anew.
class CargoGrid final : public engine::Component {
public:
    /// Put before the names of its slots and stacks: "" for the player's ship, "Other " for the second grid.
    std::string Prefix;
    /// Whether its slots belong to a ship: only then does a quick tap offer to split or jettison, and does an
    /// overflowing merge look for an empty slot beside.
    bool IsShip = true;
    /// Given to every slot it builds: what a tap on one of its slots that holds no stack does instead of the
    /// handling's answer (none: the handling's).
    engine::Action<SlotView&> OnSlotClick;

    /// Shows the slots of `holder`, building them when the holder is not the one shown.
    void Show(SpaceShip& holder);
    /// Lets go of the holder and of its slot views, unread: the holder may be gone already.
    void Clear();
    [[nodiscard]] SpaceShip* Holder() const { return holder_; }
    /// Whether it shows exactly the slots of `holder` now. A ship replaced by another leaves its slots behind,
    /// and a grid that no longer follows its ship must be built anew before anything reads its slots.
    [[nodiscard]] bool Follows(const SpaceShip& holder) const;
    /// Lays the slots out in cells as large as fit in `box` (at most `maxCell`) and sizes itself to them. Returns
    /// its size.
    glm::vec2 Fit(glm::vec2 box, float maxCell);
    /// The slot views shown now, in slot order.
    [[nodiscard]] std::vector<SlotView*> Slots() const;
    [[nodiscard]] SlotView* ViewOf(const EmptySlot* slot) const;
    /// Follows the model: the caravan row comes and goes with its extension, and each slot draws what it holds.
    void Refresh();
    [[nodiscard]] float Cell() const { return cell_; }

private:
    void Build();
    void Place();

    SpaceShip* holder_ = nullptr;
    SpaceShipType type_ = SpaceShipType::Nomad;
    bool caravanShown_ = false;
    std::vector<engine::Ref<SlotView>> slots_;
    std::vector<const EmptySlot*> shown_;
    glm::vec2 box_{600, 400};
    float maxCell_ = 110;
    float cell_ = 100;
};
