#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/EnumNames.h"
#include "core/catalogue/CatalogueLoader.h"
#include "core/catalogue/Data.h"
#include "engine/files/Assets.h"
#include "galaxy/PlanetLooksLoader.h"
#include "galaxy/PlanetTexture.h"

// The shipped catalogue held to what the rules need of it and to the feel the game is tuned for.

namespace {

const Data& Catalogue() {
    // Loaded once for every test here; a component cannot be moved, so it is made in place.
    static const std::unique_ptr<Data> data = [] {
        auto d = std::make_unique<Data>();
        EXPECT_EQ(LoadCatalogue(*d), std::vector<std::string>{});
        return d;
    }();
    return *data;
}

bool IsPlanet(SpatialObjectType kind) {
    return kind == SpatialObjectType::GasPlanet || kind == SpatialObjectType::TerrestrialPlanet ||
           kind == SpatialObjectType::GardenPlanet;
}

/// What a composition list may hold: planets only, at most three of a kind, and no more planets than the system
/// screen can show beside a station, a derelict and the ship.
void ExpectSoundComposition(const std::vector<SpatialObjectType>& bodies, const std::string& where) {
    constexpr int kMostPlanets = 5;
    EXPECT_LE(static_cast<int>(bodies.size()), kMostPlanets) << where;
    std::map<SpatialObjectType, int> counts;
    for (auto kind : bodies) {
        EXPECT_TRUE(IsPlanet(kind)) << where << " lists " << NameOf(kind);
        ++counts[kind];
    }
    for (auto [kind, count] : counts) EXPECT_LE(count, 3) << where << " has " << count << " " << NameOf(kind);
}

/// Cumulative thresholds from a draw of 0 to 100: each rises past the one before, so every entry can be drawn, and
/// the last is 100, so every draw finds one.
template <class Record>
void ExpectThresholdsUpTo100(const std::vector<Record>& records, const std::string& where) {
    ASSERT_FALSE(records.empty()) << where;
    for (size_t i = 1; i < records.size(); ++i)
        EXPECT_GT(records[i].Probability, records[i - 1].Probability) << where << " entry " << i;
    EXPECT_GT(records.front().Probability, 0) << where;
    EXPECT_EQ(records.back().Probability, 100) << where;
}

/// The share of ordinary stars (and of their compositions) that each entry takes.
template <class Record>
double ShareOf(const std::vector<Record>& records, size_t i) {
    return (records[i].Probability - (i == 0 ? 0 : records[i - 1].Probability)) / 100.0;
}

/// The planets of each kind that an ordinary star holds on average.
std::map<SpatialObjectType, double> PlanetsPerStar(const Data& data) {
    std::map<SpatialObjectType, double> planets;
    for (size_t s = 0; s < data.SolarSystems.size(); ++s) {
        const auto& compositions = data.SolarSystems[s].Compositions;
        for (size_t c = 0; c < compositions.size(); ++c)
            for (auto kind : compositions[c].Composition)
                planets[kind] += ShareOf(data.SolarSystems, s) * ShareOf(compositions, c);
    }
    return planets;
}

/// The tons of a resource that a body starts with, on average over the draw of 1 to 100 that decides it, and how
/// often it is there at all: the game's stock rule, with helium's 15 to 20 tons taken at their mean.
struct Stock {
    double tons = 0;
    double presence = 0;
};
Stock ExpectedStock(const Resource& resource, uint8_t weight) {
    Stock stock;
    if (weight == 0) return stock;
    for (int draw = 1; draw <= 100; ++draw) {
        if (draw > weight) continue;
        double tons = (weight - draw) * resource.Rarity / (2 * weight);
        const bool atLeastTen = resource.Type == ResourceType::Iron || resource.Type == ResourceType::Oxygen ||
                                resource.Type == ResourceType::Hydrogen;
        if (atLeastTen)
            tons = std::max(tons, 10.0);
        else if (tons <= 0)
            continue;
        if (resource.Type == ResourceType::Helium) tons = 17.5;
        stock.tons += tons / 100;
        stock.presence += 0.01;
    }
    return stock;
}

const Resource& ResourceOf(ResourceType type) { return Catalogue().Resources[static_cast<size_t>(type)]; }

// A Nomad of Power 2, Ecosystem 4 and Resistance 4: the costs that the tuning starts from, and the gauge points that
// hydrogen and helium give a ton.
constexpr double kNearJump = 10, kFarJump = 28, kOrbit = 10, kLanding = 4, kTakeOff = 4;
constexpr double kHydrogenPoints = 2, kHeliumPoints = 4;
// The highest launch level that can neither break nor lose the tool takes 60 % of a stock; two such launches 84 %.
constexpr int kSafeLevel = 6;
constexpr double kTwoSafeLaunches = 0.84;

double FuelOf(uint8_t Resource::*column) {
    const auto& hydrogen = ResourceOf(ResourceType::Hydrogen);
    const auto& helium = ResourceOf(ResourceType::Helium);
    return ExpectedStock(hydrogen, hydrogen.*column).tons * kHydrogenPoints +
           ExpectedStock(helium, helium.*column).tons * kHeliumPoints;
}

nlohmann::json TextFile(const std::string& asset) {
    auto document = engine::Assets::ReadJson(asset);
    EXPECT_TRUE(document.has_value()) << asset;
    return document.value_or(nlohmann::json::object());
}

} // namespace

