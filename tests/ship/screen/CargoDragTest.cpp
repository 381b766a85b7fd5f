/*
 * Drives the ship screen by simulated drags and taps and checks what becomes of the cargo. Each
 * test opens a game, lays a known hold, makes its gestures and reads the slots back. The point of
 * release decides whether a stack moves, merges, swaps, flies home or raises the jettison
 * question, while a tap offers to split or jettison. CanMoveResourceItem turns false while the
 * jettison question stands and has to be true again once a gesture or popup is over, or the hold
 * would stay locked.
 */
#include <gtest/gtest.h>

#include "core/GameplayScreens.h"
#include "engine/ui/RectTransform.h"
#include "ship/screen/ShipScreenGame.h"

namespace {
using Cells = std::vector<std::pair<int, int>>;
}

// Where a stack dragged onto a slot ends: the Nomad's slots 0 to 11 take technologies, 12 and 13 only cargo; the
// run starts with technologies in some of them, which each case clears or uses.
TEST(CargoDrag, AReleaseDecidesWhereTheStackGoes) {
    struct Case {
        const char* what;
        std::vector<ShipScreenGame::Stack> hold;
        int from, to;
        Cells after;
        bool fillRest = false; // every other slot holds a stack of carbon
    };
    // In the overflow case 15 tons land on 10: slot 3 fills to 20 and the other 5 go to slot 0,
    // the first empty slot, not back to slot 2 where the drag began.
    const std::vector<Case> cases{
        {"onto an empty slot", {{0, ResourceType::Iron, 9}}, 0, 5, {{5, 9}}},
        {"onto its own slot", {{0, ResourceType::Iron, 9}}, 0, 0, {{0, 9}}},
        {"merging", {{0, ResourceType::Iron, 8}, {3, ResourceType::Iron, 10}}, 0, 3, {{3, 18}}},
        {"merging over 20: the rest goes to the first empty slot",
         {{2, ResourceType::Iron, 15}, {3, ResourceType::Iron, 10}},
         2,
         3,
         {{0, 5}, {3, 20}}},
        {"two types swap", {{0, ResourceType::Iron, 8}, {3, ResourceType::Gold, 2}}, 0, 3, {{0, 2}, {3, 8}}},
        {"passengers swap, never merge",
         {{0, ResourceType::Alien, 1, 2}, {3, ResourceType::Alien, 1, 5}},
         0,
         3,
         {{0, 1}, {3, 1}}},
    };
    for (const auto& c : cases) {
        ShipScreenGame g;
        g.Open();
        // Technologies occupy slots that the cases need for cargo, so they go before the hold is
        // laid.
        for (auto* item : g.ship().GetSlotItems())
            if (item->AsTechnology()) item->Destroy();
        g.Lay(c.hold);
        // Hold compares only slots and tons, so the types are listed separately to show which
        // stack went where.
        const auto types = [&] {
            std::vector<int> t;
            for (auto* s : g.ship().GetResources()) t.push_back(static_cast<int>(s->Type()));
            return t;
        };
        const int tons = g.Tons();
        const auto before = types();
        g.Drag(g.AtSlot(c.from), g.AtSlot(c.to));
        EXPECT_EQ(g.Hold(), c.after) << c.what;
        EXPECT_EQ(g.Tons(), tons) << c.what;
        // The wording of the label switches this check on, so a swap case has to keep "swap" in
        // its text. With two stacks, a swap reverses the list: iron then gold becomes gold then
        // iron.
        if (std::string(c.what).find("swap") != std::string::npos) {
            auto after = types();
            std::ranges::reverse(after);
            EXPECT_EQ(after, before) << c.what;
        }
        EXPECT_TRUE(g.view().CanMoveResourceItem()) << c.what;
        g.ExpectViewsFollowTheModel(c.what);
    }
}

// Carbon in slots 2 to 13 leaves no empty slot for the overflow. Of the 25 tons of iron, 20 stay
// in slot 1 and the remaining 5 return to slot 0, where the drag started.
TEST(CargoDrag, AnOverflowWithNoRoomFliesHomeWithTheRest) {
    ShipScreenGame g;
    g.Open();
    for (auto* item : g.ship().GetSlotItems())
        if (item->AsTechnology()) item->Destroy();
    std::vector<ShipScreenGame::Stack> hold{{0, ResourceType::Iron, 15}, {1, ResourceType::Iron, 10}};
    for (int i = 2; i < 14; ++i) hold.push_back({i, ResourceType::Carbon, 1});
    g.Lay(hold);
    g.Drag(g.AtSlot(0), g.AtSlot(1));
    EXPECT_EQ(g.ship().FindSlot(0)->Item()->AsResource()->Tons, 5);
    EXPECT_EQ(g.ship().FindSlot(1)->Item()->AsResource()->Tons, 20);
    g.ExpectViewsFollowTheModel("after the overflow");
}

