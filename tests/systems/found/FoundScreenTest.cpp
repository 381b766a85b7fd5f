#include <gtest/gtest.h>

#include "galaxy/SpatialObjectInfo.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/screen/ShipScreenGame.h"
#include "systems/found/ResourceFoundView.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

/// The run on the map, about to open the find of a probe launched into a star at depth 5, which gives half of
/// the star's stock and never harms the probe.
struct FoundGame : ShipScreenGame {
    StarInfo star;

    void Find(const std::vector<std::pair<ResourceType, int>>& stock) {
        star.ListResourceQuantity().clear();
        for (auto [type, tons] : stock) star.ListResourceQuantity().emplace_back(type, 2 * tons);
        player().SelectedSpatialObjectInfo = &star;
        GameplayManager::Instance->LevelMine = 5;
        View::Instance->ResourceFoundScreen->ChangeView();
        game->Wait(1.0);
        ASSERT_EQ(game->Look()["screen"], "ResourceFoundView");
    }
    ResourceFoundView& found() { return *ResourceFoundView::Instance; }
    /// {slot, tons} of each stack of the find.
    Cells Other() {
        Cells other;
        for (EmptySlot* slot : found().Slots())
            if (slot->Item() && slot->Item()->AsResource())
                other.emplace_back(slot->Index, slot->Item()->AsResource()->Tons);
        return other;
    }
    int OtherTons() {
        int tons = 0;
        for (auto [slot, t] : Other()) tons += t;
        return tons;
    }
};

} // namespace

TEST(FoundScreen, LaysTheFindOutInStacksOfTwentyAtMostSix) {
    struct Case {
        std::vector<std::pair<ResourceType, int>> stock;
        Cells shown;
    };
    for (const auto& c : std::vector<Case>{
             {{{ResourceType::Iron, 45}, {ResourceType::Gold, 3}}, {{0, 20}, {1, 20}, {2, 5}, {3, 3}}},
             {{{ResourceType::Iron, 130}}, {{0, 20}, {1, 20}, {2, 20}, {3, 20}, {4, 20}, {5, 20}}},
         }) {
        FoundGame g;
        g.Find(c.stock);
        EXPECT_EQ(g.Other(), c.shown);
        for (auto [slot, tons] : c.shown) EXPECT_TRUE(g.Where("Other Stack " + std::to_string(slot))) << slot;
        EXPECT_TRUE(g.Where("TakeAllAction"));
        EXPECT_TRUE(g.Where("HideResourceFoundView"));
        EXPECT_FALSE(g.Where("Feed Fuel")) << "the cargo shows alone";
    }
}

TEST(FoundScreen, AnEmissarysPassengerComesAloneAndOnce) {
    FoundGame g;
    g.player().AlienToFind = 3;
    g.Find({{ResourceType::Iron, 45}});
    EXPECT_EQ(g.Other(), (Cells{{0, 1}}));
    EXPECT_EQ(g.found().Slots()[0]->Item()->AsResource()->AlienId, 3);
    EXPECT_EQ(g.player().AlienToFind, -1);
    EXPECT_FALSE(g.Where("SecondAction"));
}

TEST(FoundScreen, StacksAreDraggedAboardAndBack) {
    FoundGame g;
    g.Lay({{0, ResourceType::Iron, 15}, {1, ResourceType::Gold, 2}});
    g.Find({{ResourceType::Iron, 45}, {ResourceType::Gold, 3}});
    const int total = g.Tons() + g.OtherTons();
    // Iron 20 onto iron 15: the stack aboard fills up, the rest looks for an empty slot in the ship.
    g.Drag(g.AtSlot(0, "Other "), g.AtSlot(0));
    EXPECT_EQ(g.ship().FindSlot(0)->Item()->AsResource()->Tons, 20);
    EXPECT_EQ(g.Tons() + g.OtherTons(), total);
    // Gold aboard onto the find's gold: two stacks of one type merge there too.
    g.Drag(g.AtSlot(1), g.AtSlot(3, "Other "));
    EXPECT_EQ(g.Tons() + g.OtherTons(), total);
    EXPECT_TRUE(g.view().CanMoveResourceItem());
    g.ExpectViewsFollowTheModel("after the drags");
}

