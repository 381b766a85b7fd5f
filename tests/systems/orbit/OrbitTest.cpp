#include "BodyGame.h"
#include "galaxy/PlanetTexture.h"
#include "galaxy/RenderingPlanet3D.h"
#include "systems/orbit/OrbitalView.h"
#include "systems/orbit/PlanetModel.h"

#include "engine/ui/Planet.h"

namespace {
using T = TechnologyType;

void GiveVexil(int tons) { BodyGame::player().SpaceShip->AddResource(ResourceType::Vexil, tons); }
int Vexil() { return BodyGame::player().SpaceShip->GetResourceCount(ResourceType::Vexil); }
} // namespace

// Each action shows only while the technology it needs works: the scan everywhere, the life seed on rocky worlds,
// the probe of a star only through the ultraprobe, whatever hydrogen probe is aboard; a gas giant's probe always.
TEST(OrbitScreens, EachActionShowsOnlyWithItsTechnology) {
    struct Case {
        const char* what;
        int body;
        std::vector<T> give, takeAway;
        std::string screen;
        std::vector<std::string> shown, hidden;
    };
    const std::vector<Case> cases{
        {"bare rocky",
         2,
         {},
         {T::GeoScan, T::LifeSeed},
         "OrbitalViewRocky",
         {"ShowPopupLand"},
         {"ShowPopupGeoScan", "PlantLifeSeed"}},
        {"equipped rocky",
         2,
         {T::GeoScan, T::LifeSeed},
         {},
         "OrbitalViewRocky",
         {"ShowPopupLand", "ShowPopupGeoScan", "PlantLifeSeed"},
         {}},
        {"gas giant without a probe",
         1,
         {},
         {T::HydrogenProbe, T::GeoScan},
         "OrbitalViewGas",
         {"ShowPopupProbe"},
         {"ShowPopupGeoScan"}},
        {"star with a hydrogen probe only",
         0,
         {T::HydrogenProbe},
         {T::Ultraprobe, T::DeathSeed},
         "OrbitalViewStar",
         {},
         {"ShowPopupProbe", "PlantDeathSeed"}},
        {"star with an ultraprobe and a death seed",
         0,
         {T::Ultraprobe, T::DeathSeed, T::GeoScan},
         {},
         "OrbitalViewStar",
         {"ShowPopupProbe", "PlantDeathSeed", "ShowPopupGeoScan"},
         {}},
    };
    for (const auto& c : cases) {
        BodyGame game;
        game.ClearSystem();
        game.AddPlanet(SpatialObjectType::GasPlanet);
        game.AddPlanet(SpatialObjectType::TerrestrialPlanet);
        for (auto t : c.give) BodyGame::Give(t);
        for (auto t : c.takeAway) BodyGame::TakeAway(t);
        game.Orbit(c.body);
        EXPECT_EQ(game.Screen(), c.screen) << c.what;
        for (const auto& control : c.shown) EXPECT_TRUE(game.Has(control)) << c.what << ": " << control;
        for (const auto& control : c.hidden) EXPECT_FALSE(game.Has(control)) << c.what << ": " << control;
    }
}

// The garden's orbit shows its planet in its clouds and offers the landing.
TEST(OrbitScreens, TheGardenOrbitShowsItsPlanetAndItsLanding) {
    BodyGame game;
    game.ClearSystem();
    game.AddPlanet(SpatialObjectType::GardenPlanet);
    BodyGame::Give(T::GeoScan);
    game.Orbit(1);
    EXPECT_EQ(game.Screen(), "OrbitalViewGarden");
    EXPECT_TRUE(game.Has("ShowPopupGeoScan"));
    EXPECT_TRUE(game.Has("ShowPopupLand"));
    const auto* sphere = OrbitalView::Instance->ui.Model->ui.PlanetSurface.Get();
    ASSERT_NE(sphere, nullptr);
    EXPECT_NE(sphere->clouds, nullptr) << "gardens wear their clouds";
}

