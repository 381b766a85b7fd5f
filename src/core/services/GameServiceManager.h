#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/GameService.h"
#include "engine/scene/Node.h"

/// What a game-service manager says in the log; each platform has its own words for the same steps.
struct GameServiceWords {
    const char* FailedToAuthenticate;
    const char* Authenticated;
};

/// The body that the two platform managers share: sign-in, achievement and score reports, and the loading of the
/// achievements and of a board, each outcome told in the log. Every call goes to the installed game service and
/// is skipped without one; failures are only logged.
class GameServiceManager : public engine::Component {
public:
    /// The board last loaded by DoLeaderboard, with what it held.
    struct Leaderboard {
        std::string id;
        std::vector<engine::BoardScore> scores;
    };
    Leaderboard m_Leaderboard;
    /// Kept for the platforms' sake; the game does not read it.
    int highScoreInt = 1000;
    /// The board whose scores are loaded after sign-in.
    std::string leaderboardName = "vexil01";
    /// The board that DoLeaderboard loads.
    std::string leaderboardID;

    /// Signs the local user in; the result comes to ProcessAuthentication.
    virtual void Authenticate() = 0;
    [[nodiscard]] static bool IsSignedIn();

    void ProcessAuthentication(bool success);
    void ProcessLoadedAchievements(const std::vector<engine::AchievementProgress>& achievements);
    void UnlockAchievement(const std::string& achievementId, double progress);
    void ReportAchievement(const std::string& achievementId, double progress);
    /// `context` names the run the score was made in, so that a run reported twice is listed once.
    void ReportScore(int64_t score, const std::string& boardId, uint64_t context = 0);
    void DoLeaderboard();
    void DidLoadLeaderboard(bool success);

protected:
    explicit GameServiceManager(GameServiceWords words) : words_(words) {}
    void SignIn();

private:
    GameServiceWords words_;
};

/// The game service of Android phones. It signs in only when the player asks for the achievements screen.
class Android_GooglePlayGamesManager final : public GameServiceManager {
public:
    Android_GooglePlayGamesManager();
    static inline engine::Ref<Android_GooglePlayGamesManager> Instance;
    void Authenticate() override;

protected:
    void OnEnable() override { Instance = this; }
};

/// The game service of Apple devices. It signs in as soon as it starts, and loads its board at once.
class IOS_GameCenterManager final : public GameServiceManager {
public:
    IOS_GameCenterManager();
    static inline engine::Ref<IOS_GameCenterManager> Instance;
    void Authenticate() override;

protected:
    void OnEnable() override { Instance = this; }
    void OnFirstFrame() override { Authenticate(); }
};
