#include "../orbit/BodyGame.h"
#include "core/Dice.h"
#include "engine/ui/Slider.h"
#include "screens/RenderingReference.h"
#include "systems/mining/MiningView.h"
#include "systems/mining/PopupMining.h"

namespace {
using T = TechnologyType;

PopupMining& Probe() { return *MiningView::ProbeView->ui.Popup; }

// A gas giant in orbit, with a probe aboard and a find screen to go to.
void OrbitAGasGiant(BodyGame& game, std::vector<ResourceQuantity> stock = {{ResourceType::Hydrogen, 40}}) {
    game.ClearSystem();
    game.AddPlanet(SpatialObjectType::GasPlanet, std::move(stock));
    BodyGame::Give(T::HydrogenProbe);
    BodyGame::FindScreen();
    game.Orbit(1);
    ASSERT_EQ(game.Screen(), "OrbitalViewGas");
}
} // namespace

// The probe from a gas giant's orbit: the depth chosen is paid in fuel, given to the find, and the find's screen is
// entered over the orbit.
TEST(Probe, ALaunchPaysItsDepthAndOpensTheFind) {
    BodyGame game;
    OrbitAGasGiant(game);
    const int fuel = BodyGame::player().Fuel;
    game->Tap("ShowPopupProbe");
    game->Wait(0.4);
    ASSERT_TRUE(game.PopupShown("PopupProbe"));
    EXPECT_FALSE(game.Has("ShowPopupProbe")) << "the panel gives way to the popup";
    EXPECT_EQ(game.Text("FuelText"), "5") << "a first launch offers 5 levels";
    game->Tap("Add");
    game->Tap("Add");
    game->Tap("Subtract");
    EXPECT_EQ(game.Text("FuelText"), "6");
    game->Tap("LaunchProbe");
    game->Wait(0.6);
    EXPECT_EQ(BodyGame::player().Fuel, fuel - 6);
    EXPECT_EQ(GameplayManager::Instance->LevelMine, 6);
    EXPECT_TRUE(BodyGame::InFind());
    EXPECT_FALSE(Earned(AchievementType::ProbeAStarForFuel)) << "a gas giant is no star";
    EXPECT_FALSE(game.PopupShown("PopupProbe"));

    // The slider keeps its depth from one launch to the next.
    View::Instance->OrbitalScreen->ChangeView();
    game->Wait(1);
    ASSERT_EQ(game.Screen(), "OrbitalViewGas");
    EXPECT_TRUE(game.Has("ShowPopupProbe")) << "back from the find, the panel is there";
    game->Tap("ShowPopupProbe");
    game->Wait(0.4);
    EXPECT_EQ(game.Text("FuelText"), "6");
}

// With 3 fuel the slider goes from 0 to 3; a launch at 0 is refused with its message, costs nothing and mines
// nothing, and its close brings the panel back.
TEST(Probe, TheFuelBoundsTheDepthAndDepthNoughtIsRefused) {
    BodyGame game;
    OrbitAGasGiant(game);
    BodyGame::player().Fuel = 3;
    game->Tap("ShowPopupProbe");
    game->Wait(0.4);
    auto& slider = *Probe().ui.Slider;
    EXPECT_EQ(game.Text("FuelText"), "3") << "5 clamped to the fuel";
    slider.SetValue(-4);
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    slider.SetValue(9);
    EXPECT_FLOAT_EQ(slider.Value(), 3);
    slider.SetValue(0);
    EXPECT_EQ(game.Text("FuelText"), "0");
    game->Tap("LaunchProbe");
    game->Wait(0.4);
    EXPECT_TRUE(game.PopupShown("Popup"));
    EXPECT_EQ(BodyGame::player().Fuel, 3);
    EXPECT_EQ(GameplayManager::Instance->LevelMine, -1);
    EXPECT_FALSE(BodyGame::InFind());
    game->Tap("HidePopup");
    game->Wait(0.4);
    EXPECT_TRUE(game.Has("ShowPopupProbe"));
}

// Each way of giving the probe up brings the panel back: its cancel button, the message that no probe works, and
// the message of a dry body, which comes before any check of the probe.
TEST(Probe, EveryWayOfGivingUpBringsThePanelBack) {
    struct Case {
        const char* what;
        std::vector<ResourceQuantity> stock;
        bool probe;
        std::string close;
    };
    for (const auto& c : std::vector<Case>{{"cancelled", {{ResourceType::Hydrogen, 40}}, true, "HidePopupProbe"},
                                           {"no probe", {{ResourceType::Hydrogen, 40}}, false, "HidePopup"},
                                           {"a dry giant", {{ResourceType::Hydrogen, 0}}, false, "HidePopup"}}) {
        BodyGame game;
        OrbitAGasGiant(game, c.stock);
        if (!c.probe) BodyGame::TakeAway(T::HydrogenProbe);
        const int fuel = BodyGame::player().Fuel;
        game->Tap("ShowPopupProbe");
        game->Wait(0.4);
        EXPECT_FALSE(game.Has("ShowPopupProbe")) << c.what;
        if (std::string(c.what) == "a dry giant") {
            EXPECT_NE(game.Text("Description").find("Nothing left"), std::string::npos) << game.Text("Description");
        }
        game->Tap(c.close);
        game->Wait(0.4);
        EXPECT_TRUE(game.Has("ShowPopupProbe")) << c.what;
        EXPECT_EQ(BodyGame::player().Fuel, fuel) << c.what;
        EXPECT_FALSE(BodyGame::InFind()) << c.what;
    }
}

