#include <gtest/gtest.h>

#include "../../galaxy/map/MapFixture.h"
#include "../../ship/boarding/BoardingGame.h"
#include "../../systems/garden/GardenGame.h"
#include "SceneGame.h"
#include "core/catalogue/Data.h"
#include "ship/SlotItem.h"
#include "ship/TechnologyItem.h"

// The story scenes, each from the moment of the run that opens it, talked through by taps to what it leaves behind.

namespace {
using namespace scene_game;
using R = ResourceType;

/// A jump to a new star within the fold, by taps, once the run has seen `visited` stars.
void JumpToANewStar(BodyGame& game, int visited) {
    BodyGame::player().CountVisitedStars = visited;
    Star* star = map_fixture::StarWithinTheFold(*game);
    ASSERT_NE(star, nullptr);
    game->Tap(map_fixture::ControlOf(*star));
    game->Wait(0.5);
    game->Tap("AbstractTravelToSelectesStar");
}

bool Knows(TechnologyType type) {
    return std::ranges::find(BodyGame::player().ListKnownTechnologies, type) !=
           BodyGame::player().ListKnownTechnologies.end();
}

bool KnowsADriveUpgrade() {
    for (const Technology& t : Data::Instance->Technologies)
        if (t.IsUpgradeOf == TechnologyType::SpaceFolder && Knows(t.Type)) return true;
    return false;
}

int WorkingTechnologies() {
    int working = 0;
    for (const auto* item : BodyGame::player().SpaceShip->GetTechnologies()) working += item->IsWorking ? 1 : 0;
    return working;
}

} // namespace

// At the fifteenth star a dark beacon: JA gives a better drive when one is left to give, and the green goal.
TEST(StoryScenes, TheGreenBeaconAtTheFifteenthStarGivesADriveAndTheGreenGoal) {
    for (const bool allKnown : {false, true}) {
        SCOPED_TRACE(allKnown ? "every drive known" : "drives to learn");
        BodyGame game;
        if (allKnown)
            for (const Technology& t : Data::Instance->Technologies)
                if (t.IsUpgradeOf == TechnologyType::SpaceFolder) BodyGame::player().LearnTechnology(t.Type);
        JumpToANewStar(game, 14);
        ASSERT_TRUE(WaitForScreen(*game, "NightBeaconGreenView", 15)) << game.Screen();
        EXPECT_EQ(TalkThrough(*game, "NightBeaconGreenView"), Lines("nightBeacon"));
        if (!allKnown) {
            // The drive is learnt on the result screen.
            CloseResults(*game);
        }
        ASSERT_TRUE(WaitForScreen(*game, "GalaxyView")) << game.Screen();
        auto& player = BodyGame::player();
        EXPECT_TRUE(player.IsNightBeaconGreenViewed);
        EXPECT_TRUE(KnowsADriveUpgrade());
        EXPECT_TRUE(Unlocked(SpaceShipType::Puce));
        EXPECT_TRUE(Earned(AchievementType::CutSceneNightBeacon));
        EXPECT_TRUE(RunSaved());
        EXPECT_EQ(player.CountVisitedStars, 15);
    }
}

// At the thirtieth star the Assessors take a few tons for each stack but the thread's, two memories and two
// machines.
TEST(StoryScenes, TheFirstContactAtTheThirtiethStarTakesItsDutyAndNamesTheBlueGoal) {
    BodyGame game;
    auto& player = BodyGame::player();
    player.IsNightBeaconGreenViewed = true;
    auto& ship = *player.SpaceShip;
    for (ResourceItem* stack : ship.GetResources()) stack->Destroy();
    // Two stacks of iron, each in a slot of its own.
    int stacks = 0;
    for (EmptySlot* slot : ship.GetCargoSlots(false))
        if (!slot->Item() && stacks < 2) {
            ship.CreateResourceItem(*slot, R::Iron, 10, -1);
            ++stacks;
        }
    ASSERT_EQ(stacks, 2);
    player.GetResource(R::Vexil, 2);
    const int working = WorkingTechnologies();
    JumpToANewStar(game, 29);
    ASSERT_TRUE(WaitForScreen(*game, "FirstContactBlueView", 15)) << game.Screen();
    TalkThrough(*game, "FirstContactBlueView");
    CloseResults(*game);
    ASSERT_TRUE(WaitForScreen(*game, "GalaxyView")) << game.Screen();
    // One loss of one to three tons for each stack of iron, taken from the iron aboard.
    const int lost = 20 - ship.GetResourceCount(R::Iron);
    EXPECT_GE(lost, 2);
    EXPECT_LE(lost, 6);
    EXPECT_EQ(ship.GetResourceCount(R::Vexil), 2) << "the thread owes nothing";
    EXPECT_EQ(WorkingTechnologies(), working - 2);
    EXPECT_TRUE(player.IsFirstContactBlueViewed);
    EXPECT_TRUE(Unlocked(SpaceShipType::Cube));
    EXPECT_TRUE(Earned(AchievementType::CutSceneFirstContact));
    EXPECT_TRUE(RunSaved());
}

