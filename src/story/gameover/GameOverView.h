#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "screens/Screen.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine
class StatRow;

/// The game-over screen, where every run ends, lost or won: the title of its end, the score with the best one
/// kept on this device, and the log of the voyage, which comes in a moment after the screen. From here the player
/// flies again with the same ship, goes back to the menu, or looks at the ship one last time.
///
/// It is cloned for each end from its template. The first time a clone is shown it scores the run, keeps the
/// scores in the settings store and deletes the run's save; coming back to it from the ship screen only shows the
/// log again.
class GameOverView final : public Screen {
public:
    /// The name its template is registered under.
    static constexpr const char* kTemplate = "GameOverTemplate";
    static constexpr size_t kStatCount = 9;
    /// The log comes in this long after the screen.
    static constexpr double kStatsDelay = 0.1;

    struct UI {
        engine::Ref<engine::Text> Score, BestScore, ScoreTitle;
        // The log of the voyage, in the order shown.
        engine::Ref<StatRow> StarSystemsVisited, TechnosLearned, SpaceShipsUsed, StarsDestroyed, PlanetsTerraformed,
            WormholeJumps, AlienRacesDiscovered, LastChanceUsed, HumansSaved;
        engine::Ref<engine::Node> stats;
        engine::Ref<engine::CanvasGroup> statsGroup;
        engine::Ref<engine::Image> SpaceShip;
        engine::Ref<engine::Button> ShowSpaceShipButton;
    } ui;

    /// The screen of this scene's end, from the moment it is cloned.
    static inline engine::Ref<GameOverView> Instance;

    /// Registers the template that the end of a run clones.
    static void RegisterTemplate();
    /// One screen under `parent`, inactive, on a canvas of its own under the scene's main one.
    static GameOverView& Build(engine::Node& parent);

    void LoadView() override;
    /// Scores the run and keeps the scores; shows the score, the best score and the title of the end.
    void ComputeScore();
    /// Shows the log, each line coming in a little after the one above.
    void ActivateStats();

    // The buttons.
    void Restart();
    void Quit();
    void ShowSpaceShip();
    /// The game service's leaderboard once signed in; the sign-in first otherwise.
    void ShowIOSLeaderboard();
    /// The ship screen, with the sharing of its picture to run once it is there.
    void PublishScoreOnTwitter();

    /// Whether this clone has scored its run.
    bool gameOverAllreadyShown = false;

protected:
    void OnEnable() override { Instance = this; }

private:
    /// What the run was played on is put away: the map, the display, and the screens about a body.
    void PutAwayRun();
    void FillStats();
    /// The picture of the run's ship, when its type has one.
    void ShowShip();
    [[nodiscard]] std::array<StatRow*, kStatCount> Rows() const;

    engine::Timer statsTimer_;
};
