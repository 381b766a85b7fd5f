#include <algorithm>

#include <gtest/gtest.h>
#include <pcg_random.hpp>

#include "LogCapture.h"
#include "TutorialGame.h"
#include "core/GameplayManager.h"
#include "engine/input/InputLock.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/popup/Popup.h"
#include "screens/view/View.h"
#include "story/AdventureReader.h"
#include "story/tutorial/TutorialView.h"

namespace {
Player& ThePlayer() { return GameplayManager::Instance->Player; }

// A normal run on the map after the tutorial or after the menu: the display's buttons answer, and nothing is left
// locked or marked as the tutorial.
void ExpectFree(Road& road) {
    EXPECT_FALSE(ThePlayer().IsPlayingTutorial);
    EXPECT_FALSE(engine::InputLock::Active());
    for (const char* control : {"ShowSpaceShipView", "ShowPausePanel"})
        EXPECT_TRUE(road.WaitForControl(control, 5)) << control << " on " << road.Look().dump();
    // The button of the screen shown is the one that is put away.
    EXPECT_TRUE(road.CanTap("ShowGalaxyView") || road.CanTap("ShowSolarSystemView"));
}

// The first jump of the player's own: to a star in reach that the tutorial's jump did not go to.
void JumpOnce(Road& road) {
    road.ToMap();
    const int here = road.Run()["CurrentStar"];
    const auto trips = road.TripsInReach();
    ASSERT_FALSE(trips.empty()) << "the folder built in the tutorial reaches a star";
    road.Wait(1);
    road.Travel(trips.front().star);
    road.Arrive();
    EXPECT_NE(road.Run()["CurrentStar"], here);
}
} // namespace

// The tutorial played by a player who does only what the arrows and the lines say, on a few galaxies, and a jump of
// the player's own afterwards. On the way: the pause panel can be reached at every step but while the map scrolls,
// the run starts without the map's opening tour, and no step logs an error.
TEST(Tutorial, PlayedByItsArrowsAndLinesToAJumpOfOnesOwn) {
    for (const uint64_t seed : {7, 1, 12}) {
        SCOPED_TRACE(seed);
        TutorialGame tutorial(seed);
        ASSERT_EQ(tutorial.Step(), 0);
        EXPECT_EQ(View::Instance->GalaxyView->StartTimeScrollingToStar, -1) << "no opening tour in the tutorial";
        EXPECT_EQ(tutorial.Game().Run()["Fuel"], 80);
        while (tutorial.Playing()) {
            const int step = tutorial.Step();
            SCOPED_TRACE(step);
            tutorial.Game().Wait(0.4);
            const bool scrolling = View::Instance->GalaxyView->StartTimeScrollingToStar != -1;
            if (!scrolling && tutorial.Playing()) {
                EXPECT_TRUE(tutorial.Game().CanTap("ShowPausePanel"));
            }
            // The lines fit their panels, at reading size.
            for (const auto look = tutorial.Game().Look(); const auto& text : look["texts"])
                if (text["text"] == tutorial.PopupLine() || text["text"] == tutorial.TooltipLine()) {
                    EXPECT_TRUE(text["fits"].get<bool>()) << text.dump();
                    EXPECT_GE(text["size"].get<float>(), 22);
                }
            ASSERT_TRUE(tutorial.PlayUntil(step + 1, 30)) << "stuck at " << tutorial.Game().Look().dump();
        }
        EXPECT_FALSE(tutorial.Playing());
        Road& road = tutorial.Game();
        road.Arrive();
        EXPECT_EQ(road.Run()["CurrentStar"].get<int>() > 0, true) << "the tutorial's jump is made";
        ExpectFree(road);
        JumpOnce(road);
        EXPECT_NO_ERRORS(road);
    }
}

