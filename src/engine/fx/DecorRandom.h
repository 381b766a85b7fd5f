#pragma once

#include <cstdint>

#include <pcg_random.hpp>

namespace engine {

/// Random numbers for decoration, from a generator of its own. The game's generator rebuilds the galaxy from its
/// seed, so nothing that only looks nice may draw from it. The mapping to ranges is ours, so a seed gives the same
/// draws with any standard library.
class DecorRandom {
public:
    explicit DecorRandom(uint64_t seed) : generator_(seed) {}

    /// Seeds that differ for each new user and repeat from one run to the next.
    static uint64_t NextSeed() {
        static uint64_t next = 0x5eed'dec0;
        return next++;
    }

    /// 0 (included) to 1 (excluded), in steps of 2^-24 so every value is exact in a float.
    float Unit() { return static_cast<float>(generator_() >> 8) * (1.0F / 16777216.0F); }
    float Between(float min, float max) { return min + (max - min) * Unit(); }

private:
    pcg32 generator_;
};

} // namespace engine
