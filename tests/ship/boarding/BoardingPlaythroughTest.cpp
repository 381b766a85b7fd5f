#include <gtest/gtest.h>

#include "core/GameplayManager.h"
#include "galaxy/map/GalaxyView.h"
#include "ship/ShipRecords.h"
#include "ship/boarding/BoardingGame.h"

namespace {

/// From the map, by taps: the system screen, the derelict's body, the orbit that boards it.
void BoardByTaps(BoardingGame& g, int body) {
    g.Tap("ShowSolarSystemView", 1.5);
    g.Tap("Body " + std::to_string(body), 0.6);
    g.Tap("OrbitToSpatialObject", 2.5);
    ASSERT_EQ(g.game->Look()["screen"], "AbandonedSpaceShipView");
}

/// Travels by taps to a star in reach not seen before, answers what the arrival brings, and comes back to the map:
/// the start star's system is drawn anew at every load, so a ship left there would not wait for the player.
void TravelAway(BoardingGame& g) {
    const Player& player = g.player();
    Star* target = nullptr;
    const auto look = g.game->Look();
    for (auto& control : look["controls"]) {
        const std::string name = control["name"];
        if (!name.starts_with("Star ")) continue;
        Star* star = GalaxyView::Instance->StarAt(std::stoi(name.substr(5)));
        if (star && star != player.CurrentStar() && !star->IsExplored && !star->IsObjective() &&
            star->Type != SolarSystemType::BlackHole &&
            GalaxyView::Instance->TapDistance(*star) <= player.SpaceFolderRange) {
            target = star;
            break;
        }
    }
    ASSERT_NE(target, nullptr);
    g.Tap("Star " + std::to_string(target->Index), 0.5);
    g.Tap("AbstractTravelToSelectesStar", 0.5);
    for (int i = 0; i < 300 && g.game->Look()["screen"] != "SolarSystemView"; ++i) {
        for (const char* answer : {"ChooseAction 0", "CloseAdventure", "ShowResultValues", "HideResultValues"})
            if (g.game->CanTap(answer)) {
                g.game->Tap(answer);
                break;
            }
        g.game->Wait(0.1);
    }
    g.game->Wait(1.5);
    ASSERT_EQ(g.game->Look()["screen"], "SolarSystemView");
    ASSERT_EQ(player.CurrentStar(), target);
    g.Tap("ShowGalaxyView", 1.5);
}

AbandonnedSpaceShipInfo* DerelictAtCurrentStar() {
    const Star* star = GameplayManager::Instance->Player.CurrentStar();
    return star ? star->GetSpatialObjectInfo<AbandonnedSpaceShipInfo>() : nullptr;
}

} // namespace

// Board a derelict, move stacks both ways and all at once, take it over, save in the middle of the next visit,
// reload the run file through the title screen, board the old ship again and take it back.
TEST(BoardingPlaythrough, TakeOverSaveReloadAndTakeBack) {
    BoardingGame g;
    TravelAway(g);
    if (HasFatalFailure()) return;
    auto& p = g.player();
    p.Fuel = p.Oxygen = p.Hull = 100;
    g.Lay({{0, ResourceType::Iron, 9}, {1, ResourceType::Hydrogen, 14}});
    g.player().CurrentStar()->ListSpatialObjectInfos.resize(1);
    auto& derelict =
        g.Stage(SpaceShipType::Puce,
                {StackLine(0, ResourceType::Gold, 12), TechnologyLine(2, TechnologyType::Telescope, false),
                 TechnologyLine(3, TechnologyType::InterplanetaryReactor), StackLine(4, ResourceType::Copper, 7)});
    ASSERT_EQ(derelict.Index, 1);
    BoardByTaps(g, 1);
    if (HasFatalFailure()) return;

    g.OpenHolds();
    g.Drag(g.AtSlot(0), g.AtSlot(5, "Other "));
    EXPECT_EQ(g.other().FindSlot(5)->Item()->AsResource()->Tons, 9) << "the iron went across";
    g.Drag(g.AtSlot(0, "Other "), g.AtSlot(0));
    EXPECT_EQ(g.ship().GetResourceCount(ResourceType::Gold), 12) << "the gold came aboard";
    g.Confirmed("TransferAllOtherToPlayer");
    EXPECT_EQ(g.ship().GetResourceCount(ResourceType::Iron), 9);
    EXPECT_EQ(g.ship().GetResourceCount(ResourceType::Copper), 7);
    EXPECT_TRUE(g.other().GetResources().empty());
    g.ExpectViewsFollowTheModel("after the transfer");
    g.Tap("HideCargo", 1.0);

    const auto both = g.Both(derelict);
    const ShipRecord mine = g.player().SpaceShipRecord();
    const ShipRecord theirs = derelict.Ship;
    g.Tap("ShowPopupBoard", 0.6);
    g.Tap("TakeOverTheShip", 2.5);
    ASSERT_EQ(g.game->Look()["screen"], "AbandonedSpaceShipView");
    EXPECT_EQ(g.ship().Type, SpaceShipType::Puce);
    EXPECT_EQ(g.player().Fuel, 30);
    EXPECT_EQ(g.Both(derelict), both);

    // A save in the middle of the visit holds both ships as they stand.
    ASSERT_TRUE(GameplayManager::Instance->SaveGame());
    g.Tap("ShowPausePanel", 0.6);
    g.Tap("BackToMainMenu", 0.6);
    g.Tap("Confirm", 0.5);
    for (int i = 0; i < 100 && !g.game->CanTap("ContinueGame"); ++i) g.game->Wait(0.1);
    g.Tap("ContinueGame", 0.5);
    for (int i = 0; i < 150 && !g.game->CanTap("ShowSolarSystemView"); ++i) g.game->Wait(0.1);
    ASSERT_TRUE(g.game->CanTap("ShowSolarSystemView")) << "back on the map";

    EXPECT_EQ(g.player().SpaceShipRecord(), theirs) << "the run goes on in the ship taken over";
    AbandonnedSpaceShipInfo* left = DerelictAtCurrentStar();
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->Ship, mine) << "the old ship waits at the star as it was left";
    EXPECT_TRUE(left->IsUsed);

    BoardByTaps(g, left->Index);
    if (HasFatalFailure()) return;
    const int fuel = g.player().Fuel, oxygen = g.player().Oxygen, hull = g.player().Hull;
    const int used = g.player().CountSpaceShipUsed;
    g.Tap("ShowPopupBoard", 0.6);
    g.Tap("TakeOverTheShip", 2.5);
    EXPECT_EQ(g.player().SpaceShipRecord(), mine) << "the old ship taken back as it was";
    EXPECT_EQ(left->Ship.Type, SpaceShipType::Puce);
    EXPECT_EQ(left->Ship.Fuel, fuel);
    EXPECT_EQ(left->Ship.Oxygen, oxygen);
    EXPECT_EQ(left->Ship.Hull, hull);
    EXPECT_EQ(g.player().CountSpaceShipUsed, used);
    g.OpenHolds();
    g.ExpectViewsFollowTheModel("after taking the old ship back");
}