TEST(CatalogueTuning, EveryStarTypeCanBeDrawnAndEveryDrawFindsOne) {
    const auto& stars = Catalogue().SolarSystems;
    ExpectThresholdsUpTo100(stars, "SolarSystems");
    std::set<SolarSystemType> types;
    for (const auto& star : stars) {
        EXPECT_NE(star.Type, SolarSystemType::NoStar) << "a NoStar pick leaves a hole and shifts every goal index";
        EXPECT_TRUE(types.insert(star.Type).second) << NameOf(star.Type);
        EXPECT_GT(star.StarSizeMin, 0) << NameOf(star.Type);
        EXPECT_GT(star.Saturation, 0) << NameOf(star.Type);
        for (const Curve* curve : {&star.Red, &star.Green, &star.Blue})
            EXPECT_FALSE(curve->Keys.empty()) << NameOf(star.Type) << " has a colour correction of nothing";
    }
    EXPECT_EQ(types.size(), 8U) << "RedDwarf to BlackHole, each once";
}

TEST(CatalogueTuning, CompositionsHoldOnlyPlanetsAndFitTheSystemScreen) {
    const auto& data = Catalogue();
    for (const auto& star : data.SolarSystems) {
        const std::string name(NameOf(star.Type));
        ExpectThresholdsUpTo100(star.Compositions, name);
        for (size_t c = 0; c < star.Compositions.size(); ++c)
            ExpectSoundComposition(star.Compositions[c].Composition, name + " composition " + std::to_string(c));
    }
    ExpectSoundComposition(data.BlueSystem.Composition, "BlueSystem");
    EXPECT_FALSE(data.BlueSystem.Composition.empty()) << "the blue goal's planets are its occupied worlds";
    ExpectSoundComposition(data.System2And3.Composition, "System2And3");

    // The first stars after the start: fuel and iron within one jump, or the run is lost at once.
    const auto& first = data.System2And3.Composition;
    EXPECT_NE(std::ranges::find(first, SpatialObjectType::GasPlanet), first.end());
    EXPECT_NE(std::ranges::find(first, SpatialObjectType::TerrestrialPlanet), first.end());
}

TEST(CatalogueTuning, RockyPlanetsAndGardensAreCommonEnoughForEmissariesAndPeoples) {
    // An emissary waits on every tenth rocky planet from the eleventh, and the citadel wants four peoples met on
    // gardens: a careful run of 12 to 30 stars should see both.
    auto planets = PlanetsPerStar(Catalogue());
    EXPECT_GE(planets[SpatialObjectType::TerrestrialPlanet], 1.0);
    EXPECT_GE(planets[SpatialObjectType::GardenPlanet], 0.25);
    EXPECT_GE(planets[SpatialObjectType::GasPlanet], 0.8) << "fuel must be found about every other jump";
}

