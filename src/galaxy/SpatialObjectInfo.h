#pragma once

#include <vector>

#include "core/Enums.h"
#include "core/ResourceQuantity.h"

/// One body of a star system, kept in its star's ordered list. `Index` is the body's place in that list (the star
/// itself is at 0); the list assigns it whenever a record joins, so it is never saved. The player's selection and
/// orbit point into the list through it.
class SpatialObjectInfo {
public:
    explicit SpatialObjectInfo(SpatialObjectType type) : Type(type) {}
    virtual ~SpatialObjectInfo() = default;
    SpatialObjectInfo(const SpatialObjectInfo&) = default;
    SpatialObjectInfo& operator=(const SpatialObjectInfo&) = default;

    SpatialObjectType Type;
    int Index = 0;
};

/// The star at the heart of its system: always the first body, with a stock of its own to skim.
class StarInfo final : public SpatialObjectInfo, public IHasResources {
public:
    StarInfo() : SpatialObjectInfo(SpatialObjectType::Star) {}

    std::vector<ResourceQuantity>& ListResourceQuantity() override { return stock_; }
    const std::vector<ResourceQuantity>& ListResourceQuantity() const override { return stock_; }

private:
    std::vector<ResourceQuantity> stock_;
};

/// A station that refills one gauge. The station of the red and orange goals is re-typed `SpaceStationLegacy` and
/// refills nothing (`TypeJauge` 0).
class SpaceStationInfo final : public SpatialObjectInfo {
public:
    explicit SpaceStationInfo(SpatialObjectType type = SpatialObjectType::SpaceStation) : SpatialObjectInfo(type) {}

    /// `Fuel`, `Oxygen` or `Hull`; 0 for the goal station.
    SpaceShipResourceType TypeJauge = static_cast<SpaceShipResourceType>(0);
};

/// The green goal's station; it carries nothing but its place.
class JAStationInfo final : public SpatialObjectInfo {
public:
    JAStationInfo() : SpatialObjectInfo(SpatialObjectType::JAStation) {}
};
