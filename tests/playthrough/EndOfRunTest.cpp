#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "Road.h"
#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "core/save/CemeteryManager.h"
#include "core/save/EmbryoManager.h"
#include "core/save/RunDocument.h"
#include "core/save/SaveFiles.h"
#include "engine/input/InputLock.h"
#include "galaxy/AbandonnedSpaceShipInfo.h"
#include "galaxy/Star.h"
#include "galaxy/map/GalaxyView.h"
#include "galaxy/map/MapPieces.h"
#include "galaxy/save/RunRecords.h"
#include "screens/hud/MainView.h"
#include "ship/SpaceShip.h"
#include "ship/screen/SpaceShipView.h"

namespace {
Player& ThePlayer() { return GameplayManager::Instance->Player; }

int Index(const std::string& star) { return std::stoi(star.substr(5)); }

/// Travels to the first star in reach not yet visited, the start star aside, and answers what the arrival brings.
/// Answers its index.
int TravelOnce(Road& road) {
    road.ToMap();
    const auto trips = road.TripsInReach();
    const auto trip = std::ranges::find_if(trips, [](const Road::Trip& t) {
        return Index(t.star) != 0 && !GalaxyView::Instance->StarAt(Index(t.star))->IsVisited;
    });
    EXPECT_NE(trip, trips.end());
    if (trip == trips.end()) return -1;
    road.Wait(1);
    road.Travel(trip->star);
    road.Arrive();
    return road.Run()["CurrentStar"];
}

/// Runs the fuel dry by taps: the next trip costs more than the one unit left, and the last chance, sure to fail,
/// is taken. Ends on the end popup's button.
void RunFuelDry(Road& road) {
    road.ToMap();
    ThePlayer().Fuel = 1;
    ThePlayer().LastChance = 0;
    const auto trips = road.TripsInReach();
    ASSERT_FALSE(trips.empty());
    road.Wait(1);
    road.Travel(trips.front().star);
    ASSERT_TRUE(road.WaitForControl("OkPopupLastChance", 3));
    road.Press("OkPopupLastChance");
    road.Arrive();
    ASSERT_TRUE(road.WaitForControl("ShowGameOverView")) << road.Look().dump();
    EXPECT_EQ(road.Run()["GameOver"], "OutOfFuel");
}

/// The embryo snapshots of the save folder.
std::vector<std::filesystem::path> Snapshots(Road& road) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(road.SaveFolder()))
        if (entry.path().extension() == ".ebr") found.push_back(entry.path());
    return found;
}

/// A ship type of the catalogue other than the one flown now.
SpaceShipType OtherType() {
    for (const auto& ship : Data::Instance->SpaceShips)
        if (ship.Type != ThePlayer().SpaceShip->Type && ship.Slots.size() >= 4) return ship.Type;
    return ThePlayer().SpaceShip->Type;
}
} // namespace