// A probe that breaks between the opening of the popup and the launch is refused at the launch: nothing is paid or
// mined, no find opens, and the message's close brings the panel back.
TEST(Probe, ALaunchThatTheBrokenProbeRefusesMinesNothing) {
    BodyGame game;
    OrbitAGasGiant(game);
    const int fuel = BodyGame::player().Fuel;
    game->Tap("ShowPopupProbe");
    game->Wait(0.4);
    BodyGame::player().SpaceShip->GetTechnology(T::HydrogenProbe)->SetOutOfService();
    game->Tap("LaunchProbe");
    game->Wait(0.4);
    EXPECT_TRUE(game.PopupShown("Popup"));
    EXPECT_EQ(BodyGame::player().Fuel, fuel);
    EXPECT_EQ(GameplayManager::Instance->LevelMine, -1);
    EXPECT_FALSE(BodyGame::InFind());
    game->Tap("HidePopup");
    game->Wait(0.4);
    EXPECT_TRUE(game.Has("ShowPopupProbe"));
}

// The star's probe goes through the same popup, from the star's own orbit.
TEST(Probe, AStarIsProbedThroughTheUltraprobe) {
    BodyGame game;
    game.ClearSystem();
    BodyGame::star().ListSpatialObjectInfos.front()->Index = 0;
    auto* stock = dynamic_cast<IHasResources*>(BodyGame::star().ListSpatialObjectInfos.front().get());
    ASSERT_NE(stock, nullptr);
    stock->ListResourceQuantity() = {{ResourceType::Hydrogen, 30}};
    BodyGame::Give(T::Ultraprobe);
    BodyGame::Give(T::HydrogenProbe);
    BodyGame::FindScreen();
    game.Orbit(0);
    ASSERT_EQ(game.Screen(), "OrbitalViewStar");
    const int fuel = BodyGame::player().Fuel;
    game->Tap("ShowPopupProbe");
    game->Wait(0.4);
    game->Tap("LaunchProbe");
    game->Wait(0.5);
    EXPECT_EQ(BodyGame::player().Fuel, fuel - 5);
    EXPECT_EQ(GameplayManager::Instance->LevelMine, 5);
    EXPECT_TRUE(BodyGame::InFind());
    EXPECT_TRUE(Earned(AchievementType::ProbeAStarForFuel));
}

// The bar under the slider tells the risk of the depth.
TEST(Probe, TheBarTakesTheColourOfTheRisk) {
    const auto& look = RenderingReference::Look();
    ASSERT_NE(look.ColorProblem.g, look.ColorNoProblem.g) << "the look data is read";
    for (auto [depth, colour] : std::vector<std::pair<float, engine::Color>>{{0, look.ColorNoProblem},
                                                                             {4, look.ColorNoProblem},
                                                                             {5, look.ColorWarning},
                                                                             {7, look.ColorWarning},
                                                                             {8, look.ColorProblem},
                                                                             {10, look.ColorProblem}}) {
        const auto shown = PopupMining::RiskColour(depth);
        EXPECT_FLOAT_EQ(shown.r, colour.r) << depth;
        EXPECT_FLOAT_EQ(shown.g, colour.g) << depth;
        EXPECT_FLOAT_EQ(shown.b, colour.b) << depth;
    }
}

// The scan marks what is plentiful and what is scarce, leaves out what is gone, and tells of an artifact still to
// be found.
TEST(GeoScan, MarksPlentyAndScarcityAndTheAnomaly) {
    BodyGame game;
    game.ClearSystem();
    auto& planet = game.AddPlanet(SpatialObjectType::TerrestrialPlanet,
                                  {{ResourceType::Iron, 10}, {ResourceType::Gold, 0}, {ResourceType::Copper, 11}});
    planet.HasArtifact = true;
    BodyGame::Give(T::GeoScan);
    game.Orbit(1);
    EXPECT_FALSE(Earned(AchievementType::ScanAPlanet));
    game->Tap("ShowPopupGeoScan");
    game->Wait(0.4);
    ASSERT_TRUE(game.PopupShown("PopupGeoScan"));
    EXPECT_TRUE(Earned(AchievementType::ScanAPlanet));
    std::vector<std::string> marks;
    for (const auto look = game->Look(); const auto& text : look["texts"])
        if (text["name"] == "ResourceValue") marks.push_back(text["text"]);
    EXPECT_EQ(marks, (std::vector<std::string>{"-", "+"}));
    EXPECT_FALSE(game.Text("AnomalyText").empty());
    game->Tap("Hide");
    game->Wait(0.4);

    BodyGame::player().ListUnknownArtifacts.clear();
    game->Tap("ShowPopupGeoScan");
    game->Wait(0.4);
    EXPECT_TRUE(game.Text("AnomalyText").empty()) << "every artifact is found: nothing down there";
}

// Over the find, the second button probes again: its popup opens with no panel of its own to hide, and a second
// launch pays again and lays a new find.
TEST(Probe, TheFindsSecondButtonProbesAgain) {
    BodyGame game;
    OrbitAGasGiant(game, {{ResourceType::Hydrogen, 200}});
    game->Tap("ShowPopupProbe");
    game->Wait(0.4);
    game->Tap("LaunchProbe");
    game->Wait(1.5);
    ASSERT_TRUE(BodyGame::InFind());
    const int fuel = BodyGame::player().Fuel;
    ASSERT_TRUE(game.Has("SecondAction"));
    game->Tap("SecondAction");
    game->Wait(0.4);
    ASSERT_TRUE(game.PopupShown("PopupProbe"));
    game->Tap("LaunchProbe");
    game->Wait(1.5);
    EXPECT_EQ(BodyGame::player().Fuel, fuel - 5);
    EXPECT_TRUE(BodyGame::InFind());
    EXPECT_TRUE(game.Has("TakeAllAction")) << "a new find to take";
}
