/*
 * Plays a loop of random moves against a ledger of what the two ships should hold together.
 * `Walk::Run` fills the ledger from both ships, then repeats three parts in a fixed order: one
 * action chosen from what the screen shows, a wait until the stack views rest, and a comparison of
 * models, record and views. The ledger changes just when a popup's answer destroys something, so
 * drags, transfers and take-overs must leave the totals as they were. Actions read the controls
 * and popups of the latest look, which is taken at the start of each step.
 */
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "core/catalogue/Data.h"
#include "ship/ShipRecords.h"
#include "ship/boarding/Boarding.h"
#include "ship/boarding/BoardingGame.h"
#include "ship/technology/ContextualMenu.h"

// A long seeded walk aboard a derelict: drags within and between the two holds, taps, right taps, the Shift
// shortcut both ways, the stack popups and menus, transfers, dismantlings and take-overs with their questions
// answered either way, the holds opened and closed, and the visit left and begun again. After every step each ton
// and technology is in one of the two ships, or was given or lost by a dismantling, or jettisoned; the derelict's
// record is its live model; and every stack has one view, in its own slot.
namespace {

using Contents = BoardingGame::Contents;

Contents Of(const ShipRecord& ship) {
    Contents contents;
    contents += ship;
    return contents;
}

void Subtract(Contents& from, const Contents& what) {
    for (auto [type, tons] : what.tons) from.tons[type] -= tons;
    // Erases through an iterator to take away one equal entry; erasing by value would remove every
    // copy, so two working drills less one would leave none.
    for (const auto& technology : what.technologies)
        if (auto at = from.technologies.find(technology); at != from.technologies.end()) from.technologies.erase(at);
    from.broken -= what.broken;
}

void Add(Contents& to, const Contents& what) {
    for (auto [type, tons] : what.tons) to.tons[type] += tons;
    to.technologies.insert(what.technologies.begin(), what.technologies.end());
    to.broken += what.broken;
}

// Drops resources that came down to zero tons, because map equality sees an entry of 0 as
// different from no entry. After the last 4 t of gold are jettisoned the ledger holds gold at 0,
// while a fresh count of the ships has no gold line.
Contents Normal(Contents contents) {
    std::erase_if(contents.tons, [](const auto& entry) { return entry.second == 0; });
    return contents;
}

struct Walk {
    Walk(BoardingGame& game, AbandonnedSpaceShipInfo& derelict, uint32_t seed)
        : g(game), derelict(derelict), rng(seed) {}

    BoardingGame& g;
    AbandonnedSpaceShipInfo& derelict;
    // The engine's sequence is fixed by the standard for a given seed, but the results of
    // `uniform_int_distribution` are not, so another standard library may take a different walk
    // from the same seed.
    std::mt19937 rng;
    // What the two ships together should hold now, whichever of them holds it.
    Contents expected;
    // `jettisoned` counts tons, the others count events. `dismantled` falls behind
    // `dismantleAsked` when the question is cancelled.
    int jettisoned = 0, dismantled = 0, dismantleAsked = 0, takeOvers = 0, transfers = 0, visits = 0;
    /// The dismantling asked, waiting for its answer: its ship and what the ledger will be once it is done.
    std::optional<Contents> afterDismantle;

    // Gives 0 to n - 1. `n` must be at least 1, since the distribution needs a lower bound no
    // greater than the upper one.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    std::map<std::string, glm::vec2> controls;
    std::vector<std::string> popups;

    void LookOnce() {
        const auto look = g.game->Look();
        controls.clear();
        for (const auto& c : look["controls"]) {
            const auto& r = c["rect"];
            // A rect is x, y, width and height, and its centre is kept as the point to press:
            // {100, 40, 60, 20} gives {130, 50}.
            controls[c["name"].get<std::string>()] = {r[0].get<float>() + r[2].get<float>() / 2,
                                                      r[1].get<float>() + r[3].get<float>() / 2};
        }
        popups = look["popups"].get<std::vector<std::string>>();
    }
    // Matches a prefix at the start of the name alone, so "Stack " does not pick up "Other Stack
    // 3". Names come out in the map's sorted order, which keeps a pick independent of the order in
    // which the look lists the controls.
    std::vector<std::string> Named(std::initializer_list<const char*> prefixes) {
        std::vector<std::string> names;
        for (const auto& [name, at] : controls)
            for (const char* prefix : prefixes)
                if (name.rfind(prefix, 0) == 0) names.push_back(name);
        return names;
    }
    // `names` must not be empty. The result refers into that vector, so with a temporary it is
    // valid just to the end of the full expression.
    const std::string& Any(const std::vector<std::string>& names) {
        return names[static_cast<size_t>(Pick(static_cast<int>(names.size())))];
    }
    bool Has(const std::string& name) const { return controls.contains(name); }
    void Tap(const std::string& name) {
        did = name;
        g.driver().Tap(controls[name]);
    }
    /// What the last step did, for the failure's message.
    std::string did, before;

    static bool MenuOpen() {
        auto* view = View::Instance.Get();
        return view && view->ContextuelResourceMenu && view->ContextuelResourceMenu->IsVisible;
    }

