/*
 * Checks two paths into the debug switches: setting one by name from text, and reading one through
 * a static call that falls back to defaults. The first test works on the component directly and
 * needs no flush. The second follows publication, which happens at the world's flush and ends when
 * the root is destroyed.
 */
#include <gtest/gtest.h>

#include "core/DebugMode.h"
#include "engine/scene/World.h"

namespace {

struct SwitchText {
    const char* name;
    const char* value;
    bool read;
};

} // namespace

TEST(DebugMode, SetsEachKindOfSwitchFromTextAndRefusesWhatItCannotRead) {
    engine::World world;
    auto& debug = world.AddRoot("DebugMode", true).Add<DebugMode>();
    // Row order matters: "42" is accepted before "4x" and the empty text are refused, so the final
    // check can tell a kept number from an overwritten one.
    for (const SwitchText& c :
         {SwitchText{"NoGameOver", "true", true}, SwitchText{"ClampGalaxy", "off", true},
          SwitchText{"AlwaysRings", "1", true}, SwitchText{"NextAdventureId", "42", true},
          SwitchText{"InitialSpaceShipType", "Cube", true}, SwitchText{"NoAdventure", "maybe", false},
          SwitchText{"NextAdventureId", "4x", false}, SwitchText{"NextAdventureId", "", false},
          SwitchText{"InitialSpaceShipType", "Spaceship", false}, SwitchText{"NoSuchThing", "true", false}}) {
        // Made anew for each row, so a message left by one refusal cannot be mistaken for the next
        // row's.
        std::string error;
        EXPECT_EQ(debug.Set(c.name, c.value, error), c.read) << c.name << "=" << c.value;
        EXPECT_EQ(error.empty(), c.read) << c.name << "=" << c.value;
    }
    EXPECT_TRUE(debug.NoGameOver);
    EXPECT_FALSE(debug.ClampGalaxy);
    EXPECT_TRUE(debug.AlwaysRings);
    EXPECT_EQ(debug.NextAdventureId, 42); // the bad values left it as it was
    EXPECT_EQ(debug.InitialSpaceShipType, SpaceShipType::Cube);
    EXPECT_FALSE(debug.NoAdventure);
}

TEST(DebugMode, TheRulesReadTheDefaultsUntilOneIsPublishedAndAgainOnceItGoes) {
    engine::World world;
    // The instance is shared by the whole process; one left published by another test would answer
    // the reads below in place of the defaults.
    ASSERT_EQ(DebugMode::Instance.Get(), nullptr);
    EXPECT_TRUE(DebugMode::Read(&DebugSwitches::ShowTravellingObjective));
    EXPECT_TRUE(DebugMode::Read(&DebugSwitches::ShowSolarSystemAfterAdventure));
    EXPECT_TRUE(DebugMode::Read(&DebugSwitches::ClampGalaxy));
    EXPECT_FALSE(DebugMode::Read(&DebugSwitches::NoGameOver));

    auto& root = world.AddRoot("DebugMode", true);
    auto& debug = root.Add<DebugMode>();
    debug.ClampGalaxy = false;
    debug.NoGameOver = true;
    EXPECT_TRUE(DebugMode::Read(&DebugSwitches::ClampGalaxy)); // not enabled before the flush
    world.FlushPending();
    EXPECT_FALSE(DebugMode::Read(&DebugSwitches::ClampGalaxy));
    EXPECT_TRUE(DebugMode::Read(&DebugSwitches::NoGameOver));
    // No flush follows, so the defaults must be back as soon as the root is destroyed.
    root.Destroy();
    EXPECT_TRUE(DebugMode::Read(&DebugSwitches::ClampGalaxy));
    EXPECT_FALSE(DebugMode::Read(&DebugSwitches::NoGameOver));
}
