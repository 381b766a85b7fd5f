/*
 * Checks how an EmbryoManager keeps four things in step: the id list in memory, a snapshot file
 * per embryo, the star of its stay in the settings store, and the run file that names the ids.
 * Creating writes a snapshot, a stay adds the store entry and writes the run file, and killing or
 * resetting removes the traces. The revival tests leave an embryo in a derelict, move to a new
 * scene and let SaveManager::LoadGame join the snapshot's progress with the derelict from the run
 * file. Ids double as file names and store keys, so ids of another form must be ignored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "LogCapture.h"
#include "core/Constant.h"
#include "core/save/EmbryoFixture.h"

namespace {
// Matches a whole line at either level, so a test need not know whether a message is logged as
// information or as an error.
bool Logged(const LogCapture& log, const std::string& line) {
    return std::ranges::find(log.infos, line) != log.infos.end() ||
           std::ranges::find(log.errors, line) != log.errors.end();
}
} // namespace

TEST(EmbryoIds, OnlyTheFormTheGameMakesIsAnId) {
    // The accepted form is eight lowercase letters or digits, an underscore, three more of them
    // and ".ebr". Each refused id breaks it in some way, such as abc1234_x9z.ebr with seven
    // characters in front.
    const struct {
        const char* id;
        bool valid;
    } cases[] = {
        {"abcd1234_x9z.ebr", true},
        {"00000000_000.ebr", true},
        {"abcd1234.x9z.ebr", false}, // the platform's dot left in
        {"abcd1234_x9z.sav", false},
        {"ABCD1234_x9z.ebr", false},  // uppercase
        {"abc1234_x9z.ebr", false},   // seven before the "_"
        {"abcd1234_x9zz.ebr", false}, // four after it
        {"../../a234_x9z.ebr", false},
        {"abcd/234_x9z.ebr", false},
        {"vastrinevexil.sav", false},
        {"old.ebr", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(EmbryoManager::IsEmbryoId(c.id), c.valid) << c.id;

    // The set drops repeats, so its size counts different ids. Asking for more than 45 out of 50
    // leaves room for a few chance repeats, yet a constant id would fail.
    std::set<std::string> made;
    for (int i = 0; i < 50; ++i) {
        const std::string id = EmbryoManager::NewEmbryoId();
        EXPECT_TRUE(EmbryoManager::IsEmbryoId(id)) << id;
        made.insert(id);
    }
    EXPECT_GT(made.size(), 45U) << "fresh ids are random";
}

using EmbryoManagerTest = EmbryoFixture;

TEST_F(EmbryoManagerTest, CreatingAnEmbryoWritesItsSnapshotAndMakesItTheNewest) {
    LogCapture log;
    // An embryo already in the list lets the test tell the two states apart: the snapshot must
    // name this one alone, as it is written before the new id joins the list.
    manager->ListEmbyos = {"older000_aaa.ebr"};
    const std::string id = manager->CreateEmbryo();
    EXPECT_TRUE(EmbryoManager::IsEmbryoId(id));
    EXPECT_EQ(manager->ListEmbyos, (std::vector<std::string>{"older000_aaa.ebr", id}));
    ASSERT_TRUE(Exists(id));
    EXPECT_EQ(ListIn(id), (std::vector<std::string>{"older000_aaa.ebr"})) << "the snapshot is the run before it";
    EXPECT_FALSE(Store().HasKey(id)) << "no stay is recorded: the ship is wherever its owner says";
    EXPECT_TRUE(Logged(log, "[Embryo] CreateEmbryo"));
    EXPECT_NE(manager->CreateEmbryo(), id);
}

TEST_F(EmbryoManagerTest, AStayIsFlushedWithTheRunFileThatNamesIt) {
    const std::string id = manager->CreateEmbryo();
    LogCapture log;
    manager->SetEmbryoProgress(id, 11);
    EXPECT_EQ(manager->GetEmbryoSysyemIdx(id), 11);
    // A second store opened on the file is asked, since the one in memory would also answer 11 if
    // nothing had been flushed.
    EXPECT_EQ(StoreOnDisk().GetInt(id, -1), 11) << "the store reached its file";
    // The run file is written along with the stay, so a restart finds the star and the id that
    // goes with it.
    EXPECT_EQ(ListIn(SaveManager::STD_FILE_NAME), (std::vector<std::string>{id}));
    EXPECT_TRUE(Logged(log, "[Embryo] SetEmbryoProgress for embryo " + id + " in system 11"));

    manager->ResetEmbryoProgress(id);
    // The answer -1 means that no star is known; 0 can't serve for that, being a star index
    // itself.
    EXPECT_EQ(manager->GetEmbryoSysyemIdx(id), -1);
    EXPECT_FALSE(StoreOnDisk().HasKey(id)) << "the removal reached the file too";
    EXPECT_TRUE(Logged(log, "[Embryo] ResetEmbryoProgress for embryo " + id));
}

TEST_F(EmbryoManagerTest, AStayIsReadFromAnIntegerOrATextEntry) {
    // Three spellings of an entry: an integer, digits as text, and a word. The word counts as no
    // star, just like the missing fourth entry, and does not turn into star 0.
    Store().SetInt("aaaaaaaa_001.ebr", 7);
    Store().SetString("aaaaaaaa_002.ebr", "12");
    Store().SetString("aaaaaaaa_003.ebr", "twelve");
    EXPECT_EQ(manager->GetEmbryoSysyemIdx("aaaaaaaa_001.ebr"), 7);
    EXPECT_EQ(manager->GetEmbryoSysyemIdx("aaaaaaaa_002.ebr"), 12);
    EXPECT_EQ(manager->GetEmbryoSysyemIdx("aaaaaaaa_003.ebr"), -1);
    EXPECT_EQ(manager->GetEmbryoSysyemIdx("aaaaaaaa_004.ebr"), -1);
}

TEST_F(EmbryoManagerTest, AnIdOfAnotherFormNeverBecomesAKeyOrAPath) {
    const std::string outside = (home / "victim.txt").string();
    std::ofstream(outside) << "keep";
    // A setting that shares the store with the embryos. If ids were not checked, the lookup would
    // answer star 1 and SetEmbryoProgress would overwrite the setting with 4.
    Store().SetInt("CemeteryOpt", 1);
    // A settings key, a relative path and an absolute one. Joining a folder with an absolute path
    // yields the absolute path in std::filesystem, so the last id would lead straight to the
    // outside file if it were used as a name.
    for (const std::string& id : {std::string("CemeteryOpt"), std::string("../../../victim.txt"), outside}) {
        manager->ListEmbyos = {id};
        manager->SetEmbryoProgress(id, 4);
        EXPECT_EQ(manager->GetEmbryoSysyemIdx(id), -1) << id;
        EXPECT_EQ(manager->GetLastEmbryoStatus(), EmbryoResult::Inconsistent) << id;
        manager->KillEmbryo(id);
        EXPECT_TRUE(manager->ListEmbyos.empty()) << "it leaves the list all the same";
    }
    EXPECT_EQ(Store().GetInt("CemeteryOpt", 0), 1) << "a setting is not an embryo's star";
    EXPECT_TRUE(std::filesystem::exists(outside));
}

TEST_F(EmbryoManagerTest, KillingAnEmbryoRemovesItsEntryAndSnapshotButOnlyWhenListed) {
    const std::string kept = manager->CreateEmbryo();
    const std::string killed = manager->CreateEmbryo();
    // Both embryos get a stay, at different stars, so the test can see that killing one leaves the
    // other's entry at 3.
    manager->SetEmbryoProgress(kept, 3);
    manager->SetEmbryoProgress(killed, 11);
    LogCapture log;
    manager->KillEmbryo(killed);
    EXPECT_EQ(manager->ListEmbyos, (std::vector<std::string>{kept}));
    EXPECT_FALSE(Exists(killed));
    EXPECT_FALSE(StoreOnDisk().HasKey(killed));
    EXPECT_EQ(ListIn(SaveManager::STD_FILE_NAME), (std::vector<std::string>{kept})) << "the run file follows";
    EXPECT_TRUE(Logged(log, "[Embryo] KillEmbryo " + killed));
    EXPECT_TRUE(Logged(log, "[Embryo] ResetEmbryoProgress for embryo " + killed)) << "its stay is removed as such";

    // Not in the list: its file and entry stay, as do the listed one's.
    manager->ListEmbyos.clear();
    // Being listed is the condition for any removal. This id has the right form, a snapshot and an
    // entry, and still nothing happens to them.
    manager->KillEmbryo(kept);
    EXPECT_TRUE(Exists(kept));
    EXPECT_EQ(manager->GetEmbryoSysyemIdx(kept), 3);
    manager->KillEmbryo("");
    manager->DeleteLastEmbryo(); // an empty list
    EXPECT_TRUE(Exists(kept));
}

// At the end of a run the newest embryo may be ended while the spent run is still in memory: the run file keeps the
// last save of the run that went on, never the lost one.
TEST_F(EmbryoManagerTest, AnEmbryoEndedOnceTheRunIsLostLeavesTheLastSaveAsItWas) {
    const std::string older = manager->CreateEmbryo();
    const std::string id = manager->CreateEmbryo();
    manager->SetEmbryoProgress(id, 3); // the run file now names both
    // Remembered before the gauge is emptied; it is the value the run file received with the stay
    // just recorded.
    const int savedFuel = scene->player.Fuel;
    scene->player.Fuel = 0;
    // The run in memory is now spent. Ending an embryo in a run that goes on rewrites the run
    // file; doing so here would replace the good save by one with no fuel.
    scene->player.GameOver = GameOverType::OutOfFuel;
    manager->DeleteLastEmbryo();
    EXPECT_EQ(manager->ListEmbyos, (std::vector<std::string>{older}));
    EXPECT_FALSE(Exists(id));
    EXPECT_FALSE(StoreOnDisk().HasKey(id)) << "the store is flushed all the same";
    UXmlDocument document;
    ASSERT_EQ(ReadDocumentFile(RunFile(), document), FileState::Read);
    const RunRecord saved = ReadRunDocument(document, true);
    // The file may therefore go on naming an embryo whose snapshot and entry are already gone.
    EXPECT_EQ(saved.Player.EmbryoIds, (std::vector<std::string>{older, id}));
    EXPECT_EQ(saved.Ship.Fuel, savedFuel);
}

TEST_F(EmbryoManagerTest, TheNewestEmbryoIsJudgedByItsEntryItsSnapshotItsStarAndItsShip) {
    const std::string older = manager->CreateEmbryo();
    manager->SetEmbryoProgress(older, 11); // the rich run's far star has a derelict
    const std::string id = manager->CreateEmbryo();
    // Star 5 is made sure to hold a derelict, while star 3 has none; the cases below rely on that
    // difference.
    DerelictAt(5);
    // Each stage changes one thing from a whole snapshot without an entry. Where the snapshot is
    // at fault the entry still points to star 5, which has a derelict, so the star can't be the
    // reason for the result.
    const struct {
        const char* what;
        std::function<void()> stage;
        EmbryoResult result;
        const char* line;
    } cases[] = {
        {"no entry: it rides in the player's ship", [] {}, EmbryoResult::Unviabel,
         "[Embryo] Unviabel Embryos (same spaceship)"},
        {"a star with a derelict", [&] { Store().SetInt(id, 5); }, EmbryoResult::Viable, ""},
        {"a star without one", [&] { Store().SetInt(id, 3); }, EmbryoResult::Inconsistent,
         "[Embryo] No spaceship in the last embryo position..."},
        {"no such star", [&] { Store().SetInt(id, 500); }, EmbryoResult::Inconsistent,
         "[Embryo] No spaceship in the last embryo position..."},
        {"the snapshot gone",
         [&] {
             Store().SetInt(id, 5);
             std::filesystem::remove(folder / id);
         },
         EmbryoResult::Inconsistent, "[Embryo] Old embryo garbage, ignore..."},
        {"a snapshot that does not decrypt",
         [&] {
             Store().SetInt(id, 5);
             std::ofstream(folder / id, std::ios::binary | std::ios::trunc) << "not a snapshot";
         },
         EmbryoResult::Inconsistent, "[Embryo] Old embryo garbage, ignore..."},
        {"a snapshot that is no run record",
         [&] {
             Store().SetInt(id, 5);
             // Properly encrypted and well-formed XML, but the seed is no number. The refusal must
             // therefore come from reading the record, a step later than for the undecryptable
             // file above.
             WriteEncrypted(folder / id, "<Root><Player Seed=\"many\"/></Root>");
         },
         EmbryoResult::Inconsistent, "[Embryo] Old embryo garbage, ignore..."},
        {"a snapshot that names a race the catalogue lacks",
         [&] {
             Store().SetInt(id, 5);
             // Captured from the live run with one race id added, so the document reads well and
             // only the comparison with the catalogue can refuse it.
             RunRecord record = CaptureRun(*run);
             record.Player.AlienRacesIdDiscovered.push_back(40);
             ASSERT_TRUE(WriteDocumentFile(folder / id, WriteRunDocument(record)));
         },
         EmbryoResult::Inconsistent, "[Embryo] Old embryo garbage, ignore..."},
        {"a snapshot that names a star the map lacks",
         [&] {
             Store().SetInt(id, 5);
             RunRecord record = CaptureRun(*run);
             ASSERT_FALSE(record.Stars.empty());
             // A copy of a valid star with nothing but its index changed, which leaves the unknown
             // star 900 as the one fault.
             record.Stars.push_back(record.Stars.front());
             record.Stars.back().Index = 900;
             ASSERT_TRUE(WriteDocumentFile(folder / id, WriteRunDocument(record)));
         },
         EmbryoResult::Inconsistent, "[Embryo] Old embryo garbage, ignore..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case may have removed or overwritten the snapshot, so it is written again.
        // Deleting the entry restores the state in which the embryo rides along, which the first
        // case judges as it is.
        ASSERT_TRUE(SaveManager::SaveGame(id, *run)); // a whole snapshot each time
        Store().DeleteKey(id);
        c.stage();
        LogCapture log;
        EXPECT_EQ(manager->GetLastEmbryoStatus(), c.result);
        EXPECT_TRUE(Logged(log, "[Embryo] GetLastEmbryoStatus"));
        if (*c.line) {
            EXPECT_TRUE(Logged(log, c.line));
        }
    }
    // Only the newest is judged; once it is ended the older one is.
    manager->DeleteLastEmbryo();
    EXPECT_EQ(manager->ListEmbyos, (std::vector<std::string>{older}));
    EXPECT_FALSE(Exists(id)) << "the newest one's snapshot goes with it";
    EXPECT_FALSE(Store().HasKey(id));
    // The older embryo stays at star 11, whose derelict makes it viable as soon as it is the
    // newest left.
    EXPECT_EQ(manager->GetLastEmbryoStatus(), EmbryoResult::Viable);
    manager->DeleteLastEmbryo();
    EXPECT_EQ(manager->GetLastEmbryoStatus(), EmbryoResult::NoMore);
}

TEST_F(EmbryoManagerTest, ARevivalTakesTheNewestOutOfTheListAndStartsTheLoadingScene) {
    std::string started;
    // Registered before the revival, which asks for the scene by name. The builder only notes that
    // it ran.
    world->RegisterScene(Constant::LOADING_SCENE, [&](engine::Node&) { started = Constant::LOADING_SCENE; });
    const std::string older = manager->CreateEmbryo();
    const std::string id = manager->CreateEmbryo();
    manager->SetEmbryoProgress(id, 11);
    LogCapture log;
    manager->ReviveLastEmbryo();
    EXPECT_EQ(scene->player.EmbryoToRestaure, id);
    EXPECT_EQ(manager->ListEmbyos, (std::vector<std::string>{older}));
    EXPECT_TRUE(Logged(log, "[Embryo] ReviveLastEmbryo embryo " + id));
    EXPECT_EQ(ListIn(SaveManager::STD_FILE_NAME), (std::vector<std::string>{older, id})) << "not written here";
    EXPECT_TRUE(Exists(id));
    // The scene change takes effect in the world's next step. Until then the old scene can be
    // inspected, and the id in EmbryoToRestaure is what the loading after it goes by.
    world->Step(1.0 / 60);
    EXPECT_EQ(started, Constant::LOADING_SCENE);
}

TEST_F(EmbryoManagerTest, ResettingRemovesEverySnapshotAndEntryAndNothingElse) {
    std::vector<std::string> ids;
    for (int star : {3, 5, 11}) {
        ids.push_back(manager->CreateEmbryo());
        manager->SetEmbryoProgress(ids.back(), star);
    }
    // With an entry but no file, this id can't be found by walking the folder, so the reset has to
    // follow the list or the store as well.
    Store().SetInt("listed00_not.ebr", 2); // listed, with no snapshot
    manager->ListEmbyos.push_back("listed00_not.ebr");
    // The name holds ".ebr" in the middle only. Together with the folder below it shows that a
    // snapshot is a regular file with that extension, not a name containing it.
    std::ofstream(folder / "notes.ebr.txt") << "mine";
    std::filesystem::create_directory(folder / "drafts.ebr"); // a folder, not a snapshot
    LogCapture log;
    // Called without an object, yet the live manager's list must be empty afterwards too.
    EmbryoManager::ResetAll();
    for (const auto& id : ids) {
        EXPECT_FALSE(Exists(id)) << id;
        EXPECT_FALSE(StoreOnDisk().HasKey(id)) << id;
        EXPECT_TRUE(Logged(log, " - removing " + (folder / id).string()));
    }
    EXPECT_FALSE(StoreOnDisk().HasKey("listed00_not.ebr"));
    EXPECT_TRUE(Logged(log, " - removing listed00_not.ebr"));
    EXPECT_TRUE(manager->ListEmbyos.empty());
    EXPECT_TRUE(Exists(SaveManager::STD_FILE_NAME));
    EXPECT_TRUE(Exists("notes.ebr.txt"));
    EXPECT_TRUE(Exists("drafts.ebr"));
    EXPECT_TRUE(Exists("settings.json"));
    EXPECT_TRUE(Logged(log, "[Embryo] Deleting all embryos snapshots"));
    EXPECT_TRUE(Logged(log, "[Embryo] Deleting all pending embryos system data"));
}

TEST_F(EmbryoManagerTest, ResettingInAFolderWhoseNameLooksLikeASnapshotSparesTheOtherFiles) {
    const std::string id = manager->CreateEmbryo();
    // The same save folder under a home whose name holds ".ebr".
    auto platform = std::make_unique<engine::HeadlessPlatform>();
    // If the reset searched the full path for ".ebr", each file below this home would match and
    // the run and settings files would go as well.
    platform->home = home / "user.ebr";
    engine::Platform::Install(std::move(platform));
    // Asked only after the install, because the save folder then lies below the new home.
    const auto moved = SaveFolder();
    std::filesystem::create_directories(moved);
    for (const char* file : {SaveManager::STD_FILE_NAME, "settings.json"}) std::ofstream(moved / file) << "x";
    // A snapshot with a real id stands beside the two files to spare, so the test also shows that
    // the reset still finds its target here.
    std::filesystem::copy_file(folder / id, moved / id);
    EmbryoManager::ResetAll();
    EXPECT_FALSE(std::filesystem::exists(moved / id));
    EXPECT_TRUE(std::filesystem::exists(moved / SaveManager::STD_FILE_NAME));
    EXPECT_TRUE(std::filesystem::exists(moved / "settings.json"));
}

TEST_F(EmbryoManagerTest, ALoadKeepsOnlyIdsOfTheGamesForm) {
    // Two ids of the right form around two others. Their order matters after the filtering, as the
    // last in the list counts as the newest.
    scene->embryoIds = {"older000_aaa.ebr", "../settings.json", "CemeteryOpt", "newer000_bbb.ebr"};
    TestScene saved(catalogue.data);
    MakeRichRun(saved);
    saved.embryoIds = scene->embryoIds;
    ASSERT_TRUE(SaveManager::SaveGame(SaveManager::STD_FILE_NAME, saved.run));
    // The run scene refers to the manager's own list, so loading through it fills ListEmbyos
    // directly.
    ASSERT_TRUE(SaveManager::LoadSavedGame(true, *run).Loaded());
    EXPECT_EQ(manager->ListEmbyos, (std::vector<std::string>{"older000_aaa.ebr", "newer000_bbb.ebr"}));
}

// A ship's embryo id of another form is no embryo: the ship carries none, and its embryo technology may make one.
TEST_F(EmbryoManagerTest, AShipsIdOfAnotherFormIsNoEmbryo) {
    TestScene saved(catalogue.data);
    MakeRichRun(saved);
    // Both places that can carry an embryo id get a bad one: the player's ship here, and a
    // derelict at star 3 below.
    saved.player.SpaceShip->aliveEmbryoId = "../settings.json";
    Add(*saved.map.StarAt(3), std::make_unique<AbandonnedSpaceShipInfo>()).Ship.AliveEmbryoId = "CemeteryOpt";
    ASSERT_TRUE(SaveManager::SaveGame(SaveManager::STD_FILE_NAME, saved.run));

    // Loaded into a scene of its own, so nothing left over from the saved one can pass for a
    // loaded value.
    TestScene loaded(catalogue.data);
    ASSERT_TRUE(SaveManager::LoadSavedGame(false, loaded.run).Loaded());
    ASSERT_NE(loaded.player.SpaceShip, nullptr);
    EXPECT_TRUE(loaded.player.SpaceShip->aliveEmbryoId.empty());
    const auto* dropped = loaded.map.StarAt(3)->GetSpatialObjectInfo<AbandonnedSpaceShipInfo>();
    ASSERT_NE(dropped, nullptr);
    EXPECT_TRUE(dropped->Ship.AliveEmbryoId.empty());
    // The rich run's own derelict at star 11 is the counterpart: "derelict" has eight letters, so
    // its id fits the form and must survive the same load.
    const auto* kept = loaded.map.StarAt(11)->GetSpatialObjectInfo<AbandonnedSpaceShipInfo>();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Ship.AliveEmbryoId, "derelict_bbb.ebr") << "an id of the game's form stays";
}

namespace {
/// What revives: the rich run's far star holds a derelict with a working embryo, a broken cryonics unit, a broken
/// slot and a stack. The snapshot is taken early; the run then goes on and is saved with its embryo left there.
struct Revival {
    // Already listed when the snapshot is taken, so this is the one id a revived run should have.
    std::string older = "older000_aaa.ebr";
    std::string id;
};
} // namespace

class EmbryoRevivalTest : public EmbryoFixture {
protected:
    Revival Stage() {
        Revival staged;
        AbandonnedSpaceShipInfo& derelict = DerelictAt(11);
        // The working embryo in slot 1 is what the revival spends; the revived ship must come
        // without it.
        derelict.Ship.Slots.push_back(
            {.Index = 1, .What = SlotRecord::Kind::Technology, .Technology = TechnologyType::Embryo});
        Player& p = scene->player;
        // Progress as the snapshot sees it: two stars and one word. The later values, nine and
        // two, let a test tell which file a number came from.
        p.CountVisitedStars = 2;
        p.ListKnownWords = {"love"};
        manager->ListEmbyos = {staged.older};
        staged.id = manager->CreateEmbryo();
        // The id exists only once the snapshot has been made, so the derelict inside the snapshot
        // does not carry it; the one in the run file will.
        derelict.Ship.AliveEmbryoId = staged.id;

        // Later in the run: more progress, another star seen, the derelict's fuel changed, and a save.
        p.CountVisitedStars = 9;
        p.ListKnownWords = {"love", "sky"};
        scene->map.StarAt(5)->IsVisited = true;
        derelict.Ship.Fuel = 55;
        // Last on purpose, as it also writes the run file: the fuel of 55, the visit to star 5 and
        // the nine visited stars are in that file but not in the snapshot.
        manager->SetEmbryoProgress(staged.id, 11);
        return staged;
    }

    /// The game scene after the loading scene: a fresh run over the same folder, the manager's list emptied.
    void NextScene() {
        // The same manager serves both scenes, so without this the ids of the old run would still
        // be listed and could be taken for loaded ones.
        manager->ListEmbyos.clear();
        next = std::make_unique<TestScene>(catalogue.data);
        nextRun = std::make_unique<RunScene>(
            RunScene{next->player, next->map, next->settings, manager->ListEmbyos, catalogue.data});
        manager->Run = nextRun.get();
    }
    void TearDown() override {
        // The run scene refers to the new test scene and to the manager's list, so it goes before
        // either; the base then takes down the world that owns the manager.
        nextRun.reset();
        next.reset();
        EmbryoFixture::TearDown();
    }

    std::unique_ptr<TestScene> next;
    std::unique_ptr<RunScene> nextRun;
};

TEST_F(EmbryoRevivalTest, TheRunComesBackInTheDerelictWithTheSnapshotsProgressAndTheSavedGalaxy) {
    const Revival staged = Stage();
    NextScene();
    next->player.EmbryoToRestaure = staged.id;
    next->player.IsLoadingGame = false; // a revival is a load whatever the menu said
    const LoadResult result = SaveManager::LoadGame(*nextRun);
    ASSERT_TRUE(result.Loaded()) << result.Fault;
    EXPECT_TRUE(result.Revived);
    const Player& p = next->player;
    EXPECT_TRUE(p.EmbryoToRestaure.empty()) << "used once";
    EXPECT_TRUE(p.IsLoadingGame);

    // Progress from the snapshot, embryos too.
    EXPECT_EQ(p.CountVisitedStars, 2);
    EXPECT_EQ(p.ListKnownWords, (std::vector<std::string>{"love"}));
    EXPECT_EQ(manager->ListEmbyos, (std::vector<std::string>{staged.older}));
    // Star 5 was visited after the snapshot, and the run file says so. The flag being off shows
    // that the snapshot's word counts here.
    EXPECT_FALSE(next->map.StarAt(5)->IsVisited) << "visit flags are the snapshot's";
    EXPECT_TRUE(next->map.StarAt(3)->IsExplored);

    // The ship is the derelict as last saved, without its spent embryo.
    ASSERT_NE(p.SpaceShip, nullptr);
    const SpaceShip& ship = *p.SpaceShip;
    // The fuel was changed to 55 after the snapshot, so this value can only come from the run
    // file.
    EXPECT_EQ(p.Fuel, 55);
    EXPECT_EQ(p.Hull, 33);
    EXPECT_TRUE(ship.aliveEmbryoId.empty());
    EXPECT_EQ(ship.GetTechnology(TechnologyType::Embryo), nullptr);
    ASSERT_NE(ship.GetTechnology(TechnologyType::Cryonics), nullptr);
    EXPECT_FALSE(ship.GetTechnology(TechnologyType::Cryonics)->IsWorking);
    EXPECT_TRUE(ship.FindSlot(3)->IsBroken);
    EXPECT_EQ(ship.GetResourceCount(ResourceType::Cobalt), 9);
    EXPECT_TRUE(next->observer.created.empty()) << "laying the ship made no embryo";

    // At the derelict's star, which no longer holds it.
    Star& far = *next->map.StarAt(11);
    EXPECT_EQ(p.CurrentStar(), &far);
    EXPECT_EQ(p.SelectedStar(), &far);
    EXPECT_TRUE(far.IsExplored);
    EXPECT_EQ(far.GetSpatialObjectInfo<AbandonnedSpaceShipInfo>(), nullptr);
    // Taking the derelict out must not leave a gap: each remaining body's Index has to equal its
    // place in the list.
    for (size_t i = 0; i < far.ListSpatialObjectInfos.size(); ++i)
        EXPECT_EQ(far.ListSpatialObjectInfos[i]->Index, static_cast<int>(i));
    // Two files go into the revived galaxy, yet the map is set up once, when it is complete.
    EXPECT_EQ(next->map.setUps, 1);

    // The revived run is written; the snapshot and its entry stay for the next reset.
    UXmlDocument written;
    ASSERT_EQ(ReadDocumentFile(RunFile(), written), FileState::Read);
    // The run file has been replaced: it now starts from star 11 and no longer names the revived
    // embryo, so the same embryo can't be taken from the list a second time.
    const RunRecord record = ReadRunDocument(written);
    EXPECT_EQ(record.Player.IndexCurrentStar, 11);
    EXPECT_EQ(record.Player.EmbryoIds, (std::vector<std::string>{staged.older}));
    EXPECT_TRUE(Exists(staged.id));
    EXPECT_EQ(manager->GetEmbryoSysyemIdx(staged.id), 11);
}

TEST_F(EmbryoRevivalTest, ARevivalThatCantBeMadeStartsNoRun) {
    // A revival needs the snapshot, the run file and a derelict at the star of the stay. Each case
    // takes away one of them and leaves the others usable.
    const struct {
        const char* what;
        std::function<void(const Revival&)> spoil;
    } cases[] = {
        {"the derelict was taken since",
         [&](const Revival&) {
             // The lambda reaches scene and run through this, so it works on the objects made by
             // the latest SetUp, not on those present when the table was built.
             Star& far = *scene->map.StarAt(11);
             std::erase_if(far.ListSpatialObjectInfos,
                           [](const auto& body) { return body->Type == SpatialObjectType::AbandonedSpaceShip; });
             // Saved again after the removal, so the run file lacks the derelict while the
             // snapshot and the entry for star 11 remain.
             ASSERT_TRUE(SaveManager::SaveGame(SaveManager::STD_FILE_NAME, *run));
         }},
        {"the snapshot is damaged",
         [&](const Revival& r) { std::ofstream(folder / r.id, std::ios::trunc) << "garbage"; }},
        {"the run file is gone", [&](const Revival&) { std::filesystem::remove(RunFile()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has spoiled its files, so the next one starts from a newly made folder, world
        // and run. The base steps are called by name and the test's own members are replaced in
        // NextScene.
        EmbryoFixture::TearDown();
        EmbryoFixture::SetUp();
        const Revival staged = Stage();
        c.spoil(staged);
        NextScene();
        next->player.EmbryoToRestaure = staged.id;
        LogCapture log;
        const LoadResult result = SaveManager::LoadGame(*nextRun);
        EXPECT_FALSE(result.Loaded());
        // A refused revival leaves the new scene as it was, with no ship laid and no map set up,
        // even if one of the files could be read.
        EXPECT_EQ(next->player.SpaceShip, nullptr);
        EXPECT_EQ(next->map.setUps, 0);
    }
}

TEST_F(EmbryoRevivalTest, AnIdOfAnotherFormToRestoreIsNoEmbryo) {
    Stage();
    ASSERT_TRUE(SaveManager::SaveGame(SaveManager::STD_FILE_NAME, *run));
    NextScene();
    // A path to a save file instead of an id: it has neither the eight and three characters nor
    // the extension, so it must not be opened as a snapshot.
    next->player.EmbryoToRestaure = "../vastrinevexil.sav";
    // With this flag set there is still a run to continue once the id is dismissed. The nine
    // visited stars below are the run file's number, where the snapshot has two.
    next->player.IsLoadingGame = true;
    const LoadResult result = SaveManager::LoadGame(*nextRun);
    ASSERT_TRUE(result.Loaded());
    EXPECT_FALSE(result.Revived) << "the run is continued as saved";
    EXPECT_EQ(next->player.CountVisitedStars, 9);
    EXPECT_TRUE(next->player.EmbryoToRestaure.empty());
}
