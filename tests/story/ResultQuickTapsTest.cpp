/*
 * Plays a whole test game through its named controls, pressing each again and again, and counts
 * what came of it. One test walks an event through its choice and its result screen, the other
 * loses an embryo and closes the notice that follows. Both count how often the action after the
 * close runs and end by checking that some control is left on screen.
 */
#include "TestGame.h"
#include "core/GameplayManager.h"
#include "screens/view/View.h"
#include "ship/EmptySlot.h"
#include "ship/SpaceShip.h"
#include "story/AdventureView.h"

namespace {

std::unique_ptr<TestGame> InGame() {
    auto game = TestGame::AtTitle();
    game->Tap("QuickGame");
    game->Wait(2);
    // Built here only when the scene brought none, because the tests call AdventureView::Instance
    // directly.
    if (!AdventureView::Instance && View::Instance) AdventureView::Build(*View::Instance->Canvas);
    game->Wait(0.1);
    return game;
}

Player& ThePlayer() { return GameplayManager::Instance->Player; }

/// Presses the control again and again while a finger could reach it: at once, as its popup fades, and after.
void Hammer(TestGame& game, const std::string& control) {
    // The wait follows the press, so the six tries fall at about 0, 0, 0, 0.03, 0.11 and 0.26
    // seconds of waiting, with 0.3 more after the last.
    for (double wait : {0.0, 0.0, 0.03, 0.08, 0.15, 0.3}) {
        // A control that has already gone is passed over, so running out of things to press is not
        // a failure.
        if (game.CanTap(control)) game.Tap(control);
        game.Wait(wait);
    }
}

} // namespace

// Fast and doubled presses through an event and its result screen: each step happens once, and play comes back
// to the star with something to press.
TEST(ResultQuickTaps, EveryStepOfAnEventHappensOnceHoweverFastItIsPressed) {
    auto game = InGame();
    ASSERT_TRUE(AdventureView::Instance);
    Adventure event;
    event.Type = AdventureType::Adventure;
    event.Text = "A buoy blinks at the ship.";
    event.ListChoices = {{.ButtonText = "Answer the lamp",
                          .ResultText = "It sends thorium and takes some fuel.",
                          .ListResults = {{"hit", "fuel", "-10", {}}, {"get", "th", "2", {}}}}};
    int closes = 0;
    AdventureView::Instance->SetMethodAfterClose(engine::Action<>(*AdventureView::Instance, [&closes] { ++closes; }));
    // Read before the event is shown, so that a second helping of the -10 would show as fuel - 20.
    const int fuel = ThePlayer().Fuel;
    AdventureView::Instance->ShowAdventure(event);
    game->Wait(0.5);

    Hammer(*game, "ChooseAction 0");
    Hammer(*game, "ShowResultValues");
    EXPECT_EQ(ThePlayer().Fuel, fuel - 10) << "the results are applied once";
    ASSERT_EQ(game->Popups(), std::vector<std::string>{"PopupResultValues"});
    Hammer(*game, "HideResultValues");
    // The same step pressed from the keyboard, once the taps have had their turn.
    for (int i = 0; i < 4; ++i) game->Key("Return");
    game->Wait(1);
    EXPECT_EQ(ThePlayer().Fuel, fuel - 10);
    EXPECT_EQ(closes, 1) << "play goes on once";
    EXPECT_TRUE(game->Popups().empty());
    EXPECT_FALSE(game->Look()["controls"].empty()) << "something is left to press";
}

TEST(ResultQuickTaps, TheEmbryoNoticeAndItsCloseGoOnOnce) {
    auto game = InGame();
    auto& ship = *ThePlayer().SpaceShip;
    EmptySlot* free = nullptr;
    // There is no break, so the last empty slot that is neither broken nor closed to building is
    // taken.
    for (const auto& slot : ship.MainSlots())
        if (slot->IsEmpty() && !slot->IsBroken && !slot->IsNonConstructibleSlot) free = slot.get();
    ASSERT_NE(free, nullptr);
    ASSERT_NE(ship.CreateTechnologyItem(TechnologyType::Embryo, free->Index), nullptr);
    int closes = 0;
    AdventureView::Instance->ShowResultValues({{"break", "embryo", "", {}}},
                                              engine::Action<>(*AdventureView::Instance, [&closes] { ++closes; }));
    game->Wait(0.5);
    Hammer(*game, "HideResultValues");
    game->Wait(0.3);
    EXPECT_EQ(game->Popups(), std::vector<std::string>{"Popup"}) << "one notice";
    Hammer(*game, "HidePopup");
    for (int i = 0; i < 3; ++i) game->Key("Escape");
    game->Wait(1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(game->Look()["controls"].empty()) << "something is left to press";
}
