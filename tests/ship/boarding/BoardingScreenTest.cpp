/*
 * Drives the boarding screen in the running game and compares three accounts of the same cargo:
 * the live ships, the derelict's record and the views on screen. Tests with several cases start a
 * new game for each, so nothing carries over. The usual order is to lay the player's hold, stage
 * the derelict, board it and open the holds, after which stacks and transfer buttons can be
 * reached. The waits let the screen finish moving before it is read.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "LogCapture.h"

#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "ship/ShipRecords.h"
#include "ship/boarding/BoardingGame.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Gives slot and tons in the order of `GetResources`, without the type, so callers count a
// resource separately where its kind matters.
Cells StacksOf(const SpaceShip& ship) {
    Cells cells;
    for (auto* stack : ship.GetResources()) cells.emplace_back(stack->IndexSlot, stack->Tons);
    return cells;
}

/// Fills every empty cargo slot of the ship with full stacks of carbon, but for `spare` of them.
void FillHold(SpaceShip& ship, int spare = 0) {
    // The empty slots are gathered before the first stack is made, so `spare` is measured against
    // the slots empty at the start; the last ones in the list stay free.
    std::vector<EmptySlot*> empty;
    for (EmptySlot* slot : ship.GetCargoSlots(false))
        if (slot->IsEmpty()) empty.push_back(slot);
    // The sum on the left avoids an unsigned subtraction, which would wrap round when `spare`
    // exceeds the number of empty slots.
    for (size_t i = 0; i + static_cast<size_t>(spare) < empty.size(); ++i)
        ship.CreateResourceItem(*empty[i], ResourceType::Carbon, 20, -1);
}

} // namespace

TEST(BoardingScreen, TheFirstSightOfADerelictCountsOnceAndAnEarlierRunsShipNever) {
    struct Case {
        const char* what;
        bool userGenerated;
        int visits;
        int counted;
    };
    // Visits and counts differ on purpose: three visits raise the counter by 1, and a ship of an
    // earlier run raises it by 0, though it too ends up marked as viewed.
    for (const auto& c : std::vector<Case>{
             {"a first visit", false, 1, 1}, {"three visits", false, 3, 1}, {"a ship of an earlier run", true, 2, 0}}) {
        BoardingGame g;
        auto& derelict = g.Stage(SpaceShipType::Puce);
        derelict.IsUserGenerated = c.userGenerated;
        const int before = g.player().CountSpaceShipViewed;
        for (int i = 0; i < c.visits; ++i) {
            g.Board(derelict);
            // Leaving for the map makes the next `Board` a new entry to the screen.
            g.Tap("ShowGalaxyView", 1.5);
        }
        EXPECT_EQ(g.player().CountSpaceShipViewed - before, c.counted) << c.what;
        EXPECT_TRUE(derelict.IsViewed) << c.what;
    }
}

// The ark's call takes the player from the boarding screen into its story; a ship of the player's own is silent.
TEST(BoardingScreen, OnlyAnArcheNeverFlownCallsForHelp) {
    for (const bool used : {false, true}) {
        BoardingGame g;
        auto& derelict = g.Stage(SpaceShipType::Arche);
        derelict.IsUsed = used;
        // Enters by hand because `Board` asserts that the boarding screen stays up, and an ark not
        // yet used leads on to another screen.
        g.player().SelectedSpatialObjectInfo = &derelict;
        View::Instance->AbandonedSpaceShipScreen->ChangeView();
        g.game->Wait(2.5);
        EXPECT_EQ(g.player().IsSOSYellowViewed, !used) << used;
        EXPECT_EQ(g.game->Look()["screen"], used ? "AbandonedSpaceShipView" : "SOSYellowView") << used;
        // The button is found just for the used ship, so the boarding controls must not linger
        // over the story.
        EXPECT_EQ(g.Where("ShowCargo").has_value(), used) << used;
    }
}

TEST(BoardingScreen, BothShipsShowTheirPicturesAndSpecsAndTheHoldsComeBehindShowCargo) {
    BoardingGame g;
    auto& derelict = g.Stage(SpaceShipType::Cube, {StackLine(0, ResourceType::Gold, 4)});
    g.Board(derelict);
    EXPECT_TRUE(g.Where("ShowPopupBoard"));
    EXPECT_FALSE(g.Where("Other Stack 0")) << "the holds wait behind their button";
    g.OpenHolds();
    EXPECT_TRUE(g.Where("Other Stack 0"));
    EXPECT_TRUE(g.Where("TransferAllOtherToPlayer"));
    EXPECT_FALSE(g.Where("ShowGalaxyView")) << "the main buttons step aside for the holds";
    EXPECT_FALSE(g.Where("Feed Fuel")) << "the player's hold shows alone";
    // Closing must undo both changes: the holds go and the main buttons return.
    g.Tap("HideCargo", 1.5);
    EXPECT_FALSE(g.Where("Other Stack 0"));
    EXPECT_TRUE(g.Where("ShowGalaxyView"));
    EXPECT_TRUE(g.Where("ShowCargo"));
}

TEST(BoardingScreen, TakingAllAboardStoresWhatFitsAndTheRestStays) {
    struct Case {
        const char* what;
        int spare;      // empty cargo slots left in the player's hold, beside a stack of gold with 6 t of room
        Cells derelict; // what stays in the derelict
        int gold;       // gold aboard afterwards
    };
    // A stack holds 20 t. With 14 t aboard and no spare slot, 6 t fit, so 20 t are aboard and 14 t
    // stay behind. With one spare slot those 14 t go there, and 14 + 20 = 34 t are aboard.
    for (const auto& c : std::vector<Case>{{"a full hold", -1, {{0, 20}}, 0},
                                           {"room for part of the stack", 0, {{0, 14}}, 20},
                                           {"room for all", 1, {}, 34}}) {
        BoardingGame g;
        g.Lay({});
        // Removing the technologies frees their slots to be filled as well, so the room left is
        // what the case sets. The qualified call runs the base class's `Destroy` and passes over
        // any override.
        for (auto* technology : g.ship().GetTechnologies()) technology->SlotItem::Destroy();
        if (c.spare >= 0) g.ship().CreateResourceItem(*g.ship().FindSlot(0), ResourceType::Gold, 14, -1);
        // The gold goes in first, or the carbon would take slot 0. The -1 of the full hold is
        // raised to 0 because `FillHold` casts the number to an unsigned type.
        FillHold(g.ship(), std::max(c.spare, 0));
        auto& derelict = g.Stage(SpaceShipType::Puce, {StackLine(0, ResourceType::Gold, 20)});
        g.Board(derelict);
        g.OpenHolds();
        // Taken just before the question, so the comparison covers the transfer alone.
        const auto before = g.Both(derelict);
        g.Confirmed("TransferAllOtherToPlayer");
        EXPECT_EQ(StacksOf(g.other()), c.derelict) << c.what;
        EXPECT_EQ(g.ship().GetResourceCount(ResourceType::Gold), c.gold) << c.what;
        EXPECT_EQ(g.Both(derelict), before) << c.what;
        g.ExpectViewsFollowTheModel(c.what);
    }
}

TEST(BoardingScreen, TwoPassengersCrossInTwoStacksAndACancelledTransferMovesNothing) {
    BoardingGame g;
    g.Lay({});
    auto& derelict = g.Stage(SpaceShipType::Myriad,
                             {StackLine(2, ResourceType::Alien, 1, 3), StackLine(5, ResourceType::Alien, 1, 6)});
    g.Board(derelict);
    g.OpenHolds();
    // The cancelled question comes first, on the untouched derelict, so the same two stacks then
    // serve for the real transfer.
    g.Confirmed("TransferAllOtherToPlayer", false);
    EXPECT_EQ(g.other().GetResources().size(), 2U);
    g.Confirmed("TransferAllOtherToPlayer");
    EXPECT_TRUE(g.other().GetResources().empty());
    const auto aboard = g.ship().GetResources();
    ASSERT_EQ(aboard.size(), 2U);
    EXPECT_EQ(aboard[0]->Tons + aboard[1]->Tons, 2);
    // Slot order is kept: race 3 from slot 2 arrives ahead of race 6 from slot 5.
    EXPECT_EQ(aboard[0]->AlienId, 3);
    EXPECT_EQ(aboard[1]->AlienId, 6);
}

// The record follows the live derelict at once: a save made in the middle of a visit holds the stacks as they
// stand, and leaving keeps them.
TEST(BoardingScreen, StacksMovedIntoTheDerelictAreInItsRecordAtOnceAndAfterLeaving) {
    BoardingGame g;
    g.Lay({{0, ResourceType::Iron, 9}, {1, ResourceType::Gold, 3}});
    auto& derelict = g.Stage(SpaceShipType::Sphere);
    g.Board(derelict);
    g.OpenHolds();
    g.Drag(g.AtSlot(0), g.AtSlot(4, "Other "));
    g.driver().Hold("Left Shift", true);
    // The shortcut names no target: the 3 t of gold land in slot 0 of the derelict, while the 9 t
    // of iron stay in slot 4, where they were dragged.
    g.Tap("Stack 1", 1.5);
    g.driver().Hold("Left Shift", false);
    const Cells moved{{0, 3}, {4, 9}};
    EXPECT_EQ(StacksOf(g.other()), moved) << "the drag and the shortcut both put the stacks in the derelict";
    EXPECT_EQ(ToRecord(g.other()).Slots, derelict.Ship.Slots) << "the record follows before the screen is left";
    g.Tap("HideCargo", 1.5);
    g.Tap("ShowGalaxyView", 1.5);
    // Read from the record alone, since leaving the screen unloads the live derelict.
    ASSERT_EQ(derelict.Ship.Slots.size(), 2U);
    EXPECT_EQ(derelict.Ship.Slots[0].Index, 0);
    EXPECT_EQ(derelict.Ship.Slots[0].Tons, 3);
    EXPECT_EQ(derelict.Ship.Slots[1].Index, 4);
    EXPECT_EQ(derelict.Ship.Slots[1].Tons, 9);
    EXPECT_EQ(derelict.Ship.Fuel, 30) << "the record keeps its own gauges";
    // Nothing may remain in the player's hold, or a stack would exist twice.
    EXPECT_EQ(g.Tons(), 0);
}

TEST(BoardingScreen, ASecondUnloadInARowChangesNothing) {
    BoardingGame g;
    g.Lay({{0, ResourceType::Iron, 9}});
    auto& derelict = g.Stage(SpaceShipType::Sphere, {StackLine(1, ResourceType::Gold, 5)});
    g.Board(derelict);
    // Called directly, so the boarding screen is still the current one when the second call, and
    // later the screen change, unload again.
    g.boarding().UnloadView();
    const ShipRecord written = derelict.Ship;
    const auto both = g.Both(derelict);
    g.boarding().UnloadView();
    EXPECT_EQ(derelict.Ship, written);
    EXPECT_EQ(g.Both(derelict), both);
    // From here `g.other()` must not be used, as it dereferences this pointer. `Both` still works
    // because it reads the derelict's record.
    EXPECT_EQ(g.boarding().OtherSpaceShip(), nullptr);
    g.Tap("ShowGalaxyView", 1.5);
    EXPECT_EQ(derelict.Ship, written) << "the screen change's own unload finds nothing left to write";
}

TEST(BoardingScreen, StrippingEitherShipTakesEveryTechnologyAndKeepsItsParts) {
    for (const bool player : {true, false}) {
        BoardingGame g;
        g.Lay({});
        // One working and one failed technology, so stripping has to take both kinds.
        auto& derelict = g.Stage(SpaceShipType::Samus, {TechnologyLine(0, TechnologyType::Drill),
                                                        TechnologyLine(1, TechnologyType::Telescope, false)});
        g.Board(derelict);
        g.OpenHolds();
        SpaceShip& ship = player ? g.ship() : g.other();
        // A ship already bare would have nothing to dismantle, and the test would show nothing.
        ASSERT_FALSE(ship.GetTechnologies().empty()) << player;
        const auto before = g.Both(derelict);
        g.Confirmed(player ? "DismantlePlayerSpaceShip" : "DismantleOtherSpaceShip");
        EXPECT_TRUE(ship.GetTechnologies().empty()) << player;
        EXPECT_FALSE(ship.GetResources().empty()) << player << ": the parts came back";
        SpaceShip& untouched = player ? g.other() : g.ship();
        EXPECT_FALSE(untouched.GetTechnologies().empty()) << player;
        // The totals must differ: the technologies have left the count and their parts have joined
        // the tons.
        EXPECT_NE(g.Both(derelict), before) << player;
        EXPECT_EQ(ToRecord(g.other()).Slots, derelict.Ship.Slots) << player;
        g.ExpectViewsFollowTheModel(player ? "player stripped" : "derelict stripped");
    }
}

TEST(BoardingScreen, TakingOverSwapsTheShipsWithTheirGaugesAndTakingBackRestoresThem) {
    BoardingGame g;
    g.Lay({{0, ResourceType::Iron, 9}, {5, ResourceType::Alien, 1, 2}});
    // The player's ship gets the states that an exchange could lose, namely a broken slot, a
    // failed technology, a passenger and a loaded caravan, all before its record is taken for
    // comparison.
    ASSERT_TRUE(g.ship().BreakSlot(*g.ship().GetEmptySlot()));
    ASSERT_FALSE(g.ship().GetTechnologies().empty());
    g.ship().GetTechnologies().front()->SetOutOfService();
    // A caravan with a stack in it.
    EmptySlot* free = g.ship().GetConstructibleEmptySlot();
    ASSERT_NE(free, nullptr);
    g.ship().CreateTechnologyItem(*g.ship().FindTechnology(TechnologyType::SymbioticExt), *free);
    ASSERT_TRUE(g.ship().IsCaravanShown());
    g.ship().CreateResourceItem(*g.ship().CaravanSlots()[1], ResourceType::Copper, 6, -1);
    // The six gauges of the two ships are all different (71, 62 and 93 here, 30, 80 and 55 in the
    // derelict), so one that is mixed up or left behind shows.
    g.player().Fuel = 71;
    g.player().Oxygen = 62;
    g.player().Hull = 93;
    const ShipRecord mine = g.player().SpaceShipRecord();
    auto& derelict = g.Stage(SpaceShipType::Puce, {StackLine(0, ResourceType::Gold, 12),
                                                   TechnologyLine(1, TechnologyType::Telescope, false), BrokenLine(3)});
    // A copy is needed, because the take-over rewrites the derelict's record in place.
    const ShipRecord theirs = derelict.Ship;
    const int used = g.player().CountSpaceShipUsed;
    g.Board(derelict);

    g.Tap("ShowPopupBoard", 0.6);
    ASSERT_TRUE(g.PopupShown("PopupBoard"));
    g.Tap("TakeOverTheShip", 2.5);
    ASSERT_EQ(g.game->Look()["screen"], "AbandonedSpaceShipView");
    EXPECT_EQ(g.player().SpaceShipRecord(), theirs) << "the player flies the derelict as it was, gauges and all";
    EXPECT_EQ(derelict.Ship, mine) << "the old ship waits in its place, every slot and gauge kept";
    EXPECT_TRUE(derelict.IsUsed);
    // No new `Board` call is made: the same derelict object now carries the old ship, and the
    // screen shows it.
    EXPECT_EQ(g.other().Type, mine.Type) << "the screen boards the old ship now";
    EXPECT_EQ(g.player().CountSpaceShipUsed, used + 1);

    // The same button reverses the exchange. The derelict is already marked as used by then, and
    // the counter stays at one more than at the start.
    g.Tap("ShowPopupBoard", 0.6);
    g.Tap("TakeOverTheShip", 2.5);
    EXPECT_EQ(g.player().SpaceShipRecord(), mine) << "taken back as it was left";
    EXPECT_EQ(derelict.Ship, theirs);
    EXPECT_EQ(g.player().CountSpaceShipUsed, used + 1) << "taking a ship back does not count again";
    g.OpenHolds();
    g.ExpectViewsFollowTheModel("after taking the ship back");
}

TEST(BoardingScreen, TheStackMenuOfTheDerelictsHoldSendsAStackAboard) {
    BoardingGame g;
    g.Lay({});
    auto& derelict = g.Stage(SpaceShipType::Disque, {StackLine(0, ResourceType::Gold, 6)});
    g.Board(derelict);
    g.OpenHolds();
    // The second argument makes this a right tap, which opens the stack's menu.
    g.driver().Tap(g.At("Other Stack 0"), true);
    g.game->Wait(0.6);
    ASSERT_TRUE(g.Where("SendToCargo")) << "the menu offers to send it aboard";
    EXPECT_TRUE(g.Where("ShowPopupSplit"));
    g.Tap("SendToCargo", 1.5);
    EXPECT_EQ(g.ship().GetResourceCount(ResourceType::Gold), 6);
    EXPECT_TRUE(g.other().GetResources().empty());
    EXPECT_TRUE(derelict.Ship.Slots.empty());
    // Stack handling must be unlocked again once the menu has done its work, or no stack could be
    // moved afterwards.
    EXPECT_TRUE(g.view().CanMoveResourceItem());
    g.ExpectViewsFollowTheModel("after the menu");
}

// A derelict of a rare kind is an achievement to find, and so is every take-over, with one more for an enemy's
// ship, a cube or a disc.
TEST(BoardingScreen, FindingAndTakingOverADerelictReportItsAchievements) {
    // Serves as a filter, so other achievements in the log do not disturb the comparison. The
    // ark's name is listed but has no case below, since boarding an unused ark leaves the screen
    // that `Board` asserts.
    const std::set<std::string> boarding{"BoardSpaceShip",       "BoardEnemySpaceShip", "BoardCubeSpaceShip",
                                         "BoardDisqueSpaceShip", "FoundArcheSpaceShip", "FoundCroissantSpaceShip",
                                         "FoundSamusSpaceShip"};
    // The boarding achievements that the log names, each once.
    auto reported = [&boarding](const LogCapture& log) {
        const std::string prefix = "Achievement unlocked : ";
        std::set<std::string> names;
        // The text after the prefix must match a listed name in full: "Achievement unlocked :
        // BoardCubeSpaceShip" yields "BoardCubeSpaceShip".
        for (const auto& line : log.infos)
            if (line.starts_with(prefix) && boarding.contains(line.substr(prefix.size())))
                names.insert(line.substr(prefix.size()));
        return names;
    };
    struct Case {
        SpaceShipType type;
        std::set<std::string> seen;
        std::set<std::string> taken;
    };
    // `seen` is what boarding reports and `taken` what the take-over reports. A cube gives nothing
    // when seen and two names when taken; a croissant gives one at each moment.
    const Case cases[] = {
        {SpaceShipType::Puce, {}, {"BoardSpaceShip"}},
        {SpaceShipType::Ennemi, {}, {"BoardSpaceShip", "BoardEnemySpaceShip"}},
        {SpaceShipType::Cube, {}, {"BoardSpaceShip", "BoardCubeSpaceShip"}},
        {SpaceShipType::Disque, {}, {"BoardSpaceShip", "BoardDisqueSpaceShip"}},
        {SpaceShipType::Croissant, {"FoundCroissantSpaceShip"}, {"BoardSpaceShip"}},
        {SpaceShipType::Samus, {"FoundSamusSpaceShip"}, {"BoardSpaceShip"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.type));
        BoardingGame g;
        g.Lay({});
        auto& derelict = g.Stage(c.type);
        // The capture starts after the staging and before the boarding, so that the first sight of
        // the derelict falls within it.
        LogCapture log;
        g.Board(derelict);
        EXPECT_EQ(reported(log), c.seen);
        // Drops what the boarding reported; otherwise a croissant's find would turn up again among
        // the names of the take-over.
        log.infos.clear();
        g.Tap("ShowPopupBoard", 0.6);
        ASSERT_TRUE(g.PopupShown("PopupBoard"));
        g.Tap("TakeOverTheShip", 2.5);
        ASSERT_EQ(g.player().SpaceShip->Type, c.type);
        EXPECT_EQ(reported(log), c.taken);
    }
}