    /// What dismantling that ship will leave in the ledger, found on a copy of the ship that tells no one.
    Contents AfterStripping(const SpaceShip& ship) {
        const ShipRecord before = ToRecord(ship);
        auto copy = FromRecord(before, *Data::Instance);
        boarding::DismantleAll(*copy);
        // Swaps this ship's share of the ledger for its stripped share and leaves the other ship's
        // share alone. If a drill turns into 15 t of iron, the drill goes out with the old
        // contents and the iron comes in with the new.
        Contents after = expected;
        Subtract(after, Of(before));
        Add(after, Of(ToRecord(*copy)));
        return after;
    }

    void AnswerPopup() {
        const auto buttons = Named({"DropResource", "ShowPopupSplit", "Add", "Subtract", "SplitResource",
                                    "DeselectResourceItem", "Confirm", "Cancel", "TakeOverTheShip", "HidePopupBoard"});
        ASSERT_FALSE(buttons.empty()) << "a popup with no way out: " << popups.front();
        const auto& button = Any(buttons);
        // The stack is booked out before the tap, while its type and tons can still be read from
        // the selection.
        if (button == "DropResource")
            if (auto* stack = CargoHandling::Instance->Selected(); stack && stack->Item) {
                expected.tons[stack->Item->Type()] -= stack->Item->Tons;
                jettisoned += stack->Item->Tons;
            }
        // Confirm also answers the transfer question. No dismantling is pending then, and the
        // ledger stays as it is because a transfer just moves tons between the ships.
        if (button == "Confirm" && afterDismantle) {
            expected = *afterDismantle;
            ++dismantled;
        }
        // Either answer ends the pending dismantling. Left in place, it would overwrite the ledger
        // with old totals at the next Confirm.
        if (button == "Cancel" || button == "Confirm") afterDismantle.reset();
        if (button == "TakeOverTheShip") ++takeOvers;
        Tap(button);
        // `Settle` returns at its first look without a moving view, which may come before the
        // ships have changed places, so a take-over gets a wait of its own.
        if (button == "TakeOverTheShip") g.game->Wait(2.0);
    }

    void Step() {
        before = did;
        did = "a move of a stack";
        LookOnce();
        // The pause panel is listed among the popups too, so it has to be dealt with before the
        // general answer below.
        if (std::ranges::find(popups, std::string("PausePanel")) != popups.end()) return g.game->Key("Escape");
        if (!popups.empty()) return AnswerPopup();
        // A popup still easing out covers the screen for a moment.
        if (controls.empty()) return g.game->Wait(0.3);
        if (MenuOpen()) {
            const auto buttons = Named({"SendToCargo", "ShowPopupSplit"});
            // With an entry to choose, one draw in four closes the menu instead.
            if (buttons.empty() || Pick(4) == 0)
                g.driver().Tap({4, 716}); // a press outside closes it
            else
                Tap(Any(buttons));
            return;
        }
        if (!g.boarding().IsCargoShown()) {
            // The ships side by side: mostly back to the holds, sometimes a take-over asked, or the visit left
            // and begun again.
            const int kind = Pick(10);
            // Six draws in ten open the holds and two ask for a take-over. A missing button lets
            // the draw fall through, so a step that finds neither button leaves and boards again.
            if (kind < 6 && Has("ShowCargo")) return Tap("ShowCargo");
            if (kind < 8 && Has("ShowPopupBoard")) return Tap("ShowPopupBoard");
            ++visits;
            did = "a new visit";
            g.Tap("ShowGalaxyView", 1.5);
            g.Board(derelict);
            return;
        }
        const auto stacks = Named({"Stack ", "Other Stack "});
        // Of 40 draws, 18 drag onto a stack or slot, 2 drop at a point picked without looking at
        // the controls, 4 tap, 3 right tap, 4 use Shift, 4 transfer all, 1 may dismantle and 3
        // close the holds; draw 36 does nothing. With no stack on screen, draws 0 to 34 end in the
        // transfer branch.
        const int kind = Pick(40);
        if (kind < 18 && !stacks.empty()) {
            // Source and target are drawn independently, so a stack may be dropped on itself, on
            // another stack or on a slot of either hold.
            g.driver().Drag(controls[Any(stacks)],
                            controls[Any(Named({"Stack ", "Other Stack ", "Slot ", "Other Slot "}))]);
        } else if (kind < 20 && !stacks.empty()) {
            g.driver().Drag(controls[Any(stacks)], {640.0F + static_cast<float>(Pick(100)), 150});
        } else if (kind < 24 && !stacks.empty()) {
            g.driver().Tap(controls[Any(stacks)]);
        } else if (kind < 27 && !stacks.empty()) {
            g.driver().Tap(controls[Any(stacks)], true);
        } else if (kind < 31 && !stacks.empty()) {
            // Shift is released within the same step, or later taps would count as the shortcut
            // too.
            g.driver().Hold("Left Shift", true);
            g.driver().Tap(controls[Any(stacks)]);
            g.driver().Hold("Left Shift", false);
        } else if (kind < 35) {
            ++transfers;
            Tap(Pick(2) ? "TransferAllPlayerToOther" : "TransferAllOtherToPlayer");
        } else if (kind == 35 && Pick(2) == 0) {
            ++dismantleAsked;
            const bool player = Pick(2) == 0;
            // The result is worked out before the question opens, while the ship is still whole,
            // and reaches the ledger just if Confirm is drawn.
            afterDismantle = AfterStripping(player ? g.ship() : g.other());
            Tap(player ? "DismantlePlayerSpaceShip" : "DismantleOtherSpaceShip");
        } else if (kind >= 37) {
            Tap("HideCargo");
        }
    }