// A life seed takes a ton of Vexil, turns the planet into a garden, and two seconds later its garden's orbit comes;
// turned down, the panel comes back; without Vexil the player is told and nothing changes.
TEST(OrbitScreens, ALifeSeedTurnsTheRockyWorldIntoAGarden) {
    BodyGame game;
    game.ClearSystem();
    auto& planet = game.AddPlanet(SpatialObjectType::TerrestrialPlanet);
    BodyGame::Give(T::LifeSeed);
    game.Orbit(1);
    ASSERT_EQ(game.Screen(), "OrbitalViewRocky");

    game->Tap("PlantLifeSeed");
    game->Wait(0.4);
    EXPECT_EQ(planet.Type, SpatialObjectType::TerrestrialPlanet);
    EXPECT_TRUE(game.PopupShown("Popup")) << "no Vexil: the message";
    game->Tap("HidePopup");
    game->Wait(0.4);

    GiveVexil(2);
    game->Tap("PlantLifeSeed");
    game->Wait(0.4);
    EXPECT_FALSE(game.Has("PlantLifeSeed")) << "the panel gives way to the question";
    game->Tap("Cancel");
    game->Wait(0.4);
    EXPECT_TRUE(game.Has("PlantLifeSeed")) << "turned down, the panel comes back";
    EXPECT_EQ(Vexil(), 2);
    EXPECT_FALSE(Earned(AchievementType::UseLifeSeed)) << "nothing planted yet";

    const int terraformed = BodyGame::player().CountPlanetsTerraformed;
    game->Tap("PlantLifeSeed");
    game->Wait(0.4);
    game->Tap("Confirm");
    game->Wait(0.5);
    EXPECT_EQ(planet.Type, SpatialObjectType::GardenPlanet);
    EXPECT_EQ(Vexil(), 1);
    EXPECT_EQ(BodyGame::player().CountPlanetsTerraformed, terraformed + 1);
    EXPECT_TRUE(Earned(AchievementType::UseLifeSeed));
    EXPECT_TRUE(OrbitalView::Instance->ui.Model->IsTerraforming()) << "life spreads over the planet";
    const int looks = PlanetTexture::Instance->Count(PlanetType::Garden);
    EXPECT_GE(planet.IndexRendering, 0);
    EXPECT_LT(planet.IndexRendering, looks);
    const auto& surfaces = PlanetTexture::Instance->GetRendering(PlanetType::Garden, planet.IndexRendering).Surfaces;
    EXPECT_LT(planet.IndexBackground, static_cast<int>(surfaces.size()));
    EXPECT_EQ(game.Screen(), "OrbitalViewRocky") << "the garden's orbit waits for the growth";
    game->Wait(2.5);
    EXPECT_EQ(game.Screen(), "OrbitalViewGarden");
}

// At the yellow goal's star the garden is always the same look and landing.
TEST(OrbitScreens, ALifeSeedAtTheYellowGoalGivesItsOwnGarden) {
    BodyGame game;
    game.ClearSystem();
    auto& planet = game.AddPlanet(SpatialObjectType::TerrestrialPlanet);
    planet.IndexBackground = 3;
    BodyGame::star().IsYellowObjective = true;
    BodyGame::Give(T::LifeSeed);
    GiveVexil(1);
    game.Orbit(1);
    game->Tap("PlantLifeSeed");
    game->Wait(0.4);
    game->Tap("Confirm");
    game->Wait(0.3);
    EXPECT_EQ(planet.IndexRendering, 1);
    EXPECT_EQ(planet.IndexBackground, 0);
}

// A player who leaves the orbit while life spreads is not pulled back to the garden's orbit: the planet is a garden
// all the same, and its orbit is there when the player comes back.
TEST(OrbitScreens, LeavingDuringTheGrowthIsNotUndone) {
    BodyGame game;
    game.ClearSystem();
    auto& planet = game.AddPlanet(SpatialObjectType::TerrestrialPlanet);
    BodyGame::Give(T::LifeSeed);
    GiveVexil(1);
    game.Orbit(1);
    const auto fuel = BodyGame::player().Fuel;
    game->Tap("PlantLifeSeed");
    game->Wait(0.4);
    game->Tap("Confirm");
    game->Wait(0.2);
    game->Tap("ShowSolarSystemView");
    game->Wait(3);
    EXPECT_EQ(game.Screen(), "SolarSystemView");
    EXPECT_EQ(planet.Type, SpatialObjectType::GardenPlanet);
    game->Tap("Body 1");
    game->Wait(1.5);
    EXPECT_EQ(game.Screen(), "OrbitalViewGarden") << "the orbited body is entered again at no cost";
    EXPECT_EQ(BodyGame::player().Fuel, fuel);
}

