/*
 * Loads a profile document damaged in 3000 ways and checks that each load ends either with a
 * usable list of ships or with the plain fallback. DocumentFuzz calls the first lambda to load and
 * the second to judge the result, telling it whether the file was refused; both work on the same
 * profile object.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DocumentFuzz.h"
#include "LogCapture.h"
#include "SaveFolderFixture.h"
#include "core/EnumNames.h"
#include "core/save/PersistentData.h"

namespace {
class ProfileFuzz : public SaveFolderFixture {};
} // namespace

TEST_F(ProfileFuzz, DamagedProfilesAreLoadedOrRefusedNeverHalfTaken) {
    // The last node holds a number where the others hold a name, so that form gets damaged too.
    const std::string valid = "<Root><UnlockedStartingShips><Node Value=\"Nomad\"/><Node Value=\"Cube\"/>"
                              "<Node Value=\"Sphere\"/><Node Value=\"8\"/></UnlockedStartingShips></Root>";
    LogCapture log; // thousands of refusals are logged
    PersistentData profile;
    DocumentFuzz fuzz(folder / PersistentData::PERSISTENT_FILE_NAME, valid, 20261229);
    const auto outcome = fuzz.Run(
        3000,
        [&] {
            // Set again before each load because the object is reused. If a refused load left
            // these ships in place, the check for Nomad would fail.
            profile.UnlockedStartingShips = {SpaceShipType::Arche, SpaceShipType::Samus};
            profile.Load();
        },
        [&](bool refused) {
            const auto& ships = profile.UnlockedStartingShips;
            // A failed ASSERT returns from this lambda only, not from the whole test.
            ASSERT_NE(std::find(ships.begin(), ships.end(), SpaceShipType::Nomad), ships.end());
            if (refused) {
                EXPECT_EQ(ships, std::vector<SpaceShipType>{SpaceShipType::Nomad});
            }
            // A damaged number could turn into a value without an enumerator, so each ship must
            // survive the way to its name and back.
            for (SpaceShipType ship : ships) EXPECT_TRUE(EnumFromName<SpaceShipType>(NameOf(ship))) << "a named ship";
        });
    EXPECT_EQ(outcome.loaded + outcome.refused, 3000);
    EXPECT_GT(outcome.loaded, 0) << "some damage leaves a readable profile";
    EXPECT_GT(outcome.refused, 0);
}
