/*
 * Reads the intro captions and the film through engine::Assets and checks their content without
 * playing them. The caption test walks two JSON arrays, asks for an English text in each element
 * and applies the style rules from shownFrom on. The film test hands the bytes to ReadBoxes, which
 * walks the MP4 boxes and fills one Film, and then compares length, track kinds and frame size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/files/Assets.h"

// What the intros read, as the build leaves it in the asset folder: the two caption files and the film.

namespace {

/// The words the pilot's voice never uses, and the longest line a caption box holds.
const std::vector<std::string> kBannedWords = {"vast", "ancient", "mysterious"};
// Compared with std::string::size(), so it counts bytes: an accented letter in UTF-8 takes two of
// the 70.
constexpr size_t kLongestLine = 70;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 become where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Matches whole words whatever the case of the text; the word itself must already be lower case.
// "VAST sky" matches "vast", while "devastate" does not, since letters stand on both sides. After
// a rejected hit the search resumes one character later, so "vastly vast" still matches.
bool HasWord(const std::string& text, const std::string& word) {
    const std::string lower = Lower(text);
    for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
        const bool startsWord = at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]));
        const size_t end = at + word.size();
        const bool endsWord = end == lower.size() || !std::isalpha(static_cast<unsigned char>(lower[end]));
        if (startsWord && endsWord) return true;
    }
    return false;
}

} // namespace

TEST(IntroCaptions, EveryCaptionTheIntrosShowIsThereInEnglishAndFitsItsBox) {
    struct File {
        const char* asset;
        size_t shownFrom, shownCount; // the captioned film skips its first two; the animated intro shows seven
    };
    for (const File& file : {File{"Text/introVideo.json", 2, 5}, File{"Text/intro.json", 0, 7}}) {
        SCOPED_TRACE(file.asset);
        const auto captions = engine::Assets::ReadJson(file.asset);
        ASSERT_TRUE(captions);
        ASSERT_TRUE(captions->is_array());
        // For introVideo.json this asks for at least 2 + 5 = 7 captions. Extra ones are allowed,
        // but the loop holds them to the same rules.
        ASSERT_GE(captions->size(), file.shownFrom + file.shownCount);
        for (size_t i = 0; i < captions->size(); ++i) {
            const auto& element = (*captions)[i];
            // The order of the conditions matters: indexing a const JSON object by a missing key
            // is undefined, so contains() has to come first.
            ASSERT_TRUE(element.is_object() && element.contains("text") && element["text"].is_object()) << i;
            ASSERT_TRUE(element["text"].contains("en") && element["text"]["en"].is_string()) << i;
            const auto text = element["text"]["en"].get<std::string>();
            EXPECT_FALSE(text.empty()) << i << ": even the lines never shown are a title and a credit";
            if (i < file.shownFrom) continue;
            EXPECT_LE(text.size(), kLongestLine) << text;
            EXPECT_EQ(text.find('!'), std::string::npos) << text;
            for (const auto& word : kBannedWords) EXPECT_FALSE(HasWord(text, word)) << text;
        }
    }
}

namespace {

/// Just enough of an MP4 to see what the player will find: its length and each track's kind and frame.
struct Film {
    double seconds = 0;
    // Four-character codes, one per stsd box, in the order the tracks stand in the file.
    std::vector<std::string> sampleKinds;
    int width = 0, height = 0;
};

// MP4 numbers are big-endian. Each byte goes through uint8_t first so that a value above 127 is
// not sign-extended into the higher bits. The bytes 00 00 01 E0 give 480. The caller must make
// sure that four bytes are there.
uint32_t Be32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint32_t(uint8_t(b[at + 3]));
}
uint64_t Be64(const std::string& b, size_t at) { return uint64_t(Be32(b, at)) << 32 | Be32(b, at + 4); }

// Walks the sibling boxes in [from, to) and calls itself for the containers that lead to mvhd and
// stsd; other boxes are stepped over by their size.
void ReadBoxes(const std::string& b, size_t from, size_t to, Film& film) {
    while (from + 8 <= to) {
        uint64_t size = Be32(b, from);
        const std::string type = b.substr(from + 4, 4);
        size_t header = 8;
        // A size of 1 means the real length is a 64-bit number after the type, which makes the
        // header 16 bytes long.
        if (size == 1 && from + 16 <= to) size = Be64(b, from + 8), header = 16;
        // A size of 0 means the box runs to the end of the range.
        if (size == 0) size = to - from;
        if (size < header || from + size > to) return; // broken: stop reading, the test sees what is missing
        const size_t body = from + header, end = from + size_t(size);
        if (type == "moov" || type == "trak" || type == "mdia" || type == "minf" || type == "stbl") {
            ReadBoxes(b, body, end, film);
        } else if (type == "mvhd" && body + 32 <= end) {
            // Version 1 stores 64-bit creation and modification times, which moves the time scale
            // from byte 12 to 20 and the duration from 16 to 24. A scale of 1000 with a duration
            // of 30000 gives 30 seconds; a zero scale gives 0 rather than a division by zero.
            const bool wide = b[body] == 1;
            const uint32_t scale = Be32(b, body + (wide ? 20 : 12));
            const uint64_t duration = wide ? Be64(b, body + 24) : Be32(b, body + 16);
            film.seconds = scale ? double(duration) / scale : 0;
        } else if (type == "stsd" && body + 16 <= end) {
            // Four bytes of version and flags and a four-byte entry count come first. Only the
            // first entry is read, and its kind follows its own four-byte size.
            const size_t entry = body + 8;
            film.sampleKinds.push_back(b.substr(entry + 4, 4));
            // Width and height are neighbouring 16-bit numbers, read here as one: 0x035601E0
            // splits into 854 and 480.
            if (b.substr(entry + 4, 4) == "avc1" && entry + 36 <= end)
                film.width = int(Be32(b, entry + 32) >> 16), film.height = int(Be32(b, entry + 32) & 0xFFFF);
        }
        from = end;
    }
}

} // namespace

TEST(IntroFilm, IsHalfAMinuteOfH264At480LinesWithAacSound) {
    const auto bytes = engine::Assets::ReadText("Movie/VASTRINE_VEXIL_INGAME_v2d_30ips_480.mp4");
    ASSERT_TRUE(bytes);
    Film film;
    ReadBoxes(*bytes, 0, bytes->size(), film);
    EXPECT_NEAR(film.seconds, 30, 0.5);
    // The whole list is compared, so the video track must come first and an extra track fails the
    // test.
    EXPECT_EQ(film.sampleKinds, (std::vector<std::string>{"avc1", "mp4a"}));
    EXPECT_EQ(film.width, 854);
    EXPECT_EQ(film.height, 480);
}
