/*
 * Drives garden visits by tapping controls, then reads the outcome from the hold, the player and
 * the map. The first test runs a table of talks, each in a fresh BodyGame, and compares goods and
 * technologies with the row's numbers. The second stages a garden on another star and follows one
 * race through pick-up, objective, arrival and farewell, where each stage needs the state left by
 * the one before. Waits after taps let a screen or popup change before the next look.
 */
#include "../galaxy/map/MapFixture.h"
#include "../systems/garden/GardenGame.h"
#include "systems/found/ResourceFoundView.h"

// Gardens played by taps, from the orbit to the panel that comes back: each way a talk can end, and an escort
// from an emissary's surface to its people's garden across the map.

namespace {
using R = ResourceType;
using map_fixture::ControlOf;
using map_fixture::Map;

// Closes the result screen, when one shows, and lets the talk go.
void CloseResults(BodyGame& game) {
    game->Wait(0.5);
    if (game->CanTap("HideResultValues"))
        game->Tap("HideResultValues");
    else
        game->Key("Return");
    // Callers check controls and popups as soon as this returns, so the next panel needs time to
    // come up.
    game->Wait(1);
}
} // namespace

// Each ending, tapped through: what it brings, and whether the people will talk again.
TEST(GardenVoyage, EveryEndingOfATalk) {
    // One talk and its outcome. The taps are made in order. vexils is the final tonnage, as the
    // hold starts with none; technologies is a gain over the starting count; ironLost is taken
    // from the 3 tons staged.
    struct Case {
        std::string name;
        AlienDiplomacyType diplomacy;
        std::vector<std::string> taps;
        int vexils, technologies, ironLost;
        bool talksAgain;
    };
    const std::vector<Case> cases = {
        {"afraid", AlienDiplomacyType::Afraid, {"RewardAfraid"}, 1, 0, 0, false},
        {"vexil trade",
         AlienDiplomacyType::GiveVexil,
         {"Approve", "GiveResource", "RewardTradeSuccess"},
         1,
         1,
         1,
         false},
        {"technology trade",
         AlienDiplomacyType::GiveTech,
         {"Approve", "GiveResource", "RewardTradeSuccess"},
         0,
         1,
         1,
         false},
        {"hostile", AlienDiplomacyType::GiveVexil, {"Disapprove", "RewardHostile"}, 0, 0, 0, false},
        {"failed trade",
         AlienDiplomacyType::GiveTech,
         {"Approve", "SelectResource 1", "GiveResource", "RewardTradeFailed"},
         0,
         0,
         0,
         false},
        {"cancelled", AlienDiplomacyType::GiveVexil, {"Approve", "RewardTradeCancelled"}, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BodyGame game;
        auto& planet = StageGarden(
            game,
            {.diplomacy = c.diplomacy, .approving = 0, .visitedStars = 5, .hold = {{R::Iron, 3}, {R::Hydrogen, 3}}});
        // Iron is the wanted good and the one offered when nothing is selected, so a plain
        // GiveResource succeeds. "SelectResource 1" switches the offer to Hydrogen, which makes
        // the trade fail.
        planet.ResourceTypeWantedByAlien = R::Iron;
        auto& player = BodyGame::player();
        // Counted before landing, so only what the talk teaches is measured.
        const size_t technologies = player.ListKnownTechnologies.size();
        LandOnGarden(game);
        ASSERT_EQ(game.Screen(), "GardenView");
        game->Tap("ShowDiplomacy");
        game->Wait(0.6);
        for (const auto& tap : c.taps) {
            // A missing control ends the whole test, not just this case, because ASSERT returns
            // from the test body.
            ASSERT_TRUE(game.Has(tap)) << tap;
            game->Tap(tap);
            game->Wait(0.6);
        }
        CloseResults(game);
        EXPECT_EQ(Tons(R::Vexil), c.vexils);
        EXPECT_EQ(player.ListKnownTechnologies.size(), technologies + static_cast<size_t>(c.technologies));
        EXPECT_EQ(Tons(R::Iron), 3 - c.ironLost);
        // A failed trade still costs the ton that was offered: Hydrogen goes from 3 to 2 while
        // Iron stays at 3.
        EXPECT_EQ(Tons(R::Hydrogen), c.name == "failed trade" ? 2 : 3);
        EXPECT_EQ(game.Has("ShowDiplomacy"), c.talksAgain);
        EXPECT_TRUE(game.Has("ShowPopupTakeOff"));
        EXPECT_EQ(game.Screen(), "GardenView");
        EXPECT_TRUE(game->Look()["errors"].empty()) << game->Look()["errors"].dump();
    }
}

// An emissary's people taken aboard on a rocky world, carried to the garden of its people that the map marks,
// and set down there: the farewell gives its Vexils and the map lets the mark go.
TEST(GardenVoyage, AnEscortFromTheEmissaryToItsGarden) {
    BodyGame game;
    // This one id links the garden's people, the discovered race, the passenger and the map's
    // objective; they must all agree for the escort to find its garden.
    constexpr int kRace = 3;
    auto& player = BodyGame::player();
    Star* home = map_fixture::StarWithinTheFold(*game);
    ASSERT_NE(home, nullptr);
    game->Tap(ControlOf(*home)); // the star's system is made when it is first looked at
    game->Wait(0.5);
    Map().DeselectStar();
    home->IsVisited = true;
    home->IsExplored = true;
    // Keeps only entry 0, so the garden added next sits at index 1, the body that Orbit(1) opens
    // after the trip. This has to follow the first tap, which makes the system being cut down
    // here.
    home->ListSpatialObjectInfos.resize(1);
    auto& garden = home->AddSpatialObjectInfo(std::make_unique<PlanetInfo>(SpatialObjectType::GardenPlanet));
    garden.IndexRendering = 0;
    garden.AlienId = kRace;
    garden.ListResourceQuantity() = {{R::Carbon, 20}};

    game.ClearSystem();
    auto& rocky = game.AddPlanet(SpatialObjectType::TerrestrialPlanet);
    rocky.HasEmissary = true;
    // The only race known, and the one that the emissary's passenger is expected to belong to
    // below.
    player.AlienRacesIdDiscovered = {kRace};
    game.Orbit(1);
    game->Tap("ShowPopupLand");
    game->Wait(0.4);
    game->Tap("Land");
    game->Wait(1.5);
    ASSERT_TRUE(game.Has("FinishEmissaryDialog"));
    game->Tap("FinishEmissaryDialog");
    game->Wait(1.5);
    ASSERT_EQ(game.Screen(), "ResourceFoundView");
    game->Tap("TakeAllAction");
    game->Wait(0.5);
    game->Tap("HideResourceFoundView");
    game->Wait(2);
    ASSERT_TRUE(player.HasAlienOfRace(kRace));
    game->Tap("ShowPopupTakeOff");
    game->Wait(0.4);
    game->Tap("TakeOff");
    game->Wait(1.5);

    game->Tap("ShowGalaxyView");
    game->Wait(1.5);
    ASSERT_EQ(game.Screen(), "GalaxyView");
    // The escort shows in three places that must agree: the star index kept per race on the
    // player, the map's own mark, and the flag on the garden.
    EXPECT_EQ(player.EscortObjectiveByAlienRace[kRace], home->Index) << "the map marks the garden's star";
    EXPECT_TRUE(Map().HasAlienObjective(kRace));
    EXPECT_TRUE(garden.IsAlienObjective);
    game->Tap(ControlOf(*home));
    game->Wait(0.5);
    game->Tap("AbstractTravelToSelectesStar");
    ASSERT_TRUE(map_fixture::WaitForArrival(*game));
    game->Wait(1);
    ASSERT_EQ(player.CurrentStar(), home);

    // The landing should not depend on what the trip took from the gauges.
    player.Fuel = 100;
    player.Hull = 100;
    game.Orbit(1);
    ASSERT_EQ(game.Screen(), "OrbitalViewGarden");
    game->Tap("ShowPopupLand");
    game->Wait(0.4);
    game->Tap("Land");
    game->Wait(1.5);
    ASSERT_EQ(game.Screen(), "GardenView");
    ASSERT_TRUE(game.PopupShown("PopupLeaveAlien"));
    // The passenger has already left while the popup is still open; the Vexils come only once it
    // is closed.
    EXPECT_FALSE(player.HasAlienOfRace(kRace));
    // Taken between the two steps, so the difference is the farewell gift alone: from 0 tons,
    // anything from 1 to 5 passes.
    const int vexils = Tons(R::Vexil);
    game->Tap("AfterPopupGetAlien");
    game->Wait(0.6);
    EXPECT_GE(Tons(R::Vexil), vexils + 1);
    EXPECT_LE(Tons(R::Vexil), vexils + 5);
    EXPECT_EQ(player.EscortMissionsDone, 1);
    CloseResults(game);
    // One more popup follows the results and has to be hidden before the take-off is tapped.
    EXPECT_TRUE(game.PopupShown("PopupGainOxygen"));
    game->Tap("Hide");
    game->Wait(0.5);
    game->Tap("ShowPopupTakeOff");
    game->Wait(0.4);
    game->Tap("TakeOff");
    game->Wait(1.5);
    game->Tap("ShowGalaxyView");
    game->Wait(1.5);
    EXPECT_FALSE(Map().HasAlienObjective(kRace)) << "nobody aboard wants to go there any more";
    // contains leaves the table as it is, whereas operator[] would insert an entry for the race it
    // is asked about.
    EXPECT_FALSE(player.EscortObjectiveByAlienRace.contains(kRace));
}
