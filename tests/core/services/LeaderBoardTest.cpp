/*
 * Follows a score from LeaderBoardManager through both platform managers into the local game
 * service's scores file. The fixture puts the three components in one scene, so one PublishScore
 * is reported twice to the same service. The tests count the reports in the log, then use Boards,
 * which runs a frame before reading, to see what was kept.
 */
#include <gtest/gtest.h>

#include "core/services/GameServiceManager.h"
#include "core/services/LeaderBoardManager.h"
#include "core/services/ServicesFixture.h"

namespace {

class LeaderBoardTest : public ServicesFixture {
protected:
    void SetUp() override {
        // The base must run first, as it creates the world and the scene that the next lines add
        // to.
        ServicesFixture::SetUp();
        board = &scene->Add<LeaderBoardManager>();
        scene->Add<Android_GooglePlayGamesManager>();
        scene->Add<IOS_GameCenterManager>();
        world->FlushPending();
    }
    /// The boards in the service's file, after the answers have come.
    nlohmann::json Boards() {
        // Answers are delivered in a frame, so reading before it could miss a score just
        // published.
        Frame();
        // With nothing reported there may be no file, which counts as no boards instead of a
        // failed read.
        if (!std::filesystem::exists(folder / engine::LocalGameService::kScoresFile)) return nlohmann::json::object();
        return ReadJson(engine::LocalGameService::kScoresFile)["boards"];
    }

    LeaderBoardManager* board = nullptr;
};

TEST_F(LeaderBoardTest, ARunWithTheShipsOfEarlierRunsPublishesNothing) {
    manager->Parameters.CemeteryGates = true;
    board->PublishScore(5000);
    EXPECT_TRUE(Boards().empty());
    EXPECT_TRUE(std::ranges::none_of(log.infos, [](const std::string& line) { return line.starts_with("Reporting"); }));
}

struct Publication {
    bool easy;
    int score;
    const char* board;
};

class PublishedScore : public LeaderBoardTest, public ::testing::WithParamInterface<Publication> {};

TEST_P(PublishedScore, GoesToItsBoardOnBothServicesAndIsListedOnce) {
    manager->Parameters.EasyGame = GetParam().easy;
    board->PublishScore(GetParam().score);
    const std::string line =
        "Reporting score " + std::to_string(GetParam().score) + " on leaderboard " + GetParam().board;
    // Two reports but one listed entry: the service must merge what both managers send for the
    // same run.
    EXPECT_EQ(std::ranges::count(log.infos, line), 2) << "one line from each platform's manager";
    const auto boards = Boards();
    ASSERT_EQ(boards.size(), 1U);
    ASSERT_TRUE(boards.contains(GetParam().board));
    ASSERT_EQ(boards[GetParam().board].size(), 1U);
    EXPECT_EQ(boards[GetParam().board][0]["value"].get<int64_t>(), GetParam().score);
    EXPECT_EQ(std::ranges::count(log.infos, "Reported score to leaderboard successfully"), 2);
}

// The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int literal.
INSTANTIATE_TEST_SUITE_P(Runs, PublishedScore,
                         ::testing::Values(Publication{false, 7372, "vexil01"}, Publication{true, 5160, "easy_01"},
                                           Publication{false, -2147483647 - 1, "vexil01"},
                                           Publication{true, -12, "easy_01"}));

TEST_F(LeaderBoardTest, EachFinishedRunIsListed) {
    board->PublishScore(100);
    board->PublishScore(300);
    board->PublishScore(100);
    // Six reports leave three entries. The second 100 stays, so equal score values alone must not
    // cause a merge.
    const auto scores = Boards()["vexil01"];
    EXPECT_EQ(scores.size(), 3U);
}

} // namespace
