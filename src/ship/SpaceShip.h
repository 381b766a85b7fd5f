#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/catalogue/Resource.h"
#include "ship/EmptySlot.h"
#include "ship/TechnologyItem.h"

class Data;
struct SpaceShipData;
class ShipObserver;

/// The ranges and drill capacity that a ship's technologies give the player. Only the player's ship computes them;
/// on any other ship they stay as they start.
struct ShipRanges {
    /// Map units: one range step of a technology or a synergy is 64 of them.
    float TelescopeRange = 0;
    float SpaceFolderRange = 0;
    /// The sum of the interplanetary synergies alone.
    float InterplanetaryRange = 0;
    float DrillCapacity = 0;
};

/// A ship: a grid of slots holding technologies, cargo stacks and broken markers, built from its type's record in
/// the catalogue. This is the model only; the ship screen shows it.
///
/// Slot order, which every cargo query and every stacking rule walks, is the main slots by number, then the caravan
/// slots while the caravan row is shown: the first stacks in slot order are topped up first and emptied first.
/// The caravan shows exactly while a `SymbioticExt` works; while hidden, it and what stays in it are outside every
/// cargo query and outside the ship's record. Technology queries see the main slots only.
class SpaceShip {
public:
    static constexpr float RangeStep = 64;

    /// Builds a ship of the type of `type`, its slots numbered, its caravan hidden. The catalogue must outlive it.
    SpaceShip(const SpaceShipData& type, const Data& catalogue);
    /// The ship of a type, or none when the catalogue has no record of it.
    static std::unique_ptr<SpaceShip> OfType(SpaceShipType type, const Data& catalogue);
    SpaceShip(const SpaceShip&) = delete;
    SpaceShip& operator=(const SpaceShip&) = delete;
    ~SpaceShip();

    SpaceShipType Type = SpaceShipType::Nomad;
    float Power = 2;
    float Ecosystem = 4;
    float Resistance = 4;
    float BonusPower = 1;
    float BonusEcosystem = 1;
    float BonusResistance = 1;
    std::vector<ResourceMaintenance> ListResourceMaintenance;
    ResourceType ResourceBrokenSlot = ResourceType::Iron;
    int CountBrokenSlotMin = 0;
    int CountBrokenSlotMax = 0;
    float CargoScaleMobile = 0.9f;
    float CargoScaleProbeMobile = 0.9f;
    float CargoScalePC = 1;
    std::string aliveEmbryoId;

    /// Set by the run for its own ship: only that ship computes ranges and reports achievements.
    bool IsPlayerShip = false;
    /// The easy-game setting, as the run has it: the rules then see a cheaper, tougher ship.
    bool EasyGame = false;
    ShipRanges Ranges;
    /// Told of every recomputation; none by default.
    ShipObserver* Observer = nullptr;

    /// The base values as the rules see them: with the easy game, power x 0.8, ecosystem - 0.8, resistance + 3.2.
    [[nodiscard]] float GetPower() const;
    [[nodiscard]] float GetEcosystem() const;
    [[nodiscard]] float GetResistance() const;

    // Slots.
    [[nodiscard]] const std::vector<std::unique_ptr<EmptySlot>>& MainSlots() const { return slots_; }
    [[nodiscard]] const std::vector<std::unique_ptr<EmptySlot>>& CaravanSlots() const { return caravan_; }
    [[nodiscard]] bool IsCaravanShown() const { return caravanShown_; }
    /// The main slots, then the caravan slots when `alls` or while the caravan shows.
    [[nodiscard]] std::vector<EmptySlot*> GetCargoSlots(bool alls) const;
    /// The main slot of that number, else the caravan slot of it (shown or not), else none.
    [[nodiscard]] EmptySlot* FindSlot(int indexSlot) const;
    /// The first slot with nothing in it, skipping `lifted` (the slot of a stack being handled); none if full.
    [[nodiscard]] EmptySlot* GetEmptySlot(const EmptySlot* lifted = nullptr) const;
    /// The same, skipping the slots that cannot take a technology.
    [[nodiscard]] EmptySlot* GetConstructibleEmptySlot(const EmptySlot* lifted = nullptr) const;

    // Technologies, main slots only, in slot order.
    [[nodiscard]] std::vector<TechnologyItem*> GetTechnologies() const;
    /// The last installed item of that type; none if none.
    [[nodiscard]] TechnologyItem* GetTechnology(TechnologyType type) const;
    /// Whether the first installed item of that type is broken; false when none is installed.
    [[nodiscard]] bool IsTechnologyBroken(TechnologyType type) const;
    /// The distinct types of the working technologies, in order of first appearance.
    [[nodiscard]] std::vector<TechnologyType> GetTechnologieTypeInCargo() const;
    [[nodiscard]] bool HasWorkingTechnology(TechnologyType type) const;
    /// Some installed technology is broken: what the broken-ship warning shows.
    [[nodiscard]] bool HasBrokenTechnology() const;

