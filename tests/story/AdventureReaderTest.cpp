/*
 * Small event files are written for each test and read back through AdventureReader, which draws
 * an id from a pool, cuts that entry out of the file's text and turns it into an event with its
 * choices. The pools are static lists shared by all reads, so tests set or reset them when the
 * drawn id matters. Scripted draws fix the index taken from a pool. The later tests cover the
 * language of texts, entries that cannot be read, and the conditions that are checked against a
 * ship.
 */
#include <set>

#include "EventFixture.h"

using events::Entry;
using events::Text;
using D = ScriptedDraws;

namespace {

// Turning a pool into a set lets it be compared without regard to the order of its ids.
std::set<int> Ids(const std::vector<int>& pool) { return {pool.begin(), pool.end()}; }

// Counting starts at 1 as the ids do: 3 gives {1, 2, 3}, and 0 gives an empty set.
std::set<int> OneTo(int count) {
    std::set<int> ids;
    for (int id = 1; id <= count; ++id) ids.insert(id);
    return ids;
}

} // namespace

TEST_F(EventFiles, APoolHandsOutEveryIdOnceBeforeAnyRepeats) {
    assets.Write("Text/log.json", events::NumberedFile(12));
    Dice::Seed(3);
    std::multiset<int> drawn;
    for (int i = 0; i < 12; ++i) {
        // The last argument is an upper limit on the ids, not the size of the file: with 12
        // entries the pool holds 12, not 100.
        const auto adventure = AdventureReader::Read(AdventureType::Log, "log", AdventureReader::ListLogsId, 100);
        ASSERT_TRUE(adventure);
        EXPECT_EQ(adventure->Text, "entry " + std::to_string(adventure->Id)) << "the cut is the entry of that id";
        EXPECT_EQ(adventure->Type, AdventureType::Log);
        drawn.insert(adventure->Id);
    }
    // Twelve draws that cover all of 1 to 12 leave no room for a repeat.
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), OneTo(12));
    EXPECT_EQ(drawn.size(), 12U);
    EXPECT_TRUE(AdventureReader::ListLogsId.empty());
    // The pool is empty at this point, so this read fills it with 12 ids again and takes one,
    // leaving 11.
    ASSERT_TRUE(AdventureReader::Read(AdventureType::Log, "log", AdventureReader::ListLogsId, 100));
    EXPECT_EQ(AdventureReader::ListLogsId.size(), 11U) << "an empty pool refills";
}