    void Settle() {
        // Waits at least once and at most 60 times 0.1, or 6 in all. Running out of time is no
        // failure here; the checks that follow judge the state.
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

    // Expects to run after `Settle`. The screen and the other ship are asserted first because
    // `g.other()` dereferences the pointer.
    void Check(const std::string& when) {
        ASSERT_EQ(g.game->Look()["screen"], "AbandonedSpaceShipView") << when;
        ASSERT_NE(g.boarding().OtherSpaceShip(), nullptr) << when;
        // Slots alone are compared, since the derelict's gauges live in its record. The total
        // below counts the derelict from that record, so this match is what extends it to the live
        // ship.
        ASSERT_EQ(ToRecord(g.other()).Slots, derelict.Ship.Slots) << when << ": the record lags its model";
        ASSERT_EQ(Normal(g.Both(derelict)), Normal(expected)) << when;
        for (SpaceShip* ship : {&g.ship(), &g.other()})
            for (EmptySlot* slot : ship->GetCargoSlots(true))
                if (SlotItem* item = slot->Item()) {
                    ASSERT_EQ(item->ParentSlot, slot) << when;
                }
        auto* hands = CargoHandling::Instance.Get();
        ASSERT_NE(hands, nullptr);
        std::map<const SlotView*, int> resting;
        // Views in motion or without a home slot are left out of the count.
        for (auto* view : hands->Views())
            if (view->GetState() == StackView::State::Resting && view->Home) ++resting[view->Home.Get()];
        for (auto [slot, count] : resting) ASSERT_EQ(count, 1) << when << ": two stacks rest in one slot";
        // An open popup or menu may hold the handling lock, so the lock and the views are checked
        // just when neither is open.
        if (g.game->Look()["popups"].empty() && !MenuOpen()) {
            ASSERT_TRUE(g.view().CanMoveResourceItem()) << when << ": handling left locked";
            if (g.boarding().IsCargoShown()) g.ExpectViewsFollowTheModel(when);
            // Stops the check on any failure recorded so far, the non-fatal ones included, and
            // names the step.
            ASSERT_FALSE(testing::Test::HasFailure()) << when;
        }
    }

    void Run(int steps) {
        // The ledger starts from the ships as they stand, so both must be stocked before the call.
        expected = g.Both(derelict);
        for (int i = 0; i < steps; ++i) {
            Step();
            // A fatal assertion returns just from the function it stands in, so the loop has to
            // ask before it goes on.
            if (testing::Test::HasFatalFailure()) {
                ADD_FAILURE() << "step " << i << ": " << did << ", after " << before;
                return;
            }
            Settle();
            Check("step " + std::to_string(i) + " after " + did + ", before it " + before);
            if (testing::Test::HasFailure()) return;
        }
    }
};

} // namespace

TEST(BoardingRandom, EveryTonAndTechnologyIsAccountedForThroughALongVisit) {
    BoardingGame g;
    g.Lay({{0, ResourceType::Hydrogen, 14},
           {1, ResourceType::Iron, 20},
           {2, ResourceType::Oxygen, 9},
           {6, ResourceType::Alien, 1, 4},
           {9, ResourceType::Carbon, 12}});
    // The derelict brings the kinds of thing that the ledger tells apart: stacks, working and
    // failed technologies, and a broken slot. Iron lies in both ships, so stacks can also merge
    // across them.
    auto& derelict = g.Stage(SpaceShipType::Cube,
                             {StackLine(1, ResourceType::Gold, 17), StackLine(2, ResourceType::Iron, 6),
                              TechnologyLine(4, TechnologyType::Drill), StackLine(6, ResourceType::Alien, 1, 2),
                              StackLine(7, ResourceType::Copper, 20), BrokenLine(9),
                              TechnologyLine(11, TechnologyType::Telescope, false),
                              TechnologyLine(12, TechnologyType::SymbioticExt), StackLine(17, ResourceType::Gold, 4)});
    g.Board(derelict);
    g.OpenHolds();
    Walk walk(g, derelict, 20261230);
    walk.Run(2000);
    if (HasFailure()) return;
    // The walk did what it is for.
    EXPECT_GT(walk.jettisoned, 0);
    // A walk that took none of these turns could pass every check above, so each must have come up
    // at least once.
    EXPECT_GT(walk.dismantled, 0) << walk.dismantleAsked << " asked";
    EXPECT_GT(walk.takeOvers, 0);
    EXPECT_GT(walk.visits, 0);
}