// Taps anywhere, at every step, between the steps' own presses: the tutorial always goes on. A tap that opens the
// pause panel is answered by resuming, since the panel's other buttons leave the run.
TEST(Tutorial, RandomTapsAtEveryStepNeverStrandThePlayer) {
    for (const uint64_t seed : {3, 5, 8, 13, 21, 34, 55, 89, 144, 233}) {
        SCOPED_TRACE(seed);
        TutorialGame tutorial(seed);
        Road& road = tutorial.Game();
        pcg32 dice(seed);
        const glm::vec2 window = engine::Camera::CanvasToPixel(engine::Camera::CanvasSize());
        while (tutorial.Playing()) {
            const int step = tutorial.Step();
            SCOPED_TRACE(step);
            for (int tap = 0; tap < 6 && tutorial.Playing(); ++tap) {
                const glm::vec2 at{static_cast<float>(dice(static_cast<uint32_t>(window.x))),
                                   static_cast<float>(dice(static_cast<uint32_t>(window.y)))};
                road.Driver().Tap(at);
                road.Wait(0.05 + 0.05 * dice(4));
                if (road.CanTap("HidePausePanel")) road.Tap("HidePausePanel");
            }
            if (!tutorial.Playing() || tutorial.Step() > step) continue;
            ASSERT_TRUE(tutorial.PlayUntil(step + 1, 40)) << "stranded at " << road.Look().dump();
        }
        road.Arrive();
        ExpectFree(road);
    }
}

// Leaving for the menu from the pause panel, at steps on every screen of the tutorial and in the middle of its
// popups, and starting a quick game: the new run is no tutorial and nothing in it is locked.
TEST(Tutorial, LeavingForTheMenuAtAnyStepLeavesTheNextRunFree) {
    for (const int leaveAt : {0, 3, 6, 9, 17, 22, 27, 31, 38, 40}) {
        SCOPED_TRACE(leaveAt);
        TutorialGame tutorial(7);
        ASSERT_TRUE(tutorial.PlayUntil(leaveAt));
        Road& road = tutorial.Game();
        road.Wait(0.5);
        ASSERT_TRUE(road.WaitForControl("ShowPausePanel", 5));
        road.Tap("ShowPausePanel");
        road.Press("BackToMainMenu");
        road.Press("Confirm");
        ASSERT_TRUE(road.WaitForControl("QuickGame", 15));
        EXPECT_FALSE(ThePlayer().IsPlayingTutorial) << "the menu's next run is no tutorial";
        road.QuickGame();
        ExpectFree(road);
        EXPECT_EQ(road.Run()["Fuel"], 100);
    }
}

// A tutorial left for the menu and chosen again starts from its first step, and plays as the first did.
TEST(Tutorial, ATutorialChosenAgainAfterTheMenuPlaysFromItsStart) {
    TutorialGame tutorial(7);
    ASSERT_TRUE(tutorial.PlayUntil(9));
    Road& road = tutorial.Game();
    road.Tap("ShowPausePanel");
    road.Press("BackToMainMenu");
    road.Press("Confirm");
    tutorial.Start();
    ASSERT_EQ(tutorial.Step(), 0);
    EXPECT_EQ(road.Run()["Fuel"], 80);
    EXPECT_TRUE(tutorial.PlayUntil(12)) << road.Look().dump();
    EXPECT_NO_ERRORS(road);
}

// The broken reactor's panel offers to take it apart as well as to mend it: in the tutorial only mending is open,
// and the way out of the panel, since a reactor taken apart would leave the first hop for ever out of reach.
TEST(Tutorial, TheReactorCanBeMendedButNotTakenApart) {
    TutorialGame tutorial(7);
    ASSERT_TRUE(tutorial.PlayUntil(6));
    Road& road = tutorial.Game();
    ASSERT_TRUE(road.WaitForControl("OnRepairClick", 3));
    EXPECT_TRUE(road.CanTap("Hide"));
    EXPECT_FALSE(road.CanTap("ShowPopupConfirmScavangeTechnolgy"));
}

// A continued run is never a tutorial, whatever flag the menu hands on.
TEST(Tutorial, AContinuedRunIsNeverATutorial) {
    Road road(7);
    road.QuickGame();
    road.Travel("Star 1");
    road.Arrive(); // saved there
    road.Tap("ShowPausePanel");
    road.Press("BackToMainMenu");
    road.Press("Confirm");
    ASSERT_TRUE(road.WaitForControl("ContinueGame", 15));
    ThePlayer().IsPlayingTutorial = true;
    road.Tap("ContinueGame");
    ASSERT_TRUE(road.WaitForControl("ShowPausePanel", 15));
    EXPECT_EQ(road.Run()["CurrentStar"], 1);
    EXPECT_FALSE(TutorialView::Instance && TutorialView::Instance->GetNode().ActiveInTree());
    ExpectFree(road);
    EXPECT_NO_ERRORS(road);
}