TEST(FoundScreen, AQuickTapOnTheFindOffersNothingAndTheStackStays) {
    FoundGame g;
    g.Find({{ResourceType::Iron, 12}});
    g.Tap("Other Stack 0", 1.0);
    EXPECT_TRUE(g.game->Popups().empty());
    EXPECT_EQ(g.Other(), (Cells{{0, 12}}));
    EXPECT_TRUE(g.view().CanMoveResourceItem());
}

TEST(FoundScreen, TakeAllStoresWhatFitsAndLeavesTheRest) {
    FoundGame g;
    std::vector<ShipScreenGame::Stack> hold;
    // Room for one more stack only, beside a stack of iron with 5 t of room: the find's 8 t of iron fill it up
    // and take the last slot with the 3 t left, and the gold and copper find no room.
    for (EmptySlot* slot : g.ship().GetCargoSlots(false))
        if (slot->Item() && slot->Item()->AsTechnology()) slot->Item()->Destroy();
    const auto slots = g.ship().GetCargoSlots(false);
    for (size_t i = 0; i + 1 < slots.size(); ++i)
        hold.push_back({slots[i]->Index, i == 0 ? ResourceType::Iron : ResourceType::Carbon, i == 0 ? 15 : 20});
    g.Lay(hold);
    g.Find({{ResourceType::Iron, 8}, {ResourceType::Gold, 3}, {ResourceType::Copper, 4}});
    const int total = g.Tons() + g.OtherTons();
    g.Tap("TakeAllAction", 2.0);
    EXPECT_EQ(g.Tons() + g.OtherTons(), total);
    EXPECT_EQ(g.ship().GetResourceCount(ResourceType::Iron), 23);
    EXPECT_EQ(g.ship().GetResourceCount(ResourceType::Gold), 0);
    EXPECT_EQ(g.Other(), (Cells{{1, 3}, {2, 4}})) << "the rest of the iron took the last slot";
    EXPECT_TRUE(g.Where("TakeAllAction")) << "something is left to take";
    g.ExpectViewsFollowTheModel("after taking all");
}

TEST(FoundScreen, ShiftSendsAStackOfTheFindAboard) {
    FoundGame g;
    g.Lay({});
    g.Find({{ResourceType::Gold, 3}});
    g.driver().Hold("Left Shift", true);
    g.Tap("Other Stack 0", 1.5);
    g.driver().Hold("Left Shift", false);
    EXPECT_EQ(g.ship().GetResourceCount(ResourceType::Gold), 3);
    EXPECT_TRUE(g.Other().empty());
    EXPECT_FALSE(g.Where("TakeAllAction")) << "nothing is left to take";
    g.ExpectViewsFollowTheModel("after the shortcut");
}

TEST(FoundScreen, LeavingGoesBackAndLosesWhatWasLeft) {
    FoundGame g;
    g.Lay({});
    g.Find({{ResourceType::Gold, 3}});
    g.Tap("HideResourceFoundView", 2.0);
    EXPECT_EQ(g.game->Look()["screen"], "OrbitalViewStar") << "back to the star the find came from";
    EXPECT_FALSE(g.view().GetNode().ActiveSelf()) << "the cargo went with it";
    EXPECT_TRUE(g.Other().empty());
    EXPECT_EQ(g.Tons(), 0);
    EXPECT_TRUE(g.view().CanMoveResourceItem());
}

// The find hands the ship's cargo back as it goes: the ship screen, opened afterwards, handles its stacks as before.
TEST(FoundScreen, AfterLeavingTheShipScreensCargoStillHandles) {
    for (const double wait : {1.0, 3.0}) {
        FoundGame g;
        g.Lay({{0, ResourceType::Iron, 9}});
        g.Find({{ResourceType::Gold, 3}});
        g.Tap("HideResourceFoundView", wait);
        g.Open();
        const int empty = g.ship().GetEmptySlot()->Index;
        g.Drag(g.AtSlot(0), g.AtSlot(empty));
        EXPECT_EQ(g.Hold(), (Cells{{empty, 9}})) << wait;
        EXPECT_TRUE(g.view().CanMoveResourceItem()) << wait;
    }
}
