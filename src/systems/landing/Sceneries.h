#pragma once

#include "engine/scene/Node.h"

class PlanetTexture;
struct SurfacePlanet;

/// The landing sceneries: one object template for each landing background that the planet looks name, a
/// full-screen picture of the ground under its sky, named after the template without its "Surface." prefix.
namespace sceneries {

/// Registers a template for every landing background of the looks that none answers yet.
void Register(const PlanetTexture& looks);

/// Puts the scenery of `surface` up on `layer` as `shown`, or takes it down. Back from the find of a drilling
/// (`keepAsLeft`), the scenery is as it was left.
void SetShown(engine::Ref<engine::Node>& shown, engine::Node* layer, const SurfacePlanet* surface, bool visible,
              bool keepAsLeft);

} // namespace sceneries
