/*
 * Drives the local game service through its callbacks and through the files it keeps in the
 * fixture's folder. Requests only queue their answers, and GameService::DeliverPending runs them,
 * so the helpers make a request, deliver, and then return what the callback stored. Restart puts a
 * fresh service on the same folder, which shows what was really saved. The later tests write
 * damaged files by hand and check that the service recovers, and that callbacks bound to a
 * destroyed owner are not run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "LogCapture.h"
#include "engine/platform/GameService.h"
#include "engine/platform/ServiceFolder.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

using engine::AchievementProgress;
using engine::BoardScore;
using engine::GameService;
using engine::LocalGameService;

namespace {

class GameServiceTest : public ServiceFolder {
protected:
    // The base goes first because Restart builds the service on the folder that the base provides.
    void SetUp() override {
        ServiceFolder::SetUp();
        Restart();
    }
    // Takes the service out of its global place before the base cleans up, so that it does not
    // stay installed after the test.
    void TearDown() override {
        GameService::Install(nullptr);
        ServiceFolder::TearDown();
    }
    /// A new start of the game: a new service on the same folder.
    void Restart() {
        // The raw pointer is taken before the move, because `made` is null after it. Install gets
        // the ownership, and `service` only borrows.
        auto made = std::make_unique<LocalGameService>(folder);
        service = made.get();
        GameService::Install(std::move(made));
    }

    // Asks for the list and delivers at once, so a test can use the result like a plain return
    // value. The optional tells an answer with an empty list from no answer at all, and the latter
    // fails the test.
    std::vector<AchievementProgress> Achievements() {
        std::optional<std::vector<AchievementProgress>> got;
        service->LoadAchievements([&got](const std::vector<AchievementProgress>& list) { got = list; });
        GameService::DeliverPending();
        EXPECT_TRUE(got.has_value());
        return got.value_or(std::vector<AchievementProgress>{});
    }
    std::vector<int64_t> Scores(const std::string& board) {
        std::vector<int64_t> values;
        service->LoadScores(board, [&values](const std::vector<BoardScore>& list) {
            for (const auto& score : list) values.push_back(score.value);
        });
        // The callback writes to a local by reference, so delivery has to happen before this
        // function returns.
        GameService::DeliverPending();
        return values;
    }
    // Returns what the service answered, and a report that is never answered reads as false. A
    // context of 0 stands for a report without a run's mark.
    bool Report(int64_t score, const std::string& board, uint64_t context = 0) {
        std::optional<bool> ok;
        service->ReportScore(score, board, context, [&ok](bool success) { ok = success; });
        GameService::DeliverPending();
        return ok.value_or(false);
    }

    // Valid only while this service is installed. Restart points it at the new one, so a test must
    // not keep its own copy across a restart.
    LocalGameService* service = nullptr;
};

TEST_F(GameServiceTest, AnswersComeOnALaterDeliveryNeverInsideTheCall) {
    std::vector<std::string> heard;
    service->SignIn([&heard](bool ok) { heard.push_back(ok ? "signed in" : "refused"); });
    service->ReportProgress("a", 100, [&heard, this](bool ok) {
        heard.push_back(ok ? "reported" : "failed");
        // Asked from inside a callback: waits for the next delivery.
        service->LoadAchievements([&heard](const auto& list) { heard.push_back(std::to_string(list.size())); });
    });
    // Both requests have been made, yet neither callback has run.
    EXPECT_TRUE(heard.empty());
    GameService::DeliverPending();
    EXPECT_EQ(heard, (std::vector<std::string>{"signed in", "reported"}));
    GameService::DeliverPending();
    // The "1" is the size of the list, which holds the one achievement "a" reported above.
    EXPECT_EQ(heard, (std::vector<std::string>{"signed in", "reported", "1"}));
    EXPECT_TRUE(service->IsSignedIn());
}

TEST_F(GameServiceTest, AnAnswerToAnOwnerThatIsGoneIsDropped) {
    engine::World world;
    auto& node = world.AddRoot("Owner", false);
    auto& owner = node.Add<engine::Component>();
    int calls = 0;
    // The action is tied to the component, so destroying its node between the request and the
    // delivery must drop the answer.
    service->SignIn(engine::Action<bool>(owner, [&calls](bool) { ++calls; }));
    node.Destroy();
    GameService::DeliverPending();
    EXPECT_EQ(calls, 0);
}

TEST_F(GameServiceTest, ProgressNeverGoesBackAndHoldsAcrossAStart) {
    service->ReportProgress("vexil.a", 40, {});
    service->ReportProgress("vexil.a", 100, {});
    // A lower value after a higher one changes nothing: 40, 100, 60 leaves 100.
    service->ReportProgress("vexil.a", 60, {});
    // Above the range on purpose: 250 is held at 100.
    service->ReportProgress("vexil.b", 250, {});
    GameService::DeliverPending();
    // The list below comes from a service that never saw these reports, so it can only come from
    // the saved file.
    Restart();
    const auto list = Achievements();
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0].id, "vexil.a");
    EXPECT_DOUBLE_EQ(list[0].percent, 100);
    EXPECT_DOUBLE_EQ(list[1].percent, 100) << "progress is a percentage";
    EXPECT_FALSE(list[0].date.empty());
}

TEST_F(GameServiceTest, AnAchievementWithoutAnIdIsRefused) {
    std::optional<bool> ok;
    service->ReportProgress("", 100, [&ok](bool success) { ok = success; });
    GameService::DeliverPending();
    // An empty optional does not equal false, so this also proves that the callback ran: a refusal
    // is still answered.
    EXPECT_EQ(ok, false);
    EXPECT_TRUE(Achievements().empty());
}

TEST_F(GameServiceTest, ScoresComeBestFirstWithTheirSignAndHoldAcrossAStart) {
    // The values are out of order, one is negative, and 9000000000 does not fit in 32 bits, so
    // sorting, sign and width are all tested by one list.
    for (int64_t value : {int64_t{1200}, int64_t{-35}, int64_t{9000000000LL}, int64_t{4000}})
        EXPECT_TRUE(Report(value, "vexil01"));
    EXPECT_TRUE(Report(77, "easy_01"));
    Restart();
    EXPECT_EQ(Scores("vexil01"), (std::vector<int64_t>{9000000000LL, 4000, 1200, -35}));
    EXPECT_EQ(Scores("easy_01"), (std::vector<int64_t>{77}));
    EXPECT_TRUE(Scores("nothing").empty());
}

TEST_F(GameServiceTest, AScoreReportedTwiceFromOneRunIsListedOnce) {
    EXPECT_TRUE(Report(500, "vexil01", 42));
    EXPECT_TRUE(Report(500, "vexil01", 42)) << "the second report is acknowledged";
    EXPECT_TRUE(Report(500, "vexil01", 43));
    EXPECT_TRUE(Report(500, "vexil01"));
    EXPECT_TRUE(Report(500, "vexil01"));
    // Mark 42 counts once although it was reported twice, 43 counts once, and the two reports
    // without a mark both count: 1 + 1 + 2 = 4.
    EXPECT_EQ(Scores("vexil01").size(), 4U) << "two runs with their marks, and two reports without one";
    EXPECT_FALSE(Report(500, ""));
}

struct BrokenFile {
    const char* file;
    const char* bytes;
};

// Each parameter breaks one file, so the body below runs once for text cut short, once for bytes
// that are no JSON, and once for valid JSON of the wrong shape.
class BrokenServiceFile : public GameServiceTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenServiceFile, IsLoggedKeptAsideAndCountsAsEmpty) {
    // SetUp has already made the service, so the damage is noticed only if the file is read on use
    // and not just in the constructor.
    Write(GetParam().file, GetParam().bytes);
    LogCapture log;
    // Both lists are asked for, since the parameter may name either file.
    EXPECT_TRUE(Achievements().empty());
    EXPECT_TRUE(Scores("vexil01").empty());
    ASSERT_FALSE(log.errors.empty());
    EXPECT_NE(log.errors[0].find(GetParam().file), std::string::npos) << log.errors[0];
    EXPECT_EQ(Read(std::string(GetParam().file) + ".broken"), GetParam().bytes);
    // The service goes on: the next report makes a sound file again.
    EXPECT_TRUE(Report(10, "vexil01"));
    service->ReportProgress("a", 100, {});
    GameService::DeliverPending();
    EXPECT_EQ(Scores("vexil01"), (std::vector<int64_t>{10}));
    EXPECT_EQ(Achievements().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenServiceFile,
                         ::testing::Values(BrokenFile{LocalGameService::kAchievementsFile,
                                                      "{\"achievements\": [{\"id\": "},
                                           BrokenFile{LocalGameService::kScoresFile, "\x01\x02 not json"},
                                           BrokenFile{LocalGameService::kScoresFile, "[1, 2, 3]"}));

TEST_F(GameServiceTest, OddEntriesAreSkippedAndTheRestIsRead) {
    // Of the four entries, "many" is no number and 7 is no object, so 9 and 5 remain. They are
    // stored lowest first, and the service has to sort them.
    Write(LocalGameService::kScoresFile,
          R"({"boards": {"vexil01": [{"user": "local", "value": 5}, {"value": "many"}, 7, {"value": 9}]}})");
    Write(LocalGameService::kAchievementsFile,
          R"({"achievements": [{"id": "a", "percent": "full"}, {"percent": 100}, {"id": "b", "percent": 100}]})");
    EXPECT_EQ(Scores("vexil01"), (std::vector<int64_t>{9, 5}));
    const auto list = Achievements();
    ASSERT_EQ(list.size(), 2U);
    // An entry with an id but an unreadable percent is kept at 0, while the entry without an id is
    // dropped, which leaves "a" and "b".
    EXPECT_DOUBLE_EQ(list[0].percent, 0);
    EXPECT_EQ(list[1].id, "b");
}

TEST_F(GameServiceTest, TheScreensAreTheGamesOwnWhileItsHandlerLives) {
    service->ShowAchievements(); // nothing registered: nothing happens
    engine::World world;
    auto& node = world.AddRoot("Screens", false);
    auto& owner = node.Add<engine::Component>();
    int achievements = 0, boards = 0;
    service->SetAchievementsScreen(engine::Action<>(owner, [&achievements] { ++achievements; }));
    service->SetLeaderboardScreen(engine::Action<>(owner, [&boards] { ++boards; }));
    service->ShowAchievements();
    service->ShowLeaderboard();
    service->ShowLeaderboard();
    EXPECT_EQ(achievements, 1);
    EXPECT_EQ(boards, 2);
    // With the owner gone the handler must not run again, so the count stays at 1.
    node.Destroy();
    service->ShowAchievements();
    EXPECT_EQ(achievements, 1);
}

} // namespace
