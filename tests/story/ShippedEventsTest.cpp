/*
 * Reads the event files of four kinds from the game's assets and checks their content, not the
 * reader alone. Each file is counted first, then read once for every entry counted, and each event
 * read must have a text and only known result actions. Errors are captured file by file, so a
 * failure names the file it came from.
 */
#include <gtest/gtest.h>

#include <set>

#include "LogCapture.h"
#include "engine/files/Assets.h"
#include "screens/LanguageDictionary.h"
#include "story/AdventureReader.h"

// The event files that ship with the game, read the way the game reads them.
TEST(ShippedEvents, EveryEntryCutsAndParsesWithEnglishTextsAndResultsThatCanBeApplied) {
    struct File {
        const char* name;
        AdventureType type;
        // The most entries the file may hold; the test accepts fewer, but not none.
        int count;
    };
    const std::vector<File> files = {
        {"log", AdventureType::Log, AdventureReader::countLogs},
        {"adventures", AdventureType::Adventure, AdventureReader::countAdventuresConsole},
        {"tripReport", AdventureType::TripReport, AdventureReader::countTripReports},
        {"alien", AdventureType::Alien, AdventureReader::countAliens},
    };
    // An action word used in an event file but absent from this set fails the test.
    const std::set<std::string> actions = {"hit", "heal", "get", "lose", "learn", "forget", "break", "destroy", "warp"};
    LanguageDictionary::SetCurrentLanguage(Language::en);
    for (const File& file : files) {
        // Done before each file and again after the last, so that no file or later test starts
        // from the reader's earlier state.
        AdventureReader::Reset();
        const auto text = engine::Assets::ReadText(std::string("Text/") + file.name + ".json");
        ASSERT_TRUE(text) << file.name;
        const int entries = AdventureReader::CountEntries(*text, file.type);
        EXPECT_GT(entries, 0) << file.name;
        EXPECT_LE(entries, file.count) << file.name;
        LogCapture log;
        // One pool is handed to all the reads of a file, and each file starts with an empty one.
        std::vector<int> pool;
        for (int i = 0; i < entries; ++i) {
            const auto adventure = AdventureReader::Read(file.type, file.name, pool, file.count);
            ASSERT_TRUE(adventure) << file.name;
            EXPECT_FALSE(adventure->Text.empty()) << file.name << " " << adventure->Id;
            for (const auto& choice : adventure->ListChoices)
                for (const auto& result : choice.ListResults)
                    EXPECT_TRUE(actions.contains(result.Action)) << file.name << " " << adventure->Id;
        }
        EXPECT_TRUE(log.errors.empty()) << file.name << ": " << (log.errors.empty() ? "" : log.errors[0]);
    }
    AdventureReader::Reset();
}
