/*
 * Covers what loading a run file refuses, what it tolerates and what it derives by itself. Each
 * case takes the valid text of `RichDocument`, swaps one fragment with `Replaced` and loads the
 * result into a new `TestScene`. A refusal must leave the scene as it was and move the file aside;
 * a tolerated oddity must load with a defined value. The last tests look at the settings and the
 * current star after a good load.
 */
#include <gtest/gtest.h>

#include "galaxy/save/RunSaveFixture.h"

namespace {

class RunRecordLoad : public RunSaveFixture {
protected:
    /// A scene whose run is not the file's, so that a refused load can be seen to have changed nothing.
    void MarkUntouched(TestScene& scene) {
        // These values differ from the document's (seed 1234, 7 visited stars, other words), so
        // any field written before a refusal is noticed.
        scene.player.Seed = 77;
        scene.player.CountVisitedStars = 5;
        scene.player.ListKnownWords = {"before"};
    }
    void ExpectUntouched(const TestScene& scene) {
        EXPECT_EQ(scene.player.Seed, 77);
        EXPECT_EQ(scene.player.CountVisitedStars, 5);
        EXPECT_EQ(scene.player.ListKnownWords, std::vector<std::string>{"before"});
        EXPECT_EQ(scene.player.SpaceShip, nullptr);
        EXPECT_EQ(scene.player.CurrentStar(), nullptr);
        // The document says EasyGame="True", so false here proves that the difficulty did not leak
        // out of a refused file.
        EXPECT_FALSE(scene.settings.EasyGame);
        EXPECT_TRUE(scene.embryoIds.empty());
        // Rebuilding the galaxy and filling the stars must also wait until the whole record has
        // passed its checks.
        for (const Star* star : scene.map.Stars()) EXPECT_FALSE(star->IsInitializationFinished) << star->Index;
        EXPECT_EQ(scene.map.setUps, 0);
    }
};

// One edit of the valid document: `from` is replaced by `to`, and `what` names the case in a
// failure message.
struct Damage {
    const char* what;
    const char* from;
    const char* to;
    // Null means that a single replacement is enough.
    const char* alsoFrom = nullptr; // a second change, for an element renamed at both ends
    const char* alsoTo = nullptr;
};

TEST_F(RunRecordLoad, AFileThatFailsAnyCheckIsSetAsideAndChangesNothing) {
    // Most pairs step just past a limit: races 2 and 3 are valid but 4 and -2 are not, artifacts 1
    // and 4 are but 0 and 5 are not. "1e40" is a number but exceeds a float's maximum of about
    // 3.4e38, and 99999999999 exceeds a 32-bit integer. "Laser" is no technology name at all,
    // while "Ansible" is refused because the catalogue lacks it. The `<X/>` before the derelict's
    // ship shows that the ship must be the first child element.
    const Damage damages[] = {
        {"a star the map lacks", "<Star Index=\"11\"", "<Star Index=\"99\""},
        {"a current star the map lacks", "IndexCurrentStar=\"3\"", "IndexCurrentStar=\"40\""},
        {"a slot the ship lacks", "<BrokenSlot IndexSlot=\"4\"/>", "<BrokenSlot IndexSlot=\"10\"/>"},
        {"two items in one slot", "<Resource IndexSlot=\"9\"", "<Resource IndexSlot=\"5\""},
        {"a derelict slot the ship lacks", "<BrokenSlot IndexSlot=\"3\"/>", "<BrokenSlot IndexSlot=\"-1\"/>"},
        {"an unknown race", "<AlienRacesIdDiscovered><Node Value=\"2\"/>",
         "<AlienRacesIdDiscovered><Node Value=\"4\"/>"},
        {"a passenger of an unknown race", "Tons=\"1\" AlienId=\"3\"", "Tons=\"1\" AlienId=\"4\""},
        {"a garden of an unknown race", "AlienId=\"2\" DiplomacyType", "AlienId=\"-2\" DiplomacyType"},
        {"a ban of an unknown race", "BannedFromEscortMission=\"1\"", "BannedFromEscortMission=\"9\""},
        {"an artifact past the last", "<Node Value=\"4\"/></ListUnknownArtifacts>",
         "<Node Value=\"5\"/></ListUnknownArtifacts>"},
        {"artifact 0", "<ListUnknownArtifacts><Node Value=\"1\"/>", "<ListUnknownArtifacts><Node Value=\"0\"/>"},
        {"a star without its own body",
         "IsExplored=\"False\"><SO Type=\"Star\"><Resource Type=\"Hydrogen\" Tons=\"40\"/><Resource Type=\"Helium\" "
         "Tons=\"12\"/></SO><SO Type=\"GardenPlanet\"",
         "IsExplored=\"False\"><SO Type=\"GardenPlanet\""},
        {"an escort goal to a missing star", "<Node Value=\"17\"/>", "<Node Value=\"24\"/>"},
        {"fewer escort stars than races", "<Node Value=\"5\"/></EscortObjectiveValues>", "</EscortObjectiveValues>"},
        {"a range that is no number", "TelescopeRange=\"1088\"", "TelescopeRange=\"nan\""},
        {"an infinite star size", "StarSize=\"1.25\"", "StarSize=\"inf\""},
        {"a real too large for the game", "DrillCapacity=\"1.1275\"", "DrillCapacity=\"1e40\""},
        {"an infinite rotation", "InitialRotation=\"(-90.0, 12.5)\"", "InitialRotation=\"(inf, 12.5)\""},
        {"a rotation with one component", "InitialRotation=\"(-90.0, 12.5)\"", "InitialRotation=\"(1.5)\""},
        {"no seed", "Seed=\"1234\" ", ""},
        {"a planet without its look", " IndexRendering=\"2\"", ""},
        {"an integer too large", "CountVisitedStars=\"7\"", "CountVisitedStars=\"99999999999\""},
        {"a boolean that is neither", "IsVisited=\"True\"", "IsVisited=\"yes\""},
        {"a technology of no name", "Type=\"Telescope\"/>", "Type=\"Laser\"/>"},
        {"a technology the catalogue lacks", "Type=\"Telescope\"/>", "Type=\"Ansible\"/>"},
        {"a known technology the catalogue lacks", "<Node Value=\"Drill\"/></ListLearnTechnologies>",
         "<Node Value=\"Ansible\"/></ListLearnTechnologies>"},
        {"a body of no kind", "<SO Type=\"JAStation\"/>", "<SO Type=\"Moon\"/>"},
        {"a derelict without its ship", "<SO Type=\"AbandonedSpaceShip\"><SpaceShip",
         "<SO Type=\"AbandonedSpaceShip\"><X/><SpaceShip"},
        {"a diplomacy of no kind", "DiplomacyType=\"2\"", "DiplomacyType=\"9\""},
        {"a ring of no kind", "RingId=\"3\"", "RingId=\"-5\""},
        {"a station of no gauge", "TypeJauge=\"Oxygen\"", "TypeJauge=\"Water\""},
        {"a ship type the catalogue lacks", "TypeSpaceShip=\"Nomad\" Fuel=\"61\"",
         "TypeSpaceShip=\"Cube\" Fuel=\"61\""},
        {"a resource of no kind", "Type=\"Gold\"", "Type=\"Mithril\""},
        {"a stack without its race", "Tons=\"1\" AlienId=\"3\"", "Tons=\"1\""},
        {"no ship", "</Stars><SpaceShip TypeSpaceShip=\"Nomad\" Fuel=\"61\"",
         "</Stars><Ship TypeSpaceShip=\"Nomad\" Fuel=\"61\"", "</SpaceShip></Root>", "</Ship></Root>"},
        {"no stars", "<Stars>", "<Planets>", "</Stars>", "</Planets>"},
        {"a cut document", "</Stars>", ""},
    };
    const std::string valid = RichDocument();
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // A new scene for each damage, so a change made by one case can't be blamed on the next.
        TestScene scene(catalogue.data);
        MarkUntouched(scene);
        std::string text = Replaced(valid, damage.from, damage.to);
        // Renaming the closing tag as well keeps the document well formed, so it is refused for
        // the missing element and not for its syntax.
        if (damage.alsoFrom) text = Replaced(text, damage.alsoFrom, damage.alsoTo);
        const LoadResult result = LoadText(text, scene);
        EXPECT_FALSE(result.Loaded());
        // Damaged, and not Missing: the caller can tell a broken file from the absence of a run.
        EXPECT_EQ(result.State, FileState::Damaged);
        EXPECT_FALSE(result.Fault.empty());
        EXPECT_FALSE(std::filesystem::exists(RunFile()));
        EXPECT_TRUE(std::filesystem::exists(DamagedFile())) << "never deleted, only set aside";
        ExpectUntouched(scene);
        // The set-aside file is cleared so that the next case's check proves its own move and not
        // this one's.
        std::filesystem::remove(DamagedFile());
    }
}

