#include "ship/technology/TechnologyRules.h"

#include <algorithm>

#include "core/GameplayManager.h"
#include "core/catalogue/Technology.h"
#include "ship/SpaceShip.h"

namespace technology_rules {

SpaceShip* PayingShip(const GameplayManager& manager) {
    if (auto* slot = manager.CurrentEmptySlot; slot && slot->SpaceShip) return slot->SpaceShip;
    return manager.Player.SpaceShip.get();
}

bool Holds(const SpaceShip& ship, const ResourceComposition& line) {
    return ship.HasResourceQuantity(line.ResourceType, line.Quantity);
}

bool HoldsAll(const SpaceShip& ship, const std::vector<ResourceComposition>& lines) {
    return std::ranges::all_of(lines, [&ship](const ResourceComposition& line) { return Holds(ship, line); });
}

namespace {
// Working or broken, every one of the set is aboard.
bool HasAll(const SpaceShip& ship, std::initializer_list<TechnologyType> set) {
    return std::ranges::all_of(set, [&ship](TechnologyType type) { return ship.GetTechnology(type) != nullptr; });
}
} // namespace

std::vector<AchievementType> BuildAchievements(TechnologyType built, const SpaceShip& playerShip) {
    using enum TechnologyType;
    std::vector<AchievementType> earned;
    if (built == SpaceFolder) earned.push_back(AchievementType::BuildSpaceFolder);
    if (built == DeathSeed) earned.push_back(AchievementType::BuildDeathSeed);
    if (built == Ansible) earned.push_back(AchievementType::BuildAnsible);
    const auto folders = {SpaceFolder, GravitationalWellGenerator, TauStasis, SubspaceReactor};
    if (std::ranges::find(folders, built) != folders.end() && HasAll(playerShip, folders))
        earned.push_back(AchievementType::BuildSpaceFolderAllUpgrades);
    const auto telescopes = {Interferometer, Telescope, GravitationalLens};
    if (std::ranges::find(telescopes, built) != telescopes.end() && HasAll(playerShip, telescopes))
        earned.push_back(AchievementType::BuildTelescopAllUpgrades);
    return earned;
}

std::string UpgradeKindKey(const Technology& technology) {
    if (technology.Tcc != 0) return "upgradePower";
    if (technology.Trv != 0) return "upgradeEcosystem";
    if (technology.Res != 0) return "upgradeResistance";
    return "";
}

bool IsInstalled(const TechnologyItem* item) {
    return item && !item->IsDestroyed && item->ParentSlot && item->ParentSlot->Item() == item;
}

bool SlotTakesClicks(const EmptySlot& slot, const GameplayManager& manager, bool handlingUnlocked) {
    // Every ship on screen in a run is a ship of the run (the player's, or one being boarded), never a template.
    if (!slot.SpaceShip) return false;
    if (manager.Player.GameOver != GameOverType::None) return false;
    // A slot that takes no technology still takes its repair: a broken caravan slot is one of those, and would
    // stay broken for good otherwise.
    return handlingUnlocked && (!slot.IsNonConstructibleSlot || slot.IsBroken);
}

} // namespace technology_rules
