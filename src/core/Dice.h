#pragma once

#include <cstdint>
#include <functional>

/// Every random draw that the rules make, from one PCG32 generator for the whole game. A run keeps only its seed,
/// so the same seed must give the same draws on every machine: the mapping from the generator's 32-bit words to
/// ranges is our own and is fixed here, never left to a standard library's distributions.
///
/// The mapping:
/// - Range(int min, int max), max excluded: with span = max - min, words below 2^32 mod span are drawn again (so
///   every result is equally likely), and the result is min + word mod span. One word per draw as a rule. When
///   max <= min the result is min, and one word is drawn all the same.
/// - Range(float min, float max), both ends included: one word w gives min + (max - min) * (w / (2^32 - 1)),
///   computed in double and rounded to float, kept within [min, max].
/// - value: Range(0, 1) as reals.
class Dice {
public:
    /// Starts the generator afresh; a run seeds it just before its galaxy is built.
    static void Seed(uint64_t seed);

    /// Where new runs take their seeds: the first run after this takes `firstSeed`, the later ones follow from it.
    /// The game calls it once at start, with the clock's value or the seed asked for on the command line.
    static void SeedRuns(uint64_t firstSeed);
    /// A fresh seed for a new run (a restart included). The sequence is apart from the rules' generator, so that
    /// nothing a run draws changes the next run's seed.
    [[nodiscard]] static int NewRunSeed();

    [[nodiscard]] static int Range(int min, int max);
    [[nodiscard]] static float Range(float min, float max);
    /// Draws Range(0, faces truncated to an integer) and succeeds when the draw is at most valueSuccess:
    /// Roll(100, 10) succeeds for the draws 0 to 10, 11 times in 100.
    [[nodiscard]] static bool Roll(float faces, float valueSuccess);
    /// A real in 0..1, both ends included.
    [[nodiscard]] static float value();

    /// While one of these lives, the words come from `words` instead of the generator: for tests that need given
    /// draws. The generator's state is left as it was.
    class ScriptedWords {
    public:
        explicit ScriptedWords(std::function<uint32_t()> words);
        ~ScriptedWords();
        ScriptedWords(const ScriptedWords&) = delete;
        ScriptedWords& operator=(const ScriptedWords&) = delete;

    private:
        std::function<uint32_t()> previous_;
    };

private:
    static uint32_t NextWord();
};
