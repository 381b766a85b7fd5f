/*
 * Follows achievements from the table of records to the report that a platform service stores.
 * AchievementCreator builds the records from an Apple prefix and a text of Google ids, one per
 * line. AchievementManager attaches itself to the game's service manager through Serve, and
 * UnlockAchievement then logs and reports through it. The tests add components, flush the world's
 * pending work, unlock, and inspect the log or the JSON file of the local service.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/EnumNames.h"
#include "core/services/AchievementCreator.h"
#include "core/services/AchievementManager.h"
#include "core/services/GameServiceManager.h"
#include "core/services/ServicesFixture.h"

namespace {

TEST(AchievementCreator, MakesARecordForEveryAchievementWithBothIds) {
    const auto records = AchievementCreator::Create("studio.test", "g1\n\ng2\r\ng3\n");
    ASSERT_EQ(records.size(), 64U);
    // Types count from 1 while the vector counts from 0, so record 0 holds type 1 and record 63
    // holds type 64.
    for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(static_cast<int>(records[i].Type), static_cast<int>(i) + 1);
    EXPECT_EQ(records[0].AppleID, "studio.test.001");
    EXPECT_EQ(records[63].AppleID, "studio.test.064");
    // Empty lines are skipped, so the third id is the third achievement's.
    EXPECT_EQ(records[0].GoogleID, "g1");
    EXPECT_EQ(records[1].GoogleID, "g2");
    EXPECT_EQ(records[2].GoogleID, "g3");
    // Three ids were supplied, so from the fourth record on there is none left and the field stays
    // empty.
    EXPECT_EQ(records[3].GoogleID, "");
}

TEST(AchievementCreator, OurOwnIdsAreDistinctForAllSixtyFour) {
    const auto records = AchievementCreator::Create("s", AchievementCreator::DefaultGoogleIDs());
    // The set drops duplicates, so two achievements sharing an id would bring its size below 64.
    std::set<std::string> ids;
    for (const auto& record : records) {
        EXPECT_FALSE(record.GoogleID.empty()) << NameOf(record.Type);
        ids.insert(record.GoogleID);
    }
    EXPECT_EQ(ids.size(), 64U);
}

using AchievementManagerTest = ServicesFixture;

TEST_F(AchievementManagerTest, EveryReportIsLoggedByNameAlsoWithoutAService) {
    engine::GameService::Install(nullptr);
    auto& achievements = scene->Add<AchievementManager>();
    achievements.Serve(*manager);
    world->FlushPending();
    // Starts at 0, one below the first record's type, so a value without a record must also be
    // logged without an error.
    for (int n = 0; n <= 64; ++n) {
        const auto type = static_cast<AchievementType>(n);
        manager->UnlockAchievement(type);
        EXPECT_TRUE(Logged("Achievement unlocked : " + NameOf(type))) << n;
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(AchievementManagerTest, WithoutTheAndroidManagerNothingIsReported) {
    auto& achievements = scene->Add<AchievementManager>();
    achievements.Serve(*manager);
    world->FlushPending();
    manager->UnlockAchievement(AchievementType::BuildSpaceFolder);
    Frame();
    // The file appears only when something is reported; the frame before gives a delayed report
    // time to show up.
    EXPECT_FALSE(std::filesystem::exists(folder / engine::LocalGameService::kAchievementsFile));
}

// The six that the records once stopped short of.
class LateAchievement : public AchievementManagerTest, public ::testing::WithParamInterface<AchievementType> {};

TEST_P(LateAchievement, IsReportedToTheServiceAndEarned) {
    auto& achievements = scene->Add<AchievementManager>();
    achievements.Serve(*manager);
    scene->Add<Android_GooglePlayGamesManager>();
    world->FlushPending();
    manager->UnlockAchievement(GetParam());
    Frame();
    // The local service is given an id built from the enumeration's name, not the numbered Apple
    // id or the Google id of the record.
    const std::string id = "vexil.achievement." + NameOf(GetParam());
    EXPECT_TRUE(Logged("Successfully reported achievement " + id));
    const auto saved = ReadJson(engine::LocalGameService::kAchievementsFile)["achievements"];
    // Exactly one entry shows that the unlock was neither lost nor reported twice.
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0]["id"], id);
    EXPECT_EQ(saved[0]["percent"], 100.0);
}

INSTANTIATE_TEST_SUITE_P(FiftyNineToSixtyFour, LateAchievement,
                         ::testing::Values(AchievementType::JettisonHumans, AchievementType::FoundSamusSpaceShip,
                                           AchievementType::BroughtBackAlien, AchievementType::FoundCathedral,
                                           AchievementType::GatheredAlliance, AchievementType::Meet30Aliens));

TEST_F(AchievementManagerTest, AManagerThatGoesNoLongerServesTheRun) {
    // The manager gets a node of its own, so it can be destroyed while the scene and the service
    // manager live on.
    auto& node = scene->AddChild("Services");
    node.Add<AchievementManager>().Serve(*manager);
    world->FlushPending();
    EXPECT_NE(manager->Achievements, nullptr);
    node.Destroy();
    // Checked without another flush: the pointer must already be cleared when Destroy returns, or
    // the unlock below would use a dangling one.
    EXPECT_EQ(manager->Achievements, nullptr);
    manager->UnlockAchievement(AchievementType::GetGold); // must not reach the freed manager
}

} // namespace