// A ship lost to its fuel with a cocoon in its hold grows into a Puce with a space folder and a reactor; the run goes
// on with full gauges, the ship screen shows the new ship, no warning is left of the old one and the map's range
// circles come back after the fatal trip hid them.
TEST(RoadEndOfRun, ACocoonAboardSavesTheRunIntoANewShip) {
    Road road(7);
    road.QuickGame();
    ThePlayer().SpaceShip->AddResource(ResourceType::Cocoon, 1);
    // The drill: a broken folder would keep the ship from the trip that runs it dry.
    ThePlayer().SpaceShip->GetTechnology(TechnologyType::Drill)->SetOutOfService();
    EXPECT_TRUE(MainView::Instance->ui.WarningIcon->ActiveSelf()) << "the run hears its ship";
    road.Press("ShowSpaceShipView"); // the ship screen takes the old ship
    road.Wait(1);
    const auto known = ThePlayer().ListKnownTechnologies;
    RunFuelDry(road);
    road.Press("ShowGameOverView");
    ASSERT_TRUE(road.WaitForControl("Hide", 3));
    EXPECT_EQ(road.Popups().back(), "PopupSavedByCocoon");
    road.Press("Hide");

    const auto run = road.Run();
    EXPECT_EQ(run["GameOver"], "None");
    EXPECT_EQ(run["SpaceShipType"], "Puce");
    EXPECT_EQ(run["Fuel"], 100);
    EXPECT_EQ(run["Oxygen"], 100);
    EXPECT_EQ(run["Hull"], 100);
    EXPECT_EQ(ThePlayer().ListKnownTechnologies, known) << "what the player knows stays";
    const SpaceShip& ship = *ThePlayer().SpaceShip;
    EXPECT_TRUE(ship.HasWorkingTechnology(TechnologyType::SpaceFolder));
    EXPECT_TRUE(ship.HasWorkingTechnology(TechnologyType::InterplanetaryReactor));
    EXPECT_EQ(ship.GetResourceCount(ResourceType::Cocoon), 0);
    EXPECT_EQ(ThePlayer().GetCocoon(), nullptr);
    EXPECT_FALSE(MainView::Instance->ui.WarningIcon->ActiveSelf()) << "the new ship has nothing broken";
    EXPECT_EQ(SpaceShipView::Instance->CurrentSpaceShip(), &ship);

    road.Wait(2);
    EXPECT_GT(GalaxyView::Instance->ui.TelescopeRange->Color.a, 0.5F) << "the range circles are back";
    road.Press("ShowSpaceShipView");
    road.Wait(1);
    EXPECT_EQ(road.Screen(), "SpaceShipView");
    EXPECT_EQ(road.Run()["slots"].size(), ship.GetSlotItems().size());
    EXPECT_NO_ERRORS(road);
}

// An embryo left behind in a derelict at a visited star brings the run back in that ship, at that star, with the
// progress of the moment the embryo was made, when a gauge later runs dry. A run that ends with the tutorial's flag
// still up hands it on to the next scene: the revived run is no tutorial all the same.
TEST(RoadEndOfRun, AViableEmbryoRevivesThePlayerInItsShipAtItsStar) {
    for (const bool tutorialFlag : {false, true}) {
        SCOPED_TRACE(tutorialFlag);
        Road road(7);
        road.QuickGame();
        const int at = TravelOnce(road);
        ASSERT_GT(at, 0);
        Star& star = *ThePlayer().CurrentStar();
        auto& derelict = star.AddSpatialObjectInfo(std::make_unique<AbandonnedSpaceShipInfo>());
        derelict.Ship.Type = OtherType();
        derelict.Ship.Fuel = 60;
        derelict.Ship.Oxygen = 70;
        derelict.Ship.Hull = 80;
        derelict.Ship.Slots = {
            {.Index = 0, .What = SlotRecord::Kind::Technology, .Technology = TechnologyType::Telescope},
            {.Index = 1, .What = SlotRecord::Kind::Technology, .Technology = TechnologyType::Embryo},
            {.Index = 2, .What = SlotRecord::Kind::Resource, .Resource = ResourceType::Iron, .Tons = 5},
        };
        ASSERT_EQ(CheckShipRecord(derelict.Ship, *Data::Instance), "");
        auto& embryos = *EmbryoManager::Instance;
        const std::string id = embryos.CreateEmbryo();
        derelict.Ship.AliveEmbryoId = id;
        embryos.SetEmbryoProgress(id, at);
        const int snapshotVisits = road.Run()["CountVisitedStars"];
        const SpaceShipType type = derelict.Ship.Type;

        ASSERT_GT(TravelOnce(road), 0); // more progress, saved, after the snapshot
        ASSERT_GT(road.Run()["CountVisitedStars"].get<int>(), snapshotVisits);
        ThePlayer().SpaceShip->AddResource(ResourceType::Cocoon, 1); // the embryo comes first
        RunFuelDry(road);
        ThePlayer().IsPlayingTutorial = tutorialFlag;
        road.Press("ShowGameOverView");
        ASSERT_TRUE(road.WaitForControl("Hide", 20)) << road.Look().dump();
        EXPECT_EQ(road.Scene(), "6_GameScene");
        EXPECT_EQ(road.Popups().back(), "PopupViableEmbryo");
        road.Press("Hide");

        const auto run = road.Run();
        EXPECT_EQ(run["GameOver"], "None");
        EXPECT_EQ(run["CurrentStar"], at);
        EXPECT_EQ(run["SpaceShipType"], std::string(NameOf(type)));
        EXPECT_EQ(run["Fuel"], 60);
        EXPECT_EQ(run["Oxygen"], 70);
        EXPECT_EQ(run["Hull"], 80);
        EXPECT_EQ(run["CountVisitedStars"], snapshotVisits) << "the snapshot's progress";
        const SpaceShip& ship = *ThePlayer().SpaceShip;
        EXPECT_TRUE(ship.HasWorkingTechnology(TechnologyType::Telescope));
        EXPECT_EQ(ship.GetTechnology(TechnologyType::Embryo), nullptr) << "the embryo has been used";
        EXPECT_EQ(ship.GetResourceCount(ResourceType::Iron), 5);
        EXPECT_EQ(ThePlayer().CurrentStar()->GetSpatialObjectInfo<AbandonnedSpaceShipInfo>(), nullptr);
        EXPECT_TRUE(EmbryoManager::Instance->ListEmbyos.empty());
        EXPECT_TRUE(std::filesystem::exists(road.SaveFolder() / "vastrinevexil.sav")) << "the revived run is saved";
        EXPECT_FALSE(ThePlayer().IsPlayingTutorial);
        EXPECT_FALSE(engine::InputLock::Active());
        EXPECT_NO_ERRORS(road);
    }
}

