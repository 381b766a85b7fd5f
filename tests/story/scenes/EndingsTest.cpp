#include <gtest/gtest.h>

#include "../../systems/garden/GardenGame.h"
#include "SceneGame.h"
#include "galaxy/SpatialObjectInfo.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/LanguageDictionary.h"
#include "ship/SlotItem.h"

// The five endings, each played by taps from a save staged a few moves before it and continued from the menu: the
// deed that opens it, its talk, and the game-over screen with its title and score, the ship it unlocks and the
// run's save gone.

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

/// The ship moved to the goal star of that flag, as if it had just arrived and looked round, with its gauges full.
Star& AtGoal(bool Star::*goal) {
    auto& map = *GalaxyView::Instance;
    Star* star = nullptr;
    // The yellow star lies past the end of the river, at an index of its own.
    for (int i = 0; i < 300 && !star; ++i)
        if (Star* s = map.StarAt(i); s && s->*goal) star = s;
    if (!star) {
        ADD_FAILURE() << "no such goal";
        return *BodyGame::player().CurrentStar();
    }
    if (!star->IsInitialized) map.CreateSolarSystem(*star);
    star->IsExplored = star->IsVisited = true;
    auto& player = BodyGame::player();
    player.SetCurrentStar(star, map.PositionOf(*star));
    player.SetSelectedStar(star);
    player.CountVisitedStars = 20;
    player.Fuel = player.Oxygen = player.Hull = 100;
    return *star;
}

/// The run staged so far is saved, and the player leaves for the menu and continues it there: what follows plays
/// on the run as the save gives it back.
void SaveAndContinue(BodyGame& game) {
    ASSERT_TRUE(GameplayManager::Instance->SaveGame());
    game->Tap("ShowPausePanel");
    game->Wait(0.5);
    game->Tap("BackToMainMenu");
    game->Wait(0.5);
    game->Tap("Confirm");
    for (int i = 0; i < 100 && !game->CanTap("ContinueGame"); ++i) game->Wait(0.1);
    game->Tap("ContinueGame");
    ASSERT_TRUE(WaitForScreen(*game, "GalaxyView", 15)) << game.Screen();
    game->Wait(2);
}

/// The index of the first body of that kind at the current star.
int BodyOf(SpatialObjectType kind) {
    const auto& bodies = BodyGame::star().ListSpatialObjectInfos;
    for (size_t i = 0; i < bodies.size(); ++i)
        if (bodies[i]->Type == kind) return static_cast<int>(i);
    ADD_FAILURE() << "no such body here";
    return 0;
}

/// The star's orbit, and its death seed planted.
void PlantDeathSeed(BodyGame& game) {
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
                 AchievementType earned, int endingScore) {
    EXPECT_EQ(BodyGame::player().GameOver, how);
    EXPECT_EQ(game.Text("ScoreTitle"), LanguageDictionary::Instance->GetInterfaceDesc(titleKey));
    EXPECT_TRUE(Unlocked(unlocked));
    EXPECT_TRUE(Earned(earned)) << NameOf(earned);
    EXPECT_FALSE(RunSaved()) << "the run is over";
    const std::string score = game.Text("Score");
    ASSERT_FALSE(score.empty());
    EXPECT_GE(std::stoi(score.substr(score.find_last_of(' ') + 1)), endingScore);
}

} // namespace

TEST(Endings, BlueTheRegistrysStarCollapsedLeavesByTheJumpScreen) {
    BodyGame game;
    AtGoal(&Star::IsBlueObjective);
    BodyGame::Give(TechnologyType::DeathSeed);
    CarryVexil(2);
    SaveAndContinue(game);
    PlantDeathSeed(game);
    TalkToTheEnd(game, "BlueEndingView", "starKing");
    ExpectEnded(game, GameOverType::BlueEnding, "starKingTitle", SpaceShipType::Ennemi,
                AchievementType::CutSceneStarKings, 40000);
}

TEST(Endings, GreenAtJasStationLeavesByTheJumpScreen) {
    BodyGame game;
    AtGoal(&Star::IsGreenObjective);
    SaveAndContinue(game);
    game.Orbit(BodyOf(SpatialObjectType::JAStation));
    TalkToTheEnd(game, "GreenEndingView", "questBegins");
    ExpectEnded(game, GameOverType::GreenEnding, "questBeginsTitle", SpaceShipType::Fleche,
                AchievementType::CutSceneEternalQuest, 20000);
}

TEST(Endings, RedThroughTheWormholeAtJasStarOnceTheWillIsReadPlaysOverEarth) {
    BodyGame game;
    AtGoal(&Star::IsGreenObjective);
    BodyGame::player().IsLegacyRedViewed = true;
    BodyGame::Give(TechnologyType::WormholeGenerator);
    BodyGame::Give(TechnologyType::DeathSeed);
    CarryVexil(2);
    SaveAndContinue(game);
    PlantDeathSeed(game);
    ASSERT_EQ(game.Screen(), "OrbitalViewBlackHole");
    game->Tap("EnterBlackHole");
    ASSERT_TRUE(WaitForScreen(*game, "RedEndingView"));
    EXPECT_TRUE(View::Instance->OrbitalRockyView->ActiveInTree()) << "the talk lies over the orbit of Earth";
    game->Wait(2);
    game.Shot("RedEndingOverEarth");
    TalkToTheEnd(game, "RedEndingView", "backHome");
    ExpectEnded(game, GameOverType::RedEnding, "backHomeTitle", SpaceShipType::Superfusee,
                AchievementType::CutSceneBackHome, 60000);
}

TEST(Endings, YellowLandingAtTheYellowStarWithSleepersAboard) {
    BodyGame game;
    AtGoal(&Star::IsYellowObjective);
    // The stone of the yellow star, made a garden by a life seed a moment ago.
    StageGarden(game, {.hold = {{R::Human, 6}}});
    SaveAndContinue(game);
    const int sleepers = Tons(R::Human);
    ASSERT_GT(sleepers, 0);
    LandOnGarden(game);
    TalkToTheEnd(game, "YellowEndingView", "newEarth");
    game->Wait(3); // the log counts up
    ExpectEnded(game, GameOverType::YellowEnding, "savior", SpaceShipType::Sphere, AchievementType::CutSceneNewEarth,
                50000 + 1000 * sleepers);
    EXPECT_EQ(game.Text("HumansSaved"), std::to_string(sleepers));
}

// The citadel: a first visit only tells what the hall is; later visits seat one delegate of each new people, the
// first of each, and the fourth people seated makes the alliance.
TEST(Endings, OrangeTheFourthPeopleSeatedInTheCitadel) {
    BodyGame game;
    AtGoal(&Star::IsOrangeObjective);
    game.ClearSystem();
    BodyGame::star().AddSpatialObjectInfo(std::make_unique<SpaceStationInfo>(SpatialObjectType::SpaceStationLegacy));
    Passenger(0);
    SaveAndContinue(game);
    auto& player = BodyGame::player();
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
    ExpectEnded(game, GameOverType::OrangeEnding, "alienAllianceTitle", SpaceShipType::Samus,
                AchievementType::GatheredAlliance, 50000);
}
