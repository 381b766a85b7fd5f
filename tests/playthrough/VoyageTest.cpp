#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "Road.h"

namespace {
// The first star out has a gas giant and a rocky planet; with this seed the rocky planet holds copper, a deep shaft
// jams the drill without wrecking it, the home star's station fills the fuel tank, and the last chance of the
// last trip is lost.
constexpr uint64_t kSeed = 63;

// The hold as the ship screen shows it, slot by slot.
std::map<int, nlohmann::json> Hold(Road& road) {
    std::map<int, nlohmann::json> slots;
    const auto run = road.Run();
    for (const auto& slot : run["slots"]) slots[slot["Index"].get<int>()] = slot;
    return slots;
}

int Tons(Road& road, const std::string& resource) {
    int tons = 0;
    for (const auto& [index, slot] : Hold(road))
        if (slot.value("Resource", "") == resource) tons += slot["Tons"].get<int>();
    return tons;
}

// Taps a body of the system screen and checks what its popup calls it.
void Select(Road& road, const std::string& body, const std::string& kind) {
    road.Press(body);
    road.Wait(0.5);
    EXPECT_EQ(road.Text("SpaceObjectName"), kind) << body;
}

// Each popup that the results bring, answered, until the screen settles.
void CloseResults(Road& road) {
    for (const char* close : {"HidePopup", "ShowResultValues", "HideResultValues"})
        if (road.WaitForControl(close, 1.5)) road.Press(close);
    road.Wait(1);
}

// Whether some text on screen says that.
bool Shows(Road& road, const std::string& words) {
    const auto screen = road.Look();
    return std::ranges::any_of(screen["texts"], [&words](const nlohmann::json& text) {
        return text["text"].get<std::string>().find(words) != std::string::npos;
    });
}

int Number(Road& road, const std::string& text) { return std::stoi(road.Text(text).value_or("-1")); }
} // namespace

