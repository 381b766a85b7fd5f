/*
 * Checks the particle helpers in a small scene: how the quality level is read from the settings
 * store, how the pre-warmer answers to it, and how the scaler reworks start size and speed. The
 * quality lives in a store shared by the tests, so a test sets it through the Quality guard. The
 * guard has to be built before the fixture, whose constructor flushes the pending work in which
 * the pre-warmer first reacts to the level.
 */
#include <gtest/gtest.h>

#include "engine/files/SettingsStore.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/World.h"
#include "screens/helpers/Particles.h"

using namespace engine;

namespace {

/// Sets the quality setting for one test and takes it away again.
struct Quality {
    explicit Quality(int level) { SettingsStore::Current().SetInt("QualityLevel", level); }
    ~Quality() { SettingsStore::Current().DeleteKey("QualityLevel"); }
    // A copy's destructor would delete the key while the first guard's test still relies on it.
    Quality(const Quality&) = delete;
    Quality& operator=(const Quality&) = delete;
    void Set(int level) const { SettingsStore::Current().SetInt("QualityLevel", level); }
};

/// An engine's exhaust with its pre-warmer, under the game scene's root.
struct ExhaustFixture {
    World world;
    Node& exhaust = world.SceneRoot().AddChild("Exhaust");
    ParticleSystem& system = exhaust.Add<ParticleSystem>(42);
    ParticleEmitterPreWarm& prewarm = exhaust.Add<ParticleEmitterPreWarm>();
    ExhaustFixture() {
        // Linked before the flush, so the pre-warmer already has its emitter when it is first
        // shown.
        prewarm.PS_Emitter = system;
        world.FlushPending();
    }
    void AnnounceQuality() { world.SceneRoot().Broadcast(&QualityChangeMessage::QualityChange); }
};

} // namespace

TEST(QualityLevel, IsTheStoredSettingOrElseTheHighest) {
    // Clears whatever the store held, so that the fallback is what gets read.
    SettingsStore::Current().DeleteKey("QualityLevel");
    EXPECT_EQ(QualityLevel(), kHighestQuality);
    // Zero is a stored level of its own and must not be taken for a missing key.
    Quality plain(0);
    EXPECT_EQ(QualityLevel(), 0);
}

TEST(ParticleEmitterPreWarm, AtThePlainestQualityTheEffectGoesOutWhenFirstShown) {
    Quality quality(0);
    ExhaustFixture f;
    EXPECT_FALSE(f.exhaust.ActiveSelf());
}

TEST(ParticleEmitterPreWarm, AfterAChangeOfQualityTheEmitterEmitsExactlyAboveThePlainest) {
    Quality quality(1);
    ExhaustFixture f;
    ASSERT_TRUE(f.exhaust.ActiveSelf());
    ASSERT_TRUE(f.system.IsEmitting());

    quality.Set(0);
    f.AnnounceQuality();
    EXPECT_FALSE(f.system.IsEmitting());
    EXPECT_TRUE(f.exhaust.ActiveSelf()); // only the first showing puts the object out
    f.world.Step(0.5);
    EXPECT_FALSE(f.system.IsEmitting());

    quality.Set(1);
    f.AnnounceQuality();
    EXPECT_TRUE(f.system.IsEmitting());
    // The emitting flag alone would not show that particles really come out, so some time is
    // simulated and the particles are looked at.
    f.world.Step(0.5);
    EXPECT_FALSE(f.system.Particles().empty());
}

TEST(ParticleSystemScaler, ScalesTheStartSizeAndSpeedFromThoseItFirstFound) {
    World world;
    Node& node = world.SceneRoot().AddChild("Thruster");
    auto& system = node.Add<ParticleSystem>(3);
    system.settings.startSize = {10, 20};
    system.settings.startSpeed = {50, 80};
    system.settings.lifetime = {1, 2};
    auto& scaler = node.Add<ParticleSystemScaler>();
    scaler.Particlesystem = system;
    world.FlushPending();

    // With a start size of 10 to 20, scale 2 gives 20 to 40 both times, not 40 to 80 the second
    // time, and scale 0.5 then gives 5 to 10.
    for (auto [scale, size, speed] : {std::tuple{2.0F, Range<float>{20, 40}, Range<float>{100, 160}},
                                      {2.0F, Range<float>{20, 40}, Range<float>{100, 160}}, // again: no compounding
                                      {0.5F, Range<float>{5, 10}, Range<float>{25, 40}}}) {
        scaler.Scale = scale;
        scaler.UpdateParticleSize();
        EXPECT_EQ(system.settings.startSize.min, size.min);
        EXPECT_EQ(system.settings.startSize.max, size.max);
        EXPECT_EQ(system.settings.startSpeed.min, speed.min);
        EXPECT_EQ(system.settings.startSpeed.max, speed.max);
        EXPECT_EQ(system.settings.lifetime.max, 2); // the lifetime is left as it was
    }
}
