/*
 * Checks that settings come back from disk as stored, that a damaged file is reported and yields
 * no values, and that a failed atomic write leaves its target alone. The tests use real files in a
 * temporary folder which is removed when the test ends. A store loads in its constructor and
 * writes on Save, so each check depends on when the store is built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/SettingsStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Build it inside a running test: current_test_info() is null outside one.
struct TempFolder {
    fs::path path = fs::temp_directory_path() /
                    ("vv-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempFolder() { fs::create_directories(path); }
    ~TempFolder() { fs::remove_all(path); }
};

// A file that can't be opened reads as an empty string.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}
} // namespace

TEST(SettingsStore, KeepsValuesAcrossASaveAndReload) {
    TempFolder folder;
    // The folder "nested" doesn't exist yet, so Save has to create it.
    const auto file = folder.path / "nested" / "settings.json";
    {
        SettingsStore store(file);
        store.SetInt("MusicState", 1);
        store.SetFloat("MusicVolume", 0.25F);
        store.SetString("Cemetery", "<Ships/>");
        ASSERT_TRUE(store.Save());
    }
    SettingsStore reloaded(file);
    EXPECT_EQ(reloaded.GetInt("MusicState"), 1);
    EXPECT_FLOAT_EQ(reloaded.GetFloat("MusicVolume"), 0.25F);
    EXPECT_EQ(reloaded.GetString("Cemetery"), "<Ships/>");
    EXPECT_EQ(reloaded.GetInt("Cemetery", 7), 7) << "a key of another kind gives the default";
    EXPECT_FALSE(reloaded.HasKey("Missing"));
    EXPECT_FALSE(fs::exists(fs::path(file) += ".tmp"));
}

TEST(SettingsStore, ABrokenFileStartsFromDefaultsAndSaysSo) {
    TempFolder folder;
    const auto file = folder.path / "settings.json";
    // The unnamed stream closes at the end of this statement, so the cut-off JSON is on disk
    // before the store loads it.
    std::ofstream(file) << "{\"Language\": ";
    int errors = 0;
    const int listener =
        Log::AddListener([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
    SettingsStore store(file);
    Log::RemoveListener(listener);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(store.HasKey("Language"));
}

TEST(AtomicFile, AFailedWriteLeavesTheEarlierFileWhole) {
    TempFolder folder;
    const auto file = folder.path / "save.sav";
    ASSERT_TRUE(WriteFileAtomically(file, "first"));
    // A folder squatting on the temporary name makes the write fail before anything is replaced.
    fs::create_directories(fs::path(file) += ".tmp");
    // The print level is shared by the whole process, so the last line puts it back.
    Log::SetPrintLevel(Log::Level::Error);
    EXPECT_FALSE(WriteFileAtomically(file, "second"));
    EXPECT_EQ(Read(file), "first");
    // With this obstacle gone, the next failure can only come from the target itself.
    fs::remove_all(fs::path(file) += ".tmp");
    // So does a target that can't be replaced.
    const auto folderTarget = folder.path / "is-a-folder";
    fs::create_directories(folderTarget / "inside");
    EXPECT_FALSE(WriteFileAtomically(folderTarget, "x"));
    EXPECT_TRUE(fs::is_directory(folderTarget / "inside"));
    Log::SetPrintLevel(Log::Level::Info);
}