// A ship given up at a star drifts there in the next run when the cemetery option is set, whatever its seed.
TEST(RoadEndOfRun, ALostShipIsFoundInTheNextRunWithTheCemeteryOption) {
    Road road(7, {{"CemeteryOpt", 1}});
    road.QuickGame();
    const int at = TravelOnce(road);
    ASSERT_GT(at, 0);
    const SpaceShipType type = ThePlayer().SpaceShip->Type;
    const int fuel = road.Run()["Fuel"];
    EmbryoManager::Instance->createEmbryoNow = true;
    road.Wait(0.5);
    ASSERT_EQ(Snapshots(road).size(), 1U);
    road.Press("ShowPausePanel");
    road.Press("GiveUp");
    if (road.WaitForControl("Confirm", 2)) road.Press("Confirm");
    EXPECT_TRUE(Snapshots(road).empty()) << "no revival follows a run given up";
    ASSERT_TRUE(road.WaitForControl("Quit", 5));
    road.Wait(2);
    EXPECT_EQ(road.Text("ScoreTitle"), ThePlayer().Manager->GetTitleScore());
    road.Press("Quit");
    ASSERT_TRUE(road.WaitForControl("QuickGame", 15));
    std::ofstream(road.SaveFolder() / "strayfil_eee.ebr") << "left by an earlier run";
    road.QuickGame();
    EXPECT_TRUE(Snapshots(road).empty()) << "a new run starts with none";
    ASSERT_NE(road.Run()["Seed"], 0);

    ASSERT_TRUE(CemeteryManager::Instance->HasDerivingSpaceShip(at));
    Star& star = *GalaxyView::Instance->StarAt(at);
    ASSERT_FALSE(star.IsInitialized) << "the star's content is made for the first time now";
    GalaxyView::Instance->CreateSolarSystem(star);
    const auto* found = star.GetSpatialObjectInfo<AbandonnedSpaceShipInfo>();
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->IsUserGenerated);
    EXPECT_EQ(found->Ship.Type, type);
    EXPECT_EQ(found->Ship.Fuel, fuel) << "a ship given up keeps its gauges";
    EXPECT_FALSE(found->Ship.Slots.empty());
    EXPECT_NO_ERRORS(road);
}

