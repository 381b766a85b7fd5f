#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Dice.h"
#include "core/Player.h"
#include "core/save/Parameters.h"
#include "core/save/RunDocument.h"
#include "core/save/SaveFolderFixture.h"
#include "core/save/SaveManager.h"
#include "galaxy/AbandonnedSpaceShipInfo.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/Star.h"
#include "galaxy/save/GalaxyMap.h"
#include "galaxy/save/RunRecords.h"
#include "galaxy/save/RunScene.h"
#include "galaxy/save/ShipRecordReaders.h"
#include "ship/ShipFixture.h"

/// A map of the tests' own: a row of stars whose kinds and sizes come from the generator, so that a rebuild
/// consumes draws as the real map does, each star at (100 i, -7 i, 0).
class TestMap final : public GalaxyMap {
public:
    explicit TestMap(int count = 24) : count_(count) {}

    void CreateGalaxy() override {
        ++rebuilds;
        stars.clear();
        for (int i = 0; i < count_; ++i) {
            auto& star = *stars.emplace_back(std::make_unique<Star>());
            star.Index = i;
            star.Type = static_cast<SolarSystemType>(Dice::Range(1, 9));
            star.StarSize = Dice::Range(0.5F, 1.5F);
        }
    }
    [[nodiscard]] std::vector<Star*> Stars() const override {
        std::vector<Star*> all;
        for (const auto& star : stars) all.push_back(star.get());
        return all;
    }
    void ShowStarSprite(Star& star) override { shown.push_back(star.Index); }
    void InitGame() override { ++setUps; }
    [[nodiscard]] int CountStar() const override { return count_; }
    [[nodiscard]] Star* StarAt(int index) const override {
        for (const auto& star : stars)
            if (star->Index == index) return star.get();
        return nullptr;
    }
    [[nodiscard]] int IndexOf(const Star& star) const override { return star.Index; }
    [[nodiscard]] glm::vec3 PositionOf(const Star& star) const override {
        return {100.0F * static_cast<float>(star.Index), -7.0F * static_cast<float>(star.Index), 0};
    }

    std::vector<std::unique_ptr<Star>> stars;
    int rebuilds = 0;
    int setUps = 0;
    std::vector<int> shown;

private:
    int count_;
};

/// One run's scene: a player on the shared catalogue, a map, settings and embryo ids, and an observer that writes
/// down what the ship told it.
struct TestScene {
    explicit TestScene(const Data& catalogue) : run{player, map, settings, embryoIds, catalogue} {
        player.Catalogue = &catalogue;
        player.SpaceShipObserver = &observer;
    }

    Player player;
    TestMap map;
    Parameters settings;
    std::vector<std::string> embryoIds;
    RecordingObserver observer;
    RunScene run;
};

/// A save folder, a catalogue with a ship of ten slots (the last two cargo only), five technologies, four alien
/// races and four artifacts, and a run that holds every kind of body and slot item.
class RunSaveFixture : public SaveFolderFixture {
protected:
    void SetUp() override {
        SaveFolderFixture::SetUp();
        catalogue.Grid({"#####", "###++"});
        for (auto type : {TechnologyType::Telescope, TechnologyType::Drill, TechnologyType::Cryonics,
                          TechnologyType::SpaceFolder, TechnologyType::Embryo})
            catalogue.Add(type);
        catalogue.data.AlienRaces.resize(4);
        catalogue.data.Artifacts.resize(4);
    }

    std::filesystem::path RunFile() const { return folder / SaveManager::STD_FILE_NAME; }
    std::filesystem::path DamagedFile() const {
        return folder / (std::string(SaveManager::STD_FILE_NAME) + ".damaged");
    }

    template <class T>
    static T& Add(Star& star, std::unique_ptr<T> body) {
        return star.AddSpatialObjectInfo(std::move(body));
    }

    static PlanetInfo& AddPlanet(Star& star, SpatialObjectType type, std::vector<ResourceQuantity> stock) {
        auto& planet = Add(star, std::make_unique<PlanetInfo>(type));
        planet.ListResourceQuantity() = std::move(stock);
        planet.IndexRendering = 2;
        planet.InitialRotation = {-90.0F, 12.5F};
        planet.Size = 1.125F;
        return planet;
    }