// A whole voyage by taps: a probe into a gas giant and its find, the fuel fed from the hold, a landing and a shaft,
// a technology moved beside its partner, a drill jammed and mended, a take-off, the station's refill, the tanks run
// dry on a last chance lost, the score that the end gives, and a new run.
TEST(RoadVoyage, FromTheFirstFindToTheScoreAndAgain) {
    Road road(kSeed);
    road.QuickGame();
    ASSERT_EQ(road.Run()["CurrentStar"], 0);

    // --- The gas giant of the first star out ---
    road.Travel("Star 1");
    road.Arrive();
    if (road.Screen() != "SolarSystemView") road.Press("ShowSolarSystemView");
    road.Wait(1.5);
    Select(road, "Body 1", "Gas giant");
    road.Press("OrbitToSpatialObject");
    ASSERT_TRUE(road.WaitForControl("ShowPopupProbe"));
    EXPECT_EQ(road.Screen(), "OrbitalViewGas");
    const int hydrogen = Tons(road, "Hydrogen");
    const int beforeProbe = road.Run()["Fuel"];
    road.Press("ShowPopupProbe");
    road.Wait(0.5);
    EXPECT_EQ(road.Text("FuelText"), "5") << "a first launch goes five levels down";
    road.Press("LaunchProbe");
    ASSERT_TRUE(road.WaitForControl("TakeAllAction"));
    EXPECT_EQ(road.Screen(), "ResourceFoundView");
    EXPECT_EQ(road.Run()["Fuel"], beforeProbe - 5) << "one fuel a level";
    road.Press("TakeAllAction");
    road.Wait(2);
    EXPECT_GT(Tons(road, "Hydrogen"), hydrogen) << "the find's hydrogen is aboard";
    road.Press("HideResourceFoundView");
    ASSERT_TRUE(road.WaitForControl("ShowPopupProbe"));

    // --- Hydrogen into the fuel gauge ---
    road.Press("ShowSpaceShipView");
    road.Wait(1.5);
    ASSERT_EQ(road.Screen(), "SpaceShipView");
    int stack = -1;
    for (const auto& [index, slot] : Hold(road))
        if (slot.value("Resource", "") == "Hydrogen") stack = index;
    ASSERT_GE(stack, 0);
    const int beforeFeed = road.Run()["Fuel"];
    const int hydrogenAboard = Tons(road, "Hydrogen");
    ASSERT_TRUE(road.WaitForControl("Stack " + std::to_string(stack)));
    road.Drag("Stack " + std::to_string(stack), "Feed Fuel");
    road.Wait(4);
    EXPECT_GT(road.Run()["Fuel"].get<int>(), beforeFeed);
    EXPECT_LT(Tons(road, "Hydrogen"), hydrogenAboard) << "what went into the gauge left the hold";

    // --- Down on the rocky planet, and a first shaft ---
    road.Press("ShowSolarSystemView");
    road.Wait(1.5);
    Select(road, "Body 2", "Rocky planet");
    road.Press("OrbitToSpatialObject");
    road.Press("ShowPopupLand");
    road.Press("Land");
    ASSERT_TRUE(road.WaitForControl("ShowPopupDrill"));
    EXPECT_EQ(road.Screen(), "LandView");
    road.Press("ShowPopupDrill");
    road.Press("Add");
    EXPECT_EQ(road.Text("FuelText"), "6") << "six levels: too shallow for the drill to come to harm";
    road.Press("Drill");
    ASSERT_TRUE(road.WaitForControl("TakeAllAction"));
    road.Press("TakeAllAction");
    road.Wait(2);
    const int copper = Tons(road, "Copper");
    ASSERT_GE(copper, 2) << "the copper a hydrogen probe is built with";
    road.Press("HideResourceFoundView");
    ASSERT_TRUE(road.WaitForControl("ShowPopupDrill"));

    // --- The probe moved beside the reactor, whose synergy it takes ---
    road.Press("ShowSpaceShipView");
    road.Wait(1.5);
    EXPECT_TRUE(road.CanTap("BackToPreviousView")) << "on the ground the ship screen leads back to the surface";
    ASSERT_EQ(Hold(road)[5].value("Technology", ""), "InterplanetaryReactor");
    ASSERT_EQ(Hold(road)[11].value("Technology", ""), "HydrogenProbe");
    EXPECT_FALSE(Hold(road)[5].contains("SynergyGiven")) << "the probe is too far from the reactor";
    road.RightTap("Slot 11");
    road.Press("DismantleTechnology");
    road.Wait(1);
    EXPECT_FALSE(Hold(road).contains(11)) << "the probe is taken apart";
    if (Hold(road).contains(6)) {
        // The slot beside the reactor is cleared of what lies in it.
        road.Press("Stack 6");
        road.Press("DropResource");
        road.Wait(1);
    }
    ASSERT_FALSE(Hold(road).contains(6));
    road.Press("Slot 6");
    road.Press("BuildTechnology HydrogenProbe");
    road.Press("HidePopup");
    road.Wait(0.5);
    const auto built = Hold(road);
    ASSERT_EQ(built.at(6).value("Technology", ""), "HydrogenProbe");
    EXPECT_TRUE(built.at(6)["IsWorking"].get<bool>());
    EXPECT_EQ(built.at(6).value("SynergyFrom", nlohmann::json()), nlohmann::json({5}))
        << "the probe shows the bonus it takes from the reactor";
    EXPECT_TRUE(built.at(5).value("SynergyGiven", false)) << "and the reactor that it gives one";
    EXPECT_EQ(Tons(road, "Copper"), copper - 2) << "paid for";

    // --- A deep shaft jams the drill; it is mended from its popup ---
    road.Press("BackToPreviousView");
    ASSERT_TRUE(road.WaitForControl("ShowPopupDrill"));
    road.Press("ShowPopupDrill");
    for (int level = 6; level <= 10; ++level) road.Press("Add");
    EXPECT_EQ(road.Text("FuelText"), "10");
    road.Press("Drill");
    ASSERT_TRUE(road.WaitForControl("HidePopup"));
    road.Wait(0.5);
    EXPECT_TRUE(Shows(road, "out of service")) << "the drill is jammed, not lost";
    CloseResults(road);
    EXPECT_EQ(road.Screen(), "SolarSystemView") << "after an accident the results lead back to the system";
    ASSERT_EQ(Hold(road)[10].value("Technology", ""), "Drill");
    ASSERT_FALSE(Hold(road)[10]["IsWorking"].get<bool>());
    const int iron = Tons(road, "Iron");
    road.Press("ShowSpaceShipView");
    road.Wait(1.5);
    road.Press("Slot 10");
    road.Press("OnRepairClick");
    road.Press("HidePopup");
    road.Wait(0.5);
    EXPECT_TRUE(Hold(road)[10]["IsWorking"].get<bool>()) << "the drill works again";
    EXPECT_EQ(Tons(road, "Iron"), iron - 2) << "mended with two tons of iron";

    // --- Down once more, and up again ---
    road.Press("ShowSolarSystemView");
    road.Wait(1.5);
    road.Press("Body 2"); // the ship still orbits it
    road.Press("ShowPopupLand");
    road.Press("Land");
    ASSERT_TRUE(road.WaitForControl("ShowPopupTakeOff"));
    const int landed = road.Run()["Fuel"];
    road.Press("ShowPopupTakeOff");
    road.Press("TakeOff");
    ASSERT_TRUE(road.WaitForControl("ShowPopupLand"));
    EXPECT_EQ(road.Screen(), "OrbitalViewRocky");
    EXPECT_LT(road.Run()["Fuel"].get<int>(), landed) << "a take-off burns fuel";

    // --- Home to the station, which fills the tank ---
    road.Press("ShowGalaxyView");
    road.Wait(2);
    road.Travel("Star 0");
    road.Arrive();
    if (road.Screen() != "SolarSystemView") road.Press("ShowSolarSystemView");
    road.Wait(1.5);
    Select(road, "Body 1", "Station");
    road.Press("OrbitToSpatialObject");
    ASSERT_TRUE(road.WaitForControl("DeliverRessource"));
    EXPECT_EQ(road.Screen(), "SpaceStationView");
    ASSERT_LT(road.Run()["Fuel"].get<int>(), 100);
    road.Press("DeliverRessource");
    CloseResults(road);
    EXPECT_EQ(road.Run()["Fuel"], 100);

    // --- The dearest trips, until one costs more than the tank holds; its last chance is lost ---
    bool offered = false;
    for (int trip = 0; trip < 10 && !offered; ++trip) {
        road.ToMap();
        auto trips = road.TripsInReach();
        std::ranges::sort(trips, [](auto& a, auto& b) { return a.fuel + a.oxygen > b.fuel + b.oxygen; });
        road.Wait(1);
        const auto reached = std::ranges::find_if(trips, [&road](auto& t) { return road.CanTap(t.star); });
        ASSERT_NE(reached, trips.end());
        road.Travel(reached->star);
        road.Wait(0.5);
        offered = road.CanTap("OkPopupLastChance");
        if (!offered) road.Arrive();
    }
    ASSERT_TRUE(offered) << "the tank ran dry";
    road.Press("OkPopupLastChance");
    road.Arrive();
    ASSERT_TRUE(road.WaitForControl("ShowGameOverView")) << "lost: the run ends on arrival";
    EXPECT_EQ(road.Run()["GameOver"], "OutOfFuel");
    road.Press("ShowGameOverView");

    // --- The score of the end ---
    ASSERT_TRUE(road.WaitForControl("Restart"));
    road.Wait(1.5); // the log counts up
    EXPECT_EQ(road.Screen(), "GameOverView");
    EXPECT_EQ(road.Text("ScoreTitle"), "Adrift");
    const std::string scoreLine = road.Text("Score").value_or("");
    ASSERT_TRUE(scoreLine.starts_with("Score ")) << scoreLine;
    const int score = std::stoi(scoreLine.substr(6));
    EXPECT_EQ(road.Text("BestScore"), "Best " + std::to_string(score)) << "the first score on this device";
    EXPECT_EQ(road.Text("StarSystemsVisited"), std::to_string(road.Run()["CountVisitedStars"].get<int>()));
    EXPECT_EQ(road.Text("LastChanceUsed"), "1");
    EXPECT_EQ(road.Text("HumansSaved"), "0");
    // What the log and the star of the end are worth; the rest of the score is the ship's three marks, each worth
    // 99 points, and each mark lies between nought and about twenty.
    const int logged = 9 * road.Run()["CurrentStar"].get<int>() + 99 * Number(road, "StarSystemsVisited") +
                       999 * (Number(road, "StarsDestroyed") + Number(road, "PlanetsTerraformed")) +
                       50 * Number(road, "AlienRacesDiscovered") + 999 * Number(road, "TechnosLearned") +
                       999 * Number(road, "SpaceShipsUsed") + 1000 * Number(road, "LastChanceUsed") +
                       999 * Number(road, "WormholeJumps");
    EXPECT_EQ((score - logged) % 99, 0) << score << " against " << logged << " from the log";
    EXPECT_GE(score - logged, 0);
    EXPECT_LE(score - logged, 99 * 60);
    nlohmann::json settings;
    std::ifstream(road.SaveFolder() / "settings.json") >> settings;
    EXPECT_EQ(settings["CurrentScore"], score) << "kept on the device";
    EXPECT_EQ(settings["BestScore"], score);
    EXPECT_FALSE(std::filesystem::exists(road.SaveFolder() / "vastrinevexil.sav")) << "nothing is left to continue";

    // --- And again ---
    road.Press("Restart");
    ASSERT_TRUE(road.WaitForControl("ShowPausePanel", 20));
    const auto fresh = road.Run();
    EXPECT_EQ(road.Scene(), "6_GameScene");
    EXPECT_EQ(road.Screen(), "GalaxyView");
    EXPECT_EQ(fresh["CurrentStar"], 0);
    EXPECT_EQ(fresh["GameOver"], "None");
    EXPECT_EQ(fresh["Fuel"], 100);
    EXPECT_EQ(fresh["SpaceShipType"], "Nomad");
    EXPECT_EQ(fresh["CountVisitedStars"], 0);
    EXPECT_NO_ERRORS(road);
}