TEST(CargoDrag, ATechnologyOrBrokenSlotSendsTheStackHome) {
    ShipScreenGame g;
    g.Open();
    for (auto* item : g.ship().GetSlotItems())
        if (item->AsTechnology()) item->Destroy();
    // Slot 5 gets a technology and slot 6 is broken, two different reasons to refuse cargo. Each
    // refusal leaves the iron in slot 0, so the second drag can start from the same place.
    ASSERT_NE(g.ship().CreateTechnologyItem(TechnologyType::Telescope, 5), nullptr);
    ASSERT_TRUE(g.ship().BreakSlot(*g.ship().FindSlot(6)));
    g.Lay({{0, ResourceType::Iron, 9}});
    for (int target : {5, 6}) {
        g.Drag(g.AtSlot(0), g.At("Slot " + std::to_string(target)));
        EXPECT_EQ(g.Hold(), (Cells{{0, 9}})) << target;
        EXPECT_TRUE(g.view().CanMoveResourceItem());
    }
    g.ExpectViewsFollowTheModel("after both");
}

// The same release is made twice, since the question has two answers: cancelling leaves both
// stacks in their slots, and confirming removes only the dragged one.
TEST(CargoDrag, AReleaseOutsideTheHoldOffersToJettison) {
    ShipScreenGame g;
    g.Open();
    g.Lay({{0, ResourceType::Iron, 9}, {1, ResourceType::Gold, 2}});
    // Over the ship's picture, outside every area where a stack stays aboard.
    const glm::vec2 picture{400, 180};
    g.Drag(g.AtSlot(0), picture, 0.6);
    ASSERT_TRUE(g.PopupShown("PopupDrop"));
    EXPECT_FALSE(g.view().CanMoveResourceItem()) << "nothing moves while the question stands";
    EXPECT_FALSE(g.Where("Stack 1")) << "no other stack can be taken meanwhile";
    g.Tap("DeselectResourceItem", 1.5);
    EXPECT_EQ(g.Hold(), (Cells{{0, 9}, {1, 2}})) << "cancelling keeps it";
    EXPECT_TRUE(g.view().CanMoveResourceItem());
    g.ExpectViewsFollowTheModel("after cancelling");

    g.Drag(g.AtSlot(0), picture, 0.6);
    ASSERT_TRUE(g.PopupShown("PopupDrop"));
    g.Tap("DropResource", 1.0);
    EXPECT_EQ(g.Hold(), (Cells{{1, 2}}));
    EXPECT_TRUE(g.view().CanMoveResourceItem());
    g.ExpectViewsFollowTheModel("after jettisoning");
}

// A single ton cannot leave a ton on each side, so the split button is missing for it, while
// jettison stays on offer. Two tons are the smallest stack that can be split.
TEST(CargoDrag, AQuickTapOffersToSplitOrJettison) {
    struct Case {
        int tons;
        bool splitOffered;
    };
    for (const auto& c : std::vector<Case>{{1, false}, {2, true}, {7, true}}) {
        ShipScreenGame g;
        g.Open();
        g.Lay({{0, ResourceType::Iron, c.tons}});
        g.Tap("Stack 0");
        ASSERT_TRUE(g.PopupShown("PopupSplitOrDrop")) << c.tons;
        EXPECT_EQ(g.Where("ShowPopupSplit").has_value(), c.splitOffered) << c.tons;
        g.Tap("DeselectResourceItem", 1.0);
        EXPECT_TRUE(g.view().CanMoveResourceItem()) << c.tons;
        EXPECT_EQ(g.Hold(), (Cells{{0, c.tons}}));
    }
}

