/*
 * Runs changes of screen in a small world and checks which screens are loaded and unloaded, in
 * what order and on which frame. `ChangeView` moves the registry's current and previous screen at
 * once; the swap itself happens either inside the call or later, when the fader covers the screen.
 * Tests therefore look at the log straight after the call, then step 30 frames (half a second) to
 * get past a fade. The screens write to one log owned by `Screens`, whose `Add` creates them
 * hidden.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "screens/FadeToBlack.h"
#include "screens/LanguageDictionary.h"
#include "screens/Messages.h"
#include "screens/Screen.h"
#include "screens/popup/Popup.h"
#include "screens/view/MiniSpaceShip.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/SpaceShip.h"

using namespace engine;

namespace {

// Notes each load and unload under its node's name, as in "Map.load". `log` is used without a
// check, so it has to be set before the screen is first entered; `Screens::Add` does that.
struct Recording final : Screen {
    std::vector<std::string>* log = nullptr;
    void LoadView() override { log->push_back(GetNode().Name() + ".load"); }
    void UnloadView() override { log->push_back(GetNode().Name() + ".unload"); }
};

/// A scene with the registry, the fader and a few screens that say when they are loaded and unloaded.
struct Screens {
    // Declared before `world` so that it is destroyed after it: members go in reverse order, and
    // the recording screens in the world point to this log.
    std::vector<std::string> log;
    World world;
    // These point into the world, which owns the nodes; they are filled when the scene is built
    // and hold only as long as it does.
    View* view = nullptr;
    Node* canvas = nullptr;

    Screens() {
        // The builder keeps `this`, so a `Screens` has to stay where it was made.
        world.RegisterScene("screens", [this](Node& root) {
            root.Add<LanguageDictionary>();
            view = &root.Add<View>();
            canvas = &root.AddChild("Canvas");
            view->FadeToBlack = FadeToBlack::Build(*canvas);
        });
        world.LoadSceneNow("screens");
        Frames(1);
    }

    // The record given here becomes the first in the list, which is the default when no other
    // record matches the screen being left.
    ViewConfiguration& Add(const std::string& name, ScreenTransition record = {}) {
        World::BuildScope build;
        auto& rect = ui::Child(*canvas, name);
        rect.Add<Recording>().log = &log;
        auto& configuration = rect.Add<ViewConfiguration>();
        configuration.ScreenTransitions.push_back(record);
        // A screen starts inactive, so a test that finds it active knows that a change did it.
        rect.GetNode().SetActive(false);
        return configuration;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0 / 60);
    }
};

} // namespace

TEST(ScreenChange, TheFirstChangeOfASceneSwapsAtOnceWithoutUnloading) {
    Screens s;
    auto& map = s.Add("Map");
    int called = 0;
    map.ChangeView(Action<>([&] { ++called; }));
    // No frame has been stepped since the call, so the load and the callback both ran inside it.
    EXPECT_EQ(s.log, std::vector<std::string>{"Map.load"});
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(map.GetNode().ActiveSelf());
}

TEST(ScreenChange, ALaterChangeFadesAndSwapsAtFullCover) {
    Screens s;
    auto& map = s.Add("Map");
    auto& ship = s.Add("Ship");
    map.ChangeView();
    // Drops "Map.load", so that the log shows only what the second change does.
    s.log.clear();
    int called = 0;
    ship.ChangeView(Action<>([&] { ++called; }));
    EXPECT_TRUE(s.log.empty()) << "nothing changes before the screen is covered";
    EXPECT_EQ(s.view->PreviousView.Get(), &map.GetNode()) << "the registry moves at once";
    s.Frames(30);
    EXPECT_EQ(s.log, (std::vector<std::string>{"Map.unload", "Ship.load"}));
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(map.GetNode().ActiveSelf());
    EXPECT_TRUE(ship.GetNode().ActiveSelf());
}

TEST(ScreenChange, NoFadeCompletesInsideTheCall) {
    Screens s;
    auto& map = s.Add("Map");
    ScreenTransition instant;
    instant.NoFadeToBlack = true;
    auto& ship = s.Add("Ship", instant);
    map.ChangeView();
    int called = 0;
    ship.ChangeView(Action<>([&] { ++called; }));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(s.log.back(), "Ship.load");
}

TEST(ScreenChange, ALayerLeavesTheScreenBelowActiveAndUntold) {
    Screens s;
    auto& map = s.Add("Map");
    ScreenTransition layer;
    layer.IsLayer = true;
    layer.NoFadeToBlack = true;
    auto& found = s.Add("Found", layer);
    map.ChangeView();
    found.ChangeView();
    EXPECT_EQ(s.log, (std::vector<std::string>{"Map.load", "Found.load"}));
    EXPECT_TRUE(map.GetNode().ActiveSelf());
    // Leaving the layer for another screen touches only the layer.
    auto& ship = s.Add("Ship");
    ship.ChangeView();
    s.Frames(30);
    EXPECT_EQ(s.log, (std::vector<std::string>{"Map.load", "Found.load", "Found.unload", "Ship.load"}));
    EXPECT_TRUE(map.GetNode().ActiveSelf());
    EXPECT_FALSE(found.GetNode().ActiveSelf());
}

TEST(ScreenChange, TheRecordForTheScreenLeftWinsOverTheDefault) {
    Screens s;
    auto& map = s.Add("Map");
    auto& system = s.Add("System");
    ScreenTransition fromMap;
    fromMap.FromView = map;
    fromMap.ShowBackground = false;
    auto& ship = s.Add("Ship"); // its first record is the default
    // Added after the default, so choosing it shows that a match on the screen left counts for
    // more than the position in the list.
    ship.ScreenTransitions.push_back(fromMap);
    map.ChangeView();
    ship.ChangeView();
    // Read before any frame is stepped: the record is chosen when the change is asked for, not at
    // the swap.
    EXPECT_FALSE(ship.CurrentScreenTransition().ShowBackground);
    system.ChangeView();
    s.Frames(30);
    // This time Ship is entered from System, for which it has no record, so the default applies
    // and the background is shown.
    ship.ChangeView();
    EXPECT_TRUE(ship.CurrentScreenTransition().ShowBackground);
}

TEST(ScreenChange, ReenteringTheCurrentScreenReloadsIt) {
    Screens s;
    auto& map = s.Add("Map");
    map.ChangeView();
    // The same screen is now on both sides of the change, and it must be unloaded before it is
    // loaded again.
    map.ChangeView();
    s.Frames(30);
    EXPECT_EQ(s.log, (std::vector<std::string>{"Map.load", "Map.unload", "Map.load"}));
    EXPECT_TRUE(map.GetNode().ActiveSelf());
}

TEST(ScreenChange, LeavingADestroyedScreenSwapsAtOnce) {
    Screens s;
    auto& ending = s.Add("Ending");
    auto& map = s.Add("Map");
    ending.ChangeView();
    // With its screen destroyed there is nothing to fade from. The check after the next change
    // steps no frame, so a change that still waited for full cover would fail it.
    ending.GetNode().Destroy();
    map.ChangeView();
    EXPECT_EQ(s.log.back(), "Map.load");
}

TEST(GenericPopup, ItsCloseActionRunsEachTimeItIsClosed) {
    Screens s;
    {
        World::BuildScope build;
        auto& rect = ui::Child(*s.canvas, "Popup");
        s.view->Popup = rect.Add<Popup>();
    }
    int closed = 0;
    s.view->ShowPopup("noSuchKey", Action<>([&] { ++closed; }));
    s.view->HidePopup();
    // The popup is already closed here, and the action still runs: closing does not use it up,
    // hence 2.
    s.view->HidePopup();
    EXPECT_EQ(closed, 2);
}

// The records are open to the scene's code, which may add one after the screen was first entered (the jump screen
// adds the map's arrival record): the record chosen must survive the list growing.
TEST(ScreenChange, TheChosenRecordSurvivesRecordsAddedAfterIt) {
    Screens s;
    auto& map = s.Add("Map");
    ScreenTransition bare;
    // Both flags differ from a fresh record, so reading any of the added ones instead would show
    // in the checks below.
    bare.ShowBackground = false;
    bare.ShowMain = false;
    auto& ship = s.Add("Ship", bare);
    map.ChangeView();
    ship.ChangeView();
    // A vector's capacity grows only by moving its elements to new storage, which leaves old
    // pointers and references dangling. The loop adds records until that has happened once. They
    // name Map, the screen just left, so choosing again afterwards would pick one of them.
    const size_t capacity = ship.ScreenTransitions.capacity();
    while (ship.ScreenTransitions.capacity() == capacity) ship.ScreenTransitions.emplace_back().FromView = map;
    EXPECT_FALSE(ship.CurrentScreenTransition().ShowBackground);
    EXPECT_FALSE(ship.CurrentScreenTransition().ShowMain);
    s.Frames(30); // the swap reads the record at full cover
    EXPECT_EQ(s.log.back(), "Ship.load");
}

// A screen that shows the small ship keeps only the one of the player's model, takes its picture as the current
// one and plays its arrival, or its beacon; a screen without the small ship puts them all away.
TEST(ScreenChange, TheSmallShipShownIsThePlayersModelArrivingOrBeaconing) {
    Screens s;
    Data catalogue;
    SpaceShipData sphere;
    sphere.Type = SpaceShipType::Sphere;
    auto& manager = s.world.SceneRoot().Add<GameplayManager>();
    manager.Player.SpaceShip = std::make_unique<SpaceShip>(sphere, catalogue);
    Node* ships = nullptr;
    std::map<SpaceShipType, Node*> byModel;
    {
        World::BuildScope build;
        ships = &s.canvas->AddChild("MiniSpaceShipView");
        // The player's model stands in the middle, so taking simply the first or the last ship
        // would fail.
        for (auto model : {SpaceShipType::Nomad, SpaceShipType::Sphere, SpaceShipType::Cube}) {
            auto& ship = ships->AddChild("Mini");
            ship.Add<MiniSpaceShip>().Type = model;
            ship.Add<Animator>();
            // The picture sits on a child node; the registry is expected to find this sprite and
            // keep it as the current one.
            ship.AddChild("SpaceShip").Add<engine::Sprite>();
            byModel[model] = &ship;
        }
        ships->SetActive(false);
    }
    s.view->MiniSpaceShipView = *ships;
    auto& map = s.Add("Map");
    struct Case {
        bool arrive, beacon;
        const char* trigger;
    };
    // The two rounds differ only in which flag the record sets, and so in the trigger expected on
    // the animator.
    for (const Case c : {Case{true, false, "Arrive"}, Case{false, true, "NightBeacon"}}) {
        SCOPED_TRACE(c.trigger);
        ScreenTransition record;
        record.ShowSpaceShip = c.arrive;
        record.ShowSpaceShipBeacon = c.beacon;
        record.AnimSpaceShip = true;
        record.NoFadeToBlack = true;
        auto& orbit = s.Add(std::string("Orbit") + c.trigger, record);
        // Each round goes by way of Map, so Orbit is entered from a screen that does not show the
        // ship.
        map.ChangeView();
        orbit.ChangeView();
        EXPECT_TRUE(ships->ActiveSelf());
        for (auto [model, ship] : byModel) EXPECT_EQ(ship->ActiveSelf(), model == SpaceShipType::Sphere);
        Node& mine = *byModel[SpaceShipType::Sphere];
        EXPECT_EQ(s.view->CurrentMiniSpaceShip.Get(), mine.FindChild("SpaceShip")->Get<engine::Sprite>());
        // Checked before a frame is stepped, while the trigger is still waiting on the animator.
        EXPECT_TRUE(mine.Get<Animator>()->IsTriggerSet(c.trigger));
        // The same animator serves both rounds, so the trigger is cleared by hand to leave nothing
        // over for the next.
        mine.Get<Animator>()->ResetTrigger(c.trigger);
        s.Frames(30);
    }
    map.ChangeView();
    s.Frames(30);
    EXPECT_FALSE(ships->ActiveSelf()) << "the map has no small ship";
}

// The pending callback is cleared after it has run: a callback that starts a faded change of the same screen loses
// the callback of that second change, which still happens.
TEST(ScreenChange, ACallbackThatReentersItsScreenLosesTheSecondCallback) {
    Screens s;
    auto& map = s.Add("Map");
    auto& ship = s.Add("Ship");
    map.ChangeView();
    int second = 0;
    // The inner change starts while the outer one's callback is still running. Clearing the
    // pending callback after that return also removes the one the inner change has just stored.
    ship.ChangeView(Action<>([&] { ship.ChangeView(Action<>([&] { ++second; })); }));
    // Sixty frames leave room for two fades, one after the other: Map to Ship, then Ship to
    // itself.
    s.Frames(60);
    EXPECT_EQ(s.log, (std::vector<std::string>{"Map.load", "Map.unload", "Ship.load", "Ship.unload", "Ship.load"}));
    EXPECT_EQ(second, 0);
}

// The heads-up display follows the record a frame after the swap, so the new screen has laid itself out first.
TEST(ScreenChange, TheHeadsUpDisplayFollowsTheRecordOneFrameAfterTheSwap) {
    Screens s;
    Node* hud = nullptr;
    {
        World::BuildScope build;
        hud = &s.canvas->AddChild("Main");
    }
    s.view->CanvasMain = *hud;
    ScreenTransition hidden;
    hidden.ShowMain = false;
    // The swap completes inside `ChangeView`, so the single frame stepped below is exactly the
    // delay under test.
    hidden.NoFadeToBlack = true;
    auto& warp = s.Add("Warp", hidden);
    auto& map = s.Add("Map");
    warp.ChangeView();
    EXPECT_TRUE(hud->ActiveSelf()) << "not yet";
    s.Frames(1);
    EXPECT_FALSE(hud->ActiveSelf());
    map.ChangeView();
    // Map has the default record and fades, so these frames have to cover the fade, the swap and
    // the one frame after it.
    s.Frames(30);
    EXPECT_TRUE(hud->ActiveSelf());
}
