/*
 * Plays the star-system screen inside the whole game, going in from the map with taps on named
 * controls and reading the outcome from Look, Popups and the run itself. The waits after taps let
 * a screen or popup change before it is read. The run is reached through the GameplayManager
 * singleton, so a game has to exist before RunOf is called, and its result belongs to that game
 * alone.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "galaxy/AbandonnedSpaceShipInfo.h"
#include "galaxy/Star.h"
#include "screens/LanguageDictionary.h"

namespace {

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

Player& RunOf() { return GameplayManager::Instance->Player; }

} // namespace

TEST(SystemInGame, TheSystemButtonOpensTheStartStarsSystem) {
    auto game = TestGame::OnMap(7);
    game->Tap("ShowSolarSystemView");
    game->Wait(1.5);
    EXPECT_EQ(game->Look()["screen"], "SolarSystemView");
    const auto* star = RunOf().CurrentStar();
    ASSERT_NE(star, nullptr);
    for (size_t k = 0; k < star->ListSpatialObjectInfos.size(); ++k)
        EXPECT_TRUE(game->CanTap("Body " + std::to_string(k))) << k;
    EXPECT_TRUE(star->IsVisited);

    // A body's words may name an alien word, which the popup shows in the alien's spelling until it is learnt.
    const std::string word = Data::Instance->Words.front().Human;
    (*LanguageDictionary::Instance->dic)["interface"]["descStation"] = {{"desc", "Kept by the [" + word + "]"}};
    game->Tap("Body 1");
    game->Wait(0.5);
    EXPECT_TRUE(Has(game->Popups(), "PopupSpatialObject"));
    std::string description;
    // The loop's initialiser keeps the snapshot alive while its texts are read. If no such text
    // shows, description stays empty and the prefix check below fails.
    for (const auto look = game->Look(); auto& text : look["texts"])
        if (text["name"] == "SpaceObjectDescription") description = text["text"];
    // Searching back from position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(description.rfind("Kept by the ", 0), 0U) << description;
    EXPECT_EQ(description.find('['), std::string::npos) << description;
    EXPECT_TRUE(game->CanTap("OrbitToSpatialObject"));
    game->Tap("ShowGalaxyView");
    game->Wait(1.5);
    EXPECT_EQ(game->Look()["screen"], "GalaxyView");
    EXPECT_FALSE(Has(game->Popups(), "PopupSpatialObject")) << "the popup goes with its screen";
}

// When the orbit's price ends the run, the end shows over the system screen: the goal's station, the citadel and a
// derelict are not entered.
TEST(SystemInGame, AnOrbitThatEndsTheRunShowsTheEndHere) {
    struct Case {
        const char* what;
        SpatialObjectType body;
        bool green, orange;
    };
    for (const auto& c : std::vector<Case>{{"a derelict", SpatialObjectType::AbandonedSpaceShip, false, false},
                                           {"the green goal's station", SpatialObjectType::JAStation, true, false},
                                           {"the citadel", SpatialObjectType::SpaceStationLegacy, false, true}}) {
        // Each case ends its run, so the next one needs a new game.
        auto game = TestGame::OnMap(7);
        Star& star = *RunOf().CurrentStar();
        star.IsGreenObjective = c.green;
        star.IsOrangeObjective = c.orange;
        // Keeps only the star at index 0, so that the body added next is "Body 1". This comes
        // before the screen is opened, which then shows the shortened list.
        star.ListSpatialObjectInfos.resize(1);
        if (c.body == SpatialObjectType::JAStation)
            star.AddSpatialObjectInfo(std::make_unique<JAStationInfo>());
        else if (c.body == SpatialObjectType::SpaceStationLegacy)
            star.AddSpatialObjectInfo(std::make_unique<SpaceStationInfo>(c.body));
        else
            star.AddSpatialObjectInfo(std::make_unique<AbandonnedSpaceShipInfo>());
        game->Tap("ShowSolarSystemView");
        game->Wait(1.5);
        // With 1 left, the orbit's price uses up the oxygen. With LastChance at 0, accepting the
        // offer ends the run instead of saving it.
        RunOf().Oxygen = 1;
        RunOf().LastChance = 0;
        game->Tap("Body 1");
        game->Wait(0.5);
        game->Tap("OrbitToSpatialObject");
        game->Wait(0.5);
        ASSERT_TRUE(Has(game->Popups(), "PopupLastChance")) << c.what;
        game->Tap("OkPopupLastChance");
        game->Wait(1);
        EXPECT_EQ(RunOf().GameOver, GameOverType::OutOfOxygen) << c.what;
        EXPECT_EQ(game->Look()["screen"], "SolarSystemView") << c.what;
        EXPECT_TRUE(Has(game->Popups(), "PopupEnd")) << c.what << ": " << game->Look()["popups"].dump();
    }
}
