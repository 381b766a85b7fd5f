#pragma once

#include <vector>

#include "core/Enums.h"
#include "core/ResourceQuantity.h"

class PlanetInfo;
class PlanetTexture;
struct Resource;
class StarInfo;

/// A body's stock, drawn resource by resource from Iron to Platinum with one draw each (also for a kind that
/// cannot be there). A kind is present when the draw a (1..100) is at most its weight w for the body's kind; it
/// then gets (w - a) x rarity / (2w) tons. Iron, Oxygen and Hydrogen, once present, have at least 10 t; any other
/// kind with no tons is absent; Helium, once present, is given 15 to 20 t by one more draw.
/// How likely a resource is to be present on a body of that kind, 0 to 100; 0 for a body that holds no stock.
[[nodiscard]] int PresenceWeight(const Resource& resource, SpatialObjectType body);

[[nodiscard]] std::vector<ResourceQuantity> DrawStock(const std::vector<Resource>& resources, SpatialObjectType body);

/// The star's stock.
void ComputePlanetResources(StarInfo& star, const std::vector<Resource>& resources);
/// The planet's stock, its main resource (the largest stock, the earliest kind on a tie), then its look and
/// landing background, in that order.
void ComputePlanetResources(PlanetInfo& planet, const std::vector<Resource>& resources, PlanetTexture& looks);
/// The look within the planet's family, then a landing background among that look's surfaces (-1, with no draw,
/// when it has none).
void DrawPlanetLook(PlanetInfo& planet, PlanetTexture& looks);