TEST(CatalogueTuning, AGasGiantRepaysAboutThreeJumpsAndARockyPlanetCostsFuel) {
    const double meanJump = (kNearJump + kFarJump) / 2;
    const double giant = FuelOf(&Resource::Gas) * kTwoSafeLaunches - kOrbit - 2 * kSafeLevel;
    EXPECT_GE(giant, 2.5 * meanJump) << "a gas giant repays " << giant / meanJump << " jumps";
    EXPECT_LE(giant, 3.5 * meanJump) << "a gas giant repays " << giant / meanJump << " jumps";

    const double rocky = FuelOf(&Resource::Rocky);
    const double visit = kOrbit + kLanding + kTakeOff + kSafeLevel;
    EXPECT_LT(rocky, visit / 2) << "a rocky planet is a real expense";

    // Iron mends the reactor and most else, so a landing nearly always finds some.
    EXPECT_GE(ExpectedStock(ResourceOf(ResourceType::Iron), ResourceOf(ResourceType::Iron).Rocky).presence, 0.85);
}

TEST(CatalogueTuning, EveryMinedResourceIsFoundSomewhereAndVexilOnlyByGift) {
    for (int k = static_cast<int>(ResourceType::Iron); k <= static_cast<int>(ResourceType::Platinum); ++k) {
        const auto& resource = ResourceOf(static_cast<ResourceType>(k));
        double tons = 0;
        for (auto column : {&Resource::Gas, &Resource::Rocky, &Resource::Garden, &Resource::Star})
            tons = std::max(tons, ExpectedStock(resource, resource.*column).tons);
        EXPECT_GT(tons, 0.1) << NameOf(resource.Type) << " is in no stock, so nothing that costs it can be built";
    }
    const auto& vexil = ResourceOf(ResourceType::Vexil);
    EXPECT_EQ(vexil.abbreviation, "vexil");
    EXPECT_TRUE(vexil.IsRare);
    for (auto type : {ResourceType::Human, ResourceType::Alien, ResourceType::Cocoon})
        EXPECT_FALSE(ResourceOf(type).IsRare) << NameOf(type) << " is cargo, not ore";
}

TEST(CatalogueTuning, TheAliensSentencesHaveTheirWordsAndEveryWordItsMeaning) {
    const auto& data = Catalogue();
    std::set<std::string> keys;
    for (const auto& word : data.Words) EXPECT_TRUE(keys.insert(word.Human).second) << "twice: " << word.Human;

    // What a garden trades: its wanted resource is named by abbreviation, which must translate as a word.
    const ResourceType trade[] = {ResourceType::Iron,    ResourceType::Hydrogen, ResourceType::Hafnium,
                                  ResourceType::Thorium, ResourceType::Tungsten, ResourceType::Platinum,
                                  ResourceType::Silicon, ResourceType::Copper,   ResourceType::Carbon,
                                  ResourceType::Gold,    ResourceType::Helium,   ResourceType::Cobalt};
    for (auto type : trade) EXPECT_TRUE(keys.contains(ResourceOf(type).abbreviation)) << NameOf(type);
    EXPECT_TRUE(keys.contains("vexil"));
    for (const char* spoken : {"MOI", "TOI", "NOUS", "PEUPLE", "AMI", "AMOUR", "PEUR", "MORT", "VIE", "DONNER",
                               "VOULOIR", "BON", "MAL", "ETOILE", "TECHNOLOGIE", "DIEU", "JA", "EMISSAIRE"})
        EXPECT_TRUE(keys.contains(spoken)) << spoken;

    auto raceName = std::ranges::find(data.Words, std::string("raceName"), &Word::Human);
    ASSERT_NE(raceName, data.Words.end());
    EXPECT_TRUE(raceName->DynamiclyReplaced_CannotBeLearned);
    EXPECT_FALSE(raceName->CanLearnRandomly) << "a random lesson would teach nothing";

    const auto meanings = TextFile("Text/en/word.json");
    for (const auto& word : data.Words) {
        if (word.DynamiclyReplaced_CannotBeLearned) continue;
        EXPECT_TRUE(meanings.contains(word.Human) && meanings[word.Human].value("desc", "") != "")
            << word.Human << " has no English meaning";
    }
}

