// The content of a star system, drawn from the game's one generator in a fixed order: the star's stock, then
// either a goal system's one body, or the composition, its planets (size, tilt, stock, look, enemy, emissary and
// artifact), a station and a derelict. Every draw is made in its place even when its result goes unused, so the
// same run always gives the same systems.

#include <algorithm>

#include "core/DebugMode.h"
#include "core/Dice.h"
#include "core/catalogue/Data.h"
#include "core/save/CemeteryManager.h"
#include "engine/Log.h"
#include "galaxy/AbandonnedSpaceShipGeneration.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/PlanetTexture.h"
#include "galaxy/ResourceStock.h"
#include "galaxy/Star.h"

namespace {

// The prepared goal systems have one body after the star and no draws of their own beyond it.
bool AddPreparedObjective(Star& star, const StarSystemSources& sources) {
    if (star.IsGreenObjective) {
        star.AddSpatialObjectInfo(std::make_unique<JAStationInfo>());
    } else if (star.IsRedObjective || star.IsOrangeObjective) {
        star.AddSpatialObjectInfo(std::make_unique<SpaceStationInfo>(SpatialObjectType::SpaceStationLegacy));
    } else if (star.IsYellowObjective) {
        auto planet = std::make_unique<PlanetInfo>(SpatialObjectType::TerrestrialPlanet);
        planet->ListResourceQuantity() = {
            {ResourceType::Carbon, 10}, {ResourceType::Platinum, 10}, {ResourceType::Oxygen, 10}};
        planet->MainResource = ResourceType::Platinum;
        planet->InitialRotation = {-90, 0};
        DrawPlanetLook(*planet, sources.Looks);
        star.AddSpatialObjectInfo(std::move(planet));
    } else {
        return false;
    }
    return true;
}

const SolarSystemComposition* ChooseComposition(const Star& star, const Data& catalogue) {
    const float roll = Dice::Range(0.0F, 100.0F);
    const SolarSystemComposition* chosen = nullptr;
    const auto record = std::ranges::find(catalogue.SolarSystems, star.Type, &SolarSystem::Type);
    if (record == catalogue.SolarSystems.end()) {
        engine::Log::Error("The catalogue has no star type {}", static_cast<int>(star.Type));
    } else {
        for (const auto& composition : record->Compositions) {
            if (static_cast<float>(composition.Probability) >= roll) {
                chosen = &composition;
                break;
            }
        }
    }
    if (star.Index == 1 || star.Index == 2) chosen = &catalogue.System2And3;
    if (star.IsBlueObjective) chosen = &catalogue.BlueSystem;
    return chosen;
}

glm::vec2 DrawTilt(float minX, float maxX, float minY, float maxY) {
    const float x = Dice::Range(minX, maxX);
    return {x, Dice::Range(minY, maxY)};
}

void AddPlanets(Star& star, const SolarSystemComposition& composition, const StarSystemSources& sources) {
    const bool hostile = Dice::Roll(100, 25);
    const bool lastIsGarden = DebugMode::Read(&DebugSwitches::AlwaysGardenPlanet);
    for (size_t i = 0; i < composition.Composition.size(); ++i) {
        const bool last = i + 1 == composition.Composition.size();
        const SpatialObjectType kind =
            last && lastIsGarden ? SpatialObjectType::GardenPlanet : composition.Composition[i];
        auto planet = std::make_unique<PlanetInfo>(kind);
        planet->InitialRotation = DrawTilt(45, 85, 100, 200);
        if (kind == SpatialObjectType::GasPlanet) {
            const int tilt = Dice::Range(0, 2);
            planet->InitialRotation = tilt == 1 ? DrawTilt(20, 60, 290, 310) : DrawTilt(60, 80, 120, 160);
        }
        ComputePlanetResources(*planet, sources.Catalogue.Resources, sources.Looks);
        if (star.IsBlueObjective)
            planet->IsOccupiedByEnemy = true;
        else if (hostile && star.Index % 5 != 0 && Dice::Roll(2, 0))
            planet->IsOccupiedByEnemy = true;
        if (kind == SpatialObjectType::TerrestrialPlanet) {
            const int count = ++sources.Run.CountRockyPlanetsGenerated;
            if (count > 10 && count % 10 == 1) planet->HasEmissary = true;
            if (count > 14 && count % 15 == 0) planet->HasArtifact = true;
        }
        star.AddSpatialObjectInfo(std::move(planet));
    }
}

} // namespace

void Star::CreateSolarSystem(const StarSystemSources& sources) {
    if (!IsInitialized) CreateSolarSystemAsync(sources);
}

void Star::CreateSolarSystemAsync(const StarSystemSources& sources) {
    IsInitialized = true;
    ListSpatialObjectInfos.clear();

    auto star = std::make_unique<StarInfo>();
    ComputePlanetResources(*star, sources.Catalogue.Resources);
    AddSpatialObjectInfo(std::move(star));

    if (AddPreparedObjective(*this, sources)) {
        IsInitializationFinished = true;
        return;
    }

    const SolarSystemComposition* composition = ChooseComposition(*this, sources.Catalogue);
    if (composition && Index != 0) AddPlanets(*this, *composition, sources);

    if (Index % 9 == 0 || DebugMode::Read(&DebugSwitches::AlwaysSpaceStation)) {
        auto station = std::make_unique<SpaceStationInfo>();
        station->TypeJauge = static_cast<SpaceShipResourceType>(Dice::Range(1, 4));
        AddSpatialObjectInfo(std::move(station));
    }

    // A ship of an earlier run that the cemetery keeps for this star is placed here, ahead of a new one.
    auto* cemetery = CemeteryManager::Instance.Get();
    if (cemetery && cemetery->HasDerivingSpaceShip(Index)) {
        if (auto recorded = cemetery->GetDerivingSpaceShip(Index)) AddSpatialObjectInfo(std::move(recorded));
    } else if ((Index > 0 && Index % 11 == 0) || DebugMode::Read(&DebugSwitches::AlwaysSpaceShip)) {
        if (auto derelict = CreateAbandonnedSpaceShip(sources)) AddSpatialObjectInfo(std::move(derelict));
    }
    IsInitializationFinished = true;
}