// The step with both the popup and the tooltip shows two lines, the popup's first; a change of language puts the
// same lines back.
TEST(Tutorial, AStepWithPopupAndTooltipReadsTwoLinesThePopupsFirst) {
    TutorialGame tutorial(7);
    ASSERT_TRUE(tutorial.PlayUntil(8));
    TutorialView& view = *tutorial.View();
    const int before = view.TextId();
    ASSERT_TRUE(view.Steps[9].ShowPopupTutorial && view.Steps[9].ShowTooltipTutorial);
    tutorial.Game().Tap("NextStep");
    tutorial.Game().Wait(0.3);
    ASSERT_EQ(tutorial.Step(), 9);
    EXPECT_EQ(view.TextId(), before + 2);
    EXPECT_EQ(tutorial.PopupLine(), AdventureReader::ReadTutorial(before));
    EXPECT_EQ(tutorial.TooltipLine(), AdventureReader::ReadTutorial(before + 1));

    view.ui.PopupTutorial->Description->Set("");
    view.ui.TooltipTutorial->Description->Set("");
    view.ReadText();
    EXPECT_EQ(tutorial.PopupLine(), AdventureReader::ReadTutorial(before));
    EXPECT_EQ(tutorial.TooltipLine(), AdventureReader::ReadTutorial(before + 1));
    EXPECT_EQ(view.TextId(), before + 2) << "reading again consumes no line";
}

// The map's call at the end of a scroll shows step 21 only while step 20 is on screen.
TEST(Tutorial, TheEndOfTheRedToursScrollShowsStep21OnlyWhenItIsNext) {
    TutorialGame tutorial(7);
    TutorialView& view = *tutorial.View();
    for (const int shown : {3, 15, 19}) {
        ASSERT_TRUE(tutorial.PlayUntil(shown));
        const int next = view.CurrentStep;
        view.NextStep(21);
        EXPECT_EQ(view.CurrentStep, next) << "at step " << shown;
    }
    ASSERT_TRUE(tutorial.PlayUntil(20));
    ASSERT_EQ(view.CurrentStep, 21);
    view.NextStep(21);
    EXPECT_EQ(view.CurrentStep, 22);
    tutorial.Game().Wait(5); // the tour's own end comes after: it finds step 21 shown already
    EXPECT_EQ(view.CurrentStep, 22);
}

// A trigger that changes the screen moves on 0.15 s after it is used, not at once.
TEST(Tutorial, ATriggerThatChangesTheScreenMovesOnAfterAFifteenthOfASecond) {
    TutorialGame tutorial(7);
    ASSERT_TRUE(tutorial.PlayUntil(4));
    TutorialView& view = *tutorial.View();
    ASSERT_TRUE(view.Steps[4].AfterChangeView);
    tutorial.Game().Wait(0.5);
    LogCapture log;
    tutorial.Game().Tap("ShowSpaceShipView"); // two frames
    EXPECT_EQ(view.CurrentStep, 5);
    EXPECT_TRUE(view.AdvancePending());
    tutorial.Game().Wait(0.09);
    EXPECT_EQ(view.CurrentStep, 5) << "still waiting at 0.12 s";
    tutorial.Game().Wait(0.05);
    EXPECT_EQ(view.CurrentStep, 6) << "moved on by 0.17 s";
    const std::vector<std::string> expected{"NextStepAfterChangeView", "NextStepAsync 1", "NextStepAsync 2"};
    std::vector<std::string> seen;
    for (const auto& line : log.infos)
        if (std::ranges::find(expected, line) != expected.end()) seen.push_back(line);
    EXPECT_EQ(seen, expected);
}

// Once step 22's result screen closes, the space folder is the third thing the player knows how to build, wherever
// it stood before, and only once.
TEST(Tutorial, TheLearntFolderIsThirdInTheBuildListWhateverItsPlace) {
    for (const int place : {-1, 0, 1, 4}) {
        SCOPED_TRACE(place);
        TutorialGame tutorial(7);
        ASSERT_TRUE(tutorial.PlayUntil(21));
        auto& known = ThePlayer().ListKnownTechnologies;
        ASSERT_EQ(std::ranges::count(known, TechnologyType::SpaceFolder), 0) << "step 21 forgets it";
        if (place >= 0) known.insert(known.begin() + place, TechnologyType::SpaceFolder);
        ASSERT_TRUE(tutorial.PlayUntil(23));
        ASSERT_GE(known.size(), 3U);
        EXPECT_EQ(known[2], TechnologyType::SpaceFolder);
        EXPECT_EQ(std::ranges::count(known, TechnologyType::SpaceFolder), 1);
    }
}
