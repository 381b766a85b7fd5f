/*
 * Checks when particles are born and die, and what quads they become. Most tests set up a system
 * through the fixture, step the world by chosen frame lengths, then compare the living particles
 * with counts worked out by hand. Settings go in before the first step or flush, because that is
 * when the system starts. The drawing tests emit by hand with the rate at zero, so the quads in
 * the layer come from known particles alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Members are built in order: the world owns the node, and the node the system, so the references
// stay good as long as the fixture does. Lifetime and duration of 100 s keep deaths and cycle ends
// out of short tests.
struct ParticleFixture {
    World world;
    Node& node = world.SceneRoot().AddChild("sparks");
    ParticleSystem& system = node.Add<ParticleSystem>(uint64_t{7});

    // Runs after the defaults above, so a test can override them. A plain function pointer takes
    // only lambdas that capture nothing.
    explicit ParticleFixture(void (*configure)(ParticleSettings&) = nullptr) {
        system.settings.lifetime = {100, 100};
        system.settings.duration = 100;
        if (configure) configure(system.settings);
    }
    void Play(double seconds, double frame) {
        // Rounds because the quotient may land just under a whole number; cutting it off would
        // lose a frame. 2.1 s in frames of 0.02 s gives 105 steps.
        for (auto i = std::llround(seconds / frame); i > 0; --i) world.Step(frame);
    }
    [[nodiscard]] size_t Count() const { return system.Particles().size(); }
};

} // namespace

TEST(ParticleSystem, EmitsAtItsRateAndGivesEachParticleItsTrueAgeHoweverTheFramesFall) {
    for (double frame : {2.1, 0.02, 1.0 / 60, 0.3, 0.7}) {
        ParticleFixture f([](ParticleSettings& s) { s.rate = 12; });
        // The frame lengths give 1, 105, 126, 7 and 3 steps over the same 2.1 s. One long frame
        // owes all 25 births at once, while a frame of 0.02 s owes 0.24 of one, so the fraction
        // must carry over between frames.
        f.Play(2.1, frame);
        EXPECT_EQ(f.Count(), 25U) << frame; // 25.2 owed
        std::vector<float> ages;
        for (auto& p : f.system.Particles()) ages.push_back(p.age);
        std::sort(ages.begin(), ages.end());
        // Born every twelfth of a second: the youngest a fifth of that old, each next one a twelfth older.
        EXPECT_NEAR(ages.front(), 0.2F / 12, 1e-4F) << frame;
        for (size_t i = 1; i < ages.size(); ++i) EXPECT_NEAR(ages[i] - ages[i - 1], 1.0F / 12, 1e-4F) << frame;
    }
}

TEST(ParticleSystem, ParticlesDieAfterTheirLifetimeAndAStoppedSystemEmpties) {
    // Times chosen so that no birth or death falls on a frame's edge: born every tenth, living 0.93 s.
    ParticleFixture f([](ParticleSettings& s) { s.lifetime = {0.93F, 0.93F}; });
    f.Play(5.06, 0.02);
    EXPECT_EQ(f.Count(), 9U); // born after 4.13 s
    for (auto& p : f.system.Particles()) EXPECT_LT(p.age, 0.93F);
    // Stop ends the births but leaves living particles to run out their time. The last, born at
    // 5.0 s, dies at 5.93 s, before the final count at 6.06 s.
    f.system.Stop();
    f.Play(0.5, 0.02);
    EXPECT_EQ(f.Count(), 4U); // born after 4.63 s, none since 5.06 s
    f.Play(0.5, 0.02);
    EXPECT_EQ(f.Count(), 0U);
    EXPECT_FALSE(f.system.IsEmitting());
}

TEST(ParticleSystem, BurstsFireOncePerCycleAndAOneShotStopsAtItsEnd) {
    for (double frame : {0.05, 2.6}) {
        ParticleFixture looped([](ParticleSettings& s) {
            s.rate = 0;
            s.duration = 1;
            // The bursts are listed out of time order on purpose of the check: 2.6 s covers the
            // starts at 0, 1 and 2 s and the halves at 0.5, 1.5 and 2.5 s, even when a single
            // frame spans them all.
            s.bursts = {{0.5, 3}, {0, 5}};
        });
        looped.Play(2.6, frame);
        EXPECT_EQ(looped.Count(), 5U + 3U + 5U + 3U + 5U + 3U) << frame;
    }
    ParticleFixture once([](ParticleSettings& s) {
        s.rate = 9.5F;
        s.duration = 1;
        s.looping = false;
        s.bursts = {{0, 4}};
    });
    once.Play(3, 0.1);
    // The burst gives 4 and one second at 9.5 gives 9 whole births; the two seconds after the end
    // add none.
    EXPECT_EQ(once.Count(), 4U + 9U);
    EXPECT_FALSE(once.system.IsEmitting());
    once.system.Play();
    once.Play(0.5, 0.1);
    // The first 13 still live. The replay fires its burst again and adds 4 from 4.75 owed; a half
    // birth kept from the first run would have made that 5.
    EXPECT_EQ(once.Count(), 13U + 4U + 4U);
}

TEST(ParticleSystem, APrewarmedEffectStartsFullAndTheCapHolds) {
    World world;
    auto& system = world.SceneRoot().AddChild("glow").Add<ParticleSystem>(uint64_t{3});
    system.settings.rate = 10;
    system.settings.lifetime = {1.95F, 1.95F};
    system.settings.prewarm = true;
    // Starts the system without stepping time, so the particles counted next come from the
    // prewarm: births a tenth apart over 1.95 s leave 20 alive.
    world.FlushPending();
    EXPECT_EQ(system.Particles().size(), 20U);
    float oldest = 0;
    for (auto& p : system.Particles()) oldest = std::max(oldest, p.age);
    EXPECT_GT(oldest, 1.85F);

    system.settings.maxParticles = 25;
    // Asks for 100 with 20 alive, and only 5 fit under the cap.
    system.Emit(100);
    EXPECT_EQ(system.Particles().size(), 25U);
}

TEST(ParticleSystem, ParticlesFlyFromTheirScaledStartUnderGravity) {
    ParticleFixture f([](ParticleSettings& s) {
        s.rate = 0;
        s.startSpeed = {10, 10};
        s.startSize = {4, 4};
        s.direction = {1, 0, 0};
        s.gravity = {0, -2, 0};
        s.sizeScale = 2;
        s.speedScale = 3;
    });
    // Starts the system first, so the particle emitted next is exactly one second old after the
    // following step.
    f.world.Step(0.02);
    f.system.Emit(1);
    f.world.Step(1.0);
    const auto& p = f.system.Particles().at(0);
    EXPECT_EQ(p.size, 8.0F);
    // Speed 10 times scale 3. A second of gravity has not changed it: this is the launch velocity,
    // and the fall shows up only in the quad's position.
    EXPECT_EQ(p.velocity, glm::vec3(30, 0, 0));

    DrawLayer layer;
    f.system.AppendQuads(layer, {1, 0, 0}, {0, 1, 0}, 1);
    ASSERT_EQ(layer.commands.size(), 1U);
    const auto& quad = std::get<QuadCommand>(layer.commands[0]);
    // Corners 0 and 2 are opposite, so their mean is the centre.
    const glm::vec3 centre = (quad.corners[0] + quad.corners[2]) / 2.0F;
    EXPECT_NEAR(centre.x, 30, 1e-4);
    EXPECT_NEAR(centre.y, -1, 1e-4); // half of g t squared
    EXPECT_NEAR(quad.corners[1].x - quad.corners[0].x, 8, 1e-4);
}

TEST(ParticleSystem, LocalParticlesFollowTheirNodeAndWorldOnesStayBehind) {
    for (auto space : {ParticleSpace::Local, ParticleSpace::World}) {
        ParticleFixture f;
        f.system.settings.space = space;
        f.system.settings.rate = 0;
        f.system.settings.startSpeed = {0, 0};
        f.node.position = {100, 0, 0};
        f.node.scale = glm::vec3(2);
        f.world.Step(0.02);
        f.system.Emit(1);
        // Moved after the birth and without a step, so the drawing alone must pick up the new
        // position: 300 for a local particle, still 100 for a world one.
        f.node.position = {300, 0, 0};
        DrawLayer layer;
        f.system.AppendQuads(layer, {1, 0, 0}, {0, 1, 0}, 1);
        const auto& quad = std::get<QuadCommand>(layer.commands.at(0));
        const float x = (quad.corners[0].x + quad.corners[2].x) / 2;
        EXPECT_NEAR(x, space == ParticleSpace::Local ? 300 : 100, 1e-4);
        EXPECT_NEAR(quad.corners[1].x - quad.corners[0].x, 20, 1e-4); // the node's scale at birth or now
    }
}

TEST(ParticleSystem, QuadsCarryTheLookAndFadeWithLifeAndTheirGroup) {
    ParticleFixture f([](ParticleSettings& s) {
        s.rate = 0;
        s.lifetime = {2, 2};
        s.startColor = {Color{1, 0.5F, 0, 1}, Color{1, 0.5F, 0, 1}};
        s.colorOverLife = Curve<Color>({{0, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}});
        s.sizeOverLife = Curve<float>({{0, 1.0F}, {1, 0.0F}});
        s.blend = Blend::Additive;
    });
    f.world.Step(0.02);
    f.system.Emit(3);
    f.world.Step(1.0); // half way through life
    DrawLayer layer;
    f.system.AppendQuads(layer, {1, 0, 0}, {0, 1, 0}, 0.5F);
    ASSERT_EQ(layer.commands.size(), 3U);
    for (auto& command : layer.commands) {
        const auto& quad = std::get<QuadCommand>(command);
        EXPECT_EQ(quad.blend, Blend::Additive);
        EXPECT_NEAR(quad.color.a, 0.25F, 1e-5F); // half faded, in a group at half
        // The start colour's 0.5 times the curve's 1. The group's half goes into alpha and leaves
        // the colour channels as they are.
        EXPECT_NEAR(quad.color.g, 0.5F, 1e-5F);
        EXPECT_NEAR(quad.corners[1].x - quad.corners[0].x, 5, 1e-4); // half of 10
    }
}

TEST(ParticleSystem, ASeedGivesTheSameEffectAndSystemsDrawApart) {
    // Each call adds a new system to the same world, so equal sizes for equal seeds also show that
    // systems already there don't disturb the draw.
    auto draw = [](World& world, std::optional<uint64_t> seed) {
        auto& node = world.SceneRoot().AddChild("n");
        auto& system = seed ? node.Add<ParticleSystem>(*seed) : node.Add<ParticleSystem>();
        system.settings.startSize = {1, 10};
        system.settings.spread = 360;
        system.settings.flat = false;
        system.settings.radius = 5;
        world.FlushPending();
        system.Emit(20);
        std::vector<float> sizes;
        for (auto& p : system.Particles()) {
            sizes.push_back(p.size);
            // A full spread turns the direction but must leave the speed at 50.
            EXPECT_NEAR(glm::length(p.velocity), 50, 1e-3);
            EXPECT_LE(glm::length(p.origin), 5 + 1e-4);
        }
        return sizes;
    };
    World world;
    EXPECT_EQ(draw(world, 11), draw(world, 11));
    EXPECT_NE(draw(world, 11), draw(world, 12));
    EXPECT_NE(draw(world, std::nullopt), draw(world, std::nullopt));
}
