/*
 * Tells whether a system holds enemies and turns its star into a black hole. `Die` passes on only
 * stars without a goal to `Destroy`, which changes the planets in place and keeps the body list
 * itself.
 */
#include "galaxy/Star.h"

#include "galaxy/PlanetInfo.h"
#include "galaxy/PlanetTexture.h"

bool Star::HasEnemies(bool isBlueObjectiveVisible) const {
    if (!isBlueObjectiveVisible) return false;
    for (const auto& info : ListSpatialObjectInfos) {
        // The cast gives null for the star and the stations, which are passed over.
        const auto* planet = dynamic_cast<const PlanetInfo*>(info.get());
        if (planet && planet->IsOccupiedByEnemy) return true;
    }
    return false;
}

void Star::Destroy(const StarSystemSources& sources, const std::function<void(AchievementType)>& unlockAchievement) {
    Type = SolarSystemType::BlackHole;
    // Asked before the loop below clears the occupation flags; afterwards the answer would always
    // be no. An empty callback is skipped, since calling it would throw.
    if (HasEnemies(sources.Run.IsBlueObjectiveVisible) && unlockAchievement)
        unlockAchievement(AchievementType::CleanEnemySystem);
    for (const auto& info : ListSpatialObjectInfos) {
        auto* planet = dynamic_cast<PlanetInfo*>(info.get());
        if (!planet) continue;
        if (planet->Type == SpatialObjectType::GardenPlanet) {
            planet->Type = SpatialObjectType::TerrestrialPlanet;
            planet->MainResource = ResourceType::Iron;
            // The index counts within a family, so the garden's old one would mean an unrelated
            // rocky look.
            planet->IndexRendering = sources.Looks.GetRandomIndex(PlanetType::Rocky);
        }
        planet->IsOccupiedByEnemy = false;
    }
}

void Star::Die(const StarSystemSources& sources, const std::function<void(AchievementType)>& unlockAchievement) {
    if (!IsObjective()) Destroy(sources, unlockAchievement);
}
