#include <gtest/gtest.h>

#include <fmt/format.h>

#include "TestGame.h"
#include "core/GameplayManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "galaxy/Star.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/FadeToBlack.h"
#include "screens/Messages.h"
#include "screens/hud/MainView.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "story/AdventureView.h"

// The road of a first trip in the running game: the map, the event at the new star, its results, the star's system
// and back to the map. Every change of screen must cover the screen once, tell the screen left and the screen
// entered once each, and set the heads-up display's buttons from the record chosen for the screen left.

namespace {

/// One line per thing that happened, in order: "<screen>.unload", "<screen>.load", "fade" (full cover).
using Log = std::vector<std::string>;

/// What the heads-up display showed as a screen was told it is loaded, against what its record asked.
struct Arrival {
    std::string screen, from;
    bool galaxyShown, systemShown, wantGalaxy, wantSystem, changesButtons;
    bool ownButtonUsable = false, hasOwnButton = false;
};

struct Watch final : engine::Component, ViewMessages {
    Log* log = nullptr;
    std::vector<Arrival>* arrivals = nullptr;
    ViewConfiguration* screen = nullptr;

    void UnloadView() override { log->push_back(GetNode().Name() + ".unload"); }
    void LoadView() override {
        log->push_back(GetNode().Name() + ".load");
        auto& view = *View::Instance;
        const ScreenTransition& record = screen->CurrentScreenTransition();
        Arrival a{GetNode().Name(),
                  view.PreviousView ? view.PreviousView->Name() : "",
                  view.MainView->GalaxyButtonVisibility,
                  view.MainView->SolarSystemButtonVisibility,
                  record.ShowGalaxyButton,
                  record.ShowSolarSystemButton,
                  record.ChangeMainButtonVisibility};
        if (record.Button) a.hasOwnButton = true, a.ownButtonUsable = record.Button->Interactable();
        arrivals->push_back(a);
    }
};

::Player& RunPlayer() { return GameplayManager::Instance->Player; }

Star* FreshStarWithinTheFold(TestGame& game) {
    const auto screen = game.Look();
    for (auto& control : screen["controls"]) {
        const std::string name = control["name"];
        if (!name.starts_with("Star ")) continue;
        Star* star = GalaxyView::Instance->StarAt(std::stoi(name.substr(5)));
        if (star && star != RunPlayer().CurrentStar() && !star->IsExplored && !star->IsObjective() &&
            star->Type != SolarSystemType::BlackHole &&
            GalaxyView::Instance->TapDistance(*star) <= RunPlayer().SpaceFolderRange)
            return star;
    }
    return nullptr;
}

/// Waits until `screen` is current and no fade is under way, or fails after a while.
void WaitFor(TestGame& game, const std::string& screen) {
    for (int i = 0; i < 200; ++i) {
        if (game.Look()["screen"] == screen && View::Instance->FadeToBlack->ui.Animator->CurrentState() == "Clear")
            return;
        game.Wait(0.05);
    }
    ADD_FAILURE() << "never reached " << screen << ", still on " << game.Look()["screen"];
}

class ScreenRoad : public ::testing::TestWithParam<bool> {};

} // namespace

TEST_P(ScreenRoad, EachChangeFadesOnceTellsBothScreensOnceAndSetsTheButtonsFromItsRecord) {
    const bool jumpScreen = GetParam();
    auto game = TestGame::OnMap(7);
    GameplayManager::Instance->Parameters.SkipTravelAnimation = !jumpScreen;
    Log log;
    std::vector<Arrival> arrivals;
    auto& view = *View::Instance;
    {
        engine::World::BuildScope build;
        for (ViewConfiguration* screen : {view.GalaxyScreen.Get(), view.AdventureScreen.Get(),
                                          view.SolarSystemScreen.Get(), view.WarpZoneScreen.Get()}) {
            ASSERT_NE(screen, nullptr);
            auto& watch = screen->GetNode().Add<Watch>();
            watch.log = &log;
            watch.arrivals = &arrivals;
            watch.screen = screen;
        }
    }
    view.FadeToBlack->ui.Animator->OnEvent("LoadNextScreen",
                                           engine::Action<>(*view.FadeToBlack, [&log] { log.push_back("fade"); }));

    Star* star = FreshStarWithinTheFold(*game);
    ASSERT_NE(star, nullptr);
    game->Tap("Star " + std::to_string(star->Index));
    game->Wait(0.5);
    game->Tap("AbstractTravelToSelectesStar");
    WaitFor(*game, "AdventureView");
    for (int i = 0; i < 3 && !game->CanTap("ShowResultValues") && !game->CanTap("HideResultValues"); ++i) {
        if (game->CanTap("ChooseAction 0"))
            game->Tap("ChooseAction 0");
        else if (game->CanTap("CloseAdventure"))
            game->Tap("CloseAdventure");
        game->Wait(0.5);
    }
    if (game->CanTap("ShowResultValues")) game->Tap("ShowResultValues"), game->Wait(0.5);
    game->Tap("HideResultValues");
    WaitFor(*game, "SolarSystemView");
    game->Tap("ShowGalaxyView");
    WaitFor(*game, "GalaxyView");
    game->Wait(1);

    const std::string trip = fmt::format("{}", fmt::join(log, " "));
    // The fader's own listener swaps the screens at full cover; the test's, added after it, notes the cover next.
    Log expected;
    const auto change = [&expected](const std::string& from, const std::string& to) {
        for (const auto& line : {from + ".unload", to + ".load", std::string("fade")}) expected.push_back(line);
    };
    if (jumpScreen) {
        change("GalaxyView", "WarpZone");
        change("WarpZone", "GalaxyView");
    }
    change("GalaxyView", "AdventureView");
    change("AdventureView", "SolarSystemView");
    change("SolarSystemView", "GalaxyView");
    EXPECT_EQ(log, expected) << trip;

    for (const Arrival& a : arrivals) {
        SCOPED_TRACE(a.from + " -> " + a.screen);
        EXPECT_TRUE(a.changesButtons);
        EXPECT_EQ(a.galaxyShown, a.wantGalaxy);
        EXPECT_EQ(a.systemShown, a.wantSystem);
        if (a.hasOwnButton) {
            EXPECT_FALSE(a.ownButtonUsable) << "the button of the screen shown";
        }
    }
    // The event takes the main buttons away; the system and the map give them back.
    ASSERT_GE(arrivals.size(), 3U);
    const auto& event = arrivals[arrivals.size() - 3];
    EXPECT_EQ(event.screen, "AdventureView");
    EXPECT_FALSE(event.galaxyShown || event.systemShown);
    EXPECT_TRUE(arrivals[arrivals.size() - 2].galaxyShown);
    EXPECT_TRUE(arrivals.back().systemShown);
    EXPECT_TRUE(view.SolarSystemButton->Interactable()) << "usable again once its screen is left";
    EXPECT_FALSE(view.GalaxyButton->Interactable());
    EXPECT_TRUE(game->Look()["errors"].empty()) << game->Look()["errors"].dump();
}

INSTANTIATE_TEST_SUITE_P(ScreenRoad, ScreenRoad, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ThroughTheJumpScreen" : "StraightToTheStar"; });
