/*
 * Plays the system screen from the player's side: a test makes a star with a list of bodies, opens
 * the view, taps controls by name and reads the player's gauges, the orbit index and the popup
 * back. The star itself is "Body 0", and the listed bodies follow from "Body 1" in the order
 * given. Selecting a body and orbiting it are two taps, and costs fall due at the second. Hull
 * damage is drawn from Dice, so tests that expect an exact amount seed it first.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "core/Dice.h"
#include "ship/SpaceShip.h"
#include "systems/SpatialObject.h"
#include "systems/SystemFixture.h"
#include "systems/orbit/OrbitalView.h"

using enum SpatialObjectType;

// Four bodies are asked for and five objects expected, because the star takes index 0. That is
// also why "Body 4" is the last one that can be tapped.
TEST(SystemScreen, ShowsTheStarAndOneBodyPerRecord) {
    SystemFixture f;
    f.MakeStar(SolarSystemType::YellowDwarf, {TerrestrialPlanet, GardenPlanet, GasPlanet, SpaceStation});
    f.Open();
    EXPECT_EQ(f.view->ListSpatialObjects.size(), 5U);
    for (const char* body : {"Body 0", "Body 1", "Body 2", "Body 3", "Body 4"}) EXPECT_TRUE(f.CanTap(body)) << body;
    EXPECT_FALSE(f.CanTap("Body 5"));
    EXPECT_TRUE(f.star->IsVisited);
    EXPECT_EQ(f.player().CountVisitedStars, 1);
    // Opening the same star a second time would show both a repeated visit count and objects left
    // over from the first opening.
    f.Reopen();
    EXPECT_EQ(f.player().CountVisitedStars, 1) << "a star is counted at its first opening only";
    EXPECT_EQ(f.view->ListSpatialObjects.size(), 5U) << "the objects are rebuilt, not added to";
    EXPECT_TRUE(f.CanTap("Body 4"));
}

// Before any orbit the marker is expected in the slot just after the last body: two bodies fill
// slots 0 and 1, so it stands in 2. Slots 0 to 3 are active even for two bodies, and the green
// goal's single station has its marker in 3 instead of 1.
TEST(SystemScreen, SlotsAndTheShipMarkerFollowTheBodies) {
    struct Case {
        const char* what;
        std::vector<SpatialObjectType> bodies;
        bool green;
        std::vector<int> active;
        int marker;
    };
    const std::vector<Case> cases{
        {"two bodies", {GasPlanet, TerrestrialPlanet}, false, {0, 1, 2, 3}, 2},
        {"four bodies", {GasPlanet, TerrestrialPlanet, GardenPlanet, SpaceStation}, false, {0, 1, 2, 3, 4}, 4},
        {"a full system",
         {TerrestrialPlanet, TerrestrialPlanet, GardenPlanet, GasPlanet, TerrestrialPlanet, SpaceStation,
          AbandonedSpaceShip},
         false,
         {0, 1, 2, 3, 4, 5, 6, 7},
         7},
        {"the green goal", {JAStation}, true, {0, 1, 2, 3}, 3},
    };
    for (const auto& c : cases) {
        SystemFixture f;
        // The goal flag goes through the reference MakeStar returns, and has to be set before
        // Open, which lays out the slots being checked.
        f.MakeStar(SolarSystemType::RedDwarf, c.bodies).IsGreenObjective = c.green;
        f.Open();
        EXPECT_EQ(f.ActiveSlots(), c.active) << c.what;
        EXPECT_EQ(f.MarkerSlot(), c.marker) << c.what;
    }
}

TEST(SystemScreen, TheMarkerStandsBesideTheOrbitedBodyAndIsGoneAroundTheStar) {
    SystemFixture f;
    f.MakeStar(SolarSystemType::YellowDwarf, {GasPlanet, TerrestrialPlanet, GardenPlanet});
    f.Open();
    f.Tap("Body 2");
    f.Tap("OrbitToSpatialObject");
    EXPECT_EQ(f.player().IndexOrbitSpatialObject, 2);
    f.Reopen();
    // Slots count from 0 without the star, so "Body 2" corresponds to slot 1.
    EXPECT_EQ(f.MarkerSlot(), 1);

    f.Tap("Body 0");
    f.Tap("OrbitToSpatialObject");
    EXPECT_EQ(f.player().IndexOrbitSpatialObject, 0);
    f.Reopen();
    // A slot of -1 means that no marker is shown.
    EXPECT_EQ(f.MarkerSlot(), -1);
    EXPECT_TRUE(f.CanTap("Body 3"));
}

TEST(SystemScreen, ATapSelectsTheBodyAndItsPopupTellsTheCost) {
    SystemFixture f;
    f.MakeStar(SolarSystemType::YellowDwarf, {TerrestrialPlanet, GasPlanet});
    f.Open();
    EXPECT_FALSE(f.PopupShown());
    f.Tap("Body 1");
    ASSERT_TRUE(f.PopupShown());
    // The star is also record 0 of this list, so "Body 1" matches index 1 here as it does in the
    // view's own list.
    EXPECT_EQ(f.player().SelectedSpatialObjectInfo, f.star->ListSpatialObjectInfos[1].get());
    EXPECT_EQ(f.Text("SpaceObjectName"), "<rockyPlanet>");
    EXPECT_EQ(f.Text("SpaceObjectDescription"), "<descRocky>");
    EXPECT_EQ(f.Text("TextFuel"), std::to_string(f.manager->ComputeFuelConsumptionTravelToSpatialObject()));
    EXPECT_EQ(f.Text("TextOxygen"), std::to_string(f.manager->ComputeOxygenConsumptionTravelToSpatialObject()));
    EXPECT_TRUE(f.view->ListSpatialObjects[1]->IsSelected());

    f.Tap("Body 2");
    EXPECT_TRUE(f.PopupShown());
    EXPECT_EQ(f.Text("SpaceObjectName"), "<gaseous>") << "the popup shows the newly tapped body";
    EXPECT_FALSE(f.view->ListSpatialObjects[1]->IsSelected());
    EXPECT_TRUE(f.view->ListSpatialObjects[2]->IsSelected());

    f.Tap("Body 0");
    EXPECT_EQ(f.Text("SpaceObjectName"), "<yellowDwarf>");
    EXPECT_EQ(f.Text("SpaceObjectDescription"), "<descYellowDwarf>");
}

TEST(SystemScreen, OrbitingPaysFuelAndOxygenAndTheHullByTheBody) {
    struct Case {
        const char* what;
        SolarSystemType star;
        std::string body;
        // Null for a body whose orbit must leave the hull untouched; otherwise the method that
        // draws the damage for this kind of body.
        int (GameplayManager::*damage)() const;
    };
    const std::vector<Case> cases{
        {"a rocky planet", SolarSystemType::YellowDwarf, "Body 1", nullptr},
        {"a station", SolarSystemType::YellowDwarf, "Body 3", nullptr},
        {"a gas giant", SolarSystemType::YellowDwarf, "Body 2", &GameplayManager::ComputeDamagesOrbitGasPlanet},
        {"a yellow dwarf", SolarSystemType::YellowDwarf, "Body 0", &GameplayManager::ComputeDamagesOrbitStar},
        {"a red dwarf", SolarSystemType::RedDwarf, "Body 0", &GameplayManager::ComputeDamagesOrbitRedDwarf},
        {"a blue giant", SolarSystemType::BlueGiant, "Body 0", &GameplayManager::ComputeDamagesOrbitBlueGiant},
        {"a neutron star", SolarSystemType::NeutronStar, "Body 0", &GameplayManager::ComputeDamagesOrbitNeutronStar},
        {"a black hole", SolarSystemType::BlackHole, "Body 0", &GameplayManager::ComputeDamagesOrbitBlackHole},
    };
    for (const auto& c : cases) {
        // A new fixture for each case brings the gauges back to 100, which the subtractions below
        // start from.
        SystemFixture f;
        f.MakeStar(c.star, {TerrestrialPlanet, GasPlanet, SpaceStation});
        f.Open();
        auto& m = *f.manager;
        const int fuel = m.ComputeFuelConsumptionTravelToSpatialObject();
        const int oxygen = m.ComputeOxygenConsumptionTravelToSpatialObject();
        // With a cost of zero, the fuel check further down would pass even if nothing were paid.
        ASSERT_GT(fuel, 0);
        f.Tap(c.body);
        // The damage is a draw: the same draw is made for the expectation and for the orbit.
        Dice::Seed(11);
        const int damage = c.damage ? (m.*c.damage)() : 0;
        if (c.damage) {
            ASSERT_GT(damage, 0) << c.what;
        }
        // Computing the expectation used up the draw, so the seed is set again for the orbit to
        // meet the same one. The body was tapped before the first seeding, which leaves only the
        // orbit tap between seed and damage.
        Dice::Seed(11);
        f.Tap("OrbitToSpatialObject");
        EXPECT_EQ(f.player().Fuel, 100 - fuel) << c.what;
        EXPECT_EQ(f.player().Oxygen, 100 - oxygen) << c.what;
        EXPECT_EQ(f.player().Hull, 100 - damage) << c.what;
        // Dropping the five characters of "Body " leaves the index: "Body 3" gives 3.
        EXPECT_EQ(f.player().IndexOrbitSpatialObject, std::stoi(c.body.substr(5))) << c.what;
    }
}

TEST(SystemScreen, TappingTheOrbitedBodyEntersItAgainAtNoCost) {
    SystemFixture f;
    f.MakeStar(SolarSystemType::YellowDwarf, {GasPlanet});
    // The orbit view is built under the same parent as the system view, so that there is a real
    // screen to enter and to compare with at the end.
    auto& orbit = OrbitalView::Build(*f.view->GetNode().Parent());
    f.Open();
    f.Tap("Body 1");
    f.Tap("OrbitToSpatialObject");
    const int fuel = f.player().Fuel, oxygen = f.player().Oxygen, hull = f.player().Hull;
    // Proves that the first orbit did cost hull, so the unchanged gauges after the second entry
    // mean something.
    ASSERT_LT(hull, 100);
    // Back on the system screen, as its button brings the player.
    orbit.GetNode().SetActive(false);
    f.view->GetNode().SetActive(true);
    View::Instance->CurrentView = f.view->GetNode();
    f.Reopen();
    f.Tap("Body 1");
    EXPECT_EQ(f.player().Fuel, fuel);
    EXPECT_EQ(f.player().Oxygen, oxygen);
    EXPECT_EQ(f.player().Hull, hull);
    EXPECT_FALSE(f.PopupShown()) << "no popup: the orbit is entered at once";
    EXPECT_EQ(View::Instance->CurrentView.Get(), &orbit.GetNode()) << "the gas giant's orbit is entered again";
}

TEST(SystemScreen, WithoutAWorkingReactorNothingIsPaid) {
    SystemFixture f;
    f.MakeStar(SolarSystemType::YellowDwarf, {TerrestrialPlanet});
    f.Open();
    auto& ship = *f.player().SpaceShip;
    // The reactor is broken only after the screen is open, and the body can still be selected; the
    // refusal comes at the orbit tap.
    ship.GetTechnology(TechnologyType::InterplanetaryReactor)->IsWorking = false;
    f.Tap("Body 1");
    f.Tap("OrbitToSpatialObject");
    EXPECT_EQ(f.screens.messages, std::vector<std::string>{"isBroken"});
    EXPECT_EQ(f.player().Fuel, 100);
    // The index stays at -1, the value for no orbit; 0 would mean an orbit around the star.
    EXPECT_EQ(f.player().IndexOrbitSpatialObject, -1);
}

TEST(SystemScreen, AWonLastChanceMakesTheOrbitFreeButNotHarmless) {
    SystemFixture f;
    f.MakeStar(SolarSystemType::RedDwarf, {TerrestrialPlanet});
    f.Open();
    // An empty tank cannot cover the trip, so the orbit tap asks for a last chance instead of
    // paying.
    f.player().Fuel = 0;
    f.Tap("Body 0");
    f.Tap("OrbitToSpatialObject");
    ASSERT_EQ(f.screens.lastChances, 1);
    EXPECT_EQ(f.player().IndexOrbitSpatialObject, -1) << "nothing happens before the answer";
    Dice::Seed(5);
    (void)Dice::Range(0, 100); // the last chance's roll
    // Winning takes one roll before the damage is drawn. The expectation therefore skips one roll
    // after seeding, and the same seed is set again just before the answer.
    const int damage = f.manager->ComputeDamagesOrbitRedDwarf();
    const int oxygen = f.player().Oxygen;
    // 100 settles the roll as a win; the losing test uses 0.
    f.player().LastChance = 100;
    Dice::Seed(5);
    f.manager->OkPopupLastChance();
    ASSERT_EQ(f.screens.messages, std::vector<std::string>{"lastChanceSuccessful"});
    // The orbit and its damage are checked once the success message has been closed.
    f.screens.closeMessage();
    EXPECT_EQ(f.player().Fuel, 0);
    EXPECT_EQ(f.player().Oxygen, oxygen);
    EXPECT_EQ(f.player().Hull, 100 - damage);
    EXPECT_EQ(f.player().IndexOrbitSpatialObject, 0);
    EXPECT_EQ(f.player().GameOver, GameOverType::None);
}

TEST(SystemScreen, ALostLastChancePaysAnywayAndEndsTheRun) {
    SystemFixture f;
    f.MakeStar(SolarSystemType::YellowDwarf, {TerrestrialPlanet});
    f.Open();
    // One unit is less than the trip costs, so the last chance is offered. Losing still takes that
    // unit, and the gauge ends at 0 rather than below it.
    f.player().Fuel = 1;
    f.Tap("Body 1");
    f.Tap("OrbitToSpatialObject");
    ASSERT_EQ(f.screens.lastChances, 1);
    f.player().LastChance = 0;
    f.manager->OkPopupLastChance();
    EXPECT_EQ(f.player().Fuel, 0);
    EXPECT_EQ(f.player().GameOver, GameOverType::OutOfFuel);
}
