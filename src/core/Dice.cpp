#include "core/Dice.h"

#include <algorithm>
#include <utility>

#include <pcg_random.hpp>

namespace {

struct DiceState {
    pcg32 generator;
    std::function<uint32_t()> scripted;
    pcg32 runSeeds;
    uint64_t firstRunSeed = 0;
    bool firstRunTaken = true;
};

DiceState& State() {
    static DiceState state;
    return state;
}

} // namespace

void Dice::Seed(uint64_t seed) { State().generator.seed(seed); }

void Dice::SeedRuns(uint64_t firstSeed) {
    auto& state = State();
    state.runSeeds.seed(firstSeed);
    state.firstRunSeed = firstSeed;
    state.firstRunTaken = false;
}

int Dice::NewRunSeed() {
    auto& state = State();
    if (!state.firstRunTaken) {
        state.firstRunTaken = true;
        return static_cast<int>(static_cast<uint32_t>(state.firstRunSeed));
    }
    // Saved as a signed integer: any 32-bit word will do, its sign included.
    return static_cast<int>(state.runSeeds());
}

uint32_t Dice::NextWord() {
    auto& state = State();
    if (state.scripted) return state.scripted();
    return state.generator();
}

int Dice::Range(int min, int max) {
    // An empty range still takes its word: the rules count every draw, so the ones after it stay in step.
    if (max <= min) {
        (void)NextWord();
        return min;
    }
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // The words below this threshold would make the low results more likely than the high ones.
    const uint32_t threshold = (0U - span) % span;
    uint32_t word = NextWord();
    while (word < threshold) word = NextWord();
    return static_cast<int>(static_cast<int64_t>(min) + word % span);
}

float Dice::Range(float min, float max) {
    const double t = static_cast<double>(NextWord()) / 4294967295.0;
    const auto result = static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - min) * t);
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

bool Dice::Roll(float faces, float valueSuccess) {
    return static_cast<float>(Range(0, static_cast<int>(faces))) <= valueSuccess;
}

float Dice::value() { return Range(0.0F, 1.0F); }

Dice::ScriptedWords::ScriptedWords(std::function<uint32_t()> words)
    : previous_(std::exchange(State().scripted, std::move(words))) {}

Dice::ScriptedWords::~ScriptedWords() { State().scripted = std::move(previous_); }