    /// Fills a scene with a run in mid-flight: every player field away from its default, three generated stars
    /// holding every kind of body, and a ship with working and broken technologies, stacks, a passenger and a
    /// broken slot. Returns the scene's record as it stands.
    void MakeRichRun(TestScene& scene) {
        Player& p = scene.player;
        p.Seed = 1234;
        SeedGalaxy(p.Seed);
        scene.map.CreateGalaxy();
        scene.settings.EasyGame = true;
        scene.settings.CemeteryGates = true;
        p.TelescopeRange = 1088;
        p.SpaceFolderRange = 384.5F;
        p.InterplanetaryRange = 0.75F;
        p.DrillCapacity = 1.1275F;
        p.LastChanceUsed = 2;
        p.CountVisitedStars = 7;
        p.CountSpaceShipUsed = 1;
        p.CountSpaceShipViewed = 3;
        p.CountStarsDestroyed = 1;
        p.CountPlanetsTerraformed = 2;
        p.CountWormholeJumps = 4;
        p.CountRockyPlanetsGenerated = 9;
        p.IsFirstContactBlueViewed = true;
        p.IsNightBeaconGreenViewed = true;
        p.IsSOSYellowViewed = true;
        p.CurrentAlienRaceBannedFromEscortMission = 1;
        p.EscortMissionsDone = 2;
        p.ListLearnTechnologies = {TechnologyType::Drill};
        p.AlienRacesIdDiscovered = {2, 0};
        p.AlienRacesInCitadel = {0};
        p.ListKnownTechnologies = {TechnologyType::SpaceFolder, TechnologyType::Telescope, TechnologyType::Drill};
        p.ListKnownWords = {"love", "star & sky"};
        p.ListUnknownArtifacts = {1, 3, 4};
        p.EscortObjectiveByAlienRace = {{2, 17}, {3, 5}};
        scene.embryoIds = {"old00000_aaa.ebr", "new00000_bbb.ebr"};

        Star& start = *scene.map.StarAt(0);
        Star& middle = *scene.map.StarAt(3);
        Star& far = *scene.map.StarAt(11);
        for (Star* star : {&start, &middle, &far}) {
            star->IsInitialized = star->IsInitializationFinished = true;
            star->StarSize = 1.25F; // the drawn size has more digits than the record keeps
            Add(*star, std::make_unique<StarInfo>()).ListResourceQuantity() = {{ResourceType::Hydrogen, 40},
                                                                               {ResourceType::Helium, 12}};
        }
        middle.IsVisited = middle.IsExplored = true;
        far.IsVisited = true;

        auto& gas = AddPlanet(middle, SpatialObjectType::GasPlanet, {{ResourceType::Helium, 18}});
        gas.RingId = 3;
        auto& rocky = AddPlanet(middle, SpatialObjectType::TerrestrialPlanet,
                                {{ResourceType::Iron, 30}, {ResourceType::Gold, -4}, {ResourceType::Silicon, 30}});
        rocky.ListResourceQuantity()[0].Tons = 12; // mined: the stock keeps its generated tons aside
        rocky.RingId = 0;
        rocky.HasArtifact = rocky.IsOccupiedByEnemy = true;
        rocky.IndexBackground = 3;
        auto& garden = AddPlanet(middle, SpatialObjectType::GardenPlanet, {{ResourceType::Oxygen, 25}});
        garden.AlienId = 2;
        garden.DiplomacyType = AlienDiplomacyType::GiveTech;
        garden.IsAlienObjective = garden.HasEmissary = true;
        auto& spent = AddPlanet(far, SpatialObjectType::GardenPlanet, {});
        spent.CanEncounterLife = false;
        spent.AlienId = 1;
        spent.DiplomacyType = AlienDiplomacyType::Afraid; // said nothing more of, once spent
        Add(middle, std::make_unique<SpaceStationInfo>()).TypeJauge = SpaceShipResourceType::Oxygen;
        Add(far, std::make_unique<SpaceStationInfo>(SpatialObjectType::SpaceStationLegacy));
        Add(far, std::make_unique<JAStationInfo>());
        auto& derelict = Add(far, std::make_unique<AbandonnedSpaceShipInfo>());
        derelict.Ship = DerelictShip();
        derelict.IsUsed = derelict.IsViewed = true;

        ASSERT_TRUE(p.LoadSpaceShip(PlayerShip()));
        p.Fuel = 61;
        p.Oxygen = 0;
        p.Hull = -3;
        p.SetCurrentStar(&middle, scene.map.PositionOf(middle));
        p.SetSelectedStar(&middle);
    }

    static ShipRecord PlayerShip() {
        ShipRecord ship;
        ship.AliveEmbryoId = "alive000_aaa.ebr";
        ship.Slots = {
            {.Index = 0, .What = SlotRecord::Kind::Technology, .Technology = TechnologyType::Telescope},
            {.Index = 1, .What = SlotRecord::Kind::Technology, .Technology = TechnologyType::Drill, .IsWorking = false},
            {.Index = 2, .What = SlotRecord::Kind::Technology, .Technology = TechnologyType::Embryo},
            {.Index = 4, .What = SlotRecord::Kind::Broken},
            {.Index = 5, .What = SlotRecord::Kind::Resource, .Resource = ResourceType::Iron, .Tons = 20},
            {.Index = 8, .What = SlotRecord::Kind::Resource, .Resource = ResourceType::Alien, .Tons = 1, .AlienId = 3},
            {.Index = 9, .What = SlotRecord::Kind::Resource, .Resource = ResourceType::Vexil, .Tons = 2},
        };
        return ship;
    }

    static ShipRecord DerelictShip() {
        ShipRecord ship;
        ship.Fuel = 7;
        ship.Oxygen = 0;
        ship.Hull = 33;
        ship.AliveEmbryoId = "derelict_bbb.ebr";
        ship.Slots = {
            {.Index = 3, .What = SlotRecord::Kind::Broken},
            {.Index = 0,
             .What = SlotRecord::Kind::Technology,
             .Technology = TechnologyType::Cryonics,
             .IsWorking = false},
            {.Index = 7, .What = SlotRecord::Kind::Resource, .Resource = ResourceType::Cobalt, .Tons = 9},
        };
        return ship;
    }

    /// The rich run's document, as the save writes it.
    std::string RichDocument() {
        TestScene scene(catalogue.data);
        MakeRichRun(scene);
        return WriteRunDocument(CaptureRun(scene.run)).SaveToString();
    }

    /// Writes the text as the run file, encrypted, and loads it into the scene.
    LoadResult LoadText(const std::string& text, TestScene& scene, bool partialLoad = false) {
        WriteEncrypted(RunFile(), text);
        return SaveManager::LoadSavedGame(partialLoad, scene.run);
    }

    TestCatalogue catalogue;
};

/// The text with its first `from` replaced by `to`; fails the test when `from` is not there.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}
