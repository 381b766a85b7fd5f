/*
 * Checks the dictionary of translated texts, first on small files written for the test, then on
 * the English files that the game ships. A dictionary loads its interface file when it wakes and
 * one further file in each following frame, so the tests step the world before they ask for the
 * other texts. The chosen language and the current instance are static and outlive a single world,
 * which is why the language is set before a dictionary is made.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LogCapture.h"
#include "TempAssets.h"
#include "core/EnumNames.h"
#include "engine/files/Assets.h"
#include "engine/scene/World.h"
#include "screens/LanguageDictionary.h"

namespace {

/// A world with four small English text files of its own.
class DictionaryTest : public testing::Test {
protected:
    void SetUp() override {
        // Set before any dictionary exists, because the language decides which folder its files
        // are read from.
        LanguageDictionary::SetCurrentLanguage(Language::en);
        assets.Write("Text/en/interface.json", R"({
            "confirmationText": {"desc": "Are you sure?"},
            "score": {"desc": "Score: {0} of {1}"},
            "blank": {"desc": ""},
            "noDesc": {"title": "x"}})");
        assets.Write("Text/en/technology.json",
                     R"({"cosmicFolder": {"name": "Space folder", "desc": "Folds space."}})");
        assets.Write("Text/en/resource.json", R"({"Iron": {"name": "Iron", "desc": "Hulls and frames."}})");
        assets.Write("Text/en/word.json", R"({"AMOUR": {"desc": "love"}})");
    }

    // Adds a dictionary on a node of its own and flushes the world, so that it is awake and has
    // its interface texts on return. The other three files need Frames(3).
    LanguageDictionary& Make(const std::string& name) {
        auto& dictionary = world.SceneRoot().AddChild(name).Add<LanguageDictionary>();
        world.FlushPending();
        return dictionary;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0 / 60);
    }

    LogCapture log;
    TempAssets assets;
    engine::World world;
};

} // namespace

TEST_F(DictionaryTest, LoadsTheInterfaceAtOnceAndOneMoreFilePerFrame) {
    auto& dictionary = Make("Texts");
    EXPECT_EQ(LanguageDictionary::Instance.Get(), &dictionary);
    EXPECT_EQ(dictionary.dic->size(), 1U);
    EXPECT_TRUE(dictionary.dic->contains("interface"));
    Frames(1);
    EXPECT_TRUE(dictionary.dic->contains("technology"));
    EXPECT_EQ(dictionary.dic->size(), 2U);
    // Two more frames bring in the resource and word files: one file at once and three by frame
    // make four.
    Frames(2);
    EXPECT_EQ(dictionary.dic->size(), 4U);
    EXPECT_EQ(dictionary.GetTechnologyName("cosmicFolder"), "Space folder");
    EXPECT_EQ(dictionary.GetResourceDesc("Iron"), "Hulls and frames.");
    EXPECT_EQ(dictionary.GetWord("AMOUR"), "love");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(DictionaryTest, AMissingKeyOrMemberGivesTheEmptyTextWithoutAReport) {
    auto& dictionary = Make("Texts");
    // All four files are in after this, so an empty answer below means a missing entry and not a
    // file still to come.
    Frames(3);
    EXPECT_EQ(dictionary.GetInterfaceDesc("confirmationText"), "Are you sure?");
    EXPECT_EQ(dictionary.GetInterfaceDesc("nothingHere"), "");
    // Giving values must not change the answer when there is no text to fill.
    EXPECT_EQ(dictionary.GetInterfaceDesc("nothingHere", {"1"}), "");
    EXPECT_EQ(dictionary.GetInterfaceDesc("blank", {"1"}), "");
    EXPECT_EQ(dictionary.GetInterfaceDesc("noDesc"), "");
    EXPECT_EQ(dictionary.GetResourceName("Gold"), "");
    EXPECT_EQ(dictionary.GetValue("interface", "confirmationText"), "Are you sure?");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(DictionaryTest, FillsPlaceholdersOnlyWhenGivenValues) {
    auto& dictionary = Make("Texts");
    // No frames are needed here, since the interface file is loaded by Make.
    EXPECT_EQ(dictionary.GetInterfaceDesc("score", {"12", "40"}), "Score: 12 of 40");
    EXPECT_EQ(dictionary.GetInterfaceDesc("score"), "Score: {0} of {1}");
    // With one value only {0} is filled; {1} lies past the values and stays as written.
    EXPECT_EQ(dictionary.GetInterfaceDesc("score", {"12"}), "Score: 12 of {1}");
}

TEST_F(DictionaryTest, AMissingWordShowsItsMarkerAndIsLoggedAtEveryCall) {
    auto& dictionary = Make("Texts");
    Frames(3);
    // Unlike the other lookups, a missing word answers with a visible marker and an error. The
    // second call shows that the report is not limited to the first.
    EXPECT_EQ(dictionary.GetWord("TOI"), "WORD NOT FOUND=TOI");
    EXPECT_EQ(dictionary.GetWord("TOI"), "WORD NOT FOUND=TOI");
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Missing in dictionary : TOI", "Missing in dictionary : TOI"}));
}

TEST_F(DictionaryTest, ASecondDictionaryWhileTheFirstLivesSharesItsMapAndLoadsNothing) {
    auto& first = Make("Menu texts");
    Frames(3);
    assets.Remove("Text/en/interface.json"); // a load now would fail and be logged
    auto& second = Make("Game texts");
    EXPECT_EQ(LanguageDictionary::Instance.Get(), &second);
    // Both point to one map, so the texts loaded by the first serve the second too.
    EXPECT_EQ(second.dic, first.dic);
    Frames(3);
    EXPECT_EQ(second.GetInterfaceDesc("confirmationText"), "Are you sure?");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(DictionaryTest, OneMadeAfterTheFirstWasDestroyedLoadsTheFilesAgain) {
    auto& first = Make("Menu texts");
    Frames(3);
    // Taken now, because first must not be read once its node is destroyed.
    const auto firstMap = first.dic;
    first.GetNode().Destroy();
    // The first has to be gone before the second is made; while it lived, the second would share
    // its map and miss the changed file.
    Frames(1);
    assets.Write("Text/en/interface.json", R"({"confirmationText": {"desc": "Really?"}})");
    auto& second = Make("Game texts");
    EXPECT_NE(second.dic, firstMap);
    EXPECT_EQ(second.GetInterfaceDesc("confirmationText"), "Really?");
    // Loading starts over: only the interface is there at first, and the other three follow by
    // frame.
    EXPECT_EQ(second.dic->size(), 1U);
    Frames(3);
    EXPECT_EQ(second.dic->size(), 4U);
}

TEST_F(DictionaryTest, ALanguageWithoutItsFilesIsLoggedWithThePathsAndAnswersEmpty) {
    LanguageDictionary::SetCurrentLanguage(Language::fr);
    auto& dictionary = Make("Texts");
    Frames(3);
    // The language is set back once all four loads have been tried, one in Make and three in
    // Frames.
    LanguageDictionary::SetCurrentLanguage(Language::en);
    EXPECT_TRUE(dictionary.dic->empty());
    // One error for each file, in loading order: the interface comes first and the words last. A
    // file that fails leaves no entry in the map.
    ASSERT_EQ(log.errors.size(), 4U);
    EXPECT_NE(log.errors[0].find("Text/fr/interface.json"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[3].find("Text/fr/word.json"), std::string::npos) << log.errors[3];
    EXPECT_EQ(dictionary.GetInterfaceDesc("confirmationText"), "");
    // Asked after the errors are counted, because a missing word logs one of its own.
    EXPECT_EQ(dictionary.GetWord("AMOUR"), "WORD NOT FOUND=AMOUR");
}

// The English texts that the game ships.
TEST(ShippedTexts, NameAndDescribeEveryResourceAndHoldTheMenuLabels) {
    // Stops the test at a file that is absent or is not an object, so the documents can be
    // dereferenced below.
    for (const char* file : {"interface", "technology", "resource", "word"}) {
        auto document = engine::Assets::ReadJson(std::string("Text/en/") + file + ".json");
        ASSERT_TRUE(document && document->is_object()) << file;
    }
    const auto resources = *engine::Assets::ReadJson("Text/en/resource.json");
    for (const auto& entry : EnumNames<ResourceType>()) {
        // The undefined value is no real resource and needs no text.
        if (entry.value == ResourceType::undef) continue;
        const std::string key(entry.name);
        ASSERT_TRUE(resources.contains(key)) << key;
        // An absent member reads as "", so a missing name and an empty one fail alike.
        EXPECT_FALSE(resources[key].value("name", "").empty()) << key;
        EXPECT_FALSE(resources[key].value("desc", "").empty()) << key;
    }
    const auto interface = *engine::Assets::ReadJson("Text/en/interface.json");
    // An absent key reads as an empty object and then as an empty text, so it fails here under its
    // own name instead of throwing.
    for (const char* key :
         {"confirmationText", "confirmQuit", "continue", "newGame", "quickGame", "options", "quit", "version"})
        EXPECT_FALSE(interface.value(key, nlohmann::json::object()).value("desc", "").empty()) << key;
}

// A key written twice in a shipped text file is a quiet loss: the parser keeps one of the two texts and drops the
// other, so two screens that meant different words read the same. Files that are lists of entries have no keys
// at their top to repeat.
TEST(ShippedTexts, NoFileWritesAKeyTwice) {
    for (const auto* file :
         {"Text/en/interface.json", "Text/en/resource.json", "Text/en/technology.json", "Text/en/word.json"}) {
        const auto text = engine::Assets::ReadText(file);
        ASSERT_TRUE(text) << file;
        std::set<std::string> seen;
        std::vector<std::string> twice;
        // The finished document can't show a repeated key, so the keys are caught while the parser
        // meets them.
        const auto parsed =
            nlohmann::json::parse(*text, [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& key) {
                // Depth 1 holds the keys of the outermost object. The "name" and "desc" inside
                // each entry lie deeper and may repeat. The insert reports false for a key already
                // seen, so a key written three times is listed twice.
                if (depth == 1 && event == nlohmann::json::parse_event_t::key &&
                    !seen.insert(key.get<std::string>()).second)
                    twice.push_back(key.get<std::string>());
                // True keeps the element; false would drop it from the parsed result.
                return true;
            });
        EXPECT_TRUE(parsed.is_object()) << file;
        EXPECT_TRUE(twice.empty()) << file << " writes twice: " << testing::PrintToString(twice);
    }
}