    // Cargo, in slot order.
    [[nodiscard]] std::vector<ResourceItem*> GetResources() const;
    /// Every item, technology, stack or broken marker: what a record of the ship keeps.
    [[nodiscard]] std::vector<SlotItem*> GetSlotItems() const;
    [[nodiscard]] std::vector<ResourceType> GetResourceTypeInCargo() const;
    [[nodiscard]] bool HasResourceQuantity(ResourceType type, int quantity) const;
    [[nodiscard]] int GetResourceCount(ResourceType type) const;
    /// Where new tons of a type go: the first stack of the type with room (never for `Alien`), else the first empty
    /// slot; none if neither.
    [[nodiscard]] EmptySlot* GetResourceItemForNewResource(ResourceType type) const;
    /// The first stack of the type; none if none.
    [[nodiscard]] ResourceItem* GetResourceItemForLosingResource(ResourceType type) const;

    /// Stores tons by the stacking rules and returns the tons that did not fit.
    int AddResource(ResourceType type, int totalQuantity, int alienId = -1);
    /// Removes up to `quantity` tons, first stacks first, and returns the tons removed.
    int LoseResource(ResourceType type, int quantity);
    /// Moves `rightTons` of a stack into a new stack of the same resource in the first empty slot; the stack keeps
    /// the rest. Nothing happens, and none is returned, without an empty slot or unless both parts keep a ton.
    ResourceItem* SplitStack(ResourceItem& stack, int rightTons, const EmptySlot* lifted = nullptr);
    /// Pours `moving` onto `target`, a stack of the same resource: the target fills up to 20 tons and `moving`
    /// keeps the rest, or is removed when nothing is left. Returns the tons left in `moving`; passengers and
    /// stacks of two resources don't merge, and the whole of `moving` is left.
    int MergeStacks(ResourceItem& moving, ResourceItem& target);
    /// Puts a stack of 1 to 20 tons in an empty slot as it is; none when the slot is taken, the tons are out of
    /// bounds or the catalogue has no such resource.
    ResourceItem* CreateResourceItem(EmptySlot& slot, ResourceType type, int tons, int alienId);
    /// Stores a whole stack that lies outside this ship (a find's panel, another ship) by the stacking rules, as
    /// AddResource would store its tons: it tops up the first stacks of its type with room, then moves itself into
    /// the first empty slot with what is left, keeping its passengers' race. Returns the slot that the last of it
    /// went to, none when nothing fitted; the stack keeps what did not fit, where it was.
    EmptySlot* StoreStack(ResourceItem& stack);
    /// Moves a stack as it is into an empty slot of any ship or panel; false when the slot holds something.
    static bool MoveStack(ResourceItem& stack, EmptySlot& target);
    /// Two stacks change slots, wherever each lies.
    static void SwapStacks(ResourceItem& a, ResourceItem& b);

    // Technologies.
    /// Installs a working technology in an empty slot, at no cost; none when the slot is taken.
    TechnologyItem* CreateTechnologyItem(const ::Technology& technology, EmptySlot& slot);
    /// In the main slot of that number, when it exists and is empty.
    TechnologyItem* CreateTechnologyItem(TechnologyType type, int indexSlot);
    /// In the first empty slot that can take a technology.
    TechnologyItem* CreateTechnologyItem(TechnologyType type);
    /// Takes the build cost from the cargo, line by line, as far as the cargo holds it, then installs.
    TechnologyItem* CreateTechnologyItemWithResourceConsumption(TechnologyType type, EmptySlot& slot);
    /// Repairs it with its `ToRepair` list.
    void RepareTechnology(TechnologyItem& item);
    /// Repairs it with one ton of Vexil.
    void RepareTechnologyWithVexil(TechnologyItem& item);
    /// Repairs a broken slot with one ton of `ResourceBrokenSlot`, or of Platinum for a caravan slot.
    void RepairSlot(EmptySlot& slot);
    /// Puts a broken marker in an empty slot; false when the slot holds something.
    bool BreakSlot(EmptySlot& slot);
    /// Every stack and broken marker of the caravan goes; technologies stay.
    void LoseCaravanContent();
    /// The caravan loses its content and every caravan slot breaks.
    void BreakCaravanSlots();

    /// Recomputes everything that follows from the working technologies: the bonuses, the player's ranges, the
    /// synergies, the caravan and the embryo.
    void ComputeBonus();

    /// Frees the items removed since the last call; no one may hold them after it.
    void ReleaseDestroyed() { destroyed_.clear(); }

    [[nodiscard]] const Data& Catalogue() const { return catalogue_; }
    [[nodiscard]] const ::Technology* FindTechnology(TechnologyType type) const;
    [[nodiscard]] const ::Resource* FindResource(ResourceType type) const;

private:
    friend class SlotItem;
    friend class TechnologyItem;
    /// Takes an item out of its slot and keeps it, marked removed, until ReleaseDestroyed.
    void Retire(SlotItem& item);
    void PayResources(const std::vector<ResourceComposition>& lines);

    const Data& catalogue_;
    std::vector<std::unique_ptr<EmptySlot>> slots_;
    std::vector<std::unique_ptr<EmptySlot>> caravan_;
    bool caravanShown_ = false;
    std::vector<std::unique_ptr<SlotItem>> destroyed_;
};
