/*
 * Checks how alien spellings are built from dice draws, given to the catalogue's words and races
 * when a scene starts, and swapped with the player's language in bracketed phrases. The fixture
 * puts both dictionaries in one scene over a run and steps the world, so its tests begin with
 * spellings already invented. Those spellings live in the run's catalogue, where the tests read
 * them back to know what a translated phrase should contain.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "LogCapture.h"
#include "TempAssets.h"
#include "core/Dice.h"
#include "core/run/RunFixture.h"
#include "engine/scene/World.h"
#include "screens/LanguageDictionary.h"
#include "story/AlienDictionnary.h"

namespace {

/// A game scene's dictionary over a run with a few words and races, and an English word file.
class AlienLanguage : public testing::Test {
protected:
    // The catalogue and player pointers are set before the world steps, because the dictionary's
    // start is what fills the empty spellings.
    void SetUp() override {
        LanguageDictionary::SetCurrentLanguage(Language::en);
        assets.Write("Text/en/word.json", R"({"AMOUR": {"desc": "love"}, "TOI": {"desc": "you"}})");
        auto& words = run.catalogue.data.Words;
        for (const char* key : {"AMOUR", "TOI", "SOLEIL"}) words.push_back({.Human = key, .Alien = ""});
        run.catalogue.data.AlienRaces.resize(3);
        auto& scene = world.SceneRoot().AddChild("Game");
        scene.Add<LanguageDictionary>();
        dictionary = &scene.Add<AlienDictionnary>();
        dictionary->Catalogue = &run.catalogue.data;
        dictionary->Player = &run.player;
        world.FlushPending();
        for (int frame = 0; frame < 4; ++frame) world.Step(1.0 / 60);
    }

    // The reference points into the catalogue, so it shows the new text after a respelling; copy
    // it to keep the old one. A key the catalogue lacks throws, which fails the test at once.
    const Word& Spelling(const char* key) const {
        for (const auto& word : run.catalogue.data.Words)
            if (word.Human == key) return word;
        throw std::runtime_error(key);
    }

    LogCapture log;
    TempAssets assets;
    TestRun run;
    engine::World world;
    AlienDictionnary* dictionary = nullptr;
};

/// Pairs of capital letters, with at most one hyphen, standing at `hyphenAt`.
void ExpectShape(const std::string& word, size_t letters, size_t hyphenAt) {
    // The hyphen is optional and adds one to the size: for 6 letters and position 2, both XAGAMA
    // and XA-GAMA pass.
    const size_t hyphen = word.find('-');
    EXPECT_EQ(word.size(), hyphen == std::string::npos ? letters : letters + 1) << word;
    if (hyphen != std::string::npos) {
        EXPECT_EQ(hyphen, hyphenAt) << word;
    }
    for (char c : word) {
        if (c != '-') {
            // The cast matters because isupper is undefined for a negative char.
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c))) << word;
        }
    }
}

} // namespace

TEST(AlienWords, AreSyllablesFromTheTableWithAHyphenOneTimeInSeven) {
    using D = ScriptedDraws;
    {
        // The first draw settles the hyphen: 0 puts one after the first two letters, while 6 below
        // gives none. An argument of 2 then takes three syllable draws, hence six letters.
        ScriptedDraws draws({D::Int(0, 7, 0), D::Int(0, 100, 0), D::Int(0, 100, 99), D::Int(0, 100, 4)});
        EXPECT_EQ(AlienDictionnary::GenerateAlienWord(2), "AC-GAMA");
    }
    {
        ScriptedDraws draws(
            {D::Int(0, 7, 6), D::Int(0, 100, 23), D::Int(0, 100, 16), D::Int(0, 100, 52), D::Int(0, 100, 97)});
        EXPECT_EQ(AlienDictionnary::GenerateAlienWord(3), "XAOEINHF");
    }
}

TEST_F(AlienLanguage, TheSceneInventsEverySpellingWhenItStarts) {
    EXPECT_EQ(AlienDictionnary::Instance.Get(), dictionary);
    for (const auto& word : run.catalogue.data.Words) ExpectShape(word.Alien, 6, 2);
    for (const auto& race : run.catalogue.data.AlienRaces) ExpectShape(race.RaceName, 8, 4);

    // One in seven of 700 words is about 100, so the bounds leave 40 on either side, and the fixed
    // seed makes the count repeatable.
    int hyphens = 0;
    Dice::Seed(7);
    for (int i = 0; i < 700; ++i) {
        const std::string word = AlienDictionnary::GenerateAlienWord(2);
        ExpectShape(word, 6, 2);
        hyphens += word.find('-') != std::string::npos;
    }
    EXPECT_GT(hyphens, 60);
    EXPECT_LT(hyphens, 140);
}

TEST_F(AlienLanguage, KnownWordsShowInThePlayersLanguageAndTheOthersInTheirSpelling) {
    run.player.ListKnownWords = {"AMOUR"};
    const std::string toi = Spelling("TOI").Alien;
    EXPECT_EQ(dictionary->TranslateGamePhrase("[AMOUR] [TOI]"), "love " + toi);
    EXPECT_EQ(dictionary->TranslateGamePhrase("[TOI], [TOI] and [AMOUR]!"), toi + ", " + toi + " and love!");
    // VENT is not in the catalogue and the lookup minds case, so both keep their brackets although
    // AMOUR is known.
    EXPECT_EQ(dictionary->TranslateGamePhrase("[VENT] stays [amour]"), "[VENT] stays [amour]");
    EXPECT_EQ(dictionary->TranslateGamePhrase("No brackets here."), "No brackets here.");
    EXPECT_EQ(dictionary->TranslateGamePhrase(""), "");
    EXPECT_EQ(AlienDictionnary::Translate("[AMOUR]"), "love") << "through the published dictionary";
}

TEST_F(AlienLanguage, AContinuedRunKeepsItsWordsAndHearsNewSpellings) {
    run.player.ListKnownWords = {"AMOUR"};
    // A copy, not a reference, since InitializeDictionary overwrites the spelling in place.
    const std::string before = Spelling("SOLEIL").Alien;
    Dice::Seed(12345);
    dictionary->InitializeDictionary();
    EXPECT_NE(Spelling("SOLEIL").Alien, before);
    EXPECT_EQ(dictionary->TranslateGamePhrase("[AMOUR] [SOLEIL]"), "love " + Spelling("SOLEIL").Alien);
}
