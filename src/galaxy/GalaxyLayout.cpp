/*
 * Walks a centre point across the map, places up to six stars from each stop, then adds two more
 * measured from an anchor star. Builder carries the star list and the counter throughout. Both
 * grow only when a star is really made, so a star's Index is also its place in the list, and it is
 * this counter that tells ChooseType which kind is due.
 */
#include "galaxy/GalaxyLayout.h"

#include <cmath>

#include "core/Dice.h"
#include "core/catalogue/SolarSystem.h"
#include "engine/Log.h"

namespace {

const SolarSystem* FirstOfType(const std::vector<SolarSystem>& types, SolarSystemType type) {
    for (auto& record : types)
        if (record.Type == type) return &record;
    engine::Log::Error("The catalogue has no star type {}", static_cast<int>(type));
    return nullptr;
}

// The star-type record for counter value i: fixed kinds at the start and for the last two stars, a roll otherwise.
const SolarSystem* ChooseType(const GalaxySettings& settings, const std::vector<SolarSystem>& types, int i) {
    if (i == 0) return FirstOfType(types, SolarSystemType::RedDwarf);
    if (i == 1 || i == 2 || i == settings.CountStar + 4) return FirstOfType(types, SolarSystemType::YellowDwarf);
    if (i == settings.CountStar + 3) return FirstOfType(types, SolarSystemType::BlackHole);
    const float roll = Dice::Range(0.0F, 100.0F);
    // Probabilities act as thresholds and the first match wins, so the records' order matters:
    // with 50 then 80, a roll of 60 takes the second.
    for (auto& record : types)
        if (static_cast<float>(record.Probability) >= roll) return &record;
    engine::Log::Error("No star type reaches the roll {}", roll);
    return nullptr;
}

struct Builder {
    const GalaxySettings& settings;
    const std::vector<SolarSystem>& types;
    std::vector<StarPlacement> stars;
    int index = 0;

    void Make(glm::vec2 at) {
        const SolarSystem* record = ChooseType(settings, types, index);
        if (!record || record->Type == SolarSystemType::NoStar) return;
        StarPlacement star;
        star.map = at;
        star.Type = record->Type;
        star.Index = index++;
        star.StarSize = static_cast<float>(Dice::Range(record->StarSizeMin, record->StarSizeMax));
        stars.push_back(star);
    }
};

} // namespace

std::vector<StarPlacement> LayOutGalaxy(const GalaxySettings& settings, const std::vector<SolarSystem>& starTypes) {
    Builder build{settings, starTypes, {}, 0};
    glm::vec2 centre{0, 0};
    float amplitude = settings.Amplitude;
    build.Make(centre);
    for (int k = 0; settings.CountStar >= 1 && k < settings.CountStar; k += 6) {
        // k counts points, not rings: k = 0 and 6 keep Amplitude, and k = 12 gives 80 + 0.2 * 12 =
        // 82.4 with the defaults.
        if (k > 10) amplitude = settings.AmplitudeAfterTen + settings.Spreading * static_cast<float>(k);
        const float r = Dice::Range(0.9F, 1.0F);
        const float vx = amplitude * r;
        // This makes (vx, vy) exactly one amplitude long: for 80 and r = 0.9, vx is 72 and vy
        // about 34.9.
        const float vy = std::sqrt(amplitude * amplitude - vx * vx);
        // The fourth star takes vx for both of its factors: (vx, 4 vx), not (vy, 4 vx).
        for (glm::vec2 offset : {glm::vec2{vx, vy}, glm::vec2{vy, vx}, glm::vec2{4 * vx, vy}, glm::vec2{vx, 4 * vx},
                                 glm::vec2{8 * vx, vy}, glm::vec2{vy, 8 * vx}})
            build.Make(centre + offset);
        // Either step ends on one of the ring's first two points, so the next ring spreads from
        // there.
        centre += Dice::Range(0.0F, 1.0F) < 0.5F ? glm::vec2{vx, vy} : glm::vec2{vy, vx};
    }
    // With the defaults, star 0 and 42 rings give 253 points; if each got a star, anchor 252 is
    // the last, and the next two counters, 253 and 254, are the black hole and the yellow dwarf.
    const int anchorIndex = settings.PositionYellowObjective - 2;
    if (anchorIndex < 0 || anchorIndex >= static_cast<int>(build.stars.size())) {
        engine::Log::Error("The anchor star {} of the last two stars does not exist", anchorIndex);
        return build.stars;
    }
    const glm::vec2 anchor = build.stars[static_cast<size_t>(anchorIndex)].map;
    build.Make(anchor + settings.DistanceYellowObjectiveBlackStar);
    build.Make(anchor + settings.DistanceYellowObjective);
    return build.stars;
}
