/*
 * Writes small story files into the fixture's assets and reads them back line by line through
 * AdventureReader. The tests cover the translation of tags, lines and files that do not exist,
 * which files are kept between reads, and the fallback to English.
 */
#include "EventFixture.h"

using events::Entry;
using events::Text;

namespace {

// Builds a file of numbered lines: Lines("sos", 2) holds "sos 0 [AMOUR]" and "sos 1 [AMOUR]", so a
// result shows which file and line it came from and whether the tag was replaced.
std::string Lines(const std::string& prefix, int count) {
    Entry file = Entry::array();
    for (int i = 0; i < count; ++i) file.push_back({{"text", Text(prefix + " " + std::to_string(i) + " [AMOUR]")}});
    return file.dump(2);
}

} // namespace

TEST_F(EventFiles, StoryLinesAreReadByIndexAndTranslated) {
    assets.Write("Text/legacy.json", Lines("legacy", 3));
    assets.Write("Text/SOS.json", Lines("sos", 3));
    // With false as the last argument the tag comes back as written; the readers below replace it.
    EXPECT_EQ(AdventureReader::ReadText("legacy", 0, false), "legacy 0 [AMOUR]");
    EXPECT_EQ(AdventureReader::ReadLegacy(2), "legacy 2 XAGAMA");
    EXPECT_EQ(AdventureReader::ReadSOS(1), "sos 1 XAGAMA") << "another file is read even when line 0 was skipped";
    EXPECT_TRUE(log.errors.empty());
    // Three lines have the indexes 0 to 2, so 3 is just past the end and gives an empty text.
    EXPECT_EQ(AdventureReader::ReadSOS(3), "");
    EXPECT_EQ(AdventureReader::ReadNewEarth(0), "") << "no such file";
    EXPECT_FALSE(log.errors.empty());
}

TEST_F(EventFiles, TheKeptFileServesItsLaterLinesAndAnArtifactIsAlwaysReadAnew) {
    assets.Write("Text/legacy.json", Lines("legacy", 3));
    assets.Write("Text/artifact.json", Lines("artifact", 3));
    EXPECT_EQ(AdventureReader::ReadLegacy(0), "legacy 0 XAGAMA");
    // Rewritten between two reads: an answer with "legacy" can only come from the copy kept at the
    // first read.
    assets.Write("Text/legacy.json", Lines("changed", 3));
    EXPECT_EQ(AdventureReader::ReadLegacy(1), "legacy 1 XAGAMA") << "line 1 comes from the kept file";
    EXPECT_EQ(AdventureReader::ReadArtifact(1), "artifact 1 XAGAMA");
    assets.Write("Text/artifact.json", Lines("found", 3));
    EXPECT_EQ(AdventureReader::ReadArtifact(1), "found 1 XAGAMA");
}

TEST_F(EventFiles, StoryLinesFallBackToEnglish) {
    LanguageDictionary::SetCurrentLanguage(Language::ru);
    assets.Write("Text/tutorial_new.json", R"([{"text": {"en": "Welcome", "ru": "Привет"}}, {"text": {"en": "Go"}}])");
    EXPECT_EQ(AdventureReader::ReadTutorial(0), "Привет");
    EXPECT_EQ(AdventureReader::ReadTutorial(1), "Go");
}
