#include "../orbit/BodyGame.h"
#include "DeveloperSwitch.h"
#include "core/catalogue/Data.h"
#include "engine/ui/Image.h"
#include "galaxy/PlanetTexture.h"
#include "ship/SlotItem.h"
#include "systems/found/ResourceFoundView.h"
#include "systems/landing/LandView.h"

namespace {
using T = TechnologyType;

int LandingFuel() { return GameplayManager::Instance->ComputeFuelConsumptionLandOnRocky(); }

// A rocky world in orbit, with a drill aboard and a find screen to go to.
PlanetInfo& OrbitARockyWorld(BodyGame& game) {
    game.ClearSystem();
    auto& planet = game.AddPlanet(SpatialObjectType::TerrestrialPlanet, {{ResourceType::Iron, 40}});
    BodyGame::Give(T::Drill);
    BodyGame::FindScreen();
    game.Orbit(1);
    EXPECT_EQ(game.Screen(), "OrbitalViewRocky");
    return planet;
}

void Land(BodyGame& game) {
    game->Tap("ShowPopupLand");
    game->Wait(0.4);
    game->Tap("Land");
    game->Wait(1.5);
}
} // namespace

// Landing with exactly the fuel it costs lands with none left; the surface offers the drill and the take-off, and
// of the heads-up display's screens only the ship's, so that nobody leaves without taking off.
TEST(Landing, ExactlyTheFuelLandsWithNoneLeft) {
    BodyGame game;
    OrbitARockyWorld(game);
    BodyGame::player().Fuel = LandingFuel();
    game->Tap("ShowPopupLand");
    game->Wait(0.4);
    ASSERT_TRUE(game.PopupShown("PopupLand"));
    EXPECT_EQ(game.Text("FuelText"), std::to_string(LandingFuel()));
    EXPECT_TRUE(game.Text("HullText").empty()) << "a rocky landing costs no hull";
    game->Tap("Land");
    game->Wait(1.5);
    EXPECT_EQ(game.Screen(), "LandView");
    EXPECT_EQ(BodyGame::player().Fuel, 0);
    EXPECT_TRUE(game.Has("ShowPopupDrill"));
    EXPECT_TRUE(game.Has("ShowPopupTakeOff"));
    EXPECT_FALSE(game.Has("ShowGalaxyView"));
    EXPECT_FALSE(game.Has("ShowSolarSystemView"));
}

// One fuel short, the last chance is offered; turned down, the orbit's panel comes back and nothing is paid;
// turned down at the landing question itself, likewise.
TEST(Landing, TurningDownTheLastChanceOrTheLandingBringsThePanelBack) {
    BodyGame game;
    OrbitARockyWorld(game);
    BodyGame::player().Fuel = LandingFuel() - 1;
    game->Tap("ShowPopupLand");
    game->Wait(0.4);
    game->Tap("ShowPanel");
    game->Wait(0.4);
    EXPECT_TRUE(game.Has("ShowPopupLand")) << "the landing turned down";

    game->Tap("ShowPopupLand");
    game->Wait(0.4);
    game->Tap("Land");
    game->Wait(0.4);
    ASSERT_TRUE(game.PopupShown("PopupLastChance"));
    EXPECT_FALSE(game.Has("ShowPopupLand"));
    game->Tap("Hide");
    game->Wait(0.4);
    EXPECT_TRUE(game.Has("ShowPopupLand")) << "the last chance turned down";
    EXPECT_EQ(BodyGame::player().Fuel, LandingFuel() - 1);
    EXPECT_EQ(game.Screen(), "OrbitalViewRocky");
}

// The last chance on landing: lost, the landing is paid and the gauge runs out; won, the ship lands for free.
TEST(Landing, TheLastChanceLandsPaidOrFree) {
    for (const int chance : {0, 100}) {
        BodyGame game;
        OrbitARockyWorld(game);
        BodyGame::player().Fuel = LandingFuel() - 1;
        BodyGame::player().LastChance = chance;
        game->Tap("ShowPopupLand");
        game->Wait(0.4);
        game->Tap("Land");
        game->Wait(0.4);
        game->Tap("OkPopupLastChance");
        game->Wait(0.5);
        if (chance == 100) {
            ASSERT_TRUE(game.Has("HidePopup")) << "the success is told";
            EXPECT_FALSE(game.Has("ShowPopupLand")) << "no panel while the success is told";
            game->Tap("HidePopup");
            game->Wait(1.5);
            EXPECT_EQ(game.Screen(), "LandView");
            EXPECT_EQ(BodyGame::player().Fuel, LandingFuel() - 1) << "landed for free";
        } else {
            game->Wait(1.5);
            EXPECT_NE(BodyGame::player().GameOver, GameOverType::None) << "the fuel ran out";
        }
    }
}