TEST(CargoDrag, TheSplitPopupMovesATonAtATimeAndKeepsATonEachSide) {
    ShipScreenGame g;
    g.Open();
    g.Lay({{0, ResourceType::Iron, 7}});
    g.Tap("Stack 0");
    g.Tap("ShowPopupSplit");
    ASSERT_TRUE(g.PopupShown("PopupSplit"));
    // Other texts may share the name "Description", so the slash picks out the one showing both
    // parts. An empty string means it is not on screen, which fails the comparison.
    auto parts = [&] {
        const auto look = g.game->Look();
        for (const auto& text : look["texts"])
            if (text["name"] == "Description" && text["text"].get<std::string>().find('/') != std::string::npos)
                return text["text"].get<std::string>();
        return std::string();
    };
    // The popup opens on an even split, with the odd ton on the right: 7 gives 3 and 4. Each Add
    // moves a ton to the right, so two lead to 1 / 6 and a third changes nothing.
    EXPECT_EQ(parts(), "3 / 4");
    g.Tap("Add", 0.2);
    g.Tap("Add", 0.2);
    EXPECT_EQ(parts(), "1 / 6");
    g.Tap("Add", 0.2);
    EXPECT_EQ(parts(), "1 / 6");
    // Five taps are enough to go from 1 / 6 to 6 / 1; the sixth shows that the right side keeps
    // its last ton.
    for (int i = 0; i < 6; ++i) g.Tap("Subtract", 0.2);
    EXPECT_EQ(parts(), "6 / 1");
    g.Tap("SplitResource", 1.5);
    int tons = 0, stacks = 0;
    for (auto* stack : g.ship().GetResources()) {
        tons += stack->Tons;
        ++stacks;
    }
    EXPECT_EQ(tons, 7);
    EXPECT_EQ(stacks, 2);
    // The left number is what stays in the original slot; the right one becomes the new stack.
    EXPECT_EQ(g.ship().FindSlot(0)->Item()->AsResource()->Tons, 6);
    EXPECT_TRUE(g.view().CanMoveResourceItem());
    g.ExpectViewsFollowTheModel("after the split");
}

namespace {
// Keeps every reported achievement in a list, so a test can look for one after the fact.
struct Reported final : AchievementReporter {
    std::vector<AchievementType> unlocked;
    void UnlockAchievement(AchievementType achievement) override { unlocked.push_back(achievement); }
};
} // namespace

// Jettisoning people of our own kind is remembered; any other cargo is not.
TEST(CargoDrag, JettisoningHumansUnlocksItsAchievementAndNothingElseDoes) {
    for (const auto type : {ResourceType::Human, ResourceType::Iron, ResourceType::Alien}) {
        ShipScreenGame g;
        Reported reported;
        // The manager is reached through a shared instance, so its reporter is remembered here and
        // given back at the end of the pass.
        auto* before = GameplayManager::Instance->Achievements;
        GameplayManager::Instance->Achievements = &reported;
        g.Open();
        // Aliens are laid as one ton with a race, here 2; the other types get 3 tons and -1,
        // meaning no race.
        g.Lay({{0, type, type == ResourceType::Alien ? 1 : 3, type == ResourceType::Alien ? 2 : -1}});
        g.Drag(g.AtSlot(0), {400, 180}, 0.6);
        ASSERT_TRUE(g.PopupShown("PopupDrop")) << static_cast<int>(type);
        g.Tap("DropResource", 1.0);
        EXPECT_TRUE(g.Hold().empty()) << static_cast<int>(type);
        const bool unlocked =
            std::ranges::find(reported.unlocked, AchievementType::JettisonHumans) != reported.unlocked.end();
        EXPECT_EQ(unlocked, type == ResourceType::Human) << static_cast<int>(type);
        // The game is declared before the reporter and so is destroyed after it; handing the old
        // pointer back here keeps the manager from holding one to a dead local.
        GameplayManager::Instance->Achievements = before;
    }
}

// A stack let go with its edge still over the hold stays aboard: only one wholly outside is offered for jettison.
TEST(CargoDrag, OnlyAStackWhollyOutsideTheHoldIsOfferedForJettison) {
    struct Case {
        // For a stack one slot side wide, 0.15 leaves its right edge 0.35 of a side inside the
        // hold, while 1.5 puts that edge a full side clear of it.
        float beyond; // how far past the hold's left edge the stack's centre is let go, in slot sides
        bool offered;
    };
    for (const auto& c : std::vector<Case>{{0.15F, false}, {1.5F, true}}) {
        ShipScreenGame g;
        g.Open();
        g.Lay({{0, ResourceType::Iron, 9}});
        auto* cargo = g.view().ui.Cargo.Get();
        ASSERT_NE(cargo, nullptr);
        // Canvas units to pixels: the canvas is 800 high.
        const float px = static_cast<float>(g.driver().Platform().WindowSize().y) / 800;
        const engine::Rect hold = cargo->GetRect();
        const float side = g.view().ui.Grid->Cell();
        // The height is the middle of the hold, so only the distance past the left edge decides
        // the outcome.
        const glm::vec2 at{(hold.x - c.beyond * side) * px, (hold.y + hold.h / 2) * px};
        g.Drag(g.AtSlot(0), at, 1.5);
        EXPECT_EQ(g.PopupShown("PopupDrop"), c.offered) << c.beyond;
        // The question is declined when it appears, so both cases must end with the stack back in
        // slot 0.
        if (c.offered) g.Tap("DeselectResourceItem", 1.0);
        EXPECT_EQ(g.Hold(), (Cells{{0, 9}})) << c.beyond;
        EXPECT_TRUE(g.view().CanMoveResourceItem()) << c.beyond;
    }
}
