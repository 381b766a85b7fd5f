#include <gtest/gtest.h>

#include "../../systems/garden/GardenGame.h"
#include "SceneGame.h"
#include "galaxy/SpatialObjectInfo.h"
#include "screens/LanguageDictionary.h"
#include "ship/SlotItem.h"

// The five endings, each played by taps from a run staged a few moves before it: the deed that opens it, its
// talk, and the game-over screen with its title and score, the ship it unlocks and the run's save gone.

namespace {
using namespace scene_game;
using R = ResourceType;

void CarryVexil(int tons) { BodyGame::player().GetResource(R::Vexil, tons); }

void Passenger(int race) {
    auto& ship = *BodyGame::player().SpaceShip;
    EmptySlot* slot = ship.GetResourceItemForNewResource(R::Alien);
    ASSERT_NE(slot, nullptr);
    ship.CreateResourceItem(*slot, R::Alien, 1, race);
}

/// The star's orbit, and its death seed planted.
void PlantDeathSeed(BodyGame& game) {
    BodyGame::Give(TechnologyType::DeathSeed);
    game.Orbit(0);
    ASSERT_EQ(game.Screen(), "OrbitalViewStar");
    game->Tap("PlantDeathSeed");
    game->Wait(0.4);
    game->Tap("Confirm");
    game->Wait(4);
}

/// From wherever the player is to the citadel, the only body of the star but the star.
void EnterHall(BodyGame& game) {
    if (game.Screen() != "SolarSystemView") {
        game->Tap("ShowSolarSystemView");
        game->Wait(1.5);
    }
    // Back from the hall the station is still selected, and a tap on it orbits at once.
    game->Tap("Body 1");
    game->Wait(0.6);
    if (game.Has("OrbitToSpatialObject")) game->Tap("OrbitToSpatialObject");
    game->Wait(1.5);
}

/// The ending's talk, each line of its file in turn, then the road to the game-over screen, which must come
/// within a while.
void TalkToTheEnd(BodyGame& game, const std::string& scene, const std::string& file) {
    ASSERT_TRUE(WaitForScreen(*game, scene)) << game.Screen();
    game->Wait(2.5);
    game.Shot(scene);
    EXPECT_EQ(TalkThrough(*game, scene), Lines(file));
    ASSERT_TRUE(WaitForScreen(*game, "GameOverView", 12)) << game.Screen();
    game->Wait(1);
}

/// What every ending leaves behind.
void ExpectEnded(BodyGame& game, GameOverType how, const std::string& titleKey, SpaceShipType unlocked,
                 int endingScore) {
    EXPECT_EQ(BodyGame::player().GameOver, how);
    EXPECT_EQ(game.Text("ScoreTitle"), LanguageDictionary::Instance->GetInterfaceDesc(titleKey));
    EXPECT_TRUE(Unlocked(unlocked));
    EXPECT_FALSE(RunSaved()) << "the run is over";
    const std::string score = game.Text("Score");
    ASSERT_FALSE(score.empty());
    EXPECT_GE(std::stoi(score.substr(score.find_last_of(' ') + 1)), endingScore);
}

} // namespace

TEST(Endings, BlueTheRegistrysStarCollapsedLeavesByTheJumpScreen) {
    BodyGame game;
    BodyGame::star().IsBlueObjective = true;
    CarryVexil(2);
    PlantDeathSeed(game);
    TalkToTheEnd(game, "BlueEndingView", "starKing");
    ExpectEnded(game, GameOverType::BlueEnding, "starKingTitle", SpaceShipType::Ennemi, 40000);
}

TEST(Endings, GreenAtJasStationLeavesByTheJumpScreen) {
    BodyGame game;
    BodyGame::star().IsGreenObjective = true;
    BodyGame::star().AddSpatialObjectInfo(std::make_unique<JAStationInfo>());
    const auto body = static_cast<int>(BodyGame::star().ListSpatialObjectInfos.size()) - 1;
    game.Orbit(body);
    TalkToTheEnd(game, "GreenEndingView", "questBegins");
    ExpectEnded(game, GameOverType::GreenEnding, "questBeginsTitle", SpaceShipType::Fleche, 20000);
}

