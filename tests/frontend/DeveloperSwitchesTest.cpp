// The developer switches in real play: each one set through the application's options, as the playtest tool's
// --switch sets it, and its effect looked for in the running game; and every effect absent from a game that
// publishes none.

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TestGame.h"
#include "core/DebugMode.h"
#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/Star.h"
#include "galaxy/map/GalaxyView.h"
#include "galaxy/map/MapFixture.h"
#include "galaxy/map/PopupStar.h"
#include "screens/hud/MainView.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/SpaceShip.h"
#include "ship/TechnologyItem.h"
#include "story/AdventureReader.h"
#include "story/AlienDictionnary.h"

using namespace map_fixture;

namespace {

// Plays quick games and asks a table of probes whether each switch shows its effect. Rows pairs a
// switch with its probe, and PlayToMap starts a game with the given switches and brings it to the
// map. One test runs the whole table in a single game without switches and expects false from each
// probe, and another starts a new game for each row and expects true. The helpers reach the
// running game through global instances such as this one, so they can be called only once a game
// has been started.
GameplayManager& Manager() { return *GameplayManager::Instance; }

// The content of star `index`, made as the map makes it when the star is first needed.
Star& System(int index) {
    Star& star = *Map().StarAt(index);
    // Content is made once and then kept, so probes that look at the same star see the same
    // bodies. The index must belong to a star on the map, since the result of StarAt is used
    // without a check.
    if (!star.IsInitialized) Map().CreateSolarSystem(star);
    return star;
}

bool Holds(const Star& star, SpatialObjectType type) {
    return std::ranges::any_of(star.ListSpatialObjectInfos, [type](const auto& body) { return body->Type == type; });
}

bool EveryStar(int first, int last, SpatialObjectType type) {
    // Both ends are included. The search stops at the first star without such a body, so the
    // systems after it may not have been made.
    for (int i = first; i <= last; ++i)
        if (!Holds(System(i), type)) return false;
    return true;
}

// Every star among 1 to 8 whose system has planets ends on a garden planet, and some have planets.
bool GardensLast() {
    int planets = 0;
    for (int i = 1; i <= 8; ++i) {
        const auto& bodies = System(i).ListSpatialObjectInfos;
        // Searches from the back and passes over bodies that are not planets, so a station listed
        // after the last planet does not count as the end of the system.
        const auto last = std::ranges::find_if(bodies.rbegin(), bodies.rend(),
                                               [](const auto& body) { return dynamic_cast<PlanetInfo*>(body.get()); });
        if (last == bodies.rend()) continue;
        ++planets;
        if ((*last)->Type != SpatialObjectType::GardenPlanet) return false;
    }
    // Without this count, eight systems that have no planets at all would pass as a success.
    return planets > 0;
}

bool SlotHolds(int slot, TechnologyType type) {
    const EmptySlot* found = Manager().Player.SpaceShip->FindSlot(slot);
    // A missing slot, an empty one and one that holds something other than a technology all end as
    // null, so the answer is false in each case.
    auto* item = found && found->Item() ? found->Item()->AsTechnology() : nullptr;
    return item && item->Type() == type;
}

// The flag is passed as a pointer to a member, which lets one helper serve the five objective
// colours. Each colour's row looks at a star of its own: yellow at 2, blue at 3, green at 4,
// orange at 5 and red at 6.
bool Goal(int index, bool Star::*flag) { return Map().StarAt(index)->*flag; }

// What the switch changes, looked for in a game on the map: true when its effect shows. `early` looks as soon as
// the map opens, before the opening has played.
struct Row {
    // Also the key under which the tests store the result, so two rows must not share a name.
    std::string name;
    // Names and values are text, as the options take them. A row can set several: forcing the
    // first ship also needs the type to force.
    TestGame::Switches switches;
    // May change the game as well as look at it. It must give false, not crash, in a game where
    // DebugMode has no instance.
    std::function<bool(TestGame&)> effect;
    bool early = false;
};

// The order of the rows matters. The test without switches runs the probes that are not early one
// after another in the same game, so what one changes is still there for the next: the fuel spent
// for InfiniteRessources stays spent, and the journeys leave the ship elsewhere. A new row should
// leave the game usable for those below it.
std::vector<Row> Rows() {
    return {
        {"AlwaysSpaceStation",
         {{"AlwaysSpaceStation", "true"}},
         [](TestGame&) { return EveryStar(1, 4, SpatialObjectType::SpaceStation); }},
        {"AlwaysSpaceShip",
         {{"AlwaysSpaceShip", "true"}},
         [](TestGame&) { return EveryStar(1, 4, SpatialObjectType::AbandonedSpaceShip); }},
        {"AlwaysGardenPlanet", {{"AlwaysGardenPlanet", "true"}}, [](TestGame&) { return GardensLast(); }},
        {"BlackHoleInAllSystem",
         {{"BlackHoleInAllSystem", "true"}},
         [](TestGame&) {
             for (int i = 9; i <= 12; ++i)
                 if (System(i).Type != SolarSystemType::BlackHole) return false;
             return true;
         }},
        {"AlwaysRings",
         {{"AlwaysRings", "true"}},
         [](TestGame&) {
             // The planet is made by hand and belongs to no star, so the result doesn't depend on
             // what the map happened to contain.
             PlanetInfo giant(SpatialObjectType::GasPlanet);
             giant.ListResourceQuantity().clear(); // no Helium: no ring without the switch
             return giant.GetRingId(3) > 0;
         }},
        {"OverEquiped",
         {{"OverEquiped", "true"}},
         [](TestGame&) {
             const SpaceShip& ship = *Manager().Player.SpaceShip;
             return SlotHolds(8, TechnologyType::LifeSeed) && SlotHolds(6, TechnologyType::DeathSeed) &&
                    SlotHolds(7, TechnologyType::WormholeGenerator) &&
                    ship.GetResourceCount(ResourceType::Vexil) == 20 && ship.GetResourceCount(ResourceType::Iron) == 20;
         }},
        {"KnowAllTechnologies",
         {{"KnowAllTechnologies", "true"}},
         [](TestGame&) {
             const auto& known = Manager().Player.ListKnownTechnologies;
             return std::ranges::all_of(Data::Instance->Technologies, [&](const auto& technology) {
                 return std::ranges::find(known, technology.Type) != known.end();
             });
         }},
        {"KnowAllWords",
         {{"KnowAllWords", "true"}},
         [](TestGame&) {
             // Every word but those that the story replaces as it goes, which are never learnt.
             const auto& known = Manager().Player.ListKnownWords;
             return std::ranges::all_of(Data::Instance->Words, [&](const auto& word) {
                 return word.DynamiclyReplaced_CannotBeLearned || std::ranges::find(known, word.Human) != known.end();
             });
         }},
        {"DecodeAlienLanguage",
         {{"DecodeAlienLanguage", "true"}},
         [](TestGame&) {
             const auto& word = Data::Instance->Words.front();
             // In a game without the switch the translation is the alien word itself, so any other
             // result means that the language is being decoded.
             return AlienDictionnary::Translate("[" + word.Human + "]") != word.Alien;
         }},
        {"NextAdventureId",
         {{"NextAdventureId", "5"}},
         [](TestGame&) {
             // The type is compared along with the number, so an entry of another type that has
             // the id 5 does not pass.
             const auto adventure = AdventureReader::ReadRandAdventure(Manager().Player);
             return adventure && adventure->Type == AdventureType::Adventure && adventure->Id == 5;
         }},
        {"NearGreenObjective",
         {{"NearGreenObjective", "true"}},
         [](TestGame&) { return Goal(4, &Star::IsGreenObjective); }},
        {"NearBlueObjective",
         {{"NearBlueObjective", "true"}},
         [](TestGame&) { return Goal(3, &Star::IsBlueObjective); }},
        {"NearRedObjective", {{"NearRedObjective", "true"}}, [](TestGame&) { return Goal(6, &Star::IsRedObjective); }},
        {"NearYellowObjective",
         {{"NearYellowObjective", "true"}},
         [](TestGame&) { return Goal(2, &Star::IsYellowObjective); }},
        {"NearOrangeObjective",
         {{"NearOrangeObjective", "true"}},
         [](TestGame&) { return Goal(5, &Star::IsOrangeObjective); }},
        {"ForceInitialSpaceShipType",
         {{"ForceInitialSpaceShipType", "true"}, {"InitialSpaceShipType", "Cube"}},
         [](TestGame&) { return Manager().Player.SpaceShip->Type == SpaceShipType::Cube; }},
        {"ShowTravellingObjective",
         {{"ShowTravellingObjective", "false"}},
         [](TestGame& game) {
             // This switch acts when it is set to false, so the probe looks for something absent:
             // no scroll towards a star is under way and the galaxy button is already there. It
             // has to look early, before the opening has run its course in a normal game.
             game.Wait(0.5);
             return Map().StartTimeScrollingToStar == -1 && View::Instance->MainView->GalaxyButtonVisibility;
         },
         true},
        {"ClampGalaxy",
         {{"ClampGalaxy", "false"}},
         [](TestGame&) {
             // Asks for a place far outside the galaxy. The limit checked is ten times nearer than
             // the target, so the probe can tell a clamped camera from a free one without knowing
             // the galaxy's size.
             Map().MoveCamera({1e6F, 1e6F}, true);
             return View::Instance->CameraStars->GetNode().WorldPosition().x > 1e5F;
         }},
        {"InfiniteRessources",
         {{"InfiniteRessources", "true"}},
         [](TestGame& game) {
             // Spends some fuel first, since a full tank would prove nothing. With the switch the
             // fuel has to be back at 100 after the wait.
             Manager().ChangeFuel(-30, false);
             game.Wait(2.5);
             return Manager().Player.Fuel == 100;
         }},
        {"addRandomTechno",
         {{"addRandomTechno", "false"}},
         [](TestGame& game) {
             const size_t known = Manager().Player.ListKnownTechnologies.size();
             // The row publishes the switch as false only so that DebugMode exists, and the probe
             // turns it on in play. That way the number of known technologies can be taken just
             // before it acts. Without an instance nothing is set and the result is false.
             if (DebugMode::Instance) DebugMode::Instance->addRandomTechno = true;
             game.Wait(0.1);
             // A one-shot: it clears itself once it has acted.
             return DebugMode::Instance && !DebugMode::Instance->addRandomTechno &&
                    Manager().Player.ListKnownTechnologies.size() == known + 1;
         }},
        {"breakRandomTechno",
         {{"breakRandomTechno", "false"}},
         [](TestGame& game) {
             // Set in play like the switch above. With no instance the answer rests on the ship
             // alone, so no earlier probe may leave a broken technology behind.
             if (DebugMode::Instance) DebugMode::Instance->breakRandomTechno = true;
             game.Wait(0.1);
             return Manager().Player.SpaceShip->HasBrokenTechnology();
         }},
        {"TravelOutsideSpaceFolder",
         {{"TravelOutsideSpaceFolder", "true"}},
         [](TestGame& game) {
             // A star that the telescope sees beyond the fold's reach, chosen as a tap on it chooses it.
             for (int i = 1; i < Map().CountStar(); ++i) {
                 Star& star = *Map().StarAt(i);
                 const float d = Map().TapDistance(star);
                 // Keeps only a star that is out of the fold's range but still within the
                 // telescope's. The first such star decides the result and the others are not
                 // tried.
                 if (d <= RunPlayer().SpaceFolderRange || d > RunPlayer().TelescopeRange) continue;
                 RunPlayer().SetSelectedStar(&star);
                 // Called for its side effect: the star's content has to exist before the popup
                 // opens on it.
                 System(i);
                 Map().ShowPopupStar(false, true);
                 game.Wait(0.5);
                 // Read while the popup is still open, then kept, because the popup is closed
                 // again before returning so that it doesn't cover the map for the next probe.
                 const bool offered = game.CanTap("AbstractTravelToSelectesStar");
                 Map().HidePopupStar();
                 game.Wait(0.5);
                 return offered;
             }
             return false;
         }},
        {"ShowSolarSystemAfterAdventure",
         {{"ShowSolarSystemAfterAdventure", "false"}},
         [](TestGame& game) {
             Star* star = StarWithinTheFold(game);
             if (!star) return false;
             game.Tap(ControlOf(*star));
             game.Wait(0.5);
             game.Tap("AbstractTravelToSelectesStar");
             if (!WaitForArrival(game)) return false;
             // Plays the adventure by tapping whichever control is on offer, one tap a round,
             // until the results can be closed. The limit of 12 rounds keeps an adventure that
             // never gets there from holding up the test for ever.
             for (int i = 0; i < 12 && !game.CanTap("HideResultValues"); ++i) {
                 for (const char* control : {"ChooseAction 0", "CloseAdventure", "ShowResultValues"})
                     if (game.CanTap(control)) {
                         game.Tap(control);
                         break;
                     }
                 game.Wait(0.5);
             }
             if (!game.CanTap("HideResultValues")) return false;
             game.Tap("HideResultValues");
             game.Wait(2);
             // The probe is true only if closing the results led straight back to the galaxy.
             return View::Instance->CurrentViewConfiguration.Get() == View::Instance->GalaxyScreen.Get();
         }},
        {"NoAdventure",
         {{"NoAdventure", "true"}},
         [](TestGame& game) {
             Star* star = StarWithinTheFold(game);
             if (!star) return false;
             game.Tap(ControlOf(*star));
             game.Wait(0.5);
             game.Tap("AbstractTravelToSelectesStar");
             if (!WaitForArrival(game)) return false;
             game.Wait(2);
             // The star must also count as explored. A missing adventure screen alone could mean
             // that the visit never took place.
             return View::Instance->CurrentViewConfiguration.Get() != View::Instance->AdventureScreen.Get() &&
                    star->IsExplored;
         }},
        // Last: without the switch it ends the run.
        {"NoGameOver",
         {{"NoGameOver", "true"}},
         [](TestGame&) {
             // Takes far more than the 100 of a full tank, so the run ends unless the switch
             // prevents it.
             Manager().ChangeFuel(-1000, true);
             return Manager().Player.GameOver == GameOverType::None;
         }},
    };
}

// A quick game on the map, with its early probes run as soon as the map shows.
std::unique_ptr<TestGame> PlayToMap(const TestGame::Switches& switches, const std::vector<Row>& early,
                                    std::map<std::string, bool>& seen) {
    auto game = TestGame::AtTitle(7, switches);
    game->Tap("QuickGame");
    // Looks for the map up to 100 times with a wait of 0.1, so 10 in all, and then goes on with
    // whatever screen is showing.
    for (int i = 0; i < 100 && game->Look()["screen"] != "GalaxyView"; ++i) game->Wait(0.1);
    // Has to come before the long wait below, which lets the opening play out and would hide what
    // the early probes look for.
    for (const Row& row : early) seen[row.name] = row.effect(*game);
    game->Wait(6);
    return game;
}

} // namespace