TEST_F(RunRecordLoad, AMissingRunFileIsReportedAsSuch) {
    TestScene scene(catalogue.data);
    MarkUntouched(scene);
    // False asks for a full load; no file has been written in this test, so the answer must be
    // Missing and the scene must stay as marked.
    const LoadResult result = SaveManager::LoadSavedGame(false, scene.run);
    EXPECT_EQ(result.State, FileState::Missing);
    ExpectUntouched(scene);
}

TEST_F(RunRecordLoad, WhatTheRecordToleratesStillLoads) {
    // Like a damage, but the load must succeed, and `check` tells which value the odd input ends
    // up with.
    struct Tolerated {
        const char* what;
        const char* from;
        const char* to;
        std::function<void(const TestScene&)> check;
    };
    // The cast to a reference throws if the body is not a planet, so a wrong index fails loudly
    // instead of reading something else.
    const auto planet = [](const TestScene& scene, int star, int body) -> const PlanetInfo& {
        return dynamic_cast<const PlanetInfo&>(*scene.map.StarAt(star)->ListSpatialObjectInfos[size_t(body)]);
    };
    // The line between tolerated and refused is fine: "abc" as a rotation component reads as 0,
    // while "inf" or a missing component is refused. A flag such as HasArtifact is true as soon as
    // the attribute exists, even with the value 0. Where an attribute or list is absent, the
    // default, the drawn value or the current setting stays.
    const Tolerated cases[] = {
        {"a component that is no number reads as 0", "InitialRotation=\"(-90.0, 12.5)\"",
         "InitialRotation=\"(abc, 2.0)\"",
         [&](const TestScene& s) { EXPECT_EQ(planet(s, 3, 1).InitialRotation, glm::vec2(0, 2)); }},
        {"a flag counts by its presence", "HasArtifact=\"1\"", "HasArtifact=\"0\"",
         [&](const TestScene& s) { EXPECT_TRUE(planet(s, 3, 2).HasArtifact); }},
        {"a missing list reads as empty",
         "<ListKnownWords><Node Value=\"love\"/><Node Value=\"star &amp; sky\"/></ListKnownWords>", "",
         [](const TestScene& s) { EXPECT_TRUE(s.player.ListKnownWords.empty()); }},
        {"a later escort key replaces an earlier one",
         "<EscortObjectiveKeys><Node Value=\"2\"/><Node Value=\"3\"/></EscortObjectiveKeys><EscortObjectiveValues>"
         "<Node Value=\"17\"/><Node Value=\"5\"/></EscortObjectiveValues>",
         "<EscortObjectiveKeys><Node Value=\"3\"/><Node Value=\"3\"/></EscortObjectiveKeys><EscortObjectiveValues>"
         "<Node Value=\"10\"/><Node Value=\"20\"/><Node Value=\"21\"/></EscortObjectiveValues>",
         [](const TestScene& s) {
             // Keys 3, 3 meet values 10, 20, 21 by position: 3 gets 10, then 20 replaces it, and
             // 21 has no key and is dropped. More values than keys are fine; fewer are refused.
             EXPECT_EQ(s.player.EscortObjectiveByAlienRace, (std::map<int, int>{{3, 20}}));
         }},
        {"a star type by name", "StarType=\"7\"", "StarType=\"NeutronStar\"",
         [](const TestScene& s) { EXPECT_EQ(s.map.StarAt(11)->Type, SolarSystemType::NeutronStar); }},
        {"booleans in any case", "IsVisited=\"True\"", "IsVisited=\"tRUE\"",
         [](const TestScene& s) { EXPECT_TRUE(s.map.StarAt(3)->IsVisited); }},
        {"a gas planet with no encounter", "<SO Type=\"GasPlanet\"", "<SO Type=\"GasPlanet\" CanEncounterLife=\"1\"",
         [&](const TestScene& s) { EXPECT_TRUE(planet(s, 3, 1).CanEncounterLife); }},
        {"a planet without a size keeps its drawn one", " RingId=\"3\" Size=\"1.125\"", " RingId=\"3\"",
         [&](const TestScene& s) {
             // Without a saved size the one drawn by the planet's constructor remains. It is
             // random, so the test accepts its whole range: exactly 1, or between 0.6 and 0.96.
             const float size = planet(s, 3, 1).Size;
             EXPECT_TRUE(size == 1.0F || (size > 0.6F && size < 0.96F)) << size;
         }},
        {"negative gauges", "Fuel=\"61\"", "Fuel=\"-20\"", [](const TestScene& s) { EXPECT_EQ(s.player.Fuel, -20); }},
        {"unknown slot lines are skipped", "<BrokenSlot IndexSlot=\"4\"/>",
         "<BrokenSlot IndexSlot=\"4\"/><Cannon IndexSlot=\"99\"/>",
         [](const TestScene& s) { EXPECT_EQ(s.player.SpaceShipRecord().Slots.size(), PlayerShip().Slots.size()); }},
        {"no difficulty in the record: the menu's stays", "EasyGame=\"True\" Cemetery=\"True\" ", "",
         [](const TestScene& s) { EXPECT_FALSE(s.settings.EasyGame); }},
    };
    const std::string valid = RichDocument();
    for (const Tolerated& tolerated : cases) {
        SCOPED_TRACE(tolerated.what);
        TestScene scene(catalogue.data);
        const LoadResult result = LoadText(Replaced(valid, tolerated.from, tolerated.to), scene);
        // The check reads stars and bodies that exist only after a good load, so a refusal must
        // end the test here.
        ASSERT_TRUE(result.Loaded()) << result.Fault;
        // A file that loads stays in its place; only refused ones are moved.
        EXPECT_TRUE(std::filesystem::exists(RunFile()));
        tolerated.check(scene);
    }
}

