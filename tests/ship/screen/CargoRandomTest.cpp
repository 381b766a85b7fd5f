#include <map>
#include <random>

#include <gtest/gtest.h>

#include "engine/input/InputEvent.h"
#include "engine/platform/Platform.h"
#include "galaxy/SpatialObjectInfo.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/screen/ShipScreenGame.h"
#include "ship/technology/ContextualMenu.h"
#include "systems/found/ResourceFoundView.h"

// A long seeded walk of drags, taps, right taps, popup buttons, feeds, cut-short drags and, on the found screen,
// drags between the two grids, the take-all button and the Shift shortcut; a right tap opens the stack menu, whose
// buttons or a press outside it come next. After every step each ton is accounted for (in the hold, in the find,
// fed or jettisoned), every stack has one view in its own slot, and once no popup or menu stands, handling is
// unlocked.
namespace {

constexpr int kGauge = 10;

struct Walk {
    Walk(ShipScreenGame& game, uint32_t seed) : g(game), rng(seed) {}

    ShipScreenGame& g;
    std::mt19937 rng;
    int fed = 0, jettisoned = 0, start = 0;
    StarInfo star;

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // What is on screen at the start of a step: the controls a tap reaches, by name, and the popups shown.
    std::map<std::string, glm::vec2> controls;
    std::vector<std::string> popups;

    void LookOnce() {
        const auto look = g.game->Look();
        controls.clear();
        for (const auto& c : look["controls"]) {
            const auto& r = c["rect"];
            controls[c["name"].get<std::string>()] = {r[0].get<float>() + r[2].get<float>() / 2,
                                                      r[1].get<float>() + r[3].get<float>() / 2};
        }
        popups = look["popups"].get<std::vector<std::string>>();
    }
    std::vector<std::string> Named(std::initializer_list<const char*> prefixes) {
        std::vector<std::string> names;
        for (const auto& [name, at] : controls)
            for (const char* prefix : prefixes)
                if (name.rfind(prefix, 0) == 0) names.push_back(name);
        return names;
    }
    const std::string& Any(const std::vector<std::string>& names) {
        return names[static_cast<size_t>(Pick(static_cast<int>(names.size())))];
    }

    static bool MenuOpen() {
        auto* view = View::Instance.Get();
        return view && view->ContextuelResourceMenu && view->ContextuelResourceMenu->IsVisible;
    }

    int FoundTons() {
        int tons = 0;
        if (auto* found = ResourceFoundView::Instance.Get(); found && found->GetNode().ActiveInTree())
            for (EmptySlot* slot : found->Slots())
                if (slot->Item() && slot->Item()->AsResource() && !slot->Item()->IsDestroyed)
                    tons += slot->Item()->AsResource()->Tons;
        return tons;
    }
    int Accounted() { return g.Tons() + FoundTons() + fed + jettisoned; }

    void ResetGauges() {
        auto& p = g.player();
        p.Fuel = p.Oxygen = p.Hull = kGauge;
    }
    // Hydrogen feeds the fuel, oxygen the air and iron the hull, each 2 points a ton; the gauges start each step
    // low enough that none fills up.
    void CountFed() {
        auto& p = g.player();
        fed += (p.Fuel - kGauge + p.Oxygen - kGauge + p.Hull - kGauge) / 2;
        ResetGauges();
    }

    void Settle() {
        for (int i = 0; i < 60; ++i) {
            g.game->Wait(0.1);
            auto* hands = CargoHandling::Instance.Get();
            bool moving = false;
            if (hands)
                for (auto* view : hands->Views())
                    if (view->IsBusy() || view->GetState() == StackView::State::Leaving) moving = true;
            if (!moving) return;
        }
    }

