#pragma once

#include <vector>

#include "engine/fx/DecorRandom.h"
#include "engine/fx/ParticleSettings.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

namespace engine {

/// Sparks, dust, exhaust and glows: particles born at a rate and in bursts, each living its lifetime along a
/// straight throw bent by gravity, drawn as quads facing the camera. It starts playing when it first wakes and
/// advances in its frame hook by game time.
///
/// Motion is worked out from each particle's birth rather than step by step, and a long frame gives each particle
/// born in it its true age, so the effect looks the same however the time is cut, prewarm included. Its draws
/// come from its own generator, seeded anew for each system unless given a seed.
class ParticleSystem final : public Component, public Drawable {
public:
    struct Particle {
        glm::vec3 origin{0}, velocity{0}; // at birth, in the particles' space
        float age = 0, lifetime = 1;
        float size = 1, rotation = 0, spin = 0;
        Color color;
    };

    ParticleSystem() : ParticleSystem(DecorRandom::NextSeed()) {}
    explicit ParticleSystem(uint64_t seed) : random_(seed) {}

    ParticleSettings settings;

    /// Starts a cycle from its beginning, with a prewarm when the settings ask for one.
    void Play();
    /// No more births; the living particles play out.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    /// Births now, beside the rate and the bursts.
    void Emit(int count);
    [[nodiscard]] bool IsEmitting() const { return emitting_; }
    [[nodiscard]] const std::vector<Particle>& Particles() const { return particles_; }
    /// Advances by a span of game time, as a frame does.
    void Simulate(double seconds);

    void Draw(DrawContext& context) override;
    /// The quads of the living particles, in order of birth, facing along the given axes of the layer.
    void AppendQuads(DrawLayer& layer, glm::vec3 right, glm::vec3 down, float alpha) const;

protected:
    void OnWake() override { Play(); }
    void OnFrame() override;

private:
    void EmitBetween(double from, double to, double after);
    void Spawn(float age);
    [[nodiscard]] glm::vec3 Direction();
    [[nodiscard]] glm::vec3 BirthOffset();
    [[nodiscard]] glm::vec3 PositionOf(const Particle& p) const;

    DecorRandom random_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    double cycleTime_ = 0;
    double debt_ = 0;       // the part of a particle that the rate owes
    size_t burstsDone_ = 0; // bursts of this cycle already fired, in time order
};

} // namespace engine
