#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "core/Enums.h"

struct SolarSystem;

/// The shape of the river of stars: the map's generation settings, with their tuned defaults.
struct GalaxySettings {
    int CountStar = 250;
    float Amplitude = 80;
    float AmplitudeAfterTen = 80;
    float Spreading = 0.2F;
    /// Where the last two stars stand: the anchor star, and the black hole's and yellow goal's offsets from it.
    int PositionYellowObjective = 254;
    glm::vec2 DistanceYellowObjectiveBlackStar{1000, 1000};
    glm::vec2 DistanceYellowObjective{1200, 1200};
};

/// One star as the generation places it: its map point (y grows downward), kind, drawn size and index.
struct StarPlacement {
    glm::vec2 map{0};
    SolarSystemType Type = SolarSystemType::NoStar;
    float StarSize = 0;
    int Index = 0;
};

/// Lays out every star of a run from the game's generator, which the caller has just seeded with the run's seed:
/// star 0 at the centre, then rings of six stars walking away from it, then the black hole and the yellow goal at
/// their offsets from the anchor star. The save keeps only the seed, so the draws come in a fixed order: star 0's
/// size; per ring, its radius factor, each star's type roll and size, and the coin that moves the centre; then
/// the two last stars' sizes. A point whose roll picks `NoStar` stays empty and takes no index.
[[nodiscard]] std::vector<StarPlacement> LayOutGalaxy(const GalaxySettings& settings,
                                                      const std::vector<SolarSystem>& starTypes);
