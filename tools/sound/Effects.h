#pragma once

#include <string>
#include <vector>

namespace sound {

/// A short effect, mono, with the peak it is written at: the ones heard a thousand times are the softest.
struct Effect {
    std::string name;
    std::vector<float> samples;
};

/// Every effect the game plays, by the file name it is written under.
std::vector<Effect> MakeEffects();

} // namespace sound
