#include <regex>

#include "GardenGame.h"
#include "galaxy/PlanetTexture.h"
#include "screens/sound/SoundReference.h"
#include "story/AdventureView.h"
#include "systems/landing/AlienSpeech.h"

namespace {
using R = ResourceType;

GameplayManager& Manager() { return *GameplayManager::Instance; }
GardenView& Garden() { return *GardenView::Instance; }

std::string MusicState() { return SoundReference::Instance->MusicMachine().CurrentState->Name; }
} // namespace

// Landing on a garden opens its screen, fills the oxygen and asks for the garden's music; landing there again
// fills the oxygen again but leaves the music as it is.
TEST(Garden, LandingFillsTheOxygenAndStartsTheMusicOnce) {
    BodyGame game;
    StageGarden(game);
    auto& player = BodyGame::player();
    player.Oxygen = 40;
    game.Orbit(1);
    game->Tap("ShowPopupLand");
    game->Wait(0.4);
    EXPECT_FALSE(game.Text("HullText").empty()) << "a garden landing costs hull";
    game->Tap("Land");
    game->Wait(1.5);
    ASSERT_EQ(game.Screen(), "GardenView");
    EXPECT_TRUE(game.PopupShown("PopupGainOxygen"));
    EXPECT_EQ(player.Oxygen, 100);
    EXPECT_EQ(MusicState(), "Garden");
    EXPECT_NE(Garden().Landscape(), nullptr) << "the garden's scenery";
    game->Tap("Hide");
    game->Wait(0.4);
    EXPECT_TRUE(game.Has("ShowDiplomacy"));
    EXPECT_TRUE(game.Has("ShowPopupDrill"));
    EXPECT_FALSE(game.Has("ShowGalaxyView")) << "nobody leaves the ground without taking off";

    game->Tap("ShowPopupTakeOff");
    game->Wait(0.4);
    game->Tap("TakeOff");
    game->Wait(1.5);
    EXPECT_EQ(game.Screen(), "OrbitalViewGarden");
    EXPECT_EQ(Garden().Landscape(), nullptr);
    player.Oxygen = 50;
    game->Tap("ShowPopupLand");
    game->Wait(0.4);
    game->Tap("Land");
    game->Wait(1.5);
    EXPECT_EQ(player.Oxygen, 100);
    // Asked for again, the same garden's music would start over.
    SoundReference::Instance->NextMusicType = MusicType::Star;
    Garden().FillOxygenAndPlayGardenMusic();
    EXPECT_EQ(SoundReference::Instance->NextMusicType, MusicType::Star) << "the same garden's music goes on";
    Garden().UnloadView();
    player.SelectedSpatialObjectInfo = &game.AddPlanet(SpatialObjectType::GardenPlanet);
    Garden().LoadView();
    EXPECT_EQ(SoundReference::Instance->NextMusicType, MusicType::Garden) << "another garden, its own music";
}

// Taking off pays the garden's costs, shown in its question, and returns to the orbit; short of oxygen the last
// chance is offered, and turned down the ship is still on the ground with its panel, its oxygen not refilled.
TEST(Garden, TakingOffPaysOrOffersTheLastChance) {
    BodyGame game;
    StageGarden(game);
    LandOnGarden(game);
    auto& player = BodyGame::player();
    player.Oxygen = 0;
    game->Tap("ShowPopupTakeOff");
    game->Wait(0.4);
    EXPECT_EQ(game.Text("OxygenText"), std::to_string(Manager().ComputeOxygenConsumptionLeaveGarden()));
    game->Tap("TakeOff");
    game->Wait(0.4);
    ASSERT_TRUE(game.PopupShown("PopupLastChance"));
    game->Tap("Hide");
    game->Wait(0.4);
    EXPECT_TRUE(game.Has("ShowPopupTakeOff"));
    EXPECT_EQ(game.Screen(), "GardenView");
    // The landing goes on: coming back from the ship screen is no new landing.
    Garden().LoadView();
    game->Wait(0.4);
    EXPECT_EQ(player.Oxygen, 0);

    player.Oxygen = 60;
    const int fuel = player.Fuel;
    game->Tap("ShowPopupTakeOff");
    game->Wait(0.4);
    game->Tap("TakeOff");
    game->Wait(1.5);
    EXPECT_EQ(game.Screen(), "OrbitalViewGarden");
    EXPECT_EQ(player.Fuel, fuel - Manager().ComputeFuelConsumptionLeaveGarden());
    EXPECT_EQ(player.Oxygen, 60 - Manager().ComputeOxygenConsumptionLeaveGarden());
}

