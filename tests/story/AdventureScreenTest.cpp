/*
 * The adventure screen is played inside a running quick game, from an event's text through its
 * answers to the screen that lists the results. Events are mostly built by hand and handed to
 * AdventureView, then moved on by tapping the buttons of each popup. The checks read the popups
 * and texts on show, the player's values and whether a save file was written. Closing the last
 * popup either runs an action given by the caller or goes back to play and saves. The final tests
 * enter through the game's own change of view, once with a readable event and once without.
 */
#include <filesystem>

#include "LogCapture.h"
#include "TestGame.h"
#include "core/GameplayManager.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/EmptySlot.h"
#include "ship/SpaceShip.h"
#include "story/AdventureReader.h"
#include "story/AdventureView.h"

namespace {

/// A quick game on its map, with the adventure screen in its scene.
std::unique_ptr<TestGame> InGame() {
    auto game = TestGame::AtTitle();
    game->Tap("QuickGame");
    game->Wait(2);
    EXPECT_EQ(game->Scene(), "6_GameScene");
    // The view is built by hand only if the scene has none yet. This needs the main view, whose
    // canvas it is placed on.
    if (!AdventureView::Instance && View::Instance) AdventureView::Build(*View::Instance->Canvas);
    game->Wait(0.1);
    return game;
}

// The fourth member of the result, its name, is left empty.
Result Do(std::string action, std::string key, std::string value = {}) {
    return {std::move(action), std::move(key), std::move(value), {}};
}

std::vector<std::string> Texts(TestGame& game) {
    std::vector<std::string> texts;
    const auto look = game.Look();
    for (auto& text : look["texts"]) texts.push_back(text["text"].get<std::string>());
    return texts;
}

// A match anywhere inside a visible text is enough, so "-10" is found even as part of a longer
// line.
bool Shows(TestGame& game, const std::string& words) {
    for (const auto& text : Texts(game))
        if (text.find(words) != std::string::npos) return true;
    return false;
}

// The path lies under the home folder of this game, so a test can delete the file and then see
// whether play writes it again.
std::filesystem::path SaveOf(TestGame& game) {
    return game.Home() / "Brenvo Studio" / "VastrineVexilEdition" / "vastrinevexil.sav";
}

Player& ThePlayer() { return GameplayManager::Instance->Player; }

/// A count of the closes that reached the caller.
struct AfterClose {
    int count = 0;
    // The action captures this object, so the counter must stay alive and in place until the close
    // has run. Several actions made from one counter add to the same count.
    engine::Action<> Action() {
        return engine::Action<>(*AdventureView::Instance, [this] { ++count; });
    }
};

} // namespace

TEST(ResultScreen, ShowsALinePerEffectAndItsCloseSavesAndGoesBackToTheStar) {
    auto game = InGame();
    ASSERT_TRUE(AdventureView::Instance);
    // Any earlier save is deleted first, so the file found at the end must have been written by
    // this close. Removing a file that is not there does no harm.
    std::filesystem::remove(SaveOf(*game));
    const int fuel = ThePlayer().Fuel;
    AdventureView::Instance->ShowResultValues({Do("hit", "fuel", "-10"), Do("get", "th", "2"), Do("lose", "au", "3")});
    game->Wait(0.5);
    EXPECT_EQ(game->Popups(), std::vector<std::string>{"PopupResultValues"});
    // The fuel has already dropped while the popup is still open: the effects are applied when the
    // results are shown, not when they are closed.
    EXPECT_EQ(ThePlayer().Fuel, fuel - 10);
    EXPECT_TRUE(Shows(*game, "Fuel spent"));
    EXPECT_TRUE(Shows(*game, "-10"));
    EXPECT_TRUE(Shows(*game, "Stored aboard"));
    EXPECT_FALSE(Shows(*game, "Lost from the hold")) << "nothing to lose: no line";
    const auto look = game->Look();
    for (auto& text : look["texts"]) EXPECT_TRUE(text["fits"].get<bool>()) << text.dump();
    // The picture is only there to be looked at, and no check reads it.
    game->Driver().Shot(game->Home() / "results.png");

    game->Tap("HideResultValues");
    game->Wait(1.5);
    EXPECT_TRUE(game->Popups().empty());
    EXPECT_TRUE(std::filesystem::exists(SaveOf(*game))) << "the run is saved as play goes on";
    EXPECT_TRUE(game->Look()["errors"].empty()) << game->Look()["errors"].dump();
}