TEST(DeveloperSwitches, WithoutDebugModeEveryReaderTakesItsDefault) {
    const std::vector<Row> rows = Rows();
    std::vector<Row> early;
    // The member itself serves as the condition, so the rows whose early flag is true are copied.
    std::ranges::copy_if(rows, std::back_inserter(early), &Row::early);
    std::map<std::string, bool> seen;
    auto game = PlayToMap({}, early, seen);
    // With no switches there must be no DebugMode at all. This makes sure that the probes below
    // see the defaults and not a set of switches that are all off.
    ASSERT_EQ(DebugMode::Instance.Get(), nullptr);
    for (const Row& row : rows)
        if (!row.early) seen[row.name] = row.effect(*game);
    for (const Row& row : rows) EXPECT_FALSE(seen[row.name]) << row.name << " acts with no switches published";
}

TEST(DeveloperSwitches, EachSwitchSetThroughTheOptionsShowsInPlay) {
    for (const Row& row : Rows()) {
        std::map<std::string, bool> seen;
        std::vector<Row> early;
        // The list holds this row or nothing, so its probe runs exactly once: inside PlayToMap if
        // it is early, otherwise after it.
        if (row.early) early.push_back(row);
        // Made anew for each row and before the game starts, so errors from the start are caught
        // and are blamed on the right switch.
        LogCapture log;
        auto game = PlayToMap(row.switches, early, seen);
        ASSERT_NE(DebugMode::Instance.Get(), nullptr) << row.name;
        if (!row.early) seen[row.name] = row.effect(*game);
        EXPECT_TRUE(seen[row.name]) << row.name << " has no effect";
        // The message is built only when the check fails, so front is not called on an empty list.
        EXPECT_TRUE(log.errors.empty()) << row.name << ": " << log.errors.front();
    }
}

TEST(DeveloperSwitches, AnUnknownSwitchOrABadValueIsLoggedAndTheOthersHold) {
    LogCapture log;
    // One name that doesn't exist, one number that can't be read and one good switch. The good one
    // comes last in the list, so it holds only if the bad entries before it don't stop the
    // reading.
    auto game = TestGame::AtTitle(7, {{"NoSuchSwitch", "true"}, {"NextAdventureId", "five"}, {"NoGameOver", "true"}});
    ASSERT_NE(DebugMode::Instance.Get(), nullptr);
    EXPECT_TRUE(DebugMode::Read(&DebugSwitches::NoGameOver));
    // The unreadable number leaves the switch at 0.
    EXPECT_EQ(DebugMode::Read(&DebugSwitches::NextAdventureId), 0);
    auto logged = [&log](const std::string& part) {
        // Looks for the name anywhere in a line, so the wording of the message is free to change
        // as long as it names the switch.
        return std::ranges::any_of(log.errors, [&](const std::string& line) { return line.find(part) != line.npos; });
    };
    EXPECT_TRUE(logged("NoSuchSwitch"));
    EXPECT_TRUE(logged("NextAdventureId"));
}