    void Step(bool found) {
        LookOnce();
        auto& platform = g.driver().Platform();
        if (!popups.empty()) {
            if (std::ranges::find(popups, std::string("PausePanel")) != popups.end()) {
                g.game->Key("Escape");
                return;
            }
            const auto buttons =
                Named({"DropResource", "ShowPopupSplit", "Add", "Subtract", "SplitResource", "DeselectResourceItem"});
            ASSERT_FALSE(buttons.empty()) << "a popup with no way out";
            const auto& button = Any(buttons);
            if (button == "DropResource")
                if (auto* stack = CargoHandling::Instance->Selected(); stack && stack->Item)
                    jettisoned += stack->Item->Tons;
            g.driver().Tap(controls[button]);
            return;
        }
        if (MenuOpen()) {
            const auto buttons = Named({"UseForFuel", "UseForOxygen", "UseForHull", "SendToCargo", "ShowPopupSplit"});
            if (buttons.empty() || Pick(4) == 0)
                g.driver().Tap({4, 716}); // a press outside closes it
            else
                g.driver().Tap(controls[Any(buttons)]);
            return;
        }
        const auto stacks = Named({"Stack ", "Other Stack "});
        if (stacks.empty()) return;
        const glm::vec2 from = controls[Any(stacks)];
        const int kind = Pick(found ? 12 : 10);
        if (kind < 5) {
            g.driver().Drag(from, controls[Any(Named({"Stack ", "Other Stack ", "Slot ", "Other Slot ", "Feed "}))]);
        } else if (kind == 5) {
            g.driver().Drag(from, {380.0F + static_cast<float>(Pick(200)), 170});
        } else if (kind == 6) {
            g.driver().Tap(from);
        } else if (kind == 7) {
            g.driver().Tap(from, true);
        } else if (kind == 8) {
            // A drag cut short by the game losing the focus, released later somewhere else.
            platform.Queue(engine::PointerDown{0, from, false});
            g.game->Wait(0.05);
            platform.Queue(engine::PointerMove{0, from + glm::vec2{60, 40}});
            g.game->Wait(0.05);
            platform.Queue(engine::ApplicationPaused{true});
            g.game->Wait(0.05);
            platform.Queue(engine::PointerUp{0, from + glm::vec2{90, 10}});
            g.game->Wait(0.05);
        } else if (kind == 9) {
            // A second finger lands on another stack during a drag.
            const glm::vec2 second = controls[Any(stacks)];
            platform.Queue(engine::PointerDown{0, from, false});
            g.game->Wait(0.05);
            platform.Queue(engine::PointerMove{0, from + glm::vec2{40, 0}});
            platform.Queue(engine::PointerDown{10, second, false});
            g.game->Wait(0.05);
            platform.Queue(engine::PointerMove{10, second + glm::vec2{0, 50}});
            platform.Queue(engine::PointerUp{0, from + glm::vec2{80, 0}});
            g.game->Wait(0.05);
            platform.Queue(engine::PointerUp{10, second + glm::vec2{0, 60}});
        } else if (kind == 10) {
            if (controls.contains("TakeAllAction")) g.driver().Tap(controls["TakeAllAction"]);
        } else {
            g.driver().Hold("Left Shift", true);
            g.driver().Tap(from);
            g.driver().Hold("Left Shift", false);
        }
    }

    void Check(const std::string& when) {
        CountFed();
        ASSERT_EQ(Accounted(), start) << when;
        auto* hands = CargoHandling::Instance.Get();
        ASSERT_NE(hands, nullptr);
        std::map<const SlotView*, int> resting;
        for (auto* view : hands->Views())
            if (view->GetState() == StackView::State::Resting && view->Home) ++resting[view->Home.Get()];
        for (auto [slot, count] : resting) ASSERT_EQ(count, 1) << when << ": two stacks rest in one slot";
        if (g.game->Look()["popups"].empty() && !MenuOpen()) {
            ASSERT_TRUE(g.view().CanMoveResourceItem()) << when << ": handling left locked";
            g.ExpectViewsFollowTheModel(when);
            ASSERT_FALSE(testing::Test::HasFailure()) << when;
        }
    }

    void Run(int steps, bool found) {
        for (int i = 0; i < steps; ++i) {
            ResetGauges();
            Step(found);
            if (testing::Test::HasFatalFailure()) return;
            Settle();
            Check((found ? "found step " : "ship step ") + std::to_string(i));
            if (testing::Test::HasFailure()) return;
        }
    }
};

} // namespace

TEST(CargoRandom, EveryTonIsAccountedForThroughALongWalk) {
    ShipScreenGame g;
    g.Open();
    g.Lay({{0, ResourceType::Hydrogen, 14},
           {1, ResourceType::Iron, 20},
           {2, ResourceType::Oxygen, 9},
           {3, ResourceType::Gold, 3},
           {6, ResourceType::Iron, 7},
           {9, ResourceType::Alien, 1, 4},
           {10, ResourceType::Carbon, 12},
           {12, ResourceType::Hydrogen, 5}});
    Walk walk(g, 20261230);
    walk.start = walk.Accounted();
    walk.Run(1200, false);
    if (HasFailure()) return;
    // The walk did what it is for: tons were fed and jettisoned along the way.
    EXPECT_GT(walk.fed, 0);
    EXPECT_GT(walk.jettisoned, 0);

    // Then the found screen, with the find of a star's stock beside the hold.
    walk.star.ListResourceQuantity() = {
        {ResourceType::Iron, 30}, {ResourceType::Hydrogen, 25}, {ResourceType::Gold, 9}, {ResourceType::Carbon, 17}};
    g.player().SelectedSpatialObjectInfo = &walk.star;
    GameplayManager::Instance->LevelMine = 5;
    g.Tap("ShowGalaxyView", 1.5);
    View::Instance->ResourceFoundScreen->ChangeView();
    g.game->Wait(1.0);
    ASSERT_EQ(g.game->Look()["screen"], "ResourceFoundView");
    walk.start = walk.Accounted();
    const int found = walk.FoundTons();
    walk.Run(1200, true);
    EXPECT_LT(walk.FoundTons(), found) << "some of the find went aboard";
}
