#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Action.h"

namespace engine {

/// An achievement as the game service keeps it: how far it has come, in percent, and when it last moved.
struct AchievementProgress {
    std::string id;
    double percent = 0;
    std::string date;
};

/// One score on a board: who made it, the value, as shown and as a number, and when.
struct BoardScore {
    std::string userId;
    int64_t value = 0;
    std::string formattedValue;
    std::string date;
};

/// The platform's game service: who is signed in, achievement progress, boards of scores, and the service's own
/// screens. Every answer comes through a callback, on the main thread and on a later frame than the call, as an
/// outside service's would: never from inside the call. The engine cannot draw the service's screens, so showing
/// one runs the handler that the game registered for it, and nothing when there is none.
///
/// One service is installed at a time; without one, `Current` is null and the game reports nothing.
class GameService {
public:
    virtual ~GameService() = default;

    [[nodiscard]] static GameService* Current();
    /// Installs the service in use (null removes it). Callbacks still waiting on the old one are dropped.
    static void Install(std::unique_ptr<GameService> service);
    /// Runs the callbacks queued before this call; those queued meanwhile wait for the next. Called once a frame.
    static void DeliverPending();

    virtual void SignIn(Action<bool> done) = 0;
    [[nodiscard]] virtual bool IsSignedIn() const = 0;
    [[nodiscard]] virtual std::string LocalUserId() const = 0;
    /// Progress of an achievement, in percent; an achievement never goes back.
    virtual void ReportProgress(const std::string& achievementId, double percent, Action<bool> done) = 0;
    /// A score on a board. A non-zero `context` names what the score was made in: a second report with the same
    /// context on the same board is acknowledged without adding the score again.
    virtual void ReportScore(int64_t score, const std::string& boardId, uint64_t context, Action<bool> done) = 0;
    virtual void LoadAchievements(Action<std::vector<AchievementProgress>> done) = 0;
    /// The board's scores, best first.
    virtual void LoadScores(const std::string& boardId, Action<std::vector<BoardScore>> done) = 0;

    void SetAchievementsScreen(Action<> show) { achievementsScreen_ = std::move(show); }
    void SetLeaderboardScreen(Action<> show) { leaderboardScreen_ = std::move(show); }
    void ShowAchievements() const { achievementsScreen_(); }
    void ShowLeaderboard() const { leaderboardScreen_(); }

protected:
    /// Queues a callback for the next delivery.
    void Later(std::function<void()> call) { pending_.push_back(std::move(call)); }

private:
    std::deque<std::function<void()>> pending_;
    Action<> achievementsScreen_;
    Action<> leaderboardScreen_;
};

/// Our own form of the game service: nothing leaves the machine. The local user is signed in from the start;
/// achievements and scores are kept in two JSON files of `folder`, each written whole and atomically at every
/// change, and read again at every load, so they hold across starts. A file that cannot be read is logged,
/// kept aside beside itself, and counts as empty.
class LocalGameService final : public GameService {
public:
    static constexpr const char* kAchievementsFile = "achievements.json";
    static constexpr const char* kScoresFile = "leaderboards.json";

    explicit LocalGameService(std::filesystem::path folder, std::string userId = "local");

    void SignIn(Action<bool> done) override;
    [[nodiscard]] bool IsSignedIn() const override { return true; }
    [[nodiscard]] std::string LocalUserId() const override { return userId_; }
    void ReportProgress(const std::string& achievementId, double percent, Action<bool> done) override;
    void ReportScore(int64_t score, const std::string& boardId, uint64_t context, Action<bool> done) override;
    void LoadAchievements(Action<std::vector<AchievementProgress>> done) override;
    void LoadScores(const std::string& boardId, Action<std::vector<BoardScore>> done) override;

    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::string userId_;
};

} // namespace engine
