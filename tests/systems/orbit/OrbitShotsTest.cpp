#include "BodyGame.h"

// Not a check: pictures of each orbit screen for a look beside the mock-ups.
TEST(OrbitShots, DISABLED_EachOrbitScreen) {
    BodyGame game;
    game.ClearSystem();
    game.AddPlanet(SpatialObjectType::GasPlanet, {{ResourceType::Hydrogen, 40}, {ResourceType::Helium, 12}}, 4);
    game.AddPlanet(SpatialObjectType::TerrestrialPlanet, {{ResourceType::Iron, 30}}, 1);
    game.AddPlanet(SpatialObjectType::GardenPlanet, {{ResourceType::Iron, 30}}, 0);
    BodyGame::Give(TechnologyType::GeoScan);
    BodyGame::Give(TechnologyType::LifeSeed);
    BodyGame::Give(TechnologyType::HydrogenProbe);
    BodyGame::Give(TechnologyType::Ultraprobe);
    BodyGame::Give(TechnologyType::DeathSeed);
    game.Orbit(1);
    game.Shot("orbit-gas");
    game->Tap("ShowSolarSystemView");
    game->Wait(1.5);
    game.Orbit(2);
    game.Shot("orbit-rocky");
    game->Tap("ShowSolarSystemView");
    game->Wait(1.5);
    game.Orbit(3);
    game.Shot("orbit-garden");
    game->Tap("ShowSolarSystemView");
    game->Wait(1.5);
    game.Orbit(0);
    game.Shot("orbit-star");
}
