#include "core/catalogue/Data.h"

#include <algorithm>

#include "engine/Log.h"

namespace {
constexpr size_t kFirstNewRace = 22;
constexpr size_t kNewRaceCount = 10;
} // namespace

void Data::OnEnable() { Instance = this; }

void Data::RemoveNewContent() {
    if (newContentRemoved_) return;
    newContentRemoved_ = true;
    // A short list is an authoring fault: say so, and take out only the new races that are there.
    if (AlienRaces.size() < kFirstNewRace + kNewRaceCount)
        engine::Log::Error("The catalogue holds {} alien races; removing the new content needs {}", AlienRaces.size(),
                           kFirstNewRace + kNewRaceCount);
    const size_t first = std::min(kFirstNewRace, AlienRaces.size());
    const size_t last = std::min(kFirstNewRace + kNewRaceCount, AlienRaces.size());
    AlienRaces.erase(AlienRaces.begin() + static_cast<std::ptrdiff_t>(first),
                     AlienRaces.begin() + static_cast<std::ptrdiff_t>(last));
}