TEST_F(RunRecordLoad, ARunCarriesItsDifficultyIntoTheStoredSettings) {
    TestScene scene(catalogue.data);
    // The difficulty must start out false, or the load could not be seen to have set it.
    ASSERT_FALSE(scene.settings.EasyGame);
    ASSERT_TRUE(LoadText(RichDocument(), scene).Loaded());
    EXPECT_TRUE(scene.settings.EasyGame);
    EXPECT_TRUE(scene.settings.CemeteryGates);
    Parameters stored;
    // A second `Parameters` reads the settings back from storage, which shows that the load saved
    // them and did not just change the copy in memory.
    stored.Load();
    EXPECT_TRUE(stored.EasyGame);
    EXPECT_TRUE(stored.CemeteryGates);
}

TEST_F(RunRecordLoad, TheLoadedCurrentStarGivesThePositionAndIsExplored) {
    TestScene scene(catalogue.data);
    // The saved position is replaced by one that fits no star. The player must still stand at
    // (300, -21, 0), because the position is taken from star 3 and the saved one doesn't count.
    ASSERT_TRUE(LoadText(Replaced(RichDocument(), "(300.0, -21.0, 0.0)", "(1.0, 2.0, 3.0)"), scene).Loaded());
    ASSERT_NE(scene.player.CurrentStar(), nullptr);
    EXPECT_EQ(scene.player.CurrentStar()->Index, 3);
    EXPECT_EQ(scene.player.CurrentStarPosition, glm::vec3(300, -21, 0));
    EXPECT_TRUE(scene.player.CurrentStar()->IsExplored);
    // A load starts the player at the star itself, with no body in orbit or selected.
    EXPECT_EQ(scene.player.IndexOrbitSpatialObject, -1);
    EXPECT_EQ(scene.player.SelectedSpatialObjectInfo, nullptr);
}

} // namespace