TEST_F(EventFiles, TheLastIdOfAPoolComesOutThenThePoolRefills) {
    assets.Write("Text/log.json", events::NumberedFile(12));
    AdventureReader::ListLogsId = {5};
    // Each scripted draw names the range it expects and the index it returns. The range is the
    // size of the pool: 1 while only id 5 is left, then 12 after the refill.
    ScriptedDraws draws({D::Int(0, 1, 0), D::Int(0, 12, 0)});
    EXPECT_EQ(AdventureReader::Read(AdventureType::Log, "log", AdventureReader::ListLogsId, 100)->Id, 5);
    // Index 0 of the refilled pool is id 1, which shows that the ids were put back in order.
    EXPECT_EQ(AdventureReader::Read(AdventureType::Log, "log", AdventureReader::ListLogsId, 100)->Id, 1)
        << "refilled in ascending order";
    // Id 5 is back in the pool although it was the last one drawn before the refill.
    EXPECT_EQ(Ids(AdventureReader::ListLogsId), (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(EventFiles, APoolHoldsWhatTheFileHoldsUpToTheCountItWasWrittenFor) {
    assets.Write("Text/log.json", events::NumberedFile(12));
    // The file has 12 entries but the limit is 8, so the pool is filled with 8 ids and one is
    // drawn, leaving 7.
    ASSERT_TRUE(AdventureReader::Read(AdventureType::Log, "log", AdventureReader::ListLogsId, 8));
    EXPECT_EQ(AdventureReader::ListLogsId.size(), 7U);
    // The last element of a set is its largest, so no id above the limit got into the pool.
    EXPECT_LE(*Ids(AdventureReader::ListLogsId).rbegin(), 8);
    // Counting ignores the limit and reports all that the text holds.
    EXPECT_EQ(AdventureReader::CountEntries(events::NumberedFile(12), AdventureType::Log), 12);
    EXPECT_EQ(AdventureReader::CountEntries(events::TripReportFile(4), AdventureType::TripReport), 4);
    EXPECT_EQ(AdventureReader::CountEntries("[]", AdventureType::Log), 0);
}

TEST_F(EventFiles, AnEntryIsCutBetweenItsMarkerAndTheNext) {
    const std::string file = events::NumberedFile(19);
    // Id 1 is also the first digit of 10 and 19, so a search that stopped at the digit could cut
    // the wrong entry.
    for (int id : {1, 7, 10, 19}) {
        const auto entry = AdventureReader::CutEntry(file, AdventureType::Adventure, id);
        ASSERT_TRUE(entry) << id;
        EXPECT_EQ((*entry)["id"], id);
    }
    // Written tight, with braces inside a text: the cut still ends at the entry's own closing brace.
    const std::string tight = R"([{"id": 1, "text": {"en": "a {b}"}},{"id": 2, "text": {"en": "c}"}},{"id": 3}])";
    // On an empty result value() throws, which fails the test instead of reading through nothing.
    EXPECT_EQ(AdventureReader::CutEntry(tight, AdventureType::Log, 2).value()["text"]["en"], "c}");
    EXPECT_EQ(AdventureReader::CutEntry(tight, AdventureType::Log, 1).value()["text"]["en"], "a {b}");
    EXPECT_TRUE(log.errors.empty());

    struct Broken {
        std::string file;
        int id;
    };
    for (const Broken& broken :
         std::vector<Broken>{{tight, 3},                                            // no marker after the last
                             {tight, 4},                                            // no marker at all
                             {R"([{"id": 1, "text": {"en": "a",}},{"id": 2}])", 1}, // bad JSON
                             {R"([{"id": 1, "text": {"en": "a"}, "choices": [}, {"id": 2}])", 1}}) {
        // A capture of its own for each case lets the check ask for exactly one logged error,
        // whatever the cases before it logged.
        LogCapture errors;
        EXPECT_FALSE(AdventureReader::CutEntry(broken.file, AdventureType::Log, broken.id)) << broken.file;
        EXPECT_EQ(errors.errors.size(), 1U) << broken.file;
    }
}

TEST_F(EventFiles, AnswersKeepTheirButtonsAsWrittenAndTranslateTheirTexts) {
    // The three answers cover different shapes: one with four kinds of result and no condition,
    // one with a condition and an empty result list, and one whose condition is an empty object
    // and which has no results at all.
    Entry body = {{"text", Text("A [AMOUR] beacon.")},
                  {"choices",
                   {{{"button", Text("Say [AMOUR]")},
                     {"text", Text("It answers [AMOUR].")},
                     {"result",
                      {{{"action", "get"}, {"key", "r0"}, {"value", Entry::array({2, 5})}},
                       {{"action", "hit"}, {"key", "fuel"}, {"value", -10}},
                       {{"action", "lose"}, {"key", "rand"}, {"value", "rand"}},
                       {{"action", "forget"}, {"key", "all"}}}}},
                    {{"condition", {{"key", "resource"}, {"value", "r1"}}},
                     {"button", Text("Trade")},
                     {"text", Text("Done.")},
                     {"result", Entry::array()}},
                    {{"condition", Entry::object()}, {"button", Text("Leave")}, {"text", Text("")}}}}};
    assets.Write("Text/adventures.json", events::NumberedFile(3, {{2, body}}));
    // With id 2 alone in the pool and index 0 scripted, the read has to return the entry given
    // this body.
    AdventureReader::ListAdventuresId = {2};
    ScriptedDraws draws({D::Int(0, 1, 0)});
    const auto adventure =
        AdventureReader::Read(AdventureType::Adventure, "adventures", AdventureReader::ListAdventuresId, 156);
    ASSERT_TRUE(adventure);
    EXPECT_EQ(adventure->Text, "A XAGAMA beacon.");
    ASSERT_EQ(adventure->ListChoices.size(), 3U);
    const Choice& first = adventure->ListChoices[0];
    // The button keeps the bracketed word as written, while the event's text and the answer's text
    // have it replaced.
    EXPECT_EQ(first.ButtonText, "Say [AMOUR]");
    EXPECT_EQ(first.ResultText, "It answers XAGAMA.");
    EXPECT_EQ(first.ConditionKey, "");
    std::vector<std::string> results;
    // The four fields are joined with bars so that one comparison covers them all. The array [2,
    // 5] arrives as "2;5", the number -10 as text and a missing value as nothing. The bar at the
    // end shows that no name was filled in.
    for (const auto& r : first.ListResults)
        results.push_back(r.Action + "|" + r.Key + "|" + r.Value + "|" + r.ResultName);
    EXPECT_EQ(results, (std::vector<std::string>{"get|r0|2;5|", "hit|fuel|-10|", "lose|rand|rand|", "forget|all||"}));
    EXPECT_EQ(adventure->ListChoices[1].ConditionKey, "resource");
    EXPECT_EQ(adventure->ListChoices[1].ConditionValue, "r1");
    EXPECT_TRUE(adventure->ListChoices[1].ListResults.empty());
    EXPECT_EQ(adventure->ListChoices[2].ConditionKey, "") << "an empty condition is none";
}

TEST_F(EventFiles, TripReportsAndAlienEntriesAnswerFromTheirRoot) {
    assets.Write("Text/tripReport.json", events::TripReportFile(5));
    AdventureReader::ListTripReportsId = {4};
    // Two draws are scripted, one for the trip report and one for the alien entry, each from a
    // pool of a single id.
    ScriptedDraws draws({D::Int(0, 1, 0), D::Int(0, 1, 0)});
    const auto report =
        AdventureReader::Read(AdventureType::TripReport, "tripReport", AdventureReader::ListTripReportsId, 51);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Text, "trip 4") << "the fourth title starts the fourth report";
    // The result stands at the root of the entry and not under a list of choices, so the reader
    // has to make one choice to hold it.
    ASSERT_EQ(report->ListChoices.size(), 1U);
    ASSERT_EQ(report->ListChoices[0].ListResults.size(), 1U);
    EXPECT_EQ(report->ListChoices[0].ListResults[0].Value, "4");

    // Here the condition is at the root as well, and it must end up on the same single choice as
    // the result.
    Entry alienBody = {{"result", {{{"action", "learn"}, {"key", "word"}, {"value", "rand"}}}},
                       {"condition", {{"key", "freeSlot"}, {"value", ""}}}};
    assets.Write("Text/alien.json", events::NumberedFile(2, {{1, alienBody}}));
    AdventureReader::ListAliensId = {1};
    const auto alien = AdventureReader::Read(AdventureType::Alien, "alien", AdventureReader::ListAliensId, 9);
    ASSERT_TRUE(alien);
    ASSERT_EQ(alien->ListChoices.size(), 1U);
    EXPECT_EQ(alien->ListChoices[0].ConditionKey, "freeSlot");
    EXPECT_EQ(alien->ListChoices[0].ListResults[0].Key, "word");
}

TEST_F(EventFiles, ATextWithoutTheCurrentLanguageFallsBackToEnglish) {
    LanguageDictionary::SetCurrentLanguage(Language::fr);
    EXPECT_EQ(AdventureReader::LocalText({{"fr", "bonjour"}, {"en", "hello"}}), "bonjour");
    EXPECT_EQ(AdventureReader::LocalText({{"en", "hello"}, {"de", "hallo"}}), "hello");
    // Falling back to English is normal and logs nothing. The two calls below find no usable text,
    // and each returns an empty string and logs one error.
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(AdventureReader::LocalText({{"de", "hallo"}}), "");
    // A plain string in place of the list of languages counts as unreadable, even though it holds
    // words.
    EXPECT_EQ(AdventureReader::LocalText("hello"), "");
    EXPECT_EQ(log.errors.size(), 2U);
}

TEST_F(EventFiles, AnEntryThatCannotBeReadIsLoggedAndGivesNoEvent) {
    struct Case {
        const char* name;
        std::string file; // empty: no file at all
    };
    for (const Case& c : std::vector<Case>{
             {"missing file", ""},
             {"no entry", R"([{"id": 1}])"},
             {"bad entry", R"([{"id": 1, "text": {"en": "a"}, "choices": [}, {"id": 2}])"},
         }) {
        // The pools outlive a read, so without the reset a case could draw from ids filled in by
        // the case before it.
        AdventureReader::Reset();
        // The file of the previous case is removed first, because the missing-file case writes
        // none of its own.
        assets.Remove("Text/log.json");
        if (!c.file.empty()) assets.Write("Text/log.json", c.file);
        LogCapture errors;
        EXPECT_FALSE(AdventureReader::Read(AdventureType::Log, "log", AdventureReader::ListLogsId, 100)) << c.name;
        EXPECT_FALSE(errors.errors.empty()) << c.name;
    }
}

TEST_F(EventFiles, ConditionsAskTheShip) {
    run.Install(TechnologyType::Drill, 0);
    // The telescope is installed but out of service, so the ship has two technologies and only one
    // that works.
    run.Install(TechnologyType::Telescope, 1)->SetOutOfService();
    run.Ship().AddResource(ResourceType::Hydrogen, 3);
    struct Case {
        std::string key, value;
        bool holds;
    };
    // Just one of the three equipment rows holds. An empty condition holds, and so does a kind the
    // reader does not know, such as weather, so neither can block an answer.
    const std::vector<Case> cases = {
        {"equipment", "t18", true},
        {"equipment", "t1", false},
        {"equipment", "t3", false},
        {"resource", "r3", true},
        {"resource", "r0", false},
        {"freeSlot", "", true},
        {"", "", true},
        {"weather", "rain", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdventureReader::CheckCondition({.ConditionKey = c.key, .ConditionValue = c.value}, run.player),
                  c.holds)
            << c.key << " " << c.value;
    // The first ship has room, so freeSlot held there. This second one is loaded with iron until
    // no slot is free, to see the same condition fail.
    TestRun full({"#"});
    full.Ship().AddResource(ResourceType::Iron, 20);
    EXPECT_FALSE(AdventureReader::CheckCondition({.ConditionKey = "freeSlot"}, full.player));
}