// An embryo made in the player's own ship is in the run file with its ship at once, so a reload makes no second
// one; never left behind, it dies with the ship: the run ends on its popup and then on the game-over screen.
TEST(RoadEndOfRun, AnEmbryoInThePlayersShipIsSavedWithItAndDiesWithIt) {
    Road road(7);
    road.QuickGame();
    EmbryoManager::Instance->createEmbryoNow = true;
    road.Wait(0.5);
    ASSERT_EQ(EmbryoManager::Instance->ListEmbyos.size(), 1U);
    const std::string id = EmbryoManager::Instance->ListEmbyos.front();
    EXPECT_EQ(ThePlayer().SpaceShip->aliveEmbryoId, id);
    UXmlDocument saved;
    ASSERT_EQ(ReadDocumentFile(road.SaveFolder() / "vastrinevexil.sav", saved), FileState::Read);
    const RunRecord record = ReadRunDocument(saved);
    EXPECT_EQ(record.Player.EmbryoIds, (std::vector<std::string>{id}));
    EXPECT_EQ(record.Ship.AliveEmbryoId, id) << "a reload finds the embryo on its ship";
    EXPECT_EQ(Snapshots(road).size(), 1U);

    // Broken, the embryo ends, and the run file forgets it with its ship; repaired, a new one is made.
    TechnologyItem& embryo = *ThePlayer().SpaceShip->GetTechnology(TechnologyType::Embryo);
    embryo.SetOutOfService();
    EXPECT_TRUE(EmbryoManager::Instance->ListEmbyos.empty());
    EXPECT_TRUE(Snapshots(road).empty());
    ASSERT_EQ(ReadDocumentFile(road.SaveFolder() / "vastrinevexil.sav", saved), FileState::Read);
    EXPECT_TRUE(ReadRunDocument(saved).Player.EmbryoIds.empty());
    EXPECT_EQ(ReadRunDocument(saved).Ship.AliveEmbryoId, "");
    embryo.SetWorking();
    ASSERT_EQ(EmbryoManager::Instance->ListEmbyos.size(), 1U);
    EXPECT_NE(EmbryoManager::Instance->ListEmbyos.front(), id);
    ASSERT_EQ(ReadDocumentFile(road.SaveFolder() / "vastrinevexil.sav", saved), FileState::Read);
    EXPECT_EQ(ReadRunDocument(saved).Ship.AliveEmbryoId, EmbryoManager::Instance->ListEmbyos.front());

    RunFuelDry(road);
    road.Press("ShowGameOverView");
    ASSERT_TRUE(road.WaitForControl("ShowGameOverView", 3));
    EXPECT_EQ(road.Popups().back(), "PopupUnviableEmbryo");
    EXPECT_TRUE(EmbryoManager::Instance->ListEmbyos.empty());
    EXPECT_TRUE(Snapshots(road).empty());
    road.Press("ShowGameOverView");
    ASSERT_TRUE(road.WaitForControl("Quit", 5));
    EXPECT_EQ(road.Screen(), "GameOverView");
    EXPECT_NO_ERRORS(road);
}

// Only the newest embryo is judged: one whose snapshot is gone is ended, and the older one, viable, revives the run.
TEST(RoadEndOfRun, AnInconsistentNewestEmbryoGivesWayToAnOlderViableOne) {
    Road road(7);
    road.QuickGame();
    const int at = TravelOnce(road);
    ASSERT_GT(at, 0);
    auto& derelict = ThePlayer().CurrentStar()->AddSpatialObjectInfo(std::make_unique<AbandonnedSpaceShipInfo>());
    derelict.Ship.Type = OtherType();
    derelict.Ship.Fuel = derelict.Ship.Oxygen = derelict.Ship.Hull = 50;
    auto& embryos = *EmbryoManager::Instance;
    const std::string older = embryos.CreateEmbryo();
    derelict.Ship.AliveEmbryoId = older;
    embryos.SetEmbryoProgress(older, at);
    const std::string newer = embryos.CreateEmbryo();
    embryos.SetEmbryoProgress(newer, at);
    std::filesystem::remove(road.SaveFolder() / newer);
    const SpaceShipType type = derelict.Ship.Type; // the derelict goes with the scene

    RunFuelDry(road);
    road.Press("ShowGameOverView");
    ASSERT_TRUE(road.WaitForControl("Hide", 20)) << road.Look().dump();
    EXPECT_EQ(road.Popups().back(), "PopupViableEmbryo");
    EXPECT_EQ(road.Run()["CurrentStar"], at);
    EXPECT_EQ(road.Run()["SpaceShipType"], std::string(NameOf(type)));
    EXPECT_EQ(road.Run()["Fuel"], 50);
    road.Press("Hide");
    const auto& errors = road.Errors();
    EXPECT_TRUE(std::ranges::find(errors, "[Embryo] Old embryo garbage, ignore...") != errors.end());
}