TEST(Endings, RedThroughTheWormholeAtJasStarOnceTheWillIsReadPlaysOverEarth) {
    BodyGame game;
    BodyGame::star().IsGreenObjective = true;
    BodyGame::player().IsLegacyRedViewed = true;
    BodyGame::Give(TechnologyType::WormholeGenerator);
    CarryVexil(2);
    PlantDeathSeed(game);
    ASSERT_EQ(game.Screen(), "OrbitalViewBlackHole");
    game->Tap("EnterBlackHole");
    ASSERT_TRUE(WaitForScreen(*game, "RedEndingView"));
    EXPECT_TRUE(View::Instance->OrbitalRockyView->ActiveInTree()) << "the talk lies over the orbit of Earth";
    game->Wait(2);
    game.Shot("RedEndingOverEarth");
    TalkToTheEnd(game, "RedEndingView", "backHome");
    ExpectEnded(game, GameOverType::RedEnding, "backHomeTitle", SpaceShipType::Superfusee, 60000);
}

TEST(Endings, YellowLandingAtTheYellowStarWithSleepersAboard) {
    BodyGame game;
    StageGarden(game, {.hold = {{R::Human, 6}}});
    BodyGame::star().IsYellowObjective = true;
    const int sleepers = Tons(R::Human);
    ASSERT_GT(sleepers, 0);
    LandOnGarden(game);
    TalkToTheEnd(game, "YellowEndingView", "newEarth");
    game->Wait(3); // the log counts up
    ExpectEnded(game, GameOverType::YellowEnding, "savior", SpaceShipType::Sphere, 50000 + 1000 * sleepers);
    EXPECT_EQ(game.Text("HumansSaved"), std::to_string(sleepers));
}

// The citadel: a first visit only tells what the hall is; later visits seat one delegate of each new people, the
// first of each, and the fourth people seated makes the alliance.
TEST(Endings, OrangeTheFourthPeopleSeatedInTheCitadel) {
    BodyGame game;
    game.ClearSystem();
    BodyGame::star().IsOrangeObjective = true;
    BodyGame::star().AddSpatialObjectInfo(std::make_unique<SpaceStationInfo>(SpatialObjectType::SpaceStationLegacy));
    auto& player = BodyGame::player();
    Passenger(0);
    EnterHall(game);
    ASSERT_EQ(game.Screen(), "CitadelView");
    EXPECT_TRUE(game.PopupShown("FirstTimeCitadelPopup"));
    EXPECT_TRUE(player.AlienRacesInCitadel.empty()) << "the first visit drops no passenger";
    EXPECT_TRUE(player.HasAlienOfRace(0));
    game.Shot("CitadelFirstVisit");
    game->Tap("Hide");
    game->Wait(0.5);

    // Two of one people and one of another: two peoples seated, the second of the first people kept aboard.
    Passenger(0);
    Passenger(1);
    EnterHall(game);
    ASSERT_TRUE(WaitForScreen(*game, "OrangeAlienLeavesView"));
    EXPECT_EQ(player.AlienRacesInCitadel, (std::vector<int>{0, 1}));
    EXPECT_TRUE(player.HasAlienOfRace(0));
    EXPECT_FALSE(player.HasAlienOfRace(1));
    EXPECT_EQ(TalkThrough(*game, "OrangeAlienLeavesView"), Lines("alienLeaves"));
    ASSERT_TRUE(WaitForScreen(*game, "CitadelView"));
    game->Wait(1.5);
    game.Shot("CitadelTwoSeated");

    player.AlienRacesInCitadel.push_back(2);
    Passenger(3);
    EnterHall(game);
    TalkToTheEnd(game, "OrangeEndingView", "alienAlliance");
    ExpectEnded(game, GameOverType::OrangeEnding, "alienAllianceTitle", SpaceShipType::Samus, 50000);
}
