/*
 * Saves a galaxy in which the system of each star has been generated, loads it into a second run
 * and compares the two star by star. Both runs live in one world under separate nodes, so the
 * loaded one has its own catalogue, looks and map, and can't pass by reading the first one's.
 */
#include <gtest/gtest.h>

#include "core/Player.h"
#include "core/catalogue/CatalogueLoader.h"
#include "core/catalogue/Data.h"
#include "core/save/Parameters.h"
#include "core/save/SaveFolderFixture.h"
#include "core/save/SaveManager.h"
#include "engine/scene/World.h"
#include "galaxy/PlanetLooksLoader.h"
#include "galaxy/PlanetTexture.h"
#include "galaxy/RiverOfStars.h"
#include "galaxy/Star.h"
#include "galaxy/save/RunScene.h"

namespace {

/// A run on the shipped catalogue and the real map's data.
struct ShippedRun {
    // The catalogue and the looks belong to the node, which must outlive this run. They are filled
    // in the constructor's body, after the map and the scene have been built on references to
    // them.
    explicit ShippedRun(engine::Node& node) : data(node.Add<Data>()), looks(node.Add<PlanetTexture>()) {
        EXPECT_TRUE(LoadCatalogue(data).empty());
        EXPECT_TRUE(LoadPlanetLooks(looks).empty());
        player.Catalogue = &data;
    }

    // The order of the members counts: the map takes the first three by reference, and the scene
    // takes the map and the members between.
    Data& data;
    PlanetTexture& looks;
    StarSystemRun run;
    RiverOfStars map{{data, looks, run}};
    Player player;
    Parameters settings;
    std::vector<std::string> embryoIds;
    RunScene scene{player, map, settings, embryoIds, data};
};

} // namespace

class RiverOfStarsSaves : public SaveFolderFixture {};

TEST_F(RiverOfStarsSaves, AFullyExploredGalaxyComesBackFromItsSave) {
    engine::World world;
    ShippedRun saved(world.SceneRoot().AddChild("saved"));
    saved.player.Seed = 77;
    // Must come before CreateGalaxy, so that the galaxy follows from the player's seed.
    SeedGalaxy(saved.player.Seed);
    saved.map.CreateGalaxy();
    saved.player.SetUpNewRun();
    saved.map.InitGame();
    saved.player.SetCurrentStar(saved.map.StarAt(3), saved.map.PositionOf(*saved.map.StarAt(3)));
    for (Star* star : saved.map.Stars()) star->CreateSolarSystem({saved.data, saved.looks, saved.run});
    ASSERT_TRUE(SaveManager::SaveGame(SaveManager::STD_FILE_NAME, saved.scene));

    ShippedRun loaded(world.SceneRoot().AddChild("loaded"));
    // The loaded run never calls CreateGalaxy itself; its stars come from this call.
    ASSERT_EQ(SaveManager::LoadSavedGame(false, loaded.scene).State, FileState::Read);
    const auto before = saved.map.Stars(), after = loaded.map.Stars();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 1; i < before.size(); ++i) { // the start star's system is drawn anew at every load
        // Stops here on a difference, as the loop below reads both lists by the same index.
        ASSERT_EQ(after[i]->ListSpatialObjectInfos.size(), before[i]->ListSpatialObjectInfos.size()) << i;
        EXPECT_EQ(after[i]->Type, before[i]->Type) << i;
        for (size_t b = 0; b < before[i]->ListSpatialObjectInfos.size(); ++b)
            EXPECT_EQ(after[i]->ListSpatialObjectInfos[b]->Type, before[i]->ListSpatialObjectInfos[b]->Type);
    }
    EXPECT_EQ(loaded.map.IndexOf(*loaded.player.CurrentStar()), 3);
    EXPECT_TRUE(loaded.map.StarAt(200)->IsBlueObjective);
    EXPECT_EQ(loaded.map.StarAt(200)->Type, SolarSystemType::NeutronStar);
}
