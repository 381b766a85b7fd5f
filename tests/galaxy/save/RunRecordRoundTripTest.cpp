/*
 * Saves a run, loads it into a second scene and compares the two. `MakeRichRun` fills the first
 * scene, `SaveGame` writes the file, and `LoadSavedGame` rebuilds the galaxy from the seed before
 * it lays the saved content over it. Some values are not meant to come back as they were: they are
 * recomputed or reset on load, and the helpers below spell out which. Other tests cover the random
 * generator's state, partial loads, embryos and the ship element that the player and derelicts
 * share.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "galaxy/save/RunSaveFixture.h"

namespace {

class RunRoundTrip : public RunSaveFixture {};

void ExpectSameStock(const std::vector<ResourceQuantity>& loaded, const std::vector<ResourceQuantity>& saved) {
    // The sizes are compared first because the loop indexes both lists; a failed ASSERT leaves
    // only this helper, not the calling test.
    ASSERT_EQ(loaded.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(loaded[i].ResourceType, saved[i].ResourceType);
        EXPECT_EQ(loaded[i].Tons, saved[i].Tons);
        // The initial amount is not carried over: a stock that began at 40 and was down to 12
        // comes back with 12 as both values.
        EXPECT_EQ(loaded[i].InitialTons, saved[i].Tons) << "a loaded stock starts again from its saved tons";
    }
}

// The saved body decides which blocks apply, so a body that loses its kind on the way fails the
// casts on the loaded side.
void ExpectSameBody(const SpatialObjectInfo& loaded, const SpatialObjectInfo& saved) {
    EXPECT_EQ(loaded.Type, saved.Type);
    EXPECT_EQ(loaded.Index, saved.Index);
    if (const auto* stock = dynamic_cast<const IHasResources*>(&saved)) {
        const auto* loadedStock = dynamic_cast<const IHasResources*>(&loaded);
        ASSERT_NE(loadedStock, nullptr);
        ExpectSameStock(loadedStock->ListResourceQuantity(), stock->ListResourceQuantity());
    }
    if (const auto* planet = dynamic_cast<const PlanetInfo*>(&saved)) {
        const auto& back = dynamic_cast<const PlanetInfo&>(loaded);
        EXPECT_EQ(back.InitialRotation, planet->InitialRotation);
        EXPECT_EQ(back.IndexRendering, planet->IndexRendering);
        EXPECT_EQ(back.IsOccupiedByEnemy, planet->IsOccupiedByEnemy);
        EXPECT_EQ(back.HasArtifact, planet->HasArtifact);
        EXPECT_EQ(back.HasEmissary, planet->HasEmissary);
        EXPECT_EQ(back.Size, planet->Size);
        EXPECT_EQ(back.RingId, planet->RingId);
        // Only garden planets store a race; for the other kinds it comes back as -1 whatever the
        // saved planet held.
        EXPECT_EQ(back.AlienId, planet->Type == SpatialObjectType::GardenPlanet ? planet->AlienId : -1);
        // Background and approval are not carried over: every loaded planet starts at background 0
        // and approval -1.
        EXPECT_EQ(back.IndexBackground, 0);
        EXPECT_EQ(back.IsAlienApproving, -1);
        if (planet->Type == SpatialObjectType::GardenPlanet) {
            EXPECT_EQ(back.CanEncounterLife, planet->CanEncounterLife);
            EXPECT_EQ(back.IsAlienObjective, planet->IsAlienObjective);
            // The diplomacy goes with the encounter, so a garden without one comes back with None
            // even if a diplomacy was set.
            EXPECT_EQ(back.DiplomacyType, planet->CanEncounterLife ? planet->DiplomacyType : AlienDiplomacyType::None);
        } else {
            EXPECT_FALSE(back.CanEncounterLife) << "only gardens carry the encounter";
        }
    }
    if (const auto* station = dynamic_cast<const SpaceStationInfo*>(&saved)) {
        EXPECT_EQ(dynamic_cast<const SpaceStationInfo&>(loaded).TypeJauge, station->TypeJauge);
    }
    if (const auto* derelict = dynamic_cast<const AbandonnedSpaceShipInfo*>(&saved)) {
        const auto& back = dynamic_cast<const AbandonnedSpaceShipInfo&>(loaded);
        EXPECT_EQ(back.Ship, derelict->Ship);
        EXPECT_EQ(back.IsUsed, derelict->IsUsed);
        EXPECT_EQ(back.IsViewed, derelict->IsViewed);
        EXPECT_EQ(back.IsUserGenerated, derelict->IsUserGenerated);
    }
}

TEST_F(RunRoundTrip, EveryFieldOfPlayerStarsAndShipComesBack) {
    TestScene saved(catalogue.data);
    MakeRichRun(saved);
    ASSERT_TRUE(SaveManager::SaveGame(SaveManager::STD_FILE_NAME, saved.run));

    // The second scene gets only the catalogue from the first, so whatever matches below came
    // through the file or the seed.
    TestScene loaded(catalogue.data);
    const LoadResult result = SaveManager::LoadSavedGame(false, loaded.run);
    ASSERT_TRUE(result.Loaded()) << result.Fault;
    EXPECT_TRUE(std::filesystem::exists(RunFile()));

    // `a` is what was saved and `b` what was loaded.
    const Player &a = saved.player, &b = loaded.player;
    EXPECT_EQ(b.Seed, a.Seed);
    EXPECT_EQ(b.TelescopeRange, a.TelescopeRange);
    EXPECT_EQ(b.SpaceFolderRange, a.SpaceFolderRange);
    EXPECT_EQ(b.InterplanetaryRange, a.InterplanetaryRange);
    EXPECT_EQ(b.DrillCapacity, a.DrillCapacity);
    EXPECT_EQ(b.CurrentStarPosition, a.CurrentStarPosition);
    EXPECT_EQ(b.LastChanceUsed, a.LastChanceUsed);
    EXPECT_EQ(b.CountVisitedStars, a.CountVisitedStars);
    EXPECT_EQ(b.CountSpaceShipUsed, a.CountSpaceShipUsed);
    EXPECT_EQ(b.CountSpaceShipViewed, a.CountSpaceShipViewed);
    EXPECT_EQ(b.CountStarsDestroyed, a.CountStarsDestroyed);
    EXPECT_EQ(b.CountPlanetsTerraformed, a.CountPlanetsTerraformed);
    EXPECT_EQ(b.CountWormholeJumps, a.CountWormholeJumps);
    EXPECT_EQ(b.CountRockyPlanetsGenerated, a.CountRockyPlanetsGenerated);
    EXPECT_EQ(b.IsFirstContactBlueViewed, a.IsFirstContactBlueViewed);
    EXPECT_EQ(b.IsShowCitadelOrangeViewed, a.IsShowCitadelOrangeViewed);
    EXPECT_EQ(b.IsNightBeaconGreenViewed, a.IsNightBeaconGreenViewed);
    EXPECT_EQ(b.IsLegacyRedViewed, a.IsLegacyRedViewed);
    EXPECT_EQ(b.IsSOSYellowViewed, a.IsSOSYellowViewed);
    EXPECT_EQ(b.IsCitadelVisited, a.IsCitadelVisited);
    EXPECT_EQ(b.CurrentAlienRaceBannedFromEscortMission, a.CurrentAlienRaceBannedFromEscortMission);
    EXPECT_EQ(b.EscortMissionsDone, a.EscortMissionsDone);
    EXPECT_EQ(b.ListLearnTechnologies, a.ListLearnTechnologies);
    EXPECT_EQ(b.AlienRacesIdDiscovered, a.AlienRacesIdDiscovered);
    EXPECT_EQ(b.AlienRacesInCitadel, a.AlienRacesInCitadel);
    EXPECT_EQ(b.ListKnownTechnologies, a.ListKnownTechnologies);
    EXPECT_EQ(b.ListKnownWords, a.ListKnownWords);
    EXPECT_EQ(b.ListUnknownArtifacts, a.ListUnknownArtifacts);
    EXPECT_EQ(b.EscortObjectiveByAlienRace, a.EscortObjectiveByAlienRace);
    EXPECT_EQ(loaded.embryoIds, saved.embryoIds);
    EXPECT_EQ(b.Fuel, a.Fuel);
    EXPECT_EQ(b.Oxygen, a.Oxygen);
    EXPECT_EQ(b.Hull, a.Hull);
    // The new scene has its own settings, so true here comes from the run file and not from the
    // scene that saved it.
    EXPECT_TRUE(loaded.settings.EasyGame);
    EXPECT_TRUE(loaded.settings.CemeteryGates);

    ASSERT_NE(b.SpaceShip, nullptr);
    EXPECT_EQ(b.SpaceShipRecord(), a.SpaceShipRecord());
    ASSERT_NE(b.CurrentStar(), nullptr);
    EXPECT_EQ(b.CurrentStar()->Index, a.CurrentStar()->Index);
    // Loading selects the current star too, and both must be the same object of the rebuilt map,
    // not a copy.
    EXPECT_EQ(b.SelectedStar(), b.CurrentStar());
    // The map is set up exactly once; a second pass would mean that the load repeats work on a
    // finished map.
    EXPECT_EQ(loaded.map.setUps, 1);

    // The map is the same star for star; the generated ones carry their content.
    ASSERT_EQ(loaded.map.stars.size(), saved.map.stars.size());
    for (size_t i = 0; i < saved.map.stars.size(); ++i) {
        const Star &s = *saved.map.stars[i], &l = *loaded.map.stars[i];
        SCOPED_TRACE("star " + std::to_string(s.Index));
        EXPECT_EQ(l.Index, s.Index);
        EXPECT_EQ(l.Type, s.Type);
        EXPECT_EQ(l.StarSize, s.StarSize);
        EXPECT_EQ(l.IsInitializationFinished, s.IsInitializationFinished);
        EXPECT_EQ(l.IsInitialized, s.IsInitialized);
        EXPECT_EQ(l.IsVisited, s.IsVisited);
        // The current star counts as explored after a load even if it was saved as unexplored. The
        // address comparison singles it out in the saved map.
        EXPECT_EQ(l.IsExplored, s.IsExplored || &s == a.CurrentStar());
        // Body lists are compared by position, which holds because the document keeps their order.
        ASSERT_EQ(l.ListSpatialObjectInfos.size(), s.ListSpatialObjectInfos.size());
        for (size_t k = 0; k < s.ListSpatialObjectInfos.size(); ++k)
            ExpectSameBody(*l.ListSpatialObjectInfos[k], *s.ListSpatialObjectInfos[k]);
    }

    // Saving the loaded run writes the same document.
    EXPECT_EQ(WriteRunDocument(CaptureRun(loaded.run)).SaveToString(),
              WriteRunDocument(CaptureRun(saved.run)).SaveToString());
}

TEST_F(RunRoundTrip, LoadedPlanetsRecomputeTheirMainResourceAndLandOnTheFirstBackground) {
    TestScene saved(catalogue.data);
    MakeRichRun(saved);
    // Body 2 of star 3 is the rocky planet whose stock holds several kinds.
    auto& rocky = dynamic_cast<PlanetInfo&>(*saved.map.StarAt(3)->ListSpatialObjectInfos[2]);
    // A wrong value is planted on purpose: if the load took it over instead of recomputing it,
    // Gold would come back.
    rocky.MainResource = ResourceType::Gold; // stale: the stock now holds more of two other kinds
    ASSERT_TRUE(SaveManager::SaveGame(SaveManager::STD_FILE_NAME, saved.run));

    TestScene loaded(catalogue.data);
    ASSERT_TRUE(SaveManager::LoadSavedGame(false, loaded.run).Loaded());
    const auto& back = dynamic_cast<const PlanetInfo&>(*loaded.map.StarAt(3)->ListSpatialObjectInfos[2]);
    // Iron 12, Gold -4, Silicon 30: the largest wins; on a tie the first would.
    EXPECT_EQ(back.MainResource, ResourceType::Silicon);
    EXPECT_EQ(back.IndexBackground, 0);
    // Entry 1 is the Gold with -4 tons. It is not raised to 0 on the way, and it can't win as main
    // resource against 12 or 30.
    EXPECT_EQ(back.ListResourceQuantity()[1].Tons, -4) << "negative stocks are kept as they were";
    const auto& spent = dynamic_cast<const PlanetInfo&>(*loaded.map.StarAt(11)->ListSpatialObjectInfos[1]);
    EXPECT_EQ(spent.MainResource, ResourceType::undef) << "a planet without stock keeps no main resource";
}

TEST_F(RunRoundTrip, APlanetConsumesItsSizeDrawsBeforeItsSavedSizeReplacesThem) {
    TestScene saved(catalogue.data);
    MakeRichRun(saved);
    ASSERT_TRUE(SaveManager::SaveGame(SaveManager::STD_FILE_NAME, saved.run));

    // What the generator gives after the rebuild and one constructor per saved planet, in document order.
    SeedGalaxy(saved.player.Seed);
    TestMap replay;
    replay.CreateGalaxy();
    for (const Star* star : saved.map.Stars())
        if (star->IsInitializationFinished)
            for (const auto& body : star->ListSpatialObjectInfos)
                if (dynamic_cast<const PlanetInfo*>(body.get())) PlanetInfo drawn(body->Type);
    // The next draw serves as a fingerprint of the generator's state. The range is wide, so a
    // match by chance is very unlikely.
    const int expected = Dice::Range(0, 1 << 30);

    TestScene loaded(catalogue.data);
    // The load seeds the generator itself, so nothing drawn before this call matters. If it
    // skipped the constructor's draws whenever a size is saved, the value below would differ and
    // everything generated later in the run would change with it.
    ASSERT_TRUE(SaveManager::LoadSavedGame(false, loaded.run).Loaded());
    EXPECT_EQ(Dice::Range(0, 1 << 30), expected);
}

TEST_F(RunRoundTrip, APartialLoadStopsAtTheStarsAndKeepsTheirVisitFlags) {
    TestScene saved(catalogue.data);
    MakeRichRun(saved);
    ASSERT_TRUE(SaveManager::SaveGame(SaveManager::STD_FILE_NAME, saved.run));

    TestScene loaded(catalogue.data);
    // True asks for the partial load: counters and star contents are read, but the ship, the
    // current star and the map's set-up are left out.
    ASSERT_TRUE(SaveManager::LoadSavedGame(true, loaded.run).Loaded());
    EXPECT_EQ(loaded.player.CountVisitedStars, 7);
    EXPECT_EQ(loaded.player.SpaceShip, nullptr);
    EXPECT_EQ(loaded.player.CurrentStar(), nullptr);
    EXPECT_EQ(loaded.map.setUps, 0);
    const Star& middle = *loaded.map.StarAt(3);
    // The content of star 3 is there, bodies included, so its system can be used without the rest
    // of the run.
    EXPECT_TRUE(middle.IsInitializationFinished);
    EXPECT_EQ(middle.ListSpatialObjectInfos.size(), saved.map.StarAt(3)->ListSpatialObjectInfos.size());
    // The document marks star 3 as visited, yet the flag stays at the rebuilt star's false: a
    // partial load does not take visit flags from the file.
    EXPECT_FALSE(middle.IsVisited);
    EXPECT_FALSE(middle.IsExplored);
}

TEST_F(RunRoundTrip, LayingTheShipMakesNoEmbryoAndReportsNothing) {
    TestScene saved(catalogue.data);
    MakeRichRun(saved);
    // Without a living embryo on record, computing the ship's bonuses would create one. That makes
    // any computation during the load visible.
    saved.player.SpaceShip->aliveEmbryoId.clear(); // a working embryo with no snapshot yet
    ASSERT_TRUE(SaveManager::SaveGame(SaveManager::STD_FILE_NAME, saved.run));

    TestScene loaded(catalogue.data);
    ASSERT_TRUE(SaveManager::LoadSavedGame(false, loaded.run).Loaded());
    // Items are laid one by one, so a report or an embryo at this point would come from a
    // half-filled ship.
    EXPECT_TRUE(loaded.observer.created.empty());
    EXPECT_EQ(loaded.observer.changes, 0);
    EXPECT_TRUE(loaded.observer.achievements.empty());
    // Once the run recomputes the whole ship, with its current star set, the embryo is made.
    ASSERT_NE(loaded.player.CurrentStar(), nullptr);
    // The first computation after the load makes the embryo, and exactly one.
    loaded.player.ComputeBonus();
    ASSERT_EQ(loaded.observer.created.size(), 1U);
    // When the embryo is made, the ship already has all its slots filled, so the embryo never sees
    // a partial ship.
    EXPECT_EQ(loaded.observer.itemsAtCreation, PlayerShip().Slots.size());
}

} // namespace

namespace {

TEST_F(RunRoundTrip, AShipRecordReadsBackAsADerelictOrAsThePlayersShip) {
    UXmlDocument document;
    // The viewed flag is passed as `nullopt`, unlike the two flags set to true, and it has to read
    // back as false. The same element is then given to both readers.
    SaveGameSpaceship(DerelictShip(), true, std::nullopt, true, document.AddChild("SpaceShip"));

    // The derelict keeps its slots in the order in which they were written, so it compares equal
    // without sorting.
    const auto derelict = LoadAbandonnedSpaceShip(document.Root());
    EXPECT_EQ(derelict->Type, SpatialObjectType::AbandonedSpaceShip);
    EXPECT_EQ(derelict->Ship, DerelictShip());
    EXPECT_TRUE(derelict->IsUsed);
    EXPECT_FALSE(derelict->IsViewed);
    EXPECT_TRUE(derelict->IsUserGenerated);

    TestScene scene(catalogue.data);
    // This reader fills the player's ship straight from the element, outside any full load.
    ASSERT_TRUE(LoadGameSpaceship(scene.player, document.Root()));
    ShipRecord inSlotOrder = DerelictShip(); // the ship lists its items by slot
    // Sorting by slot index makes the comparison independent of the written order, which the
    // player's ship does not keep.
    std::ranges::sort(inSlotOrder.Slots, {}, &SlotRecord::Index);
    EXPECT_EQ(scene.player.SpaceShipRecord(), inSlotOrder);
    // The hull belongs to the player and not to the ship object, so the reader has to set it there
    // as well.
    EXPECT_EQ(scene.player.Hull, 33);
    // As in a full load, laying the items must not report any change to the observer.
    EXPECT_EQ(scene.observer.changes, 0);
}

} // namespace