// Drilling from the ground pays the depth and opens the find; back from it the scenery is the same, and taking
// off pays fuel and oxygen, destroys the scenery and returns to the planet's orbit.
TEST(Landing, DrillThenTakeOffBackToOrbit) {
    BodyGame game;
    OrbitARockyWorld(game);
    Land(game);
    ASSERT_EQ(game.Screen(), "LandView");
    const engine::Node* scenery = LandView::Instance->Landscape();
    ASSERT_NE(scenery, nullptr);
    const int fuel = BodyGame::player().Fuel;
    game->Tap("ShowPopupDrill");
    game->Wait(0.4);
    ASSERT_TRUE(game.PopupShown("PopupDrill"));
    game->Tap("Subtract");
    game->Tap("Drill");
    game->Wait(0.6);
    EXPECT_EQ(BodyGame::player().Fuel, fuel - 4);
    EXPECT_EQ(GameplayManager::Instance->LevelMine, 4);
    EXPECT_TRUE(BodyGame::InFind());
    View::Instance->LandScreen->ChangeView();
    game->Wait(1);
    EXPECT_EQ(game.Screen(), "LandView");
    EXPECT_EQ(LandView::Instance->Landscape(), scenery) << "the scenery stays through the find";

    const int beforeFuel = BodyGame::player().Fuel, beforeOxygen = BodyGame::player().Oxygen;
    game->Tap("ShowPopupTakeOff");
    game->Wait(0.4);
    game->Tap("HidePopupTakeOff");
    game->Wait(0.4);
    EXPECT_TRUE(game.Has("ShowPopupTakeOff")) << "the take-off turned down";
    game->Tap("ShowPopupTakeOff");
    game->Wait(0.4);
    EXPECT_EQ(game.Text("OxygenText"), std::to_string(GameplayManager::Instance->ComputeOxygenConsumptionLeaveRocky()));
    game->Tap("TakeOff");
    game->Wait(1.5);
    EXPECT_EQ(game.Screen(), "OrbitalViewRocky");
    EXPECT_EQ(BodyGame::player().Fuel, beforeFuel - GameplayManager::Instance->ComputeFuelConsumptionLeaveRocky());
    EXPECT_EQ(BodyGame::player().Oxygen,
              beforeOxygen - GameplayManager::Instance->ComputeOxygenConsumptionLeaveRocky());
    EXPECT_EQ(LandView::Instance->Landscape(), nullptr);
}

// Too little oxygen to take off offers the last chance; won, the ship takes off for free; turned down, the
// surface's panel comes back.
TEST(Landing, TakingOffShortOfOxygen) {
    BodyGame game;
    OrbitARockyWorld(game);
    Land(game);
    BodyGame::player().Oxygen = 0;
    BodyGame::player().LastChance = 100;
    game->Tap("ShowPopupTakeOff");
    game->Wait(0.4);
    game->Tap("TakeOff");
    game->Wait(0.4);
    ASSERT_TRUE(game.PopupShown("PopupLastChance"));
    game->Tap("Hide");
    game->Wait(0.4);
    EXPECT_TRUE(game.Has("ShowPopupTakeOff"));
    const int fuel = BodyGame::player().Fuel;
    game->Tap("ShowPopupTakeOff");
    game->Wait(0.4);
    game->Tap("TakeOff");
    game->Wait(0.4);
    game->Tap("OkPopupLastChance");
    game->Wait(0.4);
    game->Tap("HidePopup");
    game->Wait(1.5);
    EXPECT_EQ(game.Screen(), "OrbitalViewRocky");
    EXPECT_EQ(BodyGame::player().Fuel, fuel);
    EXPECT_EQ(BodyGame::player().Oxygen, 0);
}

// An artifact is shown at the first landing and taught by the result screen, after which the player is still on
// the ground; a planet whose artifact can no longer be found loses its flag all the same.
TEST(Landing, AnArtifactIsFoundOnceAndLeavesThePlayerOnTheGround) {
    for (const bool left : {true, false}) {
        BodyGame game;
        game.ClearSystem();
        auto& planet = game.AddPlanet(SpatialObjectType::TerrestrialPlanet);
        planet.HasArtifact = true;
        auto& unknown = BodyGame::player().ListUnknownArtifacts;
        if (!left) unknown.clear();
        const size_t before = unknown.size();
        const size_t known = BodyGame::player().ListKnownTechnologies.size();
        game.Orbit(1);
        Land(game);
        EXPECT_FALSE(planet.HasArtifact);
        if (!left) {
            EXPECT_FALSE(game.PopupShown("PopupArtifact"));
            EXPECT_FALSE(Earned(AchievementType::FoundArtefeact)) << "every artifact is known already";
            continue;
        }
        ASSERT_TRUE(game.PopupShown("PopupArtifact"));
        EXPECT_TRUE(Earned(AchievementType::FoundArtefeact));
        EXPECT_EQ(unknown.size(), before - 1);
        EXPECT_FALSE(game.Text("ArtifactText").empty());
        game->Tap("GetArtifact");
        game->Wait(0.6);
        EXPECT_EQ(BodyGame::player().ListKnownTechnologies.size(), known + 1) << "a technology is learnt";
        game->Key("Return");
        game->Wait(1.5);
        EXPECT_EQ(game.Screen(), "LandView") << "still on the ground";
        EXPECT_TRUE(game.Has("ShowPopupTakeOff"));
    }
}

