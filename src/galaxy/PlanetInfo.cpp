/*
 * Draws a planet's size, searches its stock and settles its ring. The size comes with
 * construction, while the main resource and the ring read the stock and so belong after it is
 * filled. `GetRingId` keeps even a 0, so asking before the stock is there would normally leave a
 * gas giant bare for good.
 */
#include "galaxy/PlanetInfo.h"

#include "core/DebugMode.h"

#include <algorithm>

#include "core/Dice.h"
#include "engine/Log.h"

PlanetInfo::PlanetInfo(SpatialObjectType type) : SpatialObjectInfo(type) {
    switch (Dice::Range(1, 4)) {
    case 1:
        Size = 0.7F + Dice::Range(0.15F, 0.25F);
        break;
    case 2:
        Size = 1.0F;
        break;
    default:
        Size = 0.7F + Dice::Range(-0.05F, 0.05F);
        break;
    }
}

bool PlanetInfo::HasResources(ResourceType type) const {
    return std::ranges::any_of(stock_, [type](const ResourceQuantity& q) { return q.ResourceType == type; });
}

void PlanetInfo::RecomputeMainResource() {
    MainResource = ResourceType::undef;
    bool first = true;
    int largest = 0;
    for (const auto& quantity : stock_) {
        // `first` lets the opening entry win even with 0 tons; the strict comparison then keeps
        // the earlier of two equals, so 10, 30, 30 picks the second.
        if (first || quantity.Tons > largest) {
            largest = quantity.Tons;
            MainResource = quantity.ResourceType;
            first = false;
        }
    }
}

int PlanetInfo::GetRingId(int ringTextureCount) {
    if (RingId != -1) return RingId;
    // Stored ahead of the tests, so each early return below leaves a settled 0 and later calls
    // draw nothing.
    RingId = 0;
    const bool always = DebugMode::Read(&DebugSwitches::AlwaysRings);
    if (Type != SpatialObjectType::GasPlanet || (!always && !HasResources(ResourceType::Helium))) return RingId;
    // The draw is made either way, so that the switch changes nothing else of the run.
    if (Dice::Range(0, 100) <= 20 && !always) {
        engine::Log::Warning("No Rings");
        return RingId;
    }
    // Without ring textures a drawn ring could not be shown: the planet stays bare.
    if (ringTextureCount < 1) {
        engine::Log::Error("No ring textures for a ringed planet");
        return RingId;
    }
    // With 3 textures the draw is 0 to 2 and the answer 1 to 3, which keeps 0 free for no ring.
    RingId = Dice::Range(0, ringTextureCount) + 1;
    return RingId;
}

PlanetType PlanetTypeOf(SpatialObjectType planetKind) {
    switch (planetKind) {
    case SpatialObjectType::GasPlanet:
        return PlanetType::Gas;
    case SpatialObjectType::GardenPlanet:
        return PlanetType::Garden;
    default:
        return PlanetType::Rocky;
    }
}
