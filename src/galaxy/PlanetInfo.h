#pragma once

#include <glm/vec2.hpp>

#include "galaxy/SpatialObjectInfo.h"

/// How a garden's aliens meet the player, drawn at the first landing; `None` until then. Saved by number.
enum class AlienDiplomacyType : int { None = 0, GiveVexil = 1, GiveTech = 2, Afraid = 3 };

/// A planet: gas giant, rocky world or garden. Its kind fixes its look family (`PlanetTypeOf`); the record keeps
/// only indexes into that family's looks. The constructor draws the size, and the save reader uses it too, so a
/// loaded planet consumes the same draws before its saved size replaces the drawn one.
class PlanetInfo final : public SpatialObjectInfo, public IHasResources {
public:
    /// `GasPlanet`, `TerrestrialPlanet` or `GardenPlanet`. Draws the size: one draw of 1..3, then a second draw
    /// for 1 (a large world) and 3 (a small spread around 0.7); 2 gives 1.0 with no second draw.
    explicit PlanetInfo(SpatialObjectType type);

    std::vector<ResourceQuantity>& ListResourceQuantity() override { return stock_; }
    const std::vector<ResourceQuantity>& ListResourceQuantity() const override { return stock_; }
    using IHasResources::HasResources;
    /// The stock has an entry of that kind, whatever its tons.
    [[nodiscard]] bool HasResources(ResourceType type) const;
    /// Sets `MainResource` to the kind with the largest stock, the earliest kind on a tie; undef with no stock.
    void RecomputeMainResource();

    /// Decides the ring look the first time and answers it from then on: 0 no ring, k > 0 ring texture k - 1. Only a
    /// gas giant with Helium may have rings, and only it draws: 79 times in 100 one of `ringTextureCount` rings.
    int GetRingId(int ringTextureCount);

    bool IsOccupiedByEnemy = false;
    /// Not saved: recomputed from the loaded stock.
    ResourceType MainResource = ResourceType::undef;
    /// The look within the planet's family; -1 until generated.
    int IndexRendering = -1;
    /// Tilt and spin of the planet model, in degrees.
    glm::vec2 InitialRotation{0, 0};
    /// The landing background among the look's surfaces; -1 when the look has none. Not saved: a loaded planet
    /// lands on background 0.
    int IndexBackground = 0;
    bool HasArtifact = false;
    bool HasEmissary = false;
    float Size = 0.7F;
    /// -1 until `GetRingId` has decided.
    int RingId = -1;
    bool CanEncounterLife = true;
    bool IsAlienObjective = false;
    int AlienId = -1;
    AlienDiplomacyType DiplomacyType = AlienDiplomacyType::None;
    /// The garden trade under way; not saved.
    int IsAlienApproving = -1;
    ResourceType ResourceTypeWantedByAlien = ResourceType::undef;

private:
    std::vector<ResourceQuantity> stock_;
};

/// The look family of a planet kind: gas giants wear `Gas` looks, rocky worlds `Rocky`, gardens `Garden`.
[[nodiscard]] PlanetType PlanetTypeOf(SpatialObjectType planetKind);
