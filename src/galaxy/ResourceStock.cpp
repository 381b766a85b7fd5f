/*
 * Rolls what a star or planet holds and how a planet looks. `DrawStock` serves both, weighing each
 * resource for the body through `PresenceWeight`; the star keeps the result as it is, while the
 * planet goes on to its main resource and look. The dice are shared, so a draw added, dropped or
 * moved here shifts whatever is drawn later.
 */
#include "galaxy/ResourceStock.h"

#include <algorithm>

#include "core/Dice.h"
#include "core/catalogue/Resource.h"
#include "engine/Log.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/PlanetTexture.h"

namespace {

bool HasFloor(ResourceType type) {
    return type == ResourceType::Iron || type == ResourceType::Oxygen || type == ResourceType::Hydrogen;
}

} // namespace

int PresenceWeight(const Resource& resource, SpatialObjectType body) {
    switch (body) {
    case SpatialObjectType::GasPlanet:
        return resource.Gas;
    case SpatialObjectType::TerrestrialPlanet:
        return resource.Rocky;
    case SpatialObjectType::GardenPlanet:
        return resource.Garden;
    case SpatialObjectType::Star:
        return resource.Star;
    default:
        return 0;
    }
}

std::vector<ResourceQuantity> DrawStock(const std::vector<Resource>& resources, SpatialObjectType body) {
    std::vector<ResourceQuantity> stock;
    // Walks the enum by number, so the kinds from Iron to Platinum must stay contiguous, and their
    // order is the order of the draws.
    for (int kind = static_cast<int>(ResourceType::Iron); kind <= static_cast<int>(ResourceType::Platinum); ++kind) {
        const auto type = static_cast<ResourceType>(kind);
        const auto record = std::ranges::find(resources, type, &Resource::Type);
        // A kind missing from the catalogue cannot be there, but its draw is still made so the rest stays in step.
        if (record == resources.end()) engine::Log::Error("The catalogue has no resource {}", kind);
        const int weight = record == resources.end() ? 0 : PresenceWeight(*record, body);
        const int draw = Dice::Range(1, 101);
        // A weight of 0 always leaves here, as the draw is at least 1. That protects the lines
        // below from a missing record and from dividing by zero.
        if (draw > weight) continue;
        // Whole-number arithmetic, multiplied before it is divided: weight 60, draw 20 and rarity
        // 50 give 40 * 50 / 120 = 16 tons. A draw equal to the weight gives 0.
        int tons = (weight - draw) * record->Rarity / (2 * weight);
        if (HasFloor(type))
            tons = std::max(tons, 10);
        else if (tons <= 0)
            continue;
        // Replaces the computed tons. Helium that came to 0 has already been skipped, so it makes
        // no second draw.
        if (type == ResourceType::Helium) tons = Dice::Range(15, 21);
        stock.emplace_back(type, tons);
    }
    return stock;
}

void ComputePlanetResources(StarInfo& star, const std::vector<Resource>& resources) {
    star.ListResourceQuantity() = DrawStock(resources, SpatialObjectType::Star);
}

void ComputePlanetResources(PlanetInfo& planet, const std::vector<Resource>& resources, PlanetTexture& looks) {
    planet.ListResourceQuantity() = DrawStock(resources, planet.Type);
    planet.RecomputeMainResource();
    DrawPlanetLook(planet, looks);
}

void DrawPlanetLook(PlanetInfo& planet, PlanetTexture& looks) {
    const PlanetType family = PlanetTypeOf(planet.Type);
    planet.IndexRendering = looks.GetRandomIndex(family);
    // For a family without looks `GetRendering` answers a fallback, and the surfaces counted are
    // then those of the fallback.
    const int surfaces = static_cast<int>(looks.GetRendering(family, planet.IndexRendering).Surfaces.size());
    planet.IndexBackground = surfaces >= 1 ? Dice::Range(0, surfaces) : -1;
}
