#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "core/GameplayManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "galaxy/Star.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/hud/HudGame.h"
#include "ship/SpaceShip.h"
#include "story/gameover/GameOverView.h"

namespace {
std::filesystem::path RunFile(const TestGame& game) {
    return game.Home() / "Brenvo Studio" / "VastrineVexilEdition" / "vastrinevexil.sav";
}

// The end popup of a gauge run out, answered as a player answers it.
void ConfirmTheEnd(TestGame& game) {
    ASSERT_TRUE(GameplayManager::Instance->ShowGameOver());
    game.Wait(0.5);
    ASSERT_EQ(game.Popups(), std::vector<std::string>{"PopupEnd"});
    game.Tap("ShowGameOverView");
    game.Wait(1);
}

std::string TextOf(TestGame& game, const std::string& name) {
    const auto look = game.Look();
    for (const auto& text : look["texts"])
        if (text.contains("name") && text["name"] == name) return text["text"];
    return "";
}
} // namespace

// A cocoon in the hold grows into a new ship when a gauge runs out: a Puce with a space folder and a reactor, full
// gauges, and the run going on where it was. The old ship's hold goes with it, the cocoon too.
TEST(CocoonRescue, AShipLostToAGaugeComesBackAsAPuceAndTheRunGoesOn) {
    for (const auto end : {GameOverType::OutOfFuel, GameOverType::OutOfOxygen, GameOverType::OutOfHull}) {
        SCOPED_TRACE(static_cast<int>(end));
        auto game = OnTheMap();
        auto& manager = *GameplayManager::Instance;
        auto& run = manager.Player;
        ASSERT_TRUE(manager.SaveGame());
        ASSERT_EQ(run.SpaceShip->AddResource(ResourceType::Cocoon, 1), 0);
        ASSERT_EQ(run.SpaceShip->AddResource(ResourceType::Iron, 7), 0);
        const int star = run.CurrentStar()->Index;
        const auto known = run.ListKnownTechnologies;
        run.Fuel = 0;
        run.Oxygen = 4;
        run.Hull = 9;
        run.GameOver = end;
        ConfirmTheEnd(*game);

        EXPECT_EQ(game->Look()["screen"], "GalaxyView") << "no game-over screen";
        EXPECT_EQ(game->Popups(), std::vector<std::string>{"PopupSavedByCocoon"});
        EXPECT_EQ(run.GameOver, GameOverType::None);
        EXPECT_FALSE(run.IsGameOver);
        EXPECT_FALSE(GameOverView::Instance) << "nothing was scored";
        EXPECT_TRUE(std::filesystem::exists(RunFile(*game))) << "the run can still be continued";

        const auto& ship = *run.SpaceShip;
        EXPECT_EQ(ship.Type, SpaceShipType::Puce);
        ASSERT_EQ(ship.GetTechnologies().size(), 2U) << "none of the Puce's usual loadout";
        for (const auto& [slot, technology] :
             {std::pair{0, TechnologyType::SpaceFolder}, std::pair{1, TechnologyType::InterplanetaryReactor}}) {
            const auto* item = ship.FindSlot(slot)->Item();
            ASSERT_TRUE(item && item->AsTechnology()) << "slot " << slot;
            EXPECT_EQ(item->AsTechnology()->Type(), technology) << "slot " << slot;
            EXPECT_TRUE(item->AsTechnology()->IsWorking) << "slot " << slot;
        }
        EXPECT_TRUE(ship.GetResources().empty()) << "the old hold and the cocoon are gone";
        EXPECT_EQ(run.SpaceFolderRange, ship.Ranges.SpaceFolderRange) << "the run flies with the new ship's reach";
        EXPECT_GT(run.SpaceFolderRange, 0);
        EXPECT_EQ(run.Fuel, 100);
        EXPECT_EQ(run.Oxygen, 100);
        EXPECT_EQ(run.Hull, 100);
        EXPECT_EQ(run.CurrentStar()->Index, star);
        EXPECT_EQ(run.ListKnownTechnologies, known);
        EXPECT_EQ(GalaxyView::Instance->ui.GalaxyStarShip->texture->Path(), "Texture/Ships/Puce.png")
            << "the map shows the ship flown now";

        game->Tap("Hide");
        game->Wait(0.5);
        EXPECT_TRUE(game->CanTap("ShowPausePanel")) << "and the run is played on";
        EXPECT_TRUE(game->Look()["errors"].empty());
    }
}

// The cocoon saves once: the new ship holds none, so the next gauge run out ends the run.
TEST(CocoonRescue, TheNextRunOutWithoutACocoonEndsTheRun) {
    auto game = OnTheMap();
    auto& run = GameplayManager::Instance->Player;
    run.SpaceShip->AddResource(ResourceType::Cocoon, 1);
    run.GameOver = GameOverType::OutOfHull;
    ConfirmTheEnd(*game);
    game->Tap("Hide");
    game->Wait(0.5);
    ASSERT_EQ(run.SpaceShip->Type, SpaceShipType::Puce);

    run.GameOver = GameOverType::OutOfFuel;
    ConfirmTheEnd(*game);
    EXPECT_EQ(game->Look()["screen"], "GameOverView");
    EXPECT_TRUE(run.IsGameOver);
    EXPECT_EQ(TextOf(*game, "ScoreTitle"), "Adrift");
}

// An ending reached with a cocoon in the hold is an ending: it is scored, and no new ship grows.
TEST(CocoonRescue, AnEndingIsNotUndoneByACocoon) {
    auto game = OnTheMap();
    auto& manager = *GameplayManager::Instance;
    auto& run = manager.Player;
    const auto type = run.SpaceShip->Type;
    run.SpaceShip->AddResource(ResourceType::Cocoon, 1);
    run.GameOver = GameOverType::BlueEnding;
    manager.ShowGameOverView(); // how the ending's jump screen ends
    game->Wait(1);
    EXPECT_EQ(game->Look()["screen"], "GameOverView");
    EXPECT_EQ(run.GameOver, GameOverType::BlueEnding);
    EXPECT_EQ(run.SpaceShip->Type, type);
    EXPECT_EQ(run.SpaceShip->GetResourceCount(ResourceType::Cocoon), 1);
}
