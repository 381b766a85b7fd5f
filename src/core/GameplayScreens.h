#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/Result.h"

/// Where a message popup stands on the screen.
enum class PopupAnchor { UpperCenter, UpperLeft };

/// What the rules ask of the screens: the gauges of the heads-up display with their floating numbers, the message,
/// last-chance and result popups, and the texts of the interface language. The game scene's screens implement it;
/// while no screen is attached the rules change the run and show nothing, and an action that waits for a popup to
/// close does not run.
class GameplayScreens {
public:
    virtual ~GameplayScreens() = default;

    /// The gauge starts to move from `from` to `to` now.
    virtual void AnimateGauge(SpaceShipResourceType gauge, int from, int to) = 0;
    /// One floating number beside the gauge: drawn as |value|, in the gain colour above 0 and in the loss colour
    /// otherwise, starting to move index x 0.1 s after it is made.
    virtual void ShowFloatingNumber(SpaceShipResourceType gauge, int value, int index) = 0;
    /// Shows the three gauges at these values at once, without animation or floating numbers.
    virtual void SetGaugeValues(int fuel, int oxygen, int hull) = 0;

    /// The generic message popup with the interface text of `textKey`, `placeholder` put into its placeholder;
    /// `onClose`, when set, runs as it closes.
    virtual void ShowMessagePopup(const std::string& textKey, const std::string& placeholder, PopupAnchor anchor,
                                  std::function<void()> onClose) = 0;
    /// Opens the last-chance popup; its confirm button calls GameplayManager::OkPopupLastChance.
    virtual void ShowPopupLastChance() = 0;
    /// The result screen: applies each result, shows it, and runs `onClose` when it closes.
    virtual void ShowResultValues(std::vector<Result> results, std::function<void()> onClose) = 0;

    /// An alien word's key in the interface language.
    [[nodiscard]] virtual std::string WordText(const std::string& key) = 0;
    /// A technology's name in the interface language.
    [[nodiscard]] virtual std::string TechnologyName(TechnologyType type) = 0;
};

/// Reports achievements to the platform's game services.
class AchievementReporter {
public:
    virtual ~AchievementReporter() = default;
    virtual void UnlockAchievement(AchievementType achievement) = 0;
};
