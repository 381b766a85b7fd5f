#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/Dice.h"

namespace {

/// A word that the integer mapping turns into `draw` for a span of 100 or less: above every rejection threshold,
/// and a multiple of 100 (so of 2, 4, 5, 10, 20, 25 and 50) plus the draw.
uint32_t WordFor(int draw) { return 1'000'000U + static_cast<uint32_t>(draw); }

} // namespace

TEST(Dice, RollSucceedsForTheDrawsUpToTheValue) {
    struct Case {
        float faces, value;
        int successes;
    };
    for (const Case c : {Case{100, 10, 11}, Case{100, 0, 1}, Case{100, 100, 100}, Case{5, 1, 2}, Case{100.9F, 10, 11},
                         Case{100, 10.5F, 11}, Case{100, -1, 0}}) {
        const int faces = static_cast<int>(c.faces);
        int successes = 0;
        for (int draw = 0; draw < faces; ++draw) {
            Dice::ScriptedWords words([draw] { return WordFor(draw); });
            successes += Dice::Roll(c.faces, c.value) ? 1 : 0;
        }
        EXPECT_EQ(successes, c.successes) << "Roll(" << c.faces << ", " << c.value << ")";
    }
}

TEST(Dice, IntegerRangeExcludesItsMaximumAndAnEmptyRangeGivesItsMinimumForOneDraw) {
    int words = 0;
    Dice::ScriptedWords scripted([&] {
        ++words;
        return 0xFFFFFFFFU;
    });
    EXPECT_EQ(Dice::Range(0, 1), 0);
    EXPECT_EQ(Dice::Range(-3, -2), -3);
    EXPECT_EQ(words, 2);
    EXPECT_EQ(Dice::Range(5, 5), 5);
    EXPECT_EQ(Dice::Range(7, 2), 7);
    EXPECT_EQ(words, 4) << "an empty range takes its word, so the draws after it stay in step";
    // The widest range there is neither overflows nor leaves it.
    EXPECT_EQ(Dice::Range(INT32_MIN, INT32_MAX), INT32_MIN); // 2^32 - 1 mod (2^32 - 1)
}

TEST(Dice, WordsThatWouldFavourLowResultsAreDrawnAgain) {
    // 2^32 mod 100 = 96: the words 0 to 95 would make the draws 0 to 95 a little likelier than 96 to 99.
    std::vector<uint32_t> words{95, 96 + 7};
    size_t next = 0;
    Dice::ScriptedWords scripted([&] { return words[next++]; });
    EXPECT_EQ(Dice::Range(0, 100), 3); // (96 + 7) mod 100
    EXPECT_EQ(next, 2U);
}

TEST(Dice, RealRangeIncludesBothEnds) {
    for (uint32_t word : {0U, 0xFFFFFFFFU}) {
        Dice::ScriptedWords scripted([word] { return word; });
        EXPECT_EQ(Dice::Range(2.5F, 4.0F), word == 0 ? 2.5F : 4.0F);
        EXPECT_EQ(Dice::value(), word == 0 ? 0.0F : 1.0F);
        EXPECT_EQ(Dice::Range(4.0F, 2.5F), word == 0 ? 4.0F : 2.5F);
    }
}

// A run keeps only its seed: these draws must never change, on any machine. They were worked out apart from this
// code, from the generator's published definition and the mapping written in Dice.h.
TEST(Dice, ASeedGivesTheSameDrawsEverywhere) {
    Dice::Seed(42);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(Dice::Range(0, 100));
    EXPECT_EQ(draws, (std::vector<int>{26, 9, 35, 55, 57}));

    Dice::Seed(2024);
    EXPECT_FLOAT_EQ(Dice::Range(-3.0F, 7.0F), 2.7696478F);

    Dice::Seed(42);
    EXPECT_EQ(Dice::Range(0, 100), 26);
}