// Refilling at the big station, the first to do so hears the will and is given the two tools.
TEST(StoryScenes, TheLegacyAtTheBigStationTeachesTheWormholeAndTheDeathSeed) {
    BodyGame game;
    game.ClearSystem();
    auto& station = BodyGame::star().AddSpatialObjectInfo(
        std::make_unique<SpaceStationInfo>(SpatialObjectType::SpaceStationLegacy));
    station.TypeJauge = SpaceShipResourceType::Fuel;
    game.Orbit(1);
    ASSERT_EQ(game.Screen(), "SpaceStationView");
    game->Tap("DeliverRessource");
    ASSERT_TRUE(WaitForScreen(*game, "LegacyRedView"));
    EXPECT_EQ(TalkThrough(*game, "LegacyRedView"), Lines("legacy"));
    CloseResults(*game);
    ASSERT_TRUE(WaitForScreen(*game, "GalaxyView")) << game.Screen();
    auto& player = BodyGame::player();
    EXPECT_TRUE(player.IsLegacyRedViewed);
    EXPECT_TRUE(Knows(TechnologyType::WormholeGenerator));
    EXPECT_TRUE(Knows(TechnologyType::DeathSeed));
    EXPECT_TRUE(Earned(AchievementType::CutSceneLegacy));
}

// Aboard an ark never flown, its call: the yellow goal, and the ferry for later runs.
TEST(StoryScenes, TheArksCallShowsTheYellowGoal) {
    BoardingGame g;
    auto& derelict = g.Stage(SpaceShipType::Arche);
    g.player().SelectedSpatialObjectInfo = &derelict;
    View::Instance->AbandonedSpaceShipScreen->ChangeView();
    ASSERT_TRUE(WaitForScreen(*g.game, "SOSYellowView"));
    EXPECT_EQ(TalkThrough(*g.game, "SOSYellowView"), Lines("SOS"));
    ASSERT_TRUE(WaitForScreen(*g.game, "GalaxyView")) << g.game->Look()["screen"];
    EXPECT_TRUE(g.player().IsSOSYellowViewed);
    EXPECT_TRUE(Unlocked(SpaceShipType::Arche));
    EXPECT_TRUE(Earned(AchievementType::FoundArcheSpaceShip)) << "the ark found";
    EXPECT_TRUE(Earned(AchievementType::CutSceneSOS));
    EXPECT_FALSE(AbandonedSpaceShipView::Instance->GetNode().ActiveInTree()) << "the boarding is over";
}

// The second homecoming: the passenger stays aboard and shows the citadel, the orange goal.
TEST(StoryScenes, TheSecondHomecomingRevealsTheCitadel) {
    BodyGame game;
    auto& planet = StageGarden(game, {.race = 4});
    planet.IsAlienObjective = true;
    auto& player = BodyGame::player();
    player.EscortObjectiveByAlienRace[4] = BodyGame::star().Index;
    player.EscortMissionsDone = 1;
    auto& ship = *player.SpaceShip;
    ship.CreateResourceItem(*ship.GetResourceItemForNewResource(R::Alien), R::Alien, 1, 4);
    LandOnGarden(game);
    ASSERT_TRUE(WaitForScreen(*game, "ShowCitadelOrange"));
    EXPECT_EQ(TalkThrough(*game, "ShowCitadelOrange"), Lines("showCitadel"));
    ASSERT_TRUE(WaitForScreen(*game, "GalaxyView")) << game.Screen();
    EXPECT_TRUE(player.IsShowCitadelOrangeViewed);
    EXPECT_TRUE(player.HasAlienOfRace(4)) << "the passenger stays aboard";
    EXPECT_EQ(player.CurrentAlienRaceBannedFromEscortMission, 4);
    EXPECT_TRUE(RunSaved());
}
