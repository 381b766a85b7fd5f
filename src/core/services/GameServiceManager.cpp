/*
 * Passes sign-in, score and achievement calls on to the current game service and turns its answers
 * into log lines. A successful sign-in leads through ProcessAuthentication to two loads, the
 * achievements and the scores of leaderboardName. DoLeaderboard is a separate path that fills
 * m_Leaderboard from leaderboardID. The platform classes at the end differ in their log words,
 * their board id and whether Authenticate also loads that board.
 */
#include "core/services/GameServiceManager.h"

#include "core/BuildVariant.h"
#include "core/services/ServiceIds.h"
#include "engine/Log.h"

using engine::Log;

bool GameServiceManager::IsSignedIn() {
    const auto* service = engine::GameService::Current();
    return service && service->IsSignedIn();
}

void GameServiceManager::SignIn() {
    // The manager is given as the action's owner beside the captured this, so that a late answer
    // does nothing once the manager is gone. Without a service no answer comes, and
    // ProcessAuthentication is not run from here.
    if (auto* service = engine::GameService::Current())
        service->SignIn(engine::Action<bool>(*this, [this](bool success) { ProcessAuthentication(success); }));
}

void GameServiceManager::ProcessAuthentication(bool success) {
    if (!success) {
        Log::Info(words_.FailedToAuthenticate);
        return;
    }
    Log::Info(words_.Authenticated);
    auto* service = engine::GameService::Current();
    if (!service) return;
    // Both loads are requested back to back and neither waits for the other, so nothing here may
    // count on which answer comes first.
    service->LoadAchievements(engine::Action<std::vector<engine::AchievementProgress>>(
        *this, [this](const std::vector<engine::AchievementProgress>& list) { ProcessLoadedAchievements(list); }));
    // These scores are only logged; m_Leaderboard keeps what it had.
    service->LoadScores(
        leaderboardName,
        engine::Action<std::vector<engine::BoardScore>>(*this, [](const std::vector<engine::BoardScore>& scores) {
            if (scores.empty()) {
                Log::Info("No scores have been loaded.");
                return;
            }
            Log::Info("Received {} scores", scores.size());
            // The whole board goes out as one log entry, so a listener is called once with several
            // lines: the heading, then one tab-indented line per score.
            std::string message = "Leaderboard: \n";
            for (const auto& score : scores)
                message += "\t" + score.userId + " " + score.formattedValue + " " + score.date + "\n";
            Log::Info(message);
        }));
}

void GameServiceManager::ProcessLoadedAchievements(const std::vector<engine::AchievementProgress>& achievements) {
    // The callback carries no success flag, so a failed load that answers with an empty list
    // cannot be told from a player without achievements.
    if (achievements.empty())
        Log::Info("Error: no achievements found");
    else
        Log::Info("Got {} achievements", achievements.size());
}

void GameServiceManager::UnlockAchievement(const std::string& achievementId, double progress) {
    ReportAchievement(achievementId, progress);
}

void GameServiceManager::ReportAchievement(const std::string& achievementId, double progress) {
    auto* service = engine::GameService::Current();
    if (!service) return;
    // The id is captured by value because the answer may come after the caller's string has gone.
    service->ReportProgress(achievementId, progress, engine::Action<bool>(*this, [achievementId](bool success) {
                                if (success)
                                    Log::Info("Successfully reported achievement {}", achievementId);
                                else
                                    Log::Info("Failed to report achievement {}", achievementId);
                            }));
}

void GameServiceManager::ReportScore(int64_t score, const std::string& boardId, uint64_t context) {
    // Logged before the service is looked up, so the line appears even when nothing is sent.
    Log::Info("Reporting score {} on leaderboard {}", score, boardId);
    auto* service = engine::GameService::Current();
    if (!service) return;
    service->ReportScore(score, boardId, context, engine::Action<bool>(*this, [](bool success) {
                             Log::Info(success ? "Reported score to leaderboard successfully"
                                               : "Failed to report score");
                         }));
}

void GameServiceManager::DoLeaderboard() {
    // Replaced before the request, so the scores of an earlier load vanish at once and the list
    // stays empty until an answer comes.
    m_Leaderboard = Leaderboard{leaderboardID, {}};
    auto* service = engine::GameService::Current();
    if (!service) return;
    service->LoadScores(leaderboardID, engine::Action<std::vector<engine::BoardScore>>(
                                           *this, [this](const std::vector<engine::BoardScore>& scores) {
                                               // Stored first, since DidLoadLeaderboard reads the
                                               // scores from the member and not from an argument.
                                               m_Leaderboard.scores = scores;
                                               DidLoadLeaderboard(true);
                                           }));
}

void GameServiceManager::DidLoadLeaderboard(bool success) {
    if (!success) return;
    Log::Info("Received {} scores", m_Leaderboard.scores.size());
    for (const auto& score : m_Leaderboard.scores)
        Log::Info("{} {} {}", score.userId, score.formattedValue, score.date);
}

Android_GooglePlayGamesManager::Android_GooglePlayGamesManager()
    : GameServiceManager(
          {"Failed to authenticate with Google play games.", "Authenticated GPG, checking achievements"}) {
    // Set in the body because a base class's member cannot stand in this initialiser list.
    leaderboardID = service_ids::NormalBoard;
}

void Android_GooglePlayGamesManager::Authenticate() {
    Log::Info("Authenticate GPG");
    // The outside plug-in is told to log verbosely and to become the social platform here; ours needs neither.
    SignIn();
}

IOS_GameCenterManager::IOS_GameCenterManager()
    : GameServiceManager(
          {"Failed to authenticate with Game Center.", "Authenticated GameCenter, checking achievements"}) {
    leaderboardID = build_variant::StoreIdentifier();
}

void IOS_GameCenterManager::Authenticate() {
    SignIn();
    // Without waiting for the sign-in, as the platform allows.
    DoLeaderboard();
}