// The death seed burns a ton of Vexil and the star with it: the black hole's orbit comes once the collapse has
// played, and a second ton takes the ship through the wormhole onto the map of black holes.
TEST(OrbitScreens, ADeathSeedMakesABlackHoleAndItsWormholeLeadsToTheBlackHoles) {
    BodyGame game;
    game.ClearSystem();
    auto& garden = game.AddPlanet(SpatialObjectType::GardenPlanet);
    BodyGame::Give(T::DeathSeed);
    BodyGame::Give(T::WormholeGenerator);
    game.Orbit(0);
    ASSERT_EQ(game.Screen(), "OrbitalViewStar");
    EXPECT_TRUE(Earned(AchievementType::OrbitAStar));
    EXPECT_FALSE(Earned(AchievementType::OrbitABlackHole));
    game->Tap("PlantDeathSeed");
    game->Wait(0.4);
    EXPECT_TRUE(game.PopupShown("Popup")) << "no Vexil: the message";
    game->Tap("HidePopup");
    game->Wait(0.3);

    GiveVexil(2);
    const int destroyed = BodyGame::player().CountStarsDestroyed;
    game->Tap("PlantDeathSeed");
    game->Wait(0.4);
    game->Tap("Confirm");
    game->Wait(0.3);
    EXPECT_EQ(BodyGame::star().Type, SolarSystemType::BlackHole);
    EXPECT_EQ(garden.Type, SpatialObjectType::TerrestrialPlanet) << "its gardens die with it";
    EXPECT_EQ(BodyGame::player().CountStarsDestroyed, destroyed + 1);
    EXPECT_EQ(Vexil(), 1);
    EXPECT_EQ(game.Screen(), "OrbitalViewStar") << "the collapse plays first";
    game->Wait(3.5);
    ASSERT_EQ(game.Screen(), "OrbitalViewBlackHole");
    EXPECT_TRUE(Earned(AchievementType::OrbitABlackHole));

    ASSERT_TRUE(game.Has("EnterBlackHole"));
    EXPECT_FALSE(Earned(AchievementType::TravelThroughWormhole));
    const int jumps = BodyGame::player().CountWormholeJumps;
    game->Tap("EnterBlackHole");
    game->Wait(0.3);
    EXPECT_EQ(Vexil(), 0);
    EXPECT_EQ(BodyGame::player().CountWormholeJumps, jumps + 1);
    EXPECT_TRUE(Earned(AchievementType::TravelThroughWormhole));
    EXPECT_TRUE(GameplayManager::Instance->IsInBlackHoleMode);
    EXPECT_FALSE(game.Has("EnterBlackHole")) << "the ship falls in once";
    game->Wait(3);
    EXPECT_EQ(game.Screen(), "GalaxyView");
}

// Coming back from the find of a probe, the gas giant keeps the pose it had; entered from the system, it takes its
// record's tilt.
TEST(OrbitScreens, TheGasGiantKeepsItsPoseComingBackFromTheFind) {
    BodyGame game;
    game.ClearSystem();
    auto& planet = game.AddPlanet(SpatialObjectType::GasPlanet);
    planet.InitialRotation = {80, 0};
    BodyGame::FindScreen();
    game.Orbit(1);
    auto* sphere = OrbitalView::Instance->ui.Model->ui.PlanetSurface.Get();
    ASSERT_NE(sphere, nullptr);
    EXPECT_FLOAT_EQ(sphere->tilt, PlanetModel::TiltOf(planet));
    sphere->tilt = 0.9F;
    BodyGame::FindScreen().ChangeView();
    game->Wait(1);
    View::Instance->OrbitalScreen->ChangeView();
    game->Wait(1);
    EXPECT_EQ(game.Screen(), "OrbitalViewGas");
    EXPECT_FLOAT_EQ(sphere->tilt, 0.9F);
    game->Tap("ShowSolarSystemView");
    game->Wait(1.5);
    game->Tap("Body 1");
    game->Wait(1.5);
    EXPECT_FLOAT_EQ(sphere->tilt, PlanetModel::TiltOf(planet));
}

// The rocky orbit's own landing fuel, which no button calls: paid when the player holds it; otherwise the last
// chance comes with no move waiting, and its confirmation changes nothing.
TEST(OrbitScreens, TheRockyOrbitsLandingFuelIsPaidOrOffersAnEmptyLastChance) {
    BodyGame game;
    game.ClearSystem();
    game.AddPlanet(SpatialObjectType::TerrestrialPlanet);
    game.Orbit(1);
    auto* rocky = View::Instance->OrbitalRockyView->Get<OrbitalViewRocky>();
    ASSERT_NE(rocky, nullptr);
    const int cost = GameplayManager::Instance->ComputeFuelConsumptionLandOnRocky();
    BodyGame::player().Fuel = cost + 2;
    rocky->Land();
    EXPECT_EQ(BodyGame::player().Fuel, 2);
    EXPECT_FALSE(game.PopupShown("PopupLastChance"));
    rocky->Land();
    game->Wait(0.4);
    ASSERT_TRUE(game.PopupShown("PopupLastChance"));
    const int used = BodyGame::player().LastChanceUsed;
    game->Tap("OkPopupLastChance");
    game->Wait(0.4);
    EXPECT_EQ(BodyGame::player().Fuel, 2);
    EXPECT_EQ(BodyGame::player().LastChanceUsed, used) << "nothing was rolled for";
    EXPECT_EQ(game.Screen(), "OrbitalViewRocky");
}
