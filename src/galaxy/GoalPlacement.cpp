/*
 * Overwrites the kind of each goal star in a list already laid out, finding the star by its
 * position there.
 */
#include "galaxy/GoalPlacement.h"

#include "engine/Log.h"
#include "galaxy/GalaxyLayout.h"

std::vector<GoalStar> GoalStars(const GoalTuning& goals) {
    return {{goals.PositionBlueObjective, SolarSystemType::NeutronStar},
            {goals.PositionOrangeObjective, SolarSystemType::NeutronStar},
            {goals.PositionGreenObjective, SolarSystemType::YellowDwarf},
            {goals.PositionRedObjective, SolarSystemType::RedDwarf},
            {goals.PositionYellowObjective, SolarSystemType::YellowDwarf}};
}

void ForceGoalTypes(std::vector<StarPlacement>& stars, const GoalTuning& goals,
                    const std::function<bool(int index)>& turnedToBlackHole) {
    for (auto [index, type] : GoalStars(goals)) {
        // In a list of 200 stars, a blue goal at 200 is logged and passed over, while goals within
        // range still get their kinds.
        if (index < 0 || index >= static_cast<int>(stars.size())) {
            engine::Log::Error("The goal star {} does not exist", index);
            continue;
        }
        // Without a callback, every goal star in range is forced.
        if (turnedToBlackHole && turnedToBlackHole(index)) continue;
        stars[static_cast<size_t>(index)].Type = type;
    }
}
