#include "BodyGame.h"

// Not checks: pictures of each screen around a body, for a look beside the mock-ups. Run by hand.
TEST(BodyShots, DISABLED_EachScreen) {
    BodyGame game;
    game.ClearSystem();
    game.AddPlanet(SpatialObjectType::GasPlanet, {{ResourceType::Hydrogen, 40}, {ResourceType::Helium, 12}}, 4);
    auto& rocky =
        game.AddPlanet(SpatialObjectType::TerrestrialPlanet, {{ResourceType::Iron, 30}, {ResourceType::Gold, 4}}, 1);
    rocky.HasArtifact = true;
    game.AddPlanet(SpatialObjectType::GardenPlanet, {{ResourceType::Iron, 30}}, 0);
    game.AddStation(SpaceShipResourceType::Fuel);
    auto& emissary = game.AddPlanet(SpatialObjectType::TerrestrialPlanet, {{ResourceType::Iron, 30}}, 3);
    emissary.HasEmissary = true;
    BodyGame::player().AlienRacesIdDiscovered = {2};
    for (auto t :
         {TechnologyType::WormholeGenerator, TechnologyType::DeathSeed, TechnologyType::GeoScan,
          TechnologyType::LifeSeed, TechnologyType::HydrogenProbe, TechnologyType::Ultraprobe, TechnologyType::Drill})
        BodyGame::Give(t);
    BodyGame::player().SpaceShip->AddResource(ResourceType::Vexil, 3);
    auto back = [&] {
        game->Tap("ShowSolarSystemView");
        game->Wait(1.5);
    };
    game.Orbit(1);
    game.Shot("orbit-gas");
    game->Tap("ShowPopupProbe");
    game->Wait(0.5);
    game->Tap("Add");
    game->Tap("Add");
    game->Tap("Add");
    game.Shot("probe");
    game->Tap("HidePopupProbe");
    game->Wait(0.5);
    game->Tap("ShowPopupGeoScan");
    game->Wait(0.5);
    game.Shot("geoscan");
    game->Tap("Hide");
    game->Wait(0.5);
    back();
    game.Orbit(3);
    game.Shot("orbit-garden");
    back();
    game.Orbit(2);
    game.Shot("orbit-rocky");
    game->Tap("ShowPopupLand");
    game->Wait(0.5);
    game.Shot("landing");
    game->Tap("Land");
    game->Wait(1.5);
    game.Shot("surface-artifact");
    game->Tap("GetArtifact");
    game->Wait(1);
    game.Shot("surface-result");
    game->Key("Return");
    game->Wait(1);
    game.Shot("surface");
    game->Tap("ShowPopupDrill");
    game->Wait(0.5);
    game.Shot("drill");
    game->Tap("HidePopupDrill");
    game->Wait(0.5);
    game->Tap("ShowPopupTakeOff");
    game->Wait(0.5);
    game.Shot("takeoff");
    game->Tap("TakeOff");
    game->Wait(1.5);
    game->Tap("PlantLifeSeed");
    game->Wait(0.4);
    game->Tap("Confirm");
    game->Wait(0.8);
    game.Shot("lifeseed-half");
    game->Wait(0.7);
    game.Shot("lifeseed-late");
    game->Wait(2);
    back();
    game.Orbit(5);
    game->Tap("ShowPopupLand");
    game->Wait(0.5);
    game->Tap("Land");
    game->Wait(1.5);
    game.Shot("surface-emissary");
    game->Tap("FinishEmissaryDialog");
    game->Wait(1);
    game->Tap("ShowPopupTakeOff");
    game->Wait(0.5);
    game->Tap("TakeOff");
    game->Wait(1.5);
    back();
    game.Orbit(4);
    game.Shot("station");
    back();
    game.Orbit(0);
    game.Shot("orbit-star");
    game->Tap("PlantDeathSeed");
    game->Wait(0.4);
    game->Tap("Confirm");
    game->Wait(0.6);
    game.Shot("collapse-early");
    game->Wait(0.8);
    game.Shot("collapse-flash");
    game->Wait(0.5);
    game.Shot("collapse-open");
    game->Wait(2);
    game.Shot("orbit-blackhole");
    game->Tap("EnterBlackHole");
    game->Wait(0.9);
    game.Shot("wormhole-fall");
}

// Not checks: the orbit, the landing question and the surface in the narrowest and the widest windows.
TEST(BodyShots, DISABLED_NarrowAndWide) {
    for (const auto& [size, name] :
         std::vector<std::pair<glm::ivec2, std::string>>{{{1024, 768}, "4x3"}, {{2520, 1080}, "21x9"}}) {
        BodyGame game(size, 7);
        game.ClearSystem();
        game.AddPlanet(SpatialObjectType::TerrestrialPlanet, {{ResourceType::Iron, 30}}, 4);
        BodyGame::Give(TechnologyType::GeoScan);
        game.Orbit(1);
        game.Shot("orbit-" + name);
        game->Tap("ShowPopupLand");
        game->Wait(0.5);
        game->Tap("Land");
        game->Wait(1.5);
        game.Shot("surface-" + name);
    }
}
