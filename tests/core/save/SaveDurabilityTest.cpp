/*
 * Checks that an interrupted save leaves a complete profile on disk. Each test first saves a good
 * profile, then forks a child that saves over it and is either killed at a random moment or
 * stopped by a file size limit. The parent waits for the child to end before it reads the file.
 * Profiles are prefixes of one fixed ship list, so the ship count tells which write survived.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <set>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "LogCapture.h"
#include "SaveFolderFixture.h"
#include "core/save/PersistentData.h"

namespace fs = std::filesystem;

namespace {
// The profiles the writers below put down: the first n ships of this list.
const std::vector<SpaceShipType> kShips = {
    SpaceShipType::Nomad,     SpaceShipType::Cube,   SpaceShipType::Disque,     SpaceShipType::Ennemi,
    SpaceShipType::Fleche,    SpaceShipType::Sphere, SpaceShipType::Superfusee, SpaceShipType::Puce,
    SpaceShipType::Croissant, SpaceShipType::Arche,  SpaceShipType::Switch,     SpaceShipType::Samus,
};

PersistentData ProfileOf(size_t ships) {
    PersistentData profile;
    profile.UnlockedStartingShips.assign(kShips.begin(), kShips.begin() + static_cast<std::ptrdiff_t>(ships));
    return profile;
}

class SaveDurability : public SaveFolderFixture {
protected:
    fs::path File() const { return folder / PersistentData::PERSISTENT_FILE_NAME; }

    /// How many ships the profile on disk has; fails the test when it is not one of the writers' profiles.
    size_t ShipsOnDisk() const {
        // The existence check follows Load, so a file that loading itself took away would fail the
        // test too.
        PersistentData read;
        read.Load();
        EXPECT_TRUE(fs::exists(File())) << "the file is whole and readable";
        const auto& ships = read.UnlockedStartingShips;
        EXPECT_TRUE(std::equal(ships.begin(), ships.end(), kShips.begin())) << "one of the documents written";
        return ships.size();
    }
};
} // namespace

TEST_F(SaveDurability, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    ASSERT_TRUE(ProfileOf(1).Save());
    std::mt19937 random(1229);
    std::set<size_t> seen;
    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            engine::Log::SetPrintLevel(engine::Log::Level::Error);
            // Never returns into the test framework; the signal from the parent ends it. The ship
            // count cycles from 1 to 12.
            for (size_t i = 0;; ++i) (void)ProfileOf(1 + i % kShips.size()).Save();
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(500, 30000)(random));
        ::kill(child, SIGKILL);
        // Reaping the child first guarantees that nothing is still writing when the file is read.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        seen.insert(ShipsOnDisk());
        if (HasFailure()) break;
    }
    // Recorded but not asserted, since timing decides how many different profiles turn up.
    RecordProperty("distinct profiles seen", static_cast<int>(seen.size()));
}

TEST_F(SaveDurability, AWriteCutShortByTheFileSizeLimitLeavesTheOldFileAndSaysSo) {
    ASSERT_TRUE(ProfileOf(2).Save());
    const std::string before = ReadBytes(File());
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        engine::Log::SetPrintLevel(engine::Log::Level::Error);
        // The signal's default action would kill the child; when it is ignored, the write fails
        // with an error that Save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{200, 200}; // the twelve-ship profile is longer
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(ProfileOf(kShips.size()).Save() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // The child's exit code is inverted: 0 means that Save returned false.
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write is reported as a failure";
    EXPECT_EQ(ReadBytes(File()), before);
    EXPECT_EQ(ShipsOnDisk(), 2U);
    EXPECT_FALSE(fs::exists(fs::path(File()) += ".tmp")) << "the cut copy is cleared away";
}
