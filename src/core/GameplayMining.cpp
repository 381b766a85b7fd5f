// Probe and drill launches: what they find, and the chances that the tool breaks, is destroyed or does wonders.

#include <algorithm>

#include "core/Dice.h"
#include "core/GameplayManager.h"
#include "core/GameplayScreens.h"
#include "core/catalogue/Data.h"
#include "ship/SpaceShip.h"

namespace {

// The kinds on which SearchResource may turn up a cocoon; a star answers false although it is
// mined with the same probe as a gas planet.
bool IsPlanet(SpatialObjectType kind) {
    return kind == SpatialObjectType::GasPlanet || kind == SpatialObjectType::TerrestrialPlanet ||
           kind == SpatialObjectType::GardenPlanet;
}

} // namespace

// Clears the former result before the early return, so a launch without stock or ship reads as
// nothing found. The finds stay in `ListResourceFound`; nothing is stored in the hold here.
void GameplayManager::SearchResource(int level, MiningSite site) {
    ListResourceFound.clear();
    if (!site.Stock || !Player.SpaceShip) return;
    const float L = static_cast<float>(level);
    auto& stock = site.Stock->ListResourceQuantity();

    for (auto& entry : stock) {
        const ::Resource* resource = Ship().FindResource(entry.ResourceType);
        // A rare resource has to pass a roll that eases with the level; one that fails keeps its
        // tons for a later launch. A type that the ship cannot look up counts as common.
        if (resource && resource->IsRare && !Dice::Roll(100, L * 10)) continue;
        // The drill capacity helps only on the ground; a capacity of 0 leaves the one ton that every line gives.
        const bool ground =
            site.Kind == SpatialObjectType::GardenPlanet || site.Kind == SpatialObjectType::TerrestrialPlanet;
        const float divisor = ground ? 10 / Player.DrillCapacity : 10;
        // With 50 t at level 3, a probe finds 50 x 3 / 10 = 15 t, and a drill of capacity 2 finds
        // 50 x 3 / 5 = 30 t. The cast drops fractions, so 2 t at level 3 gives 0.6, then 0, raised
        // to 1.
        const int found = std::max(1, static_cast<int>(static_cast<float>(entry.Tons) * L / divisor));
        entry.Tons -= found;
        ListResourceFound.emplace_back(entry.ResourceType, found);
        if (entry.ResourceType == ResourceType::Gold) UnlockAchievement(AchievementType::GetGold);
    }

    // Tested after the loop has lowered the stock, so the launch that empties a planet can already
    // bring the cocoon. One already aboard rules out another.
    if (IsPlanet(site.Kind) && !site.Stock->HasResources() && !Player.HasResource(ResourceType::Cocoon) &&
        Dice::Roll(5, 1) && ENABLENEWCONTENT)
        ListResourceFound.emplace_back(ResourceType::Cocoon, 1);

    const bool probe = site.Kind == SpatialObjectType::Star || site.Kind == SpatialObjectType::GasPlanet;
    const TechnologyType base = probe ? TechnologyType::HydrogenProbe : TechnologyType::Drill;
    const TechnologyType upgrade = probe ? TechnologyType::Ultraprobe : TechnologyType::PlanetaryExpansion;
    // The upgrade takes the base tool's place only while it works. The choice decides which tool
    // is named and lost, not the yield or the odds.
    TechnologyType toolType = base;
    if (const TechnologyItem* tool = Ship().GetTechnology(base)) toolType = tool->Type();
    if (const TechnologyItem* better = Ship().GetTechnology(upgrade); better && better->IsWorking)
        toolType = better->Type();
    const std::string toolName = Player.AbbreviationOf(toolType);

    // The loss itself is a result line applied when the popup closes, after this method has
    // returned; hence the captures by value.
    auto lose = [this, toolType, toolName](const char* popup, const char* action) {
        if (!Screens) return;
        Screens->ShowMessagePopup(popup, {}, PopupAnchor::UpperCenter, [this, toolType, toolName, action] {
            if (!Screens) return;
            Screens->ShowResultValues({{action, toolName, {}, {}}}, {});
            if (toolType == TechnologyType::Drill) UnlockAchievement(AchievementType::BreakDrill);
        });
    };
    // Each test draws anew, and only if the one before failed. With the default offsets nothing
    // can happen up to level 6 (36 - 40 is below 0). At level 9 the limits are 21, 41 and 11, so
    // destruction comes in about 0.79 x 0.41 = 32% of launches.
    if (Dice::Range(0.0F, 100.0F) < L * L - MineBreakOffset) {
        lose(probe ? "mineProbeBroken" : "mineDrillBroken", "break");
    } else if (Dice::Range(0.0F, 100.0F) < L * L - MineDestroyOffset) {
        lose(probe ? "mineProbeDestroyed" : "mineDrillDestroyed", "destroy");
    } else if (Dice::Range(0.0F, 100.0F) < L * L - MineExtraordinaryOffset) {
        if (probe) {
            // The tonnages stay as found; only the type of each line changes.
            for (auto& line : ListResourceFound) line.ResourceType = ResourceType::Helium;
        } else {
            ChangeFuel(MineExtraordinaryFuel, true);
        }
        if (Screens)
            Screens->ShowMessagePopup(probe ? "mineProbeExtraordinary" : "mineDrillExtraordinary", {},
                                      PopupAnchor::UpperCenter, {});
    }
}

void GameplayManager::DoActionWithTechnology(TechnologyType type, const std::function<void()>& action,
                                             std::function<void()> actionOnPopupClose) {
    if (Player.SpaceShip && Ship().HasWorkingTechnology(type)) {
        action();
        return;
    }
    if (!Screens) return;
    const bool broken = Player.SpaceShip && Ship().IsTechnologyBroken(type);
    Screens->ShowMessagePopup(broken ? "isBroken" : "isMissing", Screens->TechnologyName(type),
                              PopupAnchor::UpperCenter, std::move(actionOnPopupClose));
}

void GameplayManager::ShowPopupLastChance(std::function<void(bool)> actionOnOk) {
    actionPopupLastChanceOnOk_ = std::move(actionOnOk);
    if (Screens) Screens->ShowPopupLastChance();
}

// The stored move is taken out and cleared before it runs, so a second confirmation does nothing
// and a move that offers another last chance does not have it wiped.
void GameplayManager::OkPopupLastChance() {
    if (!actionPopupLastChanceOnOk_) return;
    auto move = std::move(actionPopupLastChanceOnOk_);
    actionPopupLastChanceOnOk_ = nullptr;
    if (!TestLastChance()) {
        move(true);
        return;
    }
    if (Screens)
        Screens->ShowMessagePopup("lastChanceSuccessful", {}, PopupAnchor::UpperLeft,
                                  [move = std::move(move)] { move(false); });
}

// Counts the attempt whether or not it succeeds. At the default factor, successes take the chance
// from 25 to 12, 6, 3, 1 and then 0, where no roll can win.
bool GameplayManager::TestLastChance() {
    ++Player.LastChanceUsed;
    const bool success = Dice::Range(0, 100) < Player.LastChance;
    if (success) {
        Player.LastChance = static_cast<int>(std::floor(static_cast<float>(Player.LastChance) * LastChanceFactor));
        UnlockAchievement(AchievementType::SurviveLastChance);
    }
    return success;
}
