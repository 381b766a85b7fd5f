#pragma once

#include <string>
#include <vector>

#include "core/Enums.h"
#include "engine/platform/GameService.h"
#include "screens/popup/Popup.h"

namespace engine {
class RectTransform;
class ScrollArea;
class Text;
} // namespace engine

/// The game service's achievements screen, drawn by the game: every achievement in a scrolling list, the earned
/// ones lit with their line, the others quiet. It asks the service afresh each time it shows.
class AchievementsPopup final : public Popup {
public:
    struct UI {
        engine::Ref<engine::RectTransform> Rows;
        engine::Ref<engine::ScrollArea> Scroll;
        engine::Ref<engine::Text> Count;
    } ui;

    /// The ids that the service knows an achievement by; the local game service is told the Android ones.
    [[nodiscard]] static std::string ServiceId(AchievementType type);
    /// Whether the service holds the achievement as earned.
    [[nodiscard]] static bool IsEarned(AchievementType type, const std::vector<engine::AchievementProgress>& list);

    void LoadInfo() override;
    /// Over to the scores.
    void ShowLeaderboard();

private:
    void Fill(const std::vector<engine::AchievementProgress>& list);
};

/// The game service's leaderboard screen: the boards of normal and easy runs side by side, best first.
class LeaderboardPopup final : public Popup {
public:
    struct Board {
        engine::Ref<engine::RectTransform> Rows;
        engine::Ref<engine::ScrollArea> Scroll;
    };
    struct UI {
        Board Normal, Easy;
    } ui;

    void LoadInfo() override;
    /// Over to the achievements.
    void ShowAchievements();

private:
    static void Fill(Board& board, const std::vector<engine::BoardScore>& scores);
};

/// Both screens of the game service in `canvas`, and the service told to show them while the canvas is there.
void BuildServiceScreens(engine::Node& canvas);