// An emissary waits only for a player who has met some people; met, the dialogue shows the people's words and
// ends with its passenger handed to the find screen. The planet keeps the race either way.
TEST(Landing, AnEmissaryComesOnlyToAPlayerWhoHasMetAPeople) {
    for (const bool met : {false, true}) {
        BodyGame game;
        game.ClearSystem();
        auto& planet = game.AddPlanet(SpatialObjectType::TerrestrialPlanet);
        planet.HasEmissary = true;
        BodyGame::FindScreen();
        BodyGame::player().AlienRacesIdDiscovered = met ? std::vector<int>{3} : std::vector<int>{};
        game.Orbit(1);
        Land(game);
        EXPECT_FALSE(planet.HasEmissary);
        if (!met) {
            EXPECT_FALSE(game.Has("FinishEmissaryDialog"));
            EXPECT_TRUE(game.Has("ShowPopupTakeOff"));
            continue;
        }
        ASSERT_TRUE(game.Has("FinishEmissaryDialog"));
        EXPECT_FALSE(game.Has("ShowPopupTakeOff")) << "the talk comes first";
        EXPECT_EQ(planet.AlienId, 3);
        EXPECT_EQ(game.Text("AlienRaceName"), Data::Instance->AlienRaces[3].RaceName);
        EXPECT_NE(game.Text("AlienText").find(Data::Instance->AlienRaces[3].RaceName), std::string::npos);
        game->Tap("FinishEmissaryDialog");
        game->Wait(1);
        ASSERT_TRUE(BodyGame::InFind());
        EXPECT_EQ(BodyGame::player().AlienToFind, -1) << "the find screen took the passenger";
        const SlotItem* passenger = ResourceFoundView::Instance->Slots().front()->Item();
        ASSERT_TRUE(passenger && passenger->AsResource());
        EXPECT_EQ(passenger->AsResource()->Type(), ResourceType::Alien);
        EXPECT_EQ(passenger->AsResource()->AlienId, 3);
        EXPECT_EQ(planet.AlienId, 3);
    }
}

// With the developers' switches every landing on a rocky world finds an artifact while some are left to find, and
// meets an emissary of a people already met.
TEST(Landing, TheDevelopersSwitchesBringAnArtifactAndAnEmissaryToEveryRockyWorld) {
    {
        BodyGame game;
        PublishSwitch(&DebugSwitches::ArtifactOnAllRocky);
        game.ClearSystem();
        auto& planet = game.AddPlanet(SpatialObjectType::TerrestrialPlanet);
        ASSERT_FALSE(planet.HasArtifact);
        const size_t before = BodyGame::player().ListUnknownArtifacts.size();
        ASSERT_GT(before, 0U);
        game.Orbit(1);
        Land(game);
        EXPECT_TRUE(game.PopupShown("PopupArtifact"));
        EXPECT_EQ(BodyGame::player().ListUnknownArtifacts.size(), before - 1);
    }
    {
        BodyGame game;
        PublishSwitch(&DebugSwitches::EmissaryOnAllRocky);
        game.ClearSystem();
        auto& planet = game.AddPlanet(SpatialObjectType::TerrestrialPlanet);
        ASSERT_FALSE(planet.HasEmissary);
        BodyGame::FindScreen();
        BodyGame::player().AlienRacesIdDiscovered = {3};
        game.Orbit(1);
        Land(game);
        EXPECT_TRUE(game.Has("FinishEmissaryDialog"));
        EXPECT_EQ(planet.AlienId, 3);
    }
}

// A people that the catalogue does not hold sends no emissary: no talk, no empty portraits, the panel to hand.
TEST(Landing, AnEmissaryOfAnUnknownPeopleDoesNotCome) {
    BodyGame game;
    game.ClearSystem();
    auto& planet = game.AddPlanet(SpatialObjectType::TerrestrialPlanet);
    planet.HasEmissary = true;
    BodyGame::player().AlienRacesIdDiscovered = {static_cast<int>(Data::Instance->AlienRaces.size())};
    game.Orbit(1);
    Land(game);
    EXPECT_FALSE(planet.HasEmissary);
    EXPECT_FALSE(game.Has("FinishEmissaryDialog"));
    EXPECT_TRUE(game.Has("ShowPopupTakeOff"));
    ASSERT_TRUE(LandView::Instance);
    EXPECT_FALSE(LandView::Instance->ui.AlienPortrait->GetNode().ActiveSelf());
    EXPECT_FALSE(LandView::Instance->ui.PlayerPortrait->GetNode().ActiveSelf());
}