TEST(ResultScreen, TheCallersActionRunsOnceInsteadOfTheStarAndNothingToShowClosesAtOnce) {
    auto game = InGame();
    auto& view = *AdventureView::Instance;
    AfterClose closes;
    view.ShowResultValues({Do("hit", "hull", "-1")}, closes.Action());
    game->Wait(0.5);
    view.HideResultValues();
    // The second call finds the results already closed and must not run the caller's action again,
    // so the count stays at 1.
    view.HideResultValues();
    EXPECT_EQ(closes.count, 1);
    // With no effects to list, the action runs within the call itself. The count is therefore 2
    // before the game has been given any time.
    view.ShowResultValues({}, closes.Action());
    EXPECT_EQ(closes.count, 2);
    game->Wait(0.5);
    EXPECT_TRUE(game->Popups().empty());
}

TEST(ResultScreen, ALostEmbryoIsToldBeforeTheScenesActionGoesOn) {
    auto game = InGame();
    auto& ship = *ThePlayer().SpaceShip;
    EmptySlot* free = nullptr;
    // The loop does not stop at the first match, so it ends with the last main slot that is empty,
    // whole and able to take a technology.
    for (const auto& slot : ship.MainSlots())
        if (slot->IsEmpty() && !slot->IsBroken && !slot->IsNonConstructibleSlot) free = slot.get();
    ASSERT_NE(free, nullptr);
    ASSERT_NE(ship.CreateTechnologyItem(TechnologyType::Embryo, free->Index), nullptr);
    AfterClose closes;
    AdventureView::Instance->ShowResultValues({Do("break", "embryo")}, closes.Action());
    game->Wait(0.5);
    EXPECT_TRUE(Shows(*game, "Out of service"));
    game->Tap("HideResultValues");
    game->Wait(0.5);
    // Closing the results opens the notice about the embryo instead of running the action, which
    // has to wait until that popup is closed too.
    EXPECT_EQ(game->Popups(), std::vector<std::string>{"Popup"});
    EXPECT_TRUE(Shows(*game, "The embryo is out of service"));
    EXPECT_EQ(closes.count, 0) << "the notice comes first";
    game->Tap("HidePopup");
    game->Wait(0.5);
    EXPECT_EQ(closes.count, 1) << "then the scene goes on";
}

TEST(AdventureScreen, AnAnswerLeadsToItsTextThenToItsResults) {
    auto game = InGame();
    Adventure event;
    event.Type = AdventureType::Adventure;
    event.Text = "A buoy blinks at the ship.";
    // The first answer is open and has a result, the second needs an alien aboard, and the third
    // is open but changes nothing.
    event.ListChoices = {
        {.ButtonText = "Answer the lamp", .ResultText = "It sends thorium.", .ListResults = {Do("get", "th", "1")}},
        {.ButtonText = "Trade a passenger", .ConditionKey = "resource", .ConditionValue = "alien"},
        {.ButtonText = "Fly on", .ResultText = "Nothing happens."},
    };
    AdventureView::Instance->ShowAdventure(event);
    game->Wait(0.5);
    EXPECT_EQ(game->Popups(), std::vector<std::string>{"PopupAdventure"});
    EXPECT_TRUE(Shows(*game, "A buoy blinks"));
    EXPECT_TRUE(game->CanTap("ChooseAction 0"));
    // An answer whose condition fails cannot be tapped, while the numbers of the others stay the
    // same: the third is still number 2.
    EXPECT_FALSE(game->CanTap("ChooseAction 1")) << "no passenger aboard";
    EXPECT_TRUE(game->CanTap("ChooseAction 2"));
    game->Driver().Shot(game->Home() / "event.png");

    game->Tap("ChooseAction 0");
    game->Wait(0.5);
    EXPECT_EQ(game->Popups(), std::vector<std::string>{"PopupResultText"});
    EXPECT_TRUE(Shows(*game, "It sends thorium."));
    // The button under the answer's text is named after the step it leads to, the list of results.
    game->Tap("ShowResultValues");
    game->Wait(0.5);
    EXPECT_EQ(game->Popups(), std::vector<std::string>{"PopupResultValues"});
    game->Tap("HideResultValues");
    game->Wait(1.5);
    EXPECT_TRUE(game->Popups().empty());
}

