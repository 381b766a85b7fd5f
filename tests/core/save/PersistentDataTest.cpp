/*
 * Checks how PersistentData saves and loads the unlocked starting ships in an encrypted XML file.
 * Tests write documents through the fixture's encryption or through Save, load them, and compare
 * the list of ships and what is left in the folder. Content that can't be read is set aside and
 * may be replaced by a new profile, while a file that can't be opened stays where it is and blocks
 * saving until a load succeeds. Either way the list falls back to Nomad alone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "LogCapture.h"
#include "SaveFolderFixture.h"
#include "core/save/PersistentData.h"

namespace fs = std::filesystem;

namespace {
class Profile : public SaveFolderFixture {
protected:
    fs::path File() const { return folder / PersistentData::PERSISTENT_FILE_NAME; }
    using Ships = std::vector<SpaceShipType>;
};
} // namespace

TEST_F(Profile, SaveAndLoadKeepTheShipsInUnlockOrder) {
    PersistentData saved;
    saved.UnlockedStartingShips = {SpaceShipType::Nomad, SpaceShipType::Sphere, SpaceShipType::Cube};
    ASSERT_TRUE(saved.Save());
    // Ships are stored by enumerator name, in the order of the list. Renaming an enumerator or
    // sorting the list would change the file, and this exact comparison would catch it.
    EXPECT_EQ(Decrypted(File()), "<Root><UnlockedStartingShips><Node Value=\"Nomad\"/><Node Value=\"Sphere\"/>"
                                 "<Node Value=\"Cube\"/></UnlockedStartingShips></Root>");
    PersistentData loaded;
    loaded.Load();
    EXPECT_EQ(loaded.UnlockedStartingShips, saved.UnlockedStartingShips);
}

TEST_F(Profile, NomadIsAlwaysUnlocked) {
    struct Case {
        const char* document;
        std::vector<SpaceShipType> ships;
    };
    // A missing Nomad is put in front, so Cube alone becomes Nomad, Cube. If the file already has
    // it, the stored order stays, as in Cube, Nomad.
    const Case cases[] = {
        {"<Root/>", {SpaceShipType::Nomad}},
        {"<Root><UnlockedStartingShips/></Root>", {SpaceShipType::Nomad}},
        {"<Root><UnlockedStartingShips><Node Value=\"Cube\"/></UnlockedStartingShips></Root>",
         {SpaceShipType::Nomad, SpaceShipType::Cube}},
        {"<Root><UnlockedStartingShips><Node Value=\"Cube\"/><Node Value=\"Nomad\"/></UnlockedStartingShips></Root>",
         {SpaceShipType::Cube, SpaceShipType::Nomad}},
    };
    for (const Case& c : cases) {
        WriteEncrypted(File(), c.document);
        PersistentData profile;
        // Arche is in none of the expected lists, so this proves that Load replaces the list
        // instead of adding to it.
        profile.UnlockedStartingShips = {SpaceShipType::Arche};
        profile.Load();
        EXPECT_EQ(profile.UnlockedStartingShips, c.ships) << c.document;
        EXPECT_TRUE(fs::exists(File()));
    }
    fs::remove(File());
    PersistentData fresh;
    fresh.Load();
    EXPECT_EQ(fresh.UnlockedStartingShips, Ships{SpaceShipType::Nomad}) << "no file: the start value";
}

TEST_F(Profile, AnUnreadableProfileIsSetAsideAndStartsAnew) {
    const char* broken[] = {
        "<Root><UnlockedStartingShips><Node Value=\"Cube\"/>",                                     // cut
        "<Root><UnlockedStartingShips><Node Value=\"Spaceship\"/></UnlockedStartingShips></Root>", // no such ship
        "<Root><UnlockedStartingShips><Node/></UnlockedStartingShips></Root>",                     // no value
        "<Profile/>",                                                                              // not a profile
    };
    LogCapture log;
    // Counts the files set aside so far, which gives the next name: the first has no number, the
    // second gets ".1", the third ".2".
    int damaged = 0;
    for (const char* document : broken) {
        WriteEncrypted(File(), document);
        PersistentData profile;
        // Cube must be gone after the load, so a refusal that merely kept the old list would fail.
        profile.UnlockedStartingShips = {SpaceShipType::Nomad, SpaceShipType::Cube};
        profile.Load();
        EXPECT_EQ(profile.UnlockedStartingShips, Ships{SpaceShipType::Nomad}) << document;
        EXPECT_FALSE(fs::exists(File())) << document;
        const fs::path aside =
            folder / (damaged == 0 ? std::string("vastrinevexil_persistent.sav.damaged")
                                   : fmt::format("vastrinevexil_persistent.sav.{}.damaged", damaged));
        EXPECT_EQ(Decrypted(aside), document);
        ++damaged;
        EXPECT_TRUE(profile.Save()) << "a fresh profile may be written once the old one is aside";
    }
    std::ofstream(File(), std::ios::binary) << "plain text, never encrypted";
    PersistentData profile;
    profile.Load();
    // The four documents above took the plain name and the numbers 1 to 3, so this file gets 4.
    EXPECT_EQ(ReadBytes(folder / "vastrinevexil_persistent.sav.4.damaged"), "plain text, never encrypted");
}

TEST_F(Profile, AProfileThatCantBeOpenedIsNotWrittenUntilItIsRead) {
    PersistentData earlier;
    earlier.UnlockedStartingShips = {SpaceShipType::Nomad, SpaceShipType::Puce};
    ASSERT_TRUE(earlier.Save());
    const fs::path real = folder / "real.sav";
    // The real profile is kept under another name, so the test can bring it back later.
    fs::rename(File(), real);
    fs::create_symlink(PersistentData::PERSISTENT_FILE_NAME, File()); // a loop stands for a file we can't open

    LogCapture log;
    PersistentData profile;
    profile.Load();
    EXPECT_EQ(profile.UnlockedStartingShips, Ships{SpaceShipType::Nomad});
    profile.UnlockedStartingShips.push_back(SpaceShipType::Cube);
    // The list in memory is only the fallback plus Cube. Writing it would destroy the progress in
    // a file that may be readable again later, so Save refuses.
    EXPECT_FALSE(profile.Save());
    EXPECT_TRUE(fs::is_symlink(File())) << "neither replaced nor set aside";

    // Removes the link itself, not its target, which frees the name for the real file.
    fs::remove(File());
    fs::rename(real, File()); // the file can be opened again
    // This load lifts the block on saving. It also drops the Cube added to the fallback, and Puce
    // from the file is back.
    profile.Load();
    EXPECT_EQ(profile.UnlockedStartingShips, (Ships{SpaceShipType::Nomad, SpaceShipType::Puce}));
    profile.UnlockedStartingShips.push_back(SpaceShipType::Cube);
    EXPECT_TRUE(profile.Save());
}