// The emissary's words: those the player has learnt read plainly, the rest are set apart in the alien spelling.
TEST(Landing, TheEmissarysKnownWordsAreSetApart) {
    BodyGame game;
    auto& known = BodyGame::player().ListKnownWords;
    known.clear();
    const std::string unknown = LandView::EmissaryText("Zorl");
    known.push_back("TOI");
    const std::string learnt = LandView::EmissaryText("Zorl");
    EXPECT_NE(unknown.find("Zorl"), std::string::npos);
    EXPECT_EQ(unknown.find('['), std::string::npos) << unknown;
    auto marked = [](const std::string& text) { return std::count(text.begin(), text.end(), '<') / 2; };
    EXPECT_EQ(marked(unknown) - marked(learnt), 2) << "\"TOI\" twice no longer set apart:\n" << learnt;
}

// A landing background out of range, as on a former garden after a death seed, falls back to the look's first.
TEST(Landing, ABackgroundOutOfRangeFallsBackToTheFirst) {
    BodyGame game;
    PlanetInfo planet(SpatialObjectType::TerrestrialPlanet);
    auto& looks = *PlanetTexture::Instance;
    planet.IndexRendering = 0;
    // A rocky look with more than one landing, so that the first is not the only answer.
    while (planet.IndexRendering < looks.Count(PlanetType::Rocky) &&
           looks.GetRendering(PlanetType::Rocky, planet.IndexRendering).Surfaces.size() < 2)
        ++planet.IndexRendering;
    const auto& surfaces = looks.GetRendering(PlanetType::Rocky, planet.IndexRendering).Surfaces;
    ASSERT_GE(surfaces.size(), 2U);
    for (const int index : {-1, static_cast<int>(surfaces.size()), 7}) {
        planet.IndexBackground = index;
        EXPECT_EQ(LandView::Surface(planet), &surfaces[0]) << index;
    }
    planet.IndexBackground = 1;
    EXPECT_EQ(LandView::Surface(planet), &surfaces[1]);
}

// From the ground the ship screen is the one screen of the heads-up display, and it offers only its way back.
TEST(Landing, FromTheGroundTheShipScreenLeadsOnlyBack) {
    BodyGame game;
    auto& view = *View::Instance;
    auto& rect = engine::ui::Child(*view.Canvas, "SpaceShipView");
    rect.Stretch();
    rect.Add<::Screen>();
    auto& ship = rect.Add<ViewConfiguration>();
    ship.ScreenTransitions.push_back({});
    rect.GetNode().SetActive(false);
    view.SpaceShipScreen = ship;
    OrbitARockyWorld(game);
    Land(game);
    ASSERT_EQ(game.Screen(), "LandView");
    EXPECT_FALSE(game.Has("ShowGalaxyView"));
    EXPECT_FALSE(game.Has("ShowSolarSystemView"));
    ASSERT_TRUE(game.Has("ShowSpaceShipView"));
    game->Tap("ShowSpaceShipView");
    game->Wait(1);
    EXPECT_EQ(game.Screen(), "SpaceShipView");
    EXPECT_FALSE(game.Has("ShowGalaxyView"));
    EXPECT_FALSE(game.Has("ShowSolarSystemView"));
    view.BackToPreviousView();
    game->Wait(1);
    EXPECT_EQ(game.Screen(), "LandView");
    EXPECT_NE(LandView::Instance->Landscape(), nullptr) << "the scenery is laid again";
}

// Without a working reactor the ship neither lands nor takes off: the message says why, and its close brings the
// panel back.
TEST(Landing, WithoutAReactorNeitherLandingNorTakeOff) {
    for (const bool landed : {false, true}) {
        BodyGame game;
        OrbitARockyWorld(game);
        if (landed) Land(game);
        const std::string button = landed ? "ShowPopupTakeOff" : "ShowPopupLand";
        BodyGame::TakeAway(T::InterplanetaryReactor);
        const int fuel = BodyGame::player().Fuel;
        game->Tap(button);
        game->Wait(0.4);
        EXPECT_TRUE(game.PopupShown("Popup")) << button;
        EXPECT_FALSE(game.PopupShown(landed ? "PopupTakeOff" : "PopupLand")) << button;
        game->Tap("HidePopup");
        game->Wait(0.4);
        EXPECT_TRUE(game.Has(button));
        EXPECT_EQ(BodyGame::player().Fuel, fuel);
        EXPECT_EQ(game.Screen(), landed ? "LandView" : "OrbitalViewRocky");
    }
}
