/*
 * Loads 3000 damaged variants of a valid run file and demands that each is either refused with the
 * scene untouched or taken whole. `DocumentFuzz` calls the first lambda to load a variant and the
 * second to judge it, and both share `scene`.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "core/save/DocumentFuzz.h"
#include "galaxy/save/RunSaveFixture.h"

namespace {

class RunFileFuzz : public RunSaveFixture {};

TEST_F(RunFileFuzz, DamagedRunFilesAreLoadedOrRefusedNeverHalfTaken) {
    const std::string valid = RichDocument();
    LogCapture log; // thousands of refusals are logged
    std::unique_ptr<TestScene> scene;
    DocumentFuzz fuzz(RunFile(), valid, 20261229);
    const auto outcome = fuzz.Run(
        3000,
        [&] {
            // A fresh scene for each variant keeps one load from hiding the leftovers of another.
            scene = std::make_unique<TestScene>(catalogue.data);
            // The valid document has seed 1234, so a seed still at 77 shows that a refused load
            // wrote nothing to the player.
            scene->player.Seed = 77;
            (void)SaveManager::LoadSavedGame(false, scene->run);
        },
        [&](bool refused) {
            const Player& player = scene->player;
            if (refused) {
                EXPECT_EQ(player.Seed, 77);
                EXPECT_EQ(player.SpaceShip, nullptr);
                EXPECT_EQ(player.CurrentStar(), nullptr);
                EXPECT_EQ(scene->map.setUps, 0);
                for (const Star* star : scene->map.Stars()) EXPECT_FALSE(star->IsInitializationFinished);
                return;
            }
            ASSERT_NE(player.SpaceShip, nullptr);
            ASSERT_NE(player.CurrentStar(), nullptr);
            EXPECT_EQ(scene->map.setUps, 1);
            // Whatever was let in is a run the game can write and read back as it is.
            const RunRecord record = CaptureRun(scene->run);
            // An empty text means that the checks found no fault.
            EXPECT_EQ(CheckRunRecord(record, catalogue.data, true), "");
            const RunRecord again = ReadRunDocument(WriteRunDocument(record));
            EXPECT_EQ(again.Ship, record.Ship);
            EXPECT_EQ(again.Stars.size(), record.Stars.size());
        });
    // Each variant must count as loaded or refused, and neither count may be zero, or one branch
    // above would have gone untested.
    EXPECT_EQ(outcome.loaded + outcome.refused, 3000);
    EXPECT_GT(outcome.loaded, 0) << "some damage leaves a readable run";
    EXPECT_GT(outcome.refused, 0);
}

} // namespace
