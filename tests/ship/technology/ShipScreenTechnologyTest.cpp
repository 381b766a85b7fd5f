// The technology popups and menus played by taps on the real ship screen.

#include "engine/render/Camera.h"
#include "galaxy/SpatialObjectInfo.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/cargo/CargoHandling.h"
#include "ship/screen/SpaceShipView.h"
#include "ship/technology/TechnologyFixture.h"

using enum TechnologyType;

namespace {
// Every test here starts on the ship screen of a new game, since SetUp leaves the map and asserts
// the screen before the test body runs. What a test then checks is mostly read from the live ship
// and player, while the acting is done by taps on named controls.
class ShipScreenTechnology : public ::testing::Test {
protected:
    void SetUp() override {
        f.game->Tap("ShowSpaceShipView");
        f.game->Wait(1.5);
        ASSERT_EQ(f.game->Look()["screen"], "SpaceShipView");
    }

    /// The centre of a control, in pixels.
    glm::vec2 At(const std::string& control) {
        // The look is kept in a local because the loop and the references inside it point into it.
        const auto look = f.game->Look();
        for (const auto& c : look["controls"])
            if (c["name"] == control) {
                const auto& r = c["rect"];
                // The rectangle holds x, y, width and height, so {100, 40, 60, 20} gives the
                // centre (130, 50).
                return {r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
            }
        ADD_FAILURE() << control << " cannot be reached";
        // ADD_FAILURE marks the test as failed without stopping it, so a point still has to be
        // returned.
        return {0, 0};
    }
    void RightTap(const std::string& control) {
        f.game->Driver().Tap(At(control), true);
        f.game->Wait(0.5);
    }
    void CloseMessage() {
        // A failed ASSERT leaves only this helper: the tap on the close button is skipped, and the
        // calling test runs on.
        ASSERT_TRUE(f.Shown("Popup"));
        f.Tap("HidePopup");
    }
    static std::string SlotName(const EmptySlot& slot) { return "Slot " + std::to_string(slot.Index); }

    /// Two empty slots side by side that take technologies.
    std::pair<EmptySlot*, EmptySlot*> Neighbours() {
        // The first of the pair is the left slot and the second the one just right of it in the
        // same row. The ship keeps owning both, and two nulls mean that no such pair is free.
        for (auto& a : f.ship().MainSlots())
            for (auto& b : f.ship().MainSlots())
                if (a->IndexY == b->IndexY && b->IndexX == a->IndexX + 1 && !a->IsNonConstructibleSlot &&
                    !b->IsNonConstructibleSlot && a->IsEmpty() && b->IsEmpty())
                    return {a.get(), b.get()};
        return {nullptr, nullptr};
    }

    TechnologyFixture f;
};
} // namespace

TEST_F(ShipScreenTechnology, BuildingBesideItsPartnerLightsTheSynergy) {
    f.player().ListKnownTechnologies = {Telescope, Interferometer};
    f.Give(f.record(Telescope).ToBuild);
    f.Give(f.record(Interferometer).ToBuild);
    // The costs are given before the slots are chosen, so that Neighbours sees which slots the
    // stacks have taken.
    f.game->Wait(0.4);
    auto [first, second] = Neighbours();
    ASSERT_NE(first, nullptr);
    // The telescope goes up while the slot beside it is still empty, so its bonus can only appear
    // if building the interferometer updates the technology already standing there.
    for (auto [slot, type] : {std::pair{first, Telescope}, std::pair{second, Interferometer}}) {
        f.Tap(SlotName(*slot));
        ASSERT_TRUE(f.Shown("PopupTechnology"));
        f.Tap("BuildTechnology " + NameOf(type));
        CloseMessage();
        ASSERT_NE(slot->Item(), nullptr);
        EXPECT_EQ(slot->Item()->AsTechnology()->Type(), type);
    }
    auto* telescope = first->Item()->AsTechnology();
    ASSERT_FALSE(telescope->Synergy.empty()) << "the telescope takes a bonus from its neighbour";
    EXPECT_EQ(telescope->Synergy.front().NeighbourSlot, second->Index);
    EXPECT_TRUE(second->Item()->AsTechnology()->SynergyIconShown);
    // The hold received exactly the two building costs, so a leftover ton means that one build was
    // charged too little.
    EXPECT_TRUE(f.ship().GetResources().empty()) << "both paid in full";
}

TEST_F(ShipScreenTechnology, ABrokenTechnologyIsRepairedFromTheMenuAndFromThePopup) {
    auto& item = f.Install(Telescope);
    const std::string slot = SlotName(*item.ParentSlot);
    const auto& repair = f.record(Telescope).ToRepair;
    // Two repairs are paid for in advance, one for the menu and one for the popup. The empty hold
    // at the end then shows that neither was free.
    for (int twice = 0; twice < 2; ++twice) f.Give(repair);
    f.game->Wait(0.4);

    f.player().BreakTechnology(f.record(Telescope).abbreviation);
    ASSERT_FALSE(item.IsWorking);
    RightTap(slot);
    ASSERT_TRUE(f.technologyMenu().IsVisible);
    f.Tap("RepareTechnology");
    EXPECT_TRUE(item.IsWorking);
    // The repair brings up a message, which has to be closed before the slot can be tapped for the
    // second round.
    CloseMessage();

    f.player().BreakTechnology(f.record(Telescope).abbreviation);
    f.Tap(slot);
    ASSERT_TRUE(f.Shown("PopupTechnologyOptions"));
    f.Tap("OnRepairClick");
    EXPECT_TRUE(item.IsWorking);
    CloseMessage();
    EXPECT_TRUE(f.ship().GetResources().empty()) << "each repair paid once";
    // Menus and popups stop the stacks from being moved while they are open, and this checks that
    // the last one released them.
    EXPECT_TRUE(SpaceShipView::Instance->CanMoveResourceItem());
}

TEST_F(ShipScreenTechnology, DismantlingFromTheMenuEmptiesTheSlotForAStack) {
    auto& item = f.Install(Drill);
    // The slot is taken from the item now, because after dismantling only the slot is read, not
    // the item.
    EmptySlot& slot = *item.ParentSlot;
    f.game->Wait(0.4);
    RightTap(SlotName(slot));
    f.Tap("DismantleTechnology");
    // The materials that come back may land in the very slot that was freed, so a stack there is
    // as good as nothing.
    EXPECT_TRUE(slot.Item() == nullptr || slot.Item()->AsResource()) << "the slot holds no technology";
    // The counts can be compared exactly because the fixture emptied the ship, so whatever is
    // aboard came from the dismantling.
    for (const auto& line : f.record(Drill).ToScavenge) EXPECT_EQ(f.Count(line.ResourceType), line.Quantity);
    f.game->Wait(0.5);
    EXPECT_TRUE(f.CanTap("Stack " + std::to_string(f.ship().GetResources().front()->IndexSlot)))
        << "what came back shows in the hold";
}

TEST_F(ShipScreenTechnology, ABrokenSlotIsRepairedFromItsPopup) {
    EmptySlot& slot = f.emptySlot();
    f.ship().BreakSlot(slot);
    // A single ton is given, which is the whole price: the count must be 0 after the repair.
    f.Give(f.ship().ResourceBrokenSlot, 1);
    f.game->Wait(0.4);
    f.Tap(SlotName(slot));
    ASSERT_TRUE(f.Shown("PopupRepairSlot"));
    f.Tap("RepairBrokenSlot");
    EXPECT_FALSE(slot.IsBroken);
    EXPECT_EQ(f.Count(f.ship().ResourceBrokenSlot), 0);
    f.Tap(SlotName(slot));
    EXPECT_TRUE(f.Shown("PopupTechnology")) << "a mended slot takes a technology again";
}

TEST_F(ShipScreenTechnology, TheTechnologiesButtonOpensTheCatalogue) {
    f.player().ListKnownTechnologies = {Telescope};
    // The popup is the one that lists what to build, but opened from the button it has no slot to
    // build in. The build control is therefore out of reach while the description still opens.
    f.Tap("ShowPopupNoBuildOptions");
    ASSERT_TRUE(f.Shown("PopupTechnology"));
    EXPECT_FALSE(f.CanTap("BuildTechnology Telescope"));
    EXPECT_TRUE(f.CanTap("ShowPopupTechnologyDescription Telescope"));
}

TEST_F(ShipScreenTechnology, TheStackMenuFeedsAGaugeAndSplits) {
    const auto& feeds = f.ship().ListResourceMaintenance;
    // The search compares the gauge that each entry feeds, and stops at the first resource that
    // feeds fuel.
    const auto fuel = std::ranges::find(feeds, SpaceShipResourceType::Fuel, &ResourceMaintenance::Maintenance);
    ASSERT_NE(fuel, feeds.end());
    f.Give(fuel->Resource, 3);
    f.game->Wait(0.4);
    // Fuel is taken off first so that the gauge has room for what the three tons add. The reading
    // below comes after this, so with a Unit of 5 the gauge must end 15 above it.
    GameplayManager::Instance->ChangeFuel(-40, false);
    const int before = f.player().Fuel;
    const std::string stack = "Stack " + std::to_string(f.ship().GetResources().front()->IndexSlot);

    RightTap(stack);
    ASSERT_TRUE(f.resourceMenu().IsVisible);
    EXPECT_FALSE(SpaceShipView::Instance->CanMoveResourceItem()) << "the open menu holds the stacks still";
    EXPECT_TRUE(f.CanTap("ShowPopupSplit"));
    EXPECT_FALSE(f.CanTap("SendToCargo"));
    // The game is tapped directly because the fixture's own Tap waits 0.4 seconds, and the next
    // checks must look while the feed is still running.
    f.game->Tap("UseForFuel");
    f.game->Wait(0.1);
    EXPECT_FALSE(SpaceShipView::Instance->CanMoveResourceItem()) << "nothing else moves while it pours";
    EXPECT_FALSE(f.resourceMenu().IsVisible);
    f.game->Wait(2);
    EXPECT_EQ(f.player().Fuel, before + 3 * fuel->Unit);
    EXPECT_TRUE(f.ship().GetResources().empty());
    EXPECT_TRUE(SpaceShipView::Instance->CanMoveResourceItem()) << "the feed let go once done";

    f.Give(ResourceType::Iron, 6);
    f.game->Wait(0.4);
    // The fuel stack has been used up, so the first stack in the hold is the iron.
    RightTap("Stack " + std::to_string(f.ship().GetResources().front()->IndexSlot));
    f.Tap("ShowPopupSplit");
    EXPECT_TRUE(f.Shown("PopupSplit"));
    EXPECT_FALSE(f.resourceMenu().IsVisible);
}

// A find's stack belongs to no ship: its menu offers only to send it aboard.
TEST(FoundScreenMenu, AFindsStackIsSentAboardFromItsMenu) {
    // This test stands outside the class above because it needs the screen of a find, not the ship
    // screen that SetUp opens.
    TechnologyFixture f;
    StarInfo star;
    star.ListResourceQuantity() = {{ResourceType::Iron, 12}};
    f.player().SelectedSpatialObjectInfo = &star;
    f.manager().LevelMine = 5;
    View::Instance->ResourceFoundScreen->ChangeView();
    f.game->Wait(1.0);
    ASSERT_EQ(f.game->Look()["screen"], "ResourceFoundView");
    const auto look = f.game->Look();
    std::string stack;
    glm::vec2 at{0};
    // The number at the end of the name is not known beforehand, so the search takes the first
    // control whose name starts with the prefix.
    for (const auto& c : look["controls"])
        if (c["name"].get<std::string>().rfind("Other Stack ", 0) == 0) {
            stack = c["name"];
            const auto& r = c["rect"];
            at = {r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
            break;
        }
    ASSERT_FALSE(stack.empty()) << "the find shows a stack";
    const int aboard = f.Count(ResourceType::Iron);
    f.game->Driver().Tap(at, true);
    f.game->Wait(0.5);
    ASSERT_TRUE(f.resourceMenu().IsVisible);
    EXPECT_FALSE(f.CanTap("UseForFuel")) << "no feeding away from the ship screen";
    EXPECT_FALSE(f.CanTap("ShowPopupSplit"));
    f.Tap("SendToCargo");
    f.game->Wait(1.0);
    // The test asks only that some iron arrived, not how many of the 12 tons.
    EXPECT_GT(f.Count(ResourceType::Iron), aboard);
    EXPECT_TRUE(SpaceShipView::Instance->CanMoveResourceItem());
    // The star is a local of this test, so the player must not keep pointing at it once the test
    // ends.
    f.player().SelectedSpatialObjectInfo = nullptr;
}