// The whole road of an embryo: made in the player's ship, left behind in it when the player takes over a derelict,
// and waiting there while the run goes on; when the fuel later runs dry the run comes back in the old ship, at the
// star where it was left, without its embryo.
TEST(RoadEndOfRun, AnEmbryoLeftBehindAtATakeOverRevivesTheRunInTheOldShip) {
    Road road(7);
    road.QuickGame();
    const int at = TravelOnce(road);
    ASSERT_GT(at, 0);
    const SpaceShipType mine = ThePlayer().SpaceShip->Type;
    ThePlayer().SpaceShip->AddResource(ResourceType::Iron, 9);
    const int iron = ThePlayer().SpaceShip->GetResourceCount(ResourceType::Iron);
    EmbryoManager::Instance->createEmbryoNow = true;
    road.Wait(0.5);
    ASSERT_EQ(EmbryoManager::Instance->ListEmbyos.size(), 1U);
    const std::string id = ThePlayer().SpaceShip->aliveEmbryoId;
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(EmbryoManager::Instance->GetEmbryoSysyemIdx(id), -1) << "aboard, it waits nowhere";

    // A derelict drifts here; the player boards it by taps and takes it over.
    Star& star = *ThePlayer().CurrentStar();
    auto& derelict = star.AddSpatialObjectInfo(std::make_unique<AbandonnedSpaceShipInfo>());
    derelict.Ship.Type = OtherType();
    derelict.Ship.Fuel = derelict.Ship.Oxygen = derelict.Ship.Hull = 90;
    derelict.Ship.Slots = {
        {.Index = 0, .What = SlotRecord::Kind::Technology, .Technology = TechnologyType::SpaceFolder}};
    const SpaceShipType theirs = derelict.Ship.Type;
    ASSERT_NE(theirs, mine);
    road.ToMap(); // the system screen shows the new body when it is next entered
    road.Press("ShowSolarSystemView");
    road.Wait(1.5);
    road.Press("Body " + std::to_string(derelict.Index));
    road.Wait(0.6);
    road.Press("OrbitToSpatialObject");
    ASSERT_TRUE(road.WaitForControl("ShowPopupBoard"));
    EXPECT_EQ(road.Screen(), "AbandonedSpaceShipView");
    road.Press("ShowPopupBoard");
    ASSERT_TRUE(road.WaitForControl("TakeOverTheShip", 2));
    road.Press("TakeOverTheShip");
    road.Wait(2.5);
    EXPECT_EQ(road.Run()["SpaceShipType"], std::string(NameOf(theirs)));
    EXPECT_EQ(derelict.Ship.AliveEmbryoId, id) << "the embryo stays with its ship";
    EXPECT_EQ(EmbryoManager::Instance->GetEmbryoSysyemIdx(id), at) << "and waits at this star";

    // The run goes on elsewhere and is saved there; then the tanks run dry.
    ASSERT_GT(TravelOnce(road), 0);
    RunFuelDry(road);
    road.Press("ShowGameOverView");
    ASSERT_TRUE(road.WaitForControl("Hide", 20)) << road.Look().dump();
    EXPECT_EQ(road.Popups().back(), "PopupViableEmbryo");
    road.Press("Hide");

    const auto run = road.Run();
    EXPECT_EQ(run["GameOver"], "None");
    EXPECT_EQ(run["CurrentStar"], at);
    EXPECT_EQ(run["SpaceShipType"], std::string(NameOf(mine))) << "back in the ship that was left behind";
    const SpaceShip& ship = *ThePlayer().SpaceShip;
    EXPECT_EQ(ship.GetTechnology(TechnologyType::Embryo), nullptr) << "the embryo has been used";
    EXPECT_EQ(ship.GetResourceCount(ResourceType::Iron), iron) << "its hold as it was left";
    EXPECT_EQ(ThePlayer().CurrentStar()->GetSpatialObjectInfo<AbandonnedSpaceShipInfo>(), nullptr);
    road.Press("ShowSpaceShipView");
    road.Wait(1);
    EXPECT_EQ(road.Screen(), "SpaceShipView");
    EXPECT_NO_ERRORS(road);
}
