#pragma once

#include <string>
#include <vector>

#include "core/catalogue/Data.h"
#include "galaxy/PlanetTexture.h"
#include "galaxy/Star.h"
#include "galaxy/StarSystemSources.h"

/// A small catalogue and look set of the tests' own for generating star systems: resource weights per body kind,
/// every technology at a 30 % derelict chance, every ship type on one grid of eight slots (two of them cargo
/// only, one or two broken when abandoned), and compositions for a few star types.
struct StarSystemFixture {
    Data data;
    PlanetTexture looks;
    StarSystemRun run;

    StarSystemFixture() {
        // Weights, in order: gas, rocky, garden, star.
        const int weights[13][4] = {{0, 80, 50, 0}, {0, 40, 60, 10}, {30, 10, 70, 20}, {90, 0, 20, 90}, {60, 0, 0, 30},
                                    {0, 50, 30, 0}, {0, 30, 0, 5},   {10, 30, 0, 5},   {0, 20, 10, 5},  {0, 20, 0, 0},
                                    {0, 25, 20, 0}, {5, 10, 0, 5},   {0, 10, 10, 40}};
        for (int type = 0; type <= static_cast<int>(ResourceType::Cocoon); ++type) {
            Resource resource;
            resource.Type = static_cast<ResourceType>(type);
            resource.Rarity = static_cast<uint8_t>(60 + 10 * (type % 5));
            if (type < 13) {
                resource.Gas = static_cast<uint8_t>(weights[type][0]);
                resource.Rocky = static_cast<uint8_t>(weights[type][1]);
                resource.Garden = static_cast<uint8_t>(weights[type][2]);
                resource.Star = static_cast<uint8_t>(weights[type][3]);
            }
            data.Resources.push_back(resource);
        }
        for (int type = 0; type <= static_cast<int>(TechnologyType::SymbioticExt); ++type) {
            Technology technology;
            technology.Type = static_cast<TechnologyType>(type);
            technology.ProbaAbandonedSpaceShip = 30;
            data.Technologies.push_back(technology);
        }
        for (int type = static_cast<int>(SpaceShipType::Cube); type <= static_cast<int>(SpaceShipType::Myriad); ++type)
            data.SpaceShips.push_back(Ship(static_cast<SpaceShipType>(type), {"##+#", "#+##"}, 1, 2));

        using enum SpatialObjectType;
        AddStarType(SolarSystemType::YellowDwarf, {{40, {TerrestrialPlanet}},
                                                   {80, {GasPlanet, TerrestrialPlanet, GardenPlanet}},
                                                   {100, {GasPlanet, GasPlanet}}});
        AddStarType(SolarSystemType::RedDwarf, {{100, {TerrestrialPlanet}}});
        AddStarType(SolarSystemType::NeutronStar, {{50, {GasPlanet}}});
        data.System2And3.Composition = {TerrestrialPlanet, GardenPlanet};
        data.BlueSystem.Composition = {GasPlanet, TerrestrialPlanet, TerrestrialPlanet};

        AddLook(PlanetType::Rocky, 2);
        AddLook(PlanetType::Gas, 0);
        AddLook(PlanetType::Rocky, 1);
        AddLook(PlanetType::Garden, 3);
        AddLook(PlanetType::Gas, 0);
    }

    /// A ship type on a grid drawn as rows of text ('#' any slot, '+' cargo only, '.' none).
    static SpaceShipData Ship(SpaceShipType type, const std::vector<std::string>& rows, int brokenMin, int brokenMax) {
        SpaceShipData ship;
        ship.Type = type;
        ship.CountBrokenSlotMin = brokenMin;
        ship.CountBrokenSlotMax = brokenMax;
        for (int y = 0; y < static_cast<int>(rows.size()); ++y)
            for (int x = 0; x < static_cast<int>(rows[static_cast<size_t>(y)].size()); ++x) {
                const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
                if (c != '.') ship.Slots.push_back({x, y, c == '+'});
            }
        return ship;
    }

    void AddStarType(SolarSystemType type, std::vector<SolarSystemComposition> compositions) {
        SolarSystem record;
        record.Type = type;
        record.Compositions = std::move(compositions);
        data.SolarSystems.push_back(record);
    }

    void AddLook(PlanetType type, int surfaces) {
        RenderingPlanet3D look;
        look.Type = type;
        look.Surfaces.resize(static_cast<size_t>(surfaces));
        looks.Looks.push_back(look);
    }

    StarSystemSources Sources() { return {data, looks, run}; }

    /// A generated star of that index and kind.
    Star Generate(int index, SolarSystemType type = SolarSystemType::YellowDwarf) {
        Star star;
        star.Index = index;
        star.Type = type;
        star.CreateSolarSystem(Sources());
        return star;
    }
};

/// The kinds of a star's bodies in list order.
inline std::vector<SpatialObjectType> KindsOf(const Star& star) {
    std::vector<SpatialObjectType> kinds;
    for (const auto& info : star.ListSpatialObjectInfos) kinds.push_back(info->Type);
    return kinds;
}