// The first landing draws the people, its manner and its question once; later landings keep them. A manner of
// teaching drawn for a player who knows every technology becomes a Vexil's.
TEST(Garden, APeopleIsDrawnOnceAndTeachesOnlyWhatIsLeft) {
    for (const bool knowsAll : {false, true}) {
        BodyGame game;
        game.ClearSystem();
        auto& player = BodyGame::player();
        if (knowsAll)
            for (const auto& technology : Data::Instance->Technologies) player.LearnTechnology(technology.Type);
        std::vector<PlanetInfo*> planets;
        for (int i = 0; i < 16; ++i) planets.push_back(&game.AddPlanet(SpatialObjectType::GardenPlanet));
        std::map<AlienDiplomacyType, int> manners;
        for (PlanetInfo* planet : planets) {
            player.SelectedSpatialObjectInfo = planet;
            Garden().LoadView();
            Garden().UnloadView();
            ASSERT_NE(planet->DiplomacyType, AlienDiplomacyType::None);
            EXPECT_GE(planet->AlienId, 0);
            EXPECT_LT(planet->AlienId, static_cast<int>(Data::Instance->AlienRaces.size()));
            EXPECT_TRUE(planet->IsAlienApproving == 0 || planet->IsAlienApproving == 1);
            ++manners[planet->DiplomacyType];
            const auto kept = std::tuple(planet->DiplomacyType, planet->AlienId, planet->IsAlienApproving);
            Garden().ApplyTakeOff(false);
            Garden().LoadView();
            Garden().UnloadView();
            EXPECT_EQ(std::tuple(planet->DiplomacyType, planet->AlienId, planet->IsAlienApproving), kept);
        }
        EXPECT_EQ(manners[AlienDiplomacyType::GiveTech] > 0, !knowsAll);
        EXPECT_GT(manners[AlienDiplomacyType::GiveVexil], 0);
    }
}

// A second "UnloadView" in a row puts nothing away twice, and the next landing lays one scenery.
TEST(Garden, ASecondUnloadChangesNothing) {
    BodyGame game;
    StageGarden(game);
    LandOnGarden(game);
    ASSERT_NE(Garden().Landscape(), nullptr);
    Garden().UnloadView();
    Garden().UnloadView();
    EXPECT_EQ(Garden().Landscape(), nullptr);
    Garden().LoadView();
    game->Wait(0.2);
    EXPECT_EQ(Garden().ui.Landscapes->ChildCount(), 1U);
    EXPECT_TRUE(game->Look()["errors"].empty());
}

// Every phrase of the people names words of the catalogue, so that none shows its key in brackets.
TEST(Garden, ThePeoplesPhrasesAreAllWords) {
    BodyGame game;
    std::vector<std::string_view> all(garden::Intros.begin(), garden::Intros.end());
    all.insert(all.end(), garden::Affirmatives.begin(), garden::Affirmatives.end());
    all.insert(all.end(), garden::Negatives.begin(), garden::Negatives.end());
    all.insert(all.end(), garden::Hostiles.begin(), garden::Hostiles.end());
    all.push_back(garden::TradingEnded);
    for (const auto& resource : Data::Instance->Resources) {
        if (std::ranges::find(garden::TradeCandidates, resource.Type) == garden::TradeCandidates.end()) continue;
        for (const auto phrase : garden::DiplomacyTypes) {
            const auto shown = landing::AlienSpeech(garden::WithWanted(phrase, resource.abbreviation), "Zorl");
            EXPECT_EQ(shown.find('['), std::string::npos) << resource.abbreviation;
        }
    }
    for (const auto phrase : all)
        EXPECT_EQ(landing::AlienSpeech(std::string(phrase), "Zorl").find('['), std::string::npos) << phrase;
}
