#pragma once

#include <vector>

#include "core/Enums.h"
#include "core/ResourceReference.h"
#include "core/ResourceReferenceTemplate.h"
#include "engine/render/Color.h"

namespace engine {
class Texture;
}

/// One landing background of a planet look: the scenery cloned under the landscape layer, and the tint that the
/// player's small ship takes standing on it.
struct SurfacePlanet {
    ResourceReferenceTemplate BackgroundTemplate;
    engine::Color ColorStarShip{1, 1, 1, 1};
};

/// The shell drawn around a planet: a rim glow (alpha 0 for none) and, for worlds with weather, a cloud layer.
struct PlanetAtmosphere {
    engine::Color Glow{0, 0, 0, 0};
    ResourceReference<engine::Texture> Clouds;
};

/// One authored look of a planet family: how the shared planet model is dressed in the system and orbit screens,
/// and where a lander may come down. Gas giants have no surfaces.
struct RenderingPlanet3D {
    PlanetType Type = PlanetType::Rocky;
    /// The surface texture wrapped on the planet model.
    ResourceReference<engine::Texture> InSolarSystem;
    PlanetAtmosphere Atmosphere;
    /// The back light of the orbit scene; the front light takes the star's colour.
    engine::Color BackLight{1, 1, 1, 1};
    std::vector<SurfacePlanet> Surfaces;
};
