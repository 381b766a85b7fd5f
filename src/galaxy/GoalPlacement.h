#pragma once

#include <functional>
#include <vector>

#include "core/Enums.h"

struct StarPlacement;

/// Where the five coloured goals stand: star indexes, tuned on the game manager.
struct GoalTuning {
    int PositionOrangeObjective = 100;
    int PositionGreenObjective = 180;
    int PositionBlueObjective = 200;
    int PositionRedObjective = 240;
    int PositionYellowObjective = 254;
};

/// The five goals in the order they are set up, each with its star index and forced kind.
struct GoalStar {
    int index;
    SolarSystemType type;
};
[[nodiscard]] std::vector<GoalStar> GoalStars(const GoalTuning& goals);

/// Gives each goal star its forced kind (blue and orange neutron stars, green and yellow yellow dwarfs, red a red
/// dwarf); the star keeps the size drawn for its rolled kind. Runs at every load, after saved stars were laid over
/// the generated ones. A goal star that a death seed turned into a black hole stays one: `turnedToBlackHole` says
/// which, from the saved records.
void ForceGoalTypes(std::vector<StarPlacement>& stars, const GoalTuning& goals,
                    const std::function<bool(int index)>& turnedToBlackHole = nullptr);
