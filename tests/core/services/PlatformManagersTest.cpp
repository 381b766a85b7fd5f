/*
 * Runs the same checks against the Google Play and Game Center managers, whose results show mainly
 * as log lines. Make adds the manager chosen by the test parameter, Settle runs enough frames for
 * chained answers, and Logged then looks for the exact line. The service is swapped before Make
 * where a test needs another one, since the Game Center manager signs in as it starts.
 */
#include <gtest/gtest.h>

#include "core/services/GameServiceManager.h"
#include "core/services/ServicesFixture.h"

namespace {

/// Signs in always, or never.
class RefusingService final : public engine::GameService {
public:
    // Each request is answered with a refusal handed to Later, so a test must call Settle before
    // it looks for the outcome. The callback is captured by copy because the parameter is gone
    // once this method returns.
    void SignIn(engine::Action<bool> done) override {
        Later([done] { done(false); });
    }
    [[nodiscard]] bool IsSignedIn() const override { return false; }
    [[nodiscard]] std::string LocalUserId() const override { return "nobody"; }
    void ReportProgress(const std::string&, double, engine::Action<bool> done) override {
        Later([done] { done(false); });
    }
    void ReportScore(int64_t, const std::string&, uint64_t, engine::Action<bool> done) override {
        Later([done] { done(false); });
    }
    // This callback has no success flag, so a refused load can only look like an empty list.
    void LoadAchievements(engine::Action<std::vector<engine::AchievementProgress>> done) override {
        Later([done] { done({}); });
    }
    void LoadScores(const std::string&, engine::Action<std::vector<engine::BoardScore>> done) override {
        Later([done] { done({}); });
    }
};

// One row for each manager: which one to add, and the log lines expected from it on a refused and
// on an accepted sign-in.
struct Platform {
    bool apple;
    const char* failed;
    const char* authenticated;
};

class PlatformManager : public ServicesFixture, public ::testing::WithParamInterface<Platform> {
protected:
    // Returns the shared base type so that the tests need not know the platform. The scene node
    // owns the component, and the flush lets its start-up hooks run.
    GameServiceManager& Make() {
        GameServiceManager* made = nullptr;
        if (GetParam().apple)
            made = &scene->Add<IOS_GameCenterManager>();
        else
            made = &scene->Add<Android_GooglePlayGamesManager>();
        world->FlushPending();
        return *made;
    }
    /// Answers arriving over a few frames, as loads started by answers come a frame later.
    void Settle() {
        for (int i = 0; i < 4; ++i) Frame();
    }
};

TEST_P(PlatformManager, SignsInAndTellsWhatItFound) {
    auto& platform = Make();
    // One achievement and one score are stored beforehand, so the loads after sign-in have
    // something to find.
    platform.ReportAchievement("vexil.one", 100);
    platform.ReportScore(900, "vexil01");
    Settle();
    // Game Center has already signed in while starting. Clearing the log makes sure the lines
    // checked below come from the explicit Authenticate.
    log.infos.clear();
    platform.Authenticate();
    Settle();
    EXPECT_TRUE(Logged(GetParam().authenticated));
    EXPECT_TRUE(Logged("Got 1 achievements"));
    EXPECT_TRUE(Logged("Received 1 scores"));
    const auto board =
        std::ranges::find_if(log.infos, [](const std::string& l) { return l.starts_with("Leaderboard: \n"); });
    // The iterator is dereferenced on the next line, so the test must stop here if no such line
    // was logged.
    ASSERT_NE(board, log.infos.end());
    EXPECT_NE(board->find("\tlocal 900 "), std::string::npos) << *board;
}

TEST_P(PlatformManager, AnEmptyServiceIsSaidSo) {
    auto& platform = Make();
    // Enters at the step after a successful sign-in. Nothing was reported in this test, so both
    // loads come back empty.
    platform.ProcessAuthentication(true);
    Settle();
    EXPECT_TRUE(Logged("Error: no achievements found"));
    EXPECT_TRUE(Logged("No scores have been loaded."));
}

TEST_P(PlatformManager, EveryFailureIsOnlyLogged) {
    // Installed before Make, or the sign-in at start-up would reach the accepting service and log
    // the line that must be absent.
    engine::GameService::Install(std::make_unique<RefusingService>());
    auto& platform = Make();
    platform.Authenticate();
    platform.UnlockAchievement("vexil.one", 100);
    platform.ReportScore(-5, "easy_01");
    Settle();
    EXPECT_TRUE(Logged(GetParam().failed));
    EXPECT_TRUE(Logged("Failed to report achievement vexil.one"));
    // The report is announced even though it is then refused, and a negative score is passed on
    // like any other.
    EXPECT_TRUE(Logged("Reporting score -5 on leaderboard easy_01"));
    EXPECT_TRUE(Logged("Failed to report score"));
    EXPECT_FALSE(Logged(GetParam().authenticated));
}

TEST_P(PlatformManager, WithoutAServiceNothingHappensButTheLog) {
    // With no service installed the calls must still return normally, and the score is announced
    // all the same.
    engine::GameService::Install(nullptr);
    auto& platform = Make();
    platform.Authenticate();
    platform.ReportScore(1, "vexil01");
    Settle();
    EXPECT_TRUE(Logged("Reporting score 1 on leaderboard vexil01"));
    EXPECT_FALSE(GameServiceManager::IsSignedIn());
}

INSTANTIATE_TEST_SUITE_P(Both, PlatformManager,
                         ::testing::Values(Platform{false, "Failed to authenticate with Google play games.",
                                                    "Authenticated GPG, checking achievements"},
                                           Platform{true, "Failed to authenticate with Game Center.",
                                                    "Authenticated GameCenter, checking achievements"}));

TEST_F(ServicesFixture, GameCenterSignsInAsItStartsAndGooglePlayOnlyWhenAsked) {
    scene->Add<IOS_GameCenterManager>();
    scene->Add<Android_GooglePlayGamesManager>();
    world->FlushPending();
    // Nobody calls Authenticate here, so whatever is logged comes from the components' own start.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_TRUE(Logged("Authenticated GameCenter, checking achievements"));
    EXPECT_FALSE(Logged("Authenticate GPG"));
    EXPECT_FALSE(Logged("Authenticated GPG, checking achievements"));
}

} // namespace