TEST(AdventureScreen, AnEventWithNoAnswerOpenShowsOkWhichGoesStraightOn) {
    auto game = InGame();
    std::filesystem::remove(SaveOf(*game));
    Adventure event;
    event.Type = AdventureType::Adventure;
    event.Text = "Only a passenger could answer this.";
    event.ListChoices = {{.ButtonText = "Ask the passenger", .ConditionKey = "resource", .ConditionValue = "alien"}};
    // Three visited stars give (3 + 1) x 9 = 36, the day looked for below.
    ThePlayer().CountVisitedStars = 3;
    AdventureView::Instance->ShowAdventure(event);
    game->Wait(0.5);
    EXPECT_TRUE(Shows(*game, "Day 36")) << "nine days a star, and nine before the first";
    EXPECT_FALSE(game->CanTap("ChooseAction 0"));
    // No answer can be chosen, so this button is the only way on, and it skips both the text and
    // the result popups.
    game->Tap("CloseAdventure");
    game->Wait(1.5);
    EXPECT_TRUE(game->Popups().empty()) << "no result screen";
    EXPECT_TRUE(std::filesystem::exists(SaveOf(*game)));
}

// A trip report whose entry lost its results still leads on: its text's button goes back to the star and saves.
TEST(AdventureScreen, ATextWithNoAnswerBehindItStillLeadsOn) {
    auto game = InGame();
    std::filesystem::remove(SaveOf(*game));
    Adventure event;
    // The event has no choices at all. A trip report opens directly on the text popup, and its
    // button has no results to show, so it must end the event.
    event.Type = AdventureType::TripReport;
    event.Text = "The log ends here.";
    AdventureView::Instance->ShowAdventure(event);
    game->Wait(0.5);
    ASSERT_EQ(game->Popups(), std::vector<std::string>{"PopupResultText"});
    game->Tap("ShowResultValues");
    game->Wait(1.5);
    EXPECT_TRUE(game->Popups().empty());
    EXPECT_EQ(game->Look()["screen"], "SolarSystemView");
    EXPECT_TRUE(std::filesystem::exists(SaveOf(*game)));
}

TEST(AdventureScreen, AReachedStarDrawsAShippedEventAndItsButtonsLeadBackToPlay) {
    auto game = InGame();
    ASSERT_TRUE(View::Instance->AdventureScreen);
    // The event is drawn from the game's own files here, so the test cannot know which popup comes
    // first.
    View::Instance->AdventureScreen->ChangeView();
    game->Wait(1);
    const auto popups = game->Popups();
    ASSERT_EQ(popups.size(), 1U);
    // Whatever the draw, some button goes on until play is back.
    for (int step = 0; step < 4 && !game->Popups().empty(); ++step) {
        // The controls are tried in a fixed order and only one is tapped per step, since a tap
        // changes what can be reached next.
        for (const char* control :
             {"ChooseAction 0", "ChooseAction 1", "CloseAdventure", "ShowResultValues", "HideResultValues"})
            if (game->CanTap(control)) {
                game->Tap(control);
                break;
            }
        game->Wait(0.6);
    }
    EXPECT_TRUE(game->Popups().empty());
    EXPECT_NE(game->Look()["screen"], "AdventureView");
    EXPECT_TRUE(game->Look()["errors"].empty()) << game->Look()["errors"].dump();
}

TEST(AdventureScreen, AnEventThatCannotBeReadLetsTheArrivalGoOn) {
    auto game = InGame();
    std::filesystem::remove(SaveOf(*game));
    // Every pool offers only an entry that its file lacks: an id past the count of every file, which stays missing
    // however full the files grow.
    AdventureReader::Reset();
    for (auto* pool : {&AdventureReader::ListLogsId, &AdventureReader::ListAdventuresId,
                       &AdventureReader::ListTripReportsId, &AdventureReader::ListAliensId})
        *pool = {1000};
    // The capture must be in place before the view changes, because that is when the entry is
    // drawn and the error logged.
    LogCapture log;
    View::Instance->AdventureScreen->ChangeView();
    game->Wait(1.5);
    // The pools are static, so the id 1000 is cleared out here, before the checks, to keep it from
    // reaching a later test.
    AdventureReader::Reset();
    EXPECT_TRUE(game->Popups().empty());
    // Without an event there is no button to tap, so the screen has to leave by itself.
    EXPECT_NE(game->Look()["screen"], "AdventureView");
    EXPECT_TRUE(std::filesystem::exists(SaveOf(*game))) << "the arrival went on as after an event";
    EXPECT_FALSE(log.errors.empty()) << "and the entry that could not be read was logged";
}
