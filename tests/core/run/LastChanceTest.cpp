/*
 * Follows a move that waits for a last-chance roll, from its popup to the moment it is made free
 * or paid, and checks how the chance shrinks. The manager holds the move as a callback taking a
 * pay flag, and scripted draws fix each roll. The final test covers the related check that runs an
 * action when a technology works and otherwise shows a popup.
 */
#include "RunFixture.h"

using T = TechnologyType;

namespace {

/// A move waiting for the last chance, writing down how it was made.
struct Move {
    // One entry per call, so the size tells how often the move was made and the value whether it
    // was paid.
    std::vector<bool> paid;
    std::function<void(bool)> Action() {
        // The callback points back at this Move, which must therefore stay alive and in place
        // while the manager may still call it.
        return [this](bool pay) { paid.push_back(pay); };
    }
};

uint32_t Draw(int value) { return ScriptedDraws::Int(0, 100, value); }

} // namespace

TEST(LastChance, ASuccessMakesTheMoveFreeOnceItsPopupClosesAndHalvesTheNextChance) {
    TestRun run;
    Move move;
    run.manager.ShowPopupLastChance(move.Action());
    EXPECT_EQ(run.screens.lastChancePopups, 1);
    {
        // The chance starts at 25, so 24 is the highest roll that succeeds. Halving is in whole
        // numbers: 25 becomes 12.
        ScriptedDraws draws({Draw(24)});
        run.manager.OkPopupLastChance();
    }
    EXPECT_EQ(run.player.LastChanceUsed, 1);
    EXPECT_EQ(run.player.LastChance, 12);
    EXPECT_EQ(run.screens.achievements, std::vector{AchievementType::SurviveLastChance});
    ASSERT_EQ(run.screens.messages.size(), 1U);
    EXPECT_EQ(run.screens.messages[0].key, "lastChanceSuccessful");
    EXPECT_EQ(run.screens.messages[0].anchor, PopupAnchor::UpperLeft);
    EXPECT_TRUE(move.paid.empty()) << "the move waits for the popup";
    run.screens.CloseMessage();
    EXPECT_EQ(move.paid, std::vector{false});

    // An empty script: the second confirmation is expected to return without rolling, as no move
    // is waiting.
    ScriptedDraws none({});
    run.manager.OkPopupLastChance();
    EXPECT_EQ(move.paid.size(), 1U) << "the move is forgotten once made";
    EXPECT_EQ(run.player.LastChanceUsed, 1);
}

TEST(LastChance, AFailurePaysTheMoveAtOnce) {
    TestRun run;
    Move move;
    run.manager.ShowPopupLastChance(move.Action());
    {
        // A roll equal to the chance fails, since it must be strictly below 25. The attempt is
        // counted, but the chance is not halved.
        ScriptedDraws draws({Draw(25)});
        run.manager.OkPopupLastChance();
    }
    EXPECT_EQ(move.paid, std::vector{true});
    EXPECT_EQ(run.player.LastChance, 25);
    EXPECT_EQ(run.player.LastChanceUsed, 1);
    EXPECT_TRUE(run.screens.messages.empty());
    EXPECT_TRUE(run.screens.achievements.empty());
}

TEST(LastChance, ConfirmingWithNoMoveWaitingDoesNothingAndANewMoveReplacesTheOld) {
    TestRun run;
    {
        ScriptedDraws none({});
        run.manager.OkPopupLastChance();
    }
    EXPECT_EQ(run.player.LastChanceUsed, 0);

    Move first, second;
    run.manager.ShowPopupLastChance(first.Action());
    run.manager.ShowPopupLastChance(second.Action());
    // A single draw is enough because the second move took the place of the first.
    ScriptedDraws draws({Draw(99)});
    run.manager.OkPopupLastChance();
    EXPECT_TRUE(first.paid.empty());
    EXPECT_EQ(second.paid, std::vector{true});
}

TEST(LastChance, SuccessiveSuccessesLowerTheChanceToNothing) {
    TestRun run;
    std::vector<int> chances;
    for (int roll = 0; roll < 6; ++roll) {
        // Recorded before the roll, so the list shows the chance each roll was made against.
        chances.push_back(run.player.LastChance);
        // 0 is the lowest roll, yet the sixth one fails: the chance has fallen to 0 and 0 is not
        // below 0.
        ScriptedDraws draws({Draw(0)});
        const bool survived = run.manager.TestLastChance();
        EXPECT_EQ(survived, roll < 5) << "roll " << roll;
    }
    EXPECT_EQ(chances, (std::vector{25, 12, 6, 3, 1, 0}));
    EXPECT_EQ(run.player.LastChanceUsed, 6);
}

TEST(TechnologyCheck, AMoveRunsWithAWorkingTechnologyElseThePopupSaysBrokenOrMissing) {
    struct Case {
        std::vector<bool> installed; // working state of each reactor, in slot order
        bool runs;
        std::string popup;
    };
    // The second case has a broken reactor in slot 0 and a working one in slot 1: one that works
    // is enough. An empty list means none is installed.
    for (const auto& c : {Case{{true}, true, ""}, Case{{false, true}, true, ""}, Case{{false}, false, "isBroken"},
                          Case{{}, false, "isMissing"}}) {
        TestRun run;
        for (size_t i = 0; i < c.installed.size(); ++i) {
            auto* reactor = run.Install(T::InterplanetaryReactor, int(i));
            if (!c.installed[i]) reactor->SetOutOfService();
        }
        int ran = 0;
        int closed = 0;
        run.manager.DoActionWithTechnology(
            T::InterplanetaryReactor, [&] { ++ran; }, [&] { ++closed; });
        EXPECT_EQ(ran, c.runs ? 1 : 0) << c.popup;
        if (c.runs) {
            EXPECT_TRUE(run.screens.messages.empty());
            continue;
        }
        ASSERT_EQ(run.screens.messages.size(), 1U);
        EXPECT_EQ(run.screens.messages[0].key, c.popup);
        EXPECT_EQ(run.screens.messages[0].placeholder, "name5");
        EXPECT_EQ(run.screens.messages[0].anchor, PopupAnchor::UpperCenter);
        // The closing callback waits for the popup to close, and the refused action is not run
        // afterwards either.
        EXPECT_EQ(closed, 0);
        run.screens.CloseMessage();
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(ran, 0);
    }
}
