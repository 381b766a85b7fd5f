#pragma once

#include <vector>

#include "core/catalogue/Resource.h"
#include "ship/SlotItem.h"

/// An installed technology, working or broken. Every change of its state recomputes its ship.
class TechnologyItem final : public SlotItem {
public:
    const ::Technology* Technology = nullptr;
    bool IsWorking = true;
    /// The markers this item drew in the last recomputation while it worked (SpaceShip::ComputeBonus).
    std::vector<SynergyMarker> Synergy;
    /// Lit while a working neighbour takes a bonus from this item.
    bool SynergyIconShown = false;

    TechnologyItem* AsTechnology() override { return this; }
    [[nodiscard]] TechnologyType Type() const;

    /// Breaks it. A broken `Embryo` kills the ship's embryo; a broken `SymbioticExt` breaks every caravan slot.
    void SetOutOfService();
    /// Repairs it at no cost.
    void SetWorking();
    /// Dismantles it and gives back its `ToScavenge` list into its ship, as far as the cargo has room. With
    /// `createBrokenSlot` (a story's "destroy"), the slot breaks 11 times in 100. Returns the tons actually stored
    /// of each line, lines that stored nothing left out.
    std::vector<ResourceComposition> Destroy(bool createBrokenSlot);

    void ShowSynergyIcon() { SynergyIconShown = true; }
    void HideSynergyIcon() { SynergyIconShown = false; }
    void DestroySynergy() { Synergy.clear(); }

private:
    SpaceShip& Ship() const;
};