TEST(CatalogueTuning, ThirtyTwoPeoplesEachDrawnByItself) {
    const auto& races = Catalogue().AlienRaces;
    EXPECT_GE(races.size(), 32U) << "the new content takes ten from position 22";
    std::set<std::string> portraits, faces;
    for (const auto& race : races) {
        EXPECT_TRUE(portraits.insert(race.Portrait.Path + "." + race.Portrait.Name).second) << race.RaceName;
        EXPECT_TRUE(faces.insert(race.ResourceSlotSprite.Path + "." + race.ResourceSlotSprite.Name).second)
            << race.RaceName;
    }
}

TEST(CatalogueTuning, ArtifactsAreNumberedFromOneAndEachHasItsText) {
    const auto& artifacts = Catalogue().Artifacts;
    ASSERT_FALSE(artifacts.empty());
    const auto texts = TextFile("Text/artifact.json");
    ASSERT_TRUE(texts.is_array());
    EXPECT_EQ(texts.size(), artifacts.size());
    for (size_t i = 0; i < artifacts.size(); ++i) {
        EXPECT_EQ(artifacts[i].Id, static_cast<int>(i) + 1) << "a run's list of finds holds 1 to the count";
        if (i >= texts.size()) continue;
        // A find shows text number Id - 1.
        const auto& entry = texts[i];
        EXPECT_FALSE(entry["text"].value("en", "").empty()) << "artifact " << i + 1;
        EXPECT_FALSE(entry["name"].value("en", "").empty()) << "artifact " << i + 1;
    }
}

TEST(CatalogueTuning, TwoNebulaLayersWithPicturesThatExist) {
    const auto& nebulas = Catalogue().Nebulas;
    for (int layer : {1, 2}) {
        auto record = std::ranges::find(nebulas, layer, &NebularLayer::LayerID);
        ASSERT_NE(record, nebulas.end()) << "layer " << layer;
        ASSERT_FALSE(record->Textures.empty()) << "layer " << layer;
        for (const auto& texture : record->Textures) EXPECT_TRUE(engine::Assets::Exists(texture.Path)) << texture.Path;
        EXPECT_GT(record->CountInLayer, 0);
        EXPECT_LE(record->SizeMin, record->SizeMax);
        EXPECT_FALSE(record->Color.Keys.empty()) << "layer " << layer << " would be drawn white";
    }
}

TEST(CatalogueTuning, PlanetLooksKeepEveryFamilyWithoutTheNewContent) {
    PlanetTexture looks;
    EXPECT_EQ(LoadPlanetLooks(looks), std::vector<std::string>{});
    EXPECT_GE(looks.Looks.size(), 16U);
    for (auto family : {PlanetType::Rocky, PlanetType::Gas, PlanetType::Garden})
        EXPECT_GE(looks.Count(family), 2) << NameOf(family);

    looks.RemoveNewContent();
    EXPECT_GE(looks.Count(PlanetType::Rocky), 1);
    EXPECT_GE(looks.Count(PlanetType::Gas), 1);
    EXPECT_GE(looks.Count(PlanetType::Garden), 2);
    for (const auto& look : looks.Looks)
        EXPECT_TRUE(look.Type == PlanetType::Gas || !look.Surfaces.empty()) << look.InSolarSystem.Path;
}

TEST(CatalogueTuning, EveryBuildAndRepairCostCanBeMined) {
    const auto& data = Catalogue();
    auto found = [&](ResourceType type) {
        for (auto& resource : data.Resources)
            if (resource.Type == type) return resource.Gas + resource.Rocky + resource.Garden + resource.Star > 0;
        return false;
    };
    for (auto& technology : data.Technologies)
        for (const auto* costs : {&technology.ToBuild, &technology.ToRepair})
            for (auto& line : *costs)
                EXPECT_TRUE(found(line.ResourceType))
                    << NameOf(technology.Type) << " costs " << NameOf(line.ResourceType) << ", which no body holds";
}
