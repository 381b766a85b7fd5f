/*
 * Plays the heads-up display through a running game: keyboard shortcuts between the main screens,
 * the pause panel, the mark shown after a save, and the gauges' colours and placing. Input goes in
 * as keys, taps or platform events, then game time passes, and the result is read from the view,
 * the popup list or the JSON description that Look returns. Many checks depend on exact waits,
 * because shortcuts, popups and the saved mark all run on time. Where a test sets a state by hand,
 * it is put back before the next step relies on its absence.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameplayManager.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/FadeToBlack.h"
#include "screens/hud/HudGame.h"
#include "screens/hud/MainView.h"
#include "screens/popup/Popup.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"

namespace {
constexpr double kFrame = PlaytestDriver::kFrame;

// Returned as a pointer so that tests can compare which screen it is, not what it contains.
ViewConfiguration* Current() { return View::Instance->CurrentViewConfiguration.Get(); }

/// The map with stand-ins for the star system and the ship, and all three main buttons shown.
struct ThreeScreens {
    // Declared first because the references below are taken from the view of the running game, and
    // members are initialised in this order.
    std::unique_ptr<TestGame> game;
    ViewConfiguration& map;
    ViewConfiguration& system;
    ViewConfiguration& ship;

    explicit ThreeScreens(glm::ivec2 size = {1280, 720})
        : game(OnTheMap(size)), map(*View::Instance->GalaxyScreen), system(StandInScreen("SolarSystem")),
          ship(StandInScreen("SpaceShip")) {
        // A shortcut to a screen whose button is hidden is ignored, so all the buttons have to be
        // there before keys are tried.
        MainView::Instance->ShowButtons();
        game->Wait(1);
    }
    /// Presses the key, then lets `seconds` pass from the frame of the press.
    void PressThenWait(const std::string& key, double seconds) {
        game->Key(key);
        // The press itself accounts for two frames, which are taken off so that the time is
        // counted from the frame of the press.
        game->Wait(seconds - 2 * kFrame);
    }
};
} // namespace

TEST(Shortcuts, ASecondShortcutHalfASecondAfterTheFirstIsIgnoredAndOneAfterSevenTenthsIsTaken) {
    ThreeScreens s;
    s.PressThenWait("2", 0.5);
    ASSERT_EQ(Current(), &s.system);
    // This press comes 0.5 s after the first and is refused. The 0.2 s that follow bring the next
    // one to 0.7 s, but it would be only 0.2 s after this one if refused presses restarted the
    // delay.
    s.PressThenWait("3", 0.2);
    EXPECT_EQ(Current(), &s.system) << "0.5 s after the last shortcut";
    s.game->Key("3");
    EXPECT_EQ(Current(), &s.ship) << "0.7 s after the last shortcut; the ignored one did not count";
}

// The obstacles are raised one at a time and each is cleared before the next, so a refusal can be
// put down to one cause. The last press shows that the same key works without them.
TEST(Shortcuts, NoneIsTakenDuringAFadeUnderAModalPopupForAHiddenButtonOrDuringAJump) {
    ThreeScreens s;
    View::Instance->FadeToBlack->StartFadeToBlack({});
    s.PressThenWait("2", 1);
    EXPECT_EQ(Current(), &s.map) << "during a fade";

    s.game->Tap("ShowPausePanel");
    s.game->Wait(0.5);
    s.PressThenWait("2", 0.1);
    EXPECT_EQ(Current(), &s.map) << "under the pause panel";
    // Closes the pause panel; the check after it makes sure that no popup is left to block the
    // next presses.
    s.game->Key("Escape");
    s.game->Wait(0.5);
    ASSERT_TRUE(s.game->Popups().empty());

    MainView::Instance->ChangeSolarSystemButtonVisibility(false);
    s.PressThenWait("2", 0.1);
    EXPECT_EQ(Current(), &s.map) << "for a hidden button, though its screen is not the current one";
    MainView::Instance->ChangeSolarSystemButtonVisibility(true);

    // Only the flag is set, no real jump is played, so it has to be taken back by hand.
    GalaxyView::Instance->_isTravelling = true;
    s.PressThenWait("2", 0.7);
    EXPECT_EQ(Current(), &s.map) << "during a jump";
    GalaxyView::Instance->_isTravelling = false;

    s.PressThenWait("2", 0.1);
    EXPECT_EQ(Current(), &s.system) << "once nothing stands in the way";
}

TEST(Shortcuts, OneToTheCurrentScreenDoesNothingAndDoesNotDelayTheNext) {
    ThreeScreens s;
    // Waits out the delay after this first shortcut, so that the presses below are judged on their
    // own.
    s.PressThenWait("2", 0.7);
    ASSERT_EQ(Current(), &s.system);
    s.game->Key("2");
    EXPECT_EQ(Current(), &s.system);
    // Follows the previous press without a wait. Had that one counted as a shortcut, this one
    // would fall within its delay and be ignored.
    s.game->Key("3");
    EXPECT_EQ(Current(), &s.ship) << "the press on the current screen was no shortcut";
}

TEST(Shortcuts, ValidationPressesTheScreensConfirmButtonButNotUnderAModalPopup) {
    ThreeScreens s;
    int pressed = 0;
    engine::Button* button = nullptr;
    {
        // The inner block ends the build scope before the game is played on, which is why the
        // button's pointer is declared outside it.
        engine::World::BuildScope build;
        auto& rect = engine::ui::Child(s.system.GetNode(), "Confirm");
        rect.Pin(engine::Anchor::Center, {0, 0}, {100, 60});
        button = &rect.Add<engine::Button>(engine::Action<>([&] { ++pressed; }));
    }
    // Ties the button to the star system's screen only, so Return on the map must leave the count
    // at zero.
    s.system.ScreenTransitions.front().ValidationButton = *button;
    s.game->Key("Return");
    EXPECT_EQ(pressed, 0) << "the map has no confirm button";
    s.PressThenWait("2", 0.5);
    ASSERT_EQ(Current(), &s.system);
    s.game->Key("Return");
    EXPECT_EQ(pressed, 1);
    s.game->Tap("ShowPausePanel");
    s.game->Wait(0.5);
    // One key press with two possible receivers: the count shows that the screen beneath did not
    // get it, and the empty popup list that the panel did.
    s.game->Key("Return");
    EXPECT_EQ(pressed, 1) << "Return belongs to the pause panel";
    s.game->Wait(0.5);
    EXPECT_TRUE(s.game->Popups().empty()) << "and resumed the run";
}

TEST(PausePanel, EscapeOpensItButNotWhenTheSameEscapeClosesAPopup) {
    auto game = OnTheMap();
    game->Key("Escape");
    game->Wait(0.5);
    ASSERT_EQ(game->Popups(), std::vector<std::string>{"PausePanel"});
    game->Tap("GiveUp");
    game->Wait(0.5);
    // The list runs from the lowest popup to the topmost, so the question lies over the pause
    // panel.
    ASSERT_EQ(game->Popups(), (std::vector<std::string>{"PausePanel", "PopupConfirmAction"}));

    game->Key("Escape");
    game->Wait(0.5);
    EXPECT_EQ(game->Popups(), std::vector<std::string>{"PausePanel"}) << "Escape closed the question only";
    game->Key("Escape");
    game->Wait(0.5);
    EXPECT_TRUE(game->Popups().empty()) << "Escape closed the pause panel and did not open it again";
    // The question was dismissed, not confirmed, so the run must still be going.
    EXPECT_EQ(GameplayManager::Instance->Player.GameOver, GameOverType::None);
}

TEST(PausePanel, GivingUpCanBeChosenOnlyInARunThatGoesOn) {
    auto game = OnTheMap();
    auto& player = GameplayManager::Instance->Player;
    struct Case {
        const char* what;
        bool tutorial;
        GameOverType end;
        bool canGiveUp;
    };
    for (const Case& c :
         {Case{"a run", false, GameOverType::None, true}, Case{"the tutorial", true, GameOverType::None, false},
          Case{"a run out of oxygen", false, GameOverType::OutOfOxygen, false},
          Case{"a run that reached an ending", false, GameOverType::GreenEnding, false}}) {
        // Both values are set before the panel opens, and each case sets both, so nothing carries
        // over from the case before.
        player.IsPlayingTutorial = c.tutorial;
        player.GameOver = c.end;
        game->Tap("ShowPausePanel");
        game->Wait(0.5);
        EXPECT_EQ(game->CanTap("GiveUp"), c.canGiveUp) << c.what;
        // Closing the panel must be possible even where giving up is not.
        EXPECT_TRUE(game->CanTap("HidePausePanel")) << c.what;
        game->Tap("HidePausePanel");
        game->Wait(0.5);
    }
}

TEST(PausePanel, OpensWhenTheGameGoesToTheBackgroundUnlessTheMapIsScrolling) {
    auto game = OnTheMap();
    auto& platform = game->Driver().Platform();
    // False stands for the return to the foreground, true for going to the background.
    platform.Queue(engine::ApplicationPaused{false});
    game->Wait(0.5);
    EXPECT_TRUE(game->Popups().empty()) << "coming back opens nothing";

    platform.Queue(engine::ApplicationPaused{true});
    game->Wait(0.5);
    EXPECT_EQ(game->Popups(), std::vector<std::string>{"PausePanel"});
    // A second event while the panel is already open must not stack another one on top.
    platform.Queue(engine::ApplicationPaused{true});
    game->Wait(0.5);
    EXPECT_EQ(game->Popups(), std::vector<std::string>{"PausePanel"}) << "shown once";
    game->Tap("HidePausePanel");
    game->Wait(0.5);

    // A start time of now makes the map count as scrolling without a real scroll; the frame after
    // it lets the display take notice.
    GalaxyView::Instance->StartTimeScrollingToStar = engine::Now();
    game->Wait(kFrame);
    platform.Queue(engine::ApplicationPaused{true});
    game->Wait(0.2);
    EXPECT_TRUE(game->Popups().empty()) << "the pause button is away while the map scrolls to a star";
    GalaxyView::Instance->StartTimeScrollingToStar = -1;
}

TEST(PausePanel, FitsAndTakesTapsAtEveryWindowShape) {
    // The widths are about 1.33, 1.78 and 2.37 times the heights, from narrow to very wide. Each
    // shape gets a game of its own.
    for (glm::ivec2 size : {glm::ivec2{800, 600}, {1280, 720}, {2560, 1080}}) {
        auto game = OnTheMap(size);
        game->Tap("ShowPausePanel");
        game->Wait(0.5);
        const auto screen = game->Look();
        for (auto& text : screen["texts"])
            EXPECT_TRUE(text["fits"].get<bool>()) << size.x << "x" << size.y << " " << text.dump();
        for (const char* control : {"HidePausePanel", "GiveUp", "BackToMainMenu", "QuitGame"})
            EXPECT_TRUE(game->CanTap(control)) << size.x << "x" << size.y << " " << control;
    }
}

namespace {
// The opacity of the saved text: 0 when the mark is gone, 1 when it is fully shown.
float SavedMarkAlpha() { return MainView::Instance->ui.ProgressSavedText->tint.a; }
} // namespace

TEST(SavedMark, ShowsAfterASaveAndASecondSaveWithinFourSecondsRestartsItsWait) {
    auto game = OnTheMap();
    auto& manager = *GameplayManager::Instance;
    // Lets a mark from a save made at the start of the run fade away first.
    game->Wait(5);
    ASSERT_EQ(SavedMarkAlpha(), 0) << "nothing saved for a while";
    ASSERT_TRUE(manager.SaveGame());
    game->Wait(0.6);
    EXPECT_EQ(SavedMarkAlpha(), 1);
    // The second save comes at 3 s. At 5 s the mark would be gone if only the first save counted,
    // and at 7.1 s it is 4.1 s after the second, so it must be gone.
    game->Wait(2.4);
    ASSERT_TRUE(manager.SaveGame());
    game->Wait(2);
    EXPECT_GT(SavedMarkAlpha(), 0) << "five seconds after the first save, two after the second";
    game->Wait(2.1);
    EXPECT_EQ(SavedMarkAlpha(), 0) << "gone four seconds after the last save";
}

TEST(SavedMark, AFailedSaveIsLoggedShowsNoMarkAndIsToldOnce) {
    auto game = OnTheMap();
    auto& manager = *GameplayManager::Instance;
    game->Wait(5);
    (void)game->Look(); // the errors so far
    // A folder where the run's file should be: nothing can be written over it.
    const auto file = game->Home() / "Brenvo Studio" / "VastrineVexilEdition" / "vastrinevexil.sav";
    std::filesystem::remove_all(file);
    // The folder bears the save file's name and is not empty, so it can be neither opened as a
    // file nor simply replaced by one.
    std::filesystem::create_directories(file / "in the way");

    EXPECT_FALSE(manager.SaveGame());
    // After a save that succeeds the mark is fully shown by this time, so zero here means that
    // none was started.
    game->Wait(0.6);
    EXPECT_EQ(SavedMarkAlpha(), 0);
    auto screen = game->Look();
    EXPECT_FALSE(screen["errors"].empty()) << "the failure is logged";
    EXPECT_EQ(screen["popups"], std::vector<std::string>{"Popup"});
    // The message is closed so that a second one would be noticed after the next failure.
    game->Tap("HidePopup");
    game->Wait(0.5);

    EXPECT_FALSE(manager.SaveGame());
    game->Wait(0.6);
    // Read anew, so that the errors seen belong to the second failure and not to the first.
    screen = game->Look();
    EXPECT_FALSE(screen["errors"].empty()) << "every failure is logged";
    EXPECT_TRUE(screen["popups"].empty()) << "the player was told already";
    EXPECT_EQ(SavedMarkAlpha(), 0);
}

TEST(Gauges, TurnInsideOutInBlackHoleModeAndBackOutsideIt) {
    auto game = OnTheMap();
    auto& hud = *MainView::Instance;
    auto& manager = *GameplayManager::Instance;
    const auto fuel = hud.ui.Fuel;
    // Outside black hole mode the name has the light colour and the number the dark one. Both are
    // read before the mode changes, as the expected values for all three gauges.
    const engine::Color light = fuel.Text->Style().color, dark = fuel.Value->Style().color;
    // With equal colours the swap could not be seen and the checks below would prove nothing.
    ASSERT_NE(light, dark);
    manager.IsInBlackHoleMode = true;
    hud.UpdateBlackHoleRendering();
    for (const auto* gauge : {&hud.ui.Fuel, &hud.ui.Oxygen, &hud.ui.Hull}) {
        EXPECT_EQ(gauge->Text->Style().color, dark) << "names turn dark";
        EXPECT_EQ(gauge->Value->Style().color, light) << "numbers turn light";
        EXPECT_EQ(gauge->Icon->color, dark);
    }
    manager.IsInBlackHoleMode = false;
    // Setting the flag does not redraw anything in this test by itself; the update is called after
    // each change.
    hud.UpdateBlackHoleRendering();
    for (const auto* gauge : {&hud.ui.Fuel, &hud.ui.Oxygen, &hud.ui.Hull}) {
        EXPECT_EQ(gauge->Text->Style().color, light);
        EXPECT_EQ(gauge->Value->Style().color, dark);
        EXPECT_EQ(gauge->Icon->color, light);
    }
}

TEST(Gauges, KeepClearOfTheMainButtonsAtEveryWindowShape) {
    for (glm::ivec2 size : {glm::ivec2{800, 600}, {1280, 720}, {2560, 1080}}) {
        ThreeScreens s{size};
        s.PressThenWait("2", 0.5); // on the star system every other main button can be pressed
        const auto screen = s.game->Look();
        // Starts at the window's right edge, so that any button found can only move it to the
        // left.
        float buttonsLeft = static_cast<float>(size.x);
        int buttons = 0;
        for (auto& control : screen["controls"])
            if (control["name"] == "ShowGalaxyView" || control["name"] == "ShowSpaceShipView") {
                // The first entry of a rect is its left edge, the third its width.
                buttonsLeft = std::min(buttonsLeft, control["rect"][0].get<float>());
                ++buttons;
            }
        // If a button were not found, the limit would be too far right and the comparison below
        // too lenient.
        ASSERT_EQ(buttons, 2) << size.x << "x" << size.y;
        int gaugeTexts = 0;
        for (auto& text : screen["texts"]) {
            if (text["name"] != "Label" && text["name"] != "Value") continue;
            ++gaugeTexts;
            EXPECT_TRUE(text["fits"].get<bool>()) << size.x << "x" << size.y << " " << text.dump();
            // Left edge plus width is the text's right edge, which must end before the leftmost
            // button begins.
            EXPECT_LT(text["rect"][0].get<float>() + text["rect"][2].get<float>(), buttonsLeft)
                << size.x << "x" << size.y << " " << text.dump();
        }
        // Three gauges with a name and a number each make six. The count also keeps the loop from
        // passing because it found no texts.
        EXPECT_EQ(gaugeTexts, 6);
    }
}
