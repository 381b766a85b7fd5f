#pragma once

#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/catalogue/Resource.h"

class EmptySlot;
class GameplayManager;
class SpaceShip;
class TechnologyItem;
struct Technology;

/// The rules that the build list, the detail popup and the technology menu share: which ship pays, what it holds
/// of a list of costs, what a build unlocks, and how a technology's kind of upgrade is named.
namespace technology_rules {

/// The ship that pays for what is offered: the ship of the slot last clicked when it has one, else the player's.
/// None without a run.
[[nodiscard]] SpaceShip* PayingShip(const GameplayManager& manager);

/// Each line tested alone against the whole cargo.
[[nodiscard]] bool Holds(const SpaceShip& ship, const ResourceComposition& line);
[[nodiscard]] bool HoldsAll(const SpaceShip& ship, const std::vector<ResourceComposition>& lines);

/// The achievements that building `built` earns, the player's ship already holding it.
[[nodiscard]] std::vector<AchievementType> BuildAchievements(TechnologyType built, const SpaceShip& playerShip);

/// The interface key of what an upgrade improves (power, ecosystem or resistance), empty for none.
[[nodiscard]] std::string UpgradeKindKey(const Technology& technology);

/// Still installed where it was: not dismantled, and its slot still holds it.
[[nodiscard]] bool IsInstalled(const TechnologyItem* item);

/// The slot-click rules: whether a click on this slot is heard at all.
[[nodiscard]] bool SlotTakesClicks(const EmptySlot& slot, const GameplayManager& manager, bool handlingUnlocked);

} // namespace technology_rules
