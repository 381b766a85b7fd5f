/*
 * Covers the run file on disk and the typed lists inside a save document. The file tests work in
 * the fixture's temporary folder and follow one file through being found, deleted, judged by its
 * version and set aside when it is unreadable. The list tests need no folder: they build or parse
 * XML in memory and read lists back by path. Together they separate what counts as absent, which
 * is harmless, from what counts as malformed, which is an error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LogCapture.h"
#include "SaveFolderFixture.h"
#include "core/save/SaveManager.h"

namespace fs = std::filesystem;

namespace {
class SaveManagerFiles : public SaveFolderFixture {
protected:
    fs::path RunFile() const { return folder / SaveManager::STD_FILE_NAME; }
};
} // namespace

TEST_F(SaveManagerFiles, TheSaveFolderIsTheDataHomeThenTheStudioThenTheGame) {
    const std::string path = SaveManager::GetSavePath();
    // The trailing slash is part of the result, because callers append the file name directly, as
    // the next check does.
    EXPECT_EQ(path, (home / "Brenvo Studio" / "VastrineVexilEdition").string() + "/");
    EXPECT_EQ(fs::path(path + SaveManager::STD_FILE_NAME),
              home / "Brenvo Studio" / "VastrineVexilEdition" / "vastrinevexil.sav");
    EXPECT_FALSE(SaveManager::ExistSaveFilePath(SaveManager::STD_FILE_NAME));
    // Plain text is enough here: the existence check does not ask whether the file decrypts.
    std::ofstream(RunFile()) << "x";
    EXPECT_TRUE(SaveManager::ExistSaveFilePath(SaveManager::STD_FILE_NAME));
    SaveManager::DeleteSavedGame(SaveManager::STD_FILE_NAME);
    EXPECT_FALSE(fs::exists(RunFile()));
    LogCapture log;
    SaveManager::DeleteSavedGame(SaveManager::STD_FILE_NAME); // nothing there: nothing happens
    EXPECT_TRUE(log.errors.empty());
}

// Walks the three outcomes of the version test. With no file the answer is false; a readable file
// is judged by its first Player and stays in place; an unreadable one answers true and is moved
// aside. Version 0 is still accepted, while -3 or no version at all counts as deprecated.
TEST_F(SaveManagerFiles, TheVersionTestDropsOnlyUnmarkedOlderAndUnreadableRunFiles) {
    struct Case {
        const char* document;
        bool deprecated;
    };
    const Case cases[] = {
        {"<Root><Player Seed=\"1\"/><Stars/></Root>", true},
        {"<Root><Player Seed=\"1\" GameSaveVersion=\"0\"/></Root>", false},
        {"<Root><Player GameSaveVersion=\"-3\"/></Root>", true},
        {"<Root><Player GameSaveVersion=\"4\"/></Root>", false},
        {"<Root><Stars><Player GameSaveVersion=\"0\"/></Stars><Player/></Root>", false}, // the first Player counts
        {"<Root/>", true},
    };
    LogCapture log;
    EXPECT_FALSE(SaveManager::GetIsGameSaveDeprecated()) << "no run file";
    for (const Case& c : cases) {
        // Each write truncates the file, so the cases do not affect one another.
        WriteEncrypted(RunFile(), c.document);
        EXPECT_EQ(SaveManager::GetIsGameSaveDeprecated(), c.deprecated) << c.document;
        EXPECT_TRUE(fs::exists(RunFile())) << "a readable file stays for the menu to decide";
    }
    // Unreadable: set aside, never deleted, and reported so that the menu says the save is gone.
    for (const char* broken : {"<Root><Player", "<Root><Player GameSaveVersion=\"zero\"/></Root>"}) {
        // The first text is broken XML, the second is well formed but has a version that is not a
        // number. Both decrypt correctly, so the failure arises after decryption.
        WriteEncrypted(RunFile(), broken);
        EXPECT_TRUE(SaveManager::GetIsGameSaveDeprecated()) << broken;
        EXPECT_FALSE(fs::exists(RunFile()));
    }
    // These 17 bytes are not a multiple of the 16-byte block, so this one fails in decryption
    // itself. It is the third file set aside, hence the number 2 in its name below.
    std::ofstream(RunFile(), std::ios::binary) << "not a whole block";
    EXPECT_TRUE(SaveManager::GetIsGameSaveDeprecated());
    EXPECT_EQ(Decrypted(folder / "vastrinevexil.sav.damaged"), "<Root><Player");
    EXPECT_TRUE(fs::exists(folder / "vastrinevexil.sav.1.damaged"));
    EXPECT_EQ(ReadBytes(folder / "vastrinevexil.sav.2.damaged"), "not a whole block");
}

TEST_F(SaveManagerFiles, ARunFileThatCantBeOpenedStaysWhereItIs) {
    fs::create_symlink("vastrinevexil.sav", RunFile()); // a loop: there, but no open succeeds
    LogCapture log;
    // A file that cannot be opened is not proof of damage: it is neither called deprecated nor
    // moved, only logged as an error.
    EXPECT_FALSE(SaveManager::GetIsGameSaveDeprecated());
    // Looks at the link itself; a plain exists call would try to follow the loop.
    EXPECT_TRUE(fs::is_symlink(RunFile()));
    EXPECT_FALSE(fs::exists(folder / "vastrinevexil.sav.damaged"));
    EXPECT_FALSE(log.errors.empty());
}

TEST_F(SaveManagerFiles, QuarantineNeverWritesOverAnEarlierDamagedFile) {
    LogCapture log;
    for (int i = 0; i < 4; ++i) {
        // The previous round moved the file away, so this creates a new one under the same name.
        std::ofstream(RunFile()) << "copy " << i;
        const auto aside = SaveManager::QuarantineSavedGame(SaveManager::STD_FILE_NAME);
        ASSERT_TRUE(aside);
        // The first file set aside has no number, and later ones count from 1, so "copy 3" ends up
        // in vastrinevexil.sav.3.damaged.
        EXPECT_EQ(aside->filename().string(),
                  i == 0 ? std::string("vastrinevexil.sav.damaged") : fmt::format("vastrinevexil.sav.{}.damaged", i));
    }
    EXPECT_EQ(ReadBytes(folder / "vastrinevexil.sav.damaged"), "copy 0");
    EXPECT_EQ(ReadBytes(folder / "vastrinevexil.sav.3.damaged"), "copy 3");
    EXPECT_FALSE(SaveManager::QuarantineSavedGame(SaveManager::STD_FILE_NAME)) << "nothing left to move";
}

TEST(SaveLists, WriteAndReadEveryKindInOrder) {
    UXmlDocument document;
    UXmlNode player = document.AddChild("Root").AddChild("Player");
    SaveManager::SaveGameList(player, "Ints", std::vector<int>{3, -1, 0});
    SaveManager::SaveGameList(player, "Techs", std::vector<TechnologyType>{TechnologyType::Telescope});
    // An empty string is a valid item and must survive as an empty Value, unlike an item with no
    // Value, which is refused.
    SaveManager::SaveGameList(player, "Words", std::vector<std::string>{"[b]", "", "a b"});
    SaveManager::SaveGameList(player, "Empty", std::vector<int>{});
    EXPECT_NE(document.SaveToString().find("<Ints><Node Value=\"3\"/><Node Value=\"-1\"/><Node Value=\"0\"/></Ints>"),
              std::string::npos);
    EXPECT_NE(document.SaveToString().find("<Techs><Node Value=\"Telescope\"/></Techs>"), std::string::npos);
    EXPECT_NE(document.SaveToString().find("<Empty/>"), std::string::npos);

    // Parsing the written text again makes the checks below cover the file form, not just the tree
    // in memory.
    UXmlDocument read(document.SaveToString());
    EXPECT_EQ(SaveManager::LoadGameList<int>(read, "/Root/Player/Ints"), (std::vector<int>{3, -1, 0}));
    EXPECT_EQ(SaveManager::LoadGameList<TechnologyType>(read, "/Root/Player/Techs"),
              std::vector<TechnologyType>{TechnologyType::Telescope});
    EXPECT_EQ(SaveManager::LoadGameList<std::string>(read, "/Root/Player/Words"),
              (std::vector<std::string>{"[b]", "", "a b"}));
    EXPECT_TRUE(SaveManager::LoadGameList<int>(read, "/Root/Player/Empty").empty());
    // A list that was never written reads the same as an empty one, without an exception.
    EXPECT_TRUE(SaveManager::LoadGameList<int>(read, "/Root/Player/Missing").empty());
}

TEST(SaveLists, EnumerationsReadByExactNameOrByANumberThatNamesAValue) {
    UXmlDocument read("<Root><A><Node Value=\"5\"/><Node Value=\"Cube\"/></A><B><Node Value=\"cube\"/></B>"
                      "<C><Node Value=\"999\"/></C><D><Node/></D><E><Node Value=\"x\"/></E></Root>");
    EXPECT_EQ(SaveManager::LoadGameList<SpaceShipType>(read, "/Root/A"),
              (std::vector<SpaceShipType>{SpaceShipType::Nomad, SpaceShipType::Cube}));
    // Names are case sensitive, so "cube" does not stand for Cube.
    EXPECT_THROW((void)SaveManager::LoadGameList<SpaceShipType>(read, "/Root/B"), SaveFormatError);
    // 999 parses as a number but matches no ship type, so it is refused instead of being cast
    // blindly.
    EXPECT_THROW((void)SaveManager::LoadGameList<SpaceShipType>(read, "/Root/C"), SaveFormatError);
    EXPECT_THROW((void)SaveManager::LoadGameList<int>(read, "/Root/D"), SaveFormatError) << "an item without Value";
    EXPECT_THROW((void)SaveManager::LoadGameList<int>(read, "/Root/E"), SaveFormatError);
}
