#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "TestGame.h"
#include "core/GameplayManager.h"
#include "engine/platform/Platform.h"
#include "ship/SpaceShip.h"
#include "ship/cargo/CargoGrid.h"
#include "ship/cargo/CargoHandling.h"
#include "ship/cargo/SlotView.h"
#include "ship/cargo/StackView.h"
#include "ship/screen/SpaceShipView.h"

/// The real game on the map, with the ship screen a tap away, played by pointer and keys; cargo is laid into the
/// run's ship by hand so that each test starts from the hold it describes.
class ShipScreenGame {
public:
    struct Stack {
        int slot;
        ResourceType type;
        int tons;
        int alienId = -1;
    };

    explicit ShipScreenGame(uint64_t seed = 7) : game(TestGame::OnMap(seed)) {}

    Player& player() { return GameplayManager::Instance->Player; }
    SpaceShip& ship() { return *player().SpaceShip; }
    SpaceShipView& view() { return *SpaceShipView::Instance; }
    PlaytestDriver& driver() { return game->Driver(); }

    void Open() {
        game->Tap("ShowSpaceShipView");
        game->Wait(1.5);
        ASSERT_EQ(game->Look()["screen"], "SpaceShipView");
    }

    /// Empties the hold and lays these stacks in.
    void Lay(const std::vector<Stack>& stacks) {
        for (auto* stack : ship().GetResources()) stack->Destroy();
        for (const auto& s : stacks) {
            EmptySlot* slot = ship().FindSlot(s.slot);
            ASSERT_NE(slot, nullptr) << s.slot;
            if (slot->Item()) slot->Item()->Destroy();
            ASSERT_NE(ship().CreateResourceItem(*slot, s.type, s.tons, s.alienId), nullptr) << s.slot;
        }
        game->Wait(0.4);
    }

    /// The centre of the control of that name, in pixels, when a tap would reach it.
    std::optional<glm::vec2> Where(const std::string& control) {
        const auto look = game->Look();
        for (const auto& c : look["controls"])
            if (c["name"] == control) {
                const auto& r = c["rect"];
                return glm::vec2{r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
            }
        return std::nullopt;
    }
    glm::vec2 At(const std::string& control) {
        auto at = Where(control);
        EXPECT_TRUE(at) << control << " cannot be reached";
        return at.value_or(glm::vec2{0});
    }
    /// The slot's control: its stack when it holds one.
    glm::vec2 AtSlot(int index, const std::string& prefix = "") {
        if (auto stack = Where(prefix + "Stack " + std::to_string(index))) return *stack;
        return At(prefix + "Slot " + std::to_string(index));
    }

    void Drag(glm::vec2 from, glm::vec2 to, double settle = 1.5) {
        driver().Drag(from, to);
        game->Wait(settle);
    }
    void Tap(const std::string& control, double settle = 0.6) {
        game->Tap(control);
        game->Wait(settle);
    }
    bool PopupShown(const std::string& name) {
        auto popups = game->Popups();
        return std::ranges::find(popups, name) != popups.end();
    }

    /// {slot, tons} of each stack aboard, in slot order.
    std::vector<std::pair<int, int>> Hold() {
        std::vector<std::pair<int, int>> hold;
        for (auto* stack : ship().GetResources()) hold.emplace_back(stack->IndexSlot, stack->Tons);
        return hold;
    }
    int Tons() {
        int tons = 0;
        for (auto* stack : ship().GetResources()) tons += stack->Tons;
        return tons;
    }

    /// Every stack of the shown grids has exactly one view, resting in that stack's slot, and no view rests in a
    /// slot that holds another stack or none.
    void ExpectViewsFollowTheModel(const std::string& when) {
        auto* hands = CargoHandling::Instance.Get();
        ASSERT_NE(hands, nullptr) << when;
        std::vector<const ResourceItem*> shown;
        for (auto* grid : hands->Grids())
            for (auto* slot : grid->Slots()) {
                SlotItem* item = slot->Slot->Item();
                if (item && item->AsResource()) shown.push_back(item->AsResource());
                EXPECT_EQ(slot->ShowsEmpty(), !item && !slot->Slot->IsBroken)
                    << when << ": the mark of slot " << slot->Slot->Index;
            }
        for (const ResourceItem* stack : shown) {
            int views = 0;
            for (auto* view : hands->Views())
                if (view->Item == stack) {
                    ++views;
                    EXPECT_EQ(view->GetState(), StackView::State::Resting) << when;
                    ASSERT_TRUE(view->Home) << when;
                    EXPECT_EQ(view->Home->Slot, stack->ParentSlot) << when;
                    EXPECT_EQ(view->Tons(), stack->Tons) << when;
                }
            EXPECT_EQ(views, 1) << when << ": the stack in slot " << stack->IndexSlot;
        }
        for (auto* view : hands->Views()) {
            if (view->Item && view->GetState() != StackView::State::Leaving) {
                EXPECT_NE(std::ranges::find(shown, view->Item), shown.end()) << when << ": a view of no stack";
            }
        }
    }

    std::unique_ptr<TestGame> game;
};
