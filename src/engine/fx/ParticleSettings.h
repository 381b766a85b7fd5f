#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/Curve.h"
#include "engine/render/DrawList.h"

namespace engine {

/// A value each particle draws for itself, evenly between two ends; equal ends make it a constant.
template <class T>
struct Range {
    T min{}, max{};
};

/// So many particles at once, at a time of each cycle.
struct Burst {
    double time = 0;
    int count = 0;
};

/// Whether particles move with their emitter (a ship's exhaust on a ship that is dragged) or stay where they were
/// born (sparks left behind).
enum class ParticleSpace : uint8_t { Local, World };

/// Everything that shapes an effect. Lengths are in the units of the space the particles live in (canvas units
/// on a canvas), times in seconds of game time, angles in degrees.
struct ParticleSettings {
    // --- Emission ---
    float rate = 10;           // per second, while emitting
    std::vector<Burst> bursts; // once in each cycle
    double duration = 5;       // one cycle
    bool looping = true;
    bool prewarm = false; // a looping effect starts as if a whole cycle had already played
    size_t maxParticles = 1000;

    // --- Birth ---
    Range<float> lifetime{1, 1};
    Range<float> startSize{10, 10};
    Range<float> startSpeed{50, 50};
    Range<float> startRotation{0, 0};
    Range<float> spin{0, 0}; // degrees per second
    Range<Color> startColor{Color{}, Color{}};
    glm::vec3 direction{0, 1, 0}; // in the node's axes; on a canvas y points down
    float spread = 0;             // the full angle of the cone of directions; 360 for every way
    float radius = 0;             // births lie within this distance of the node
    bool flat = true;             // directions and births in the node's xy plane, as on a canvas

    // --- Life: curves over 0 (birth) .. 1 (death) ---
    Curve<Color> colorOverLife; // times the start colour; none: unchanged
    Curve<float> sizeOverLife;  // times the start size; none: unchanged
    glm::vec3 gravity{0};       // per second squared, in the particles' space

    // --- Look ---
    Blend blend = Blend::Alpha;
    std::shared_ptr<Texture> texture; // none: plain squares
    ParticleSpace space = ParticleSpace::Local;

    /// Whole effects made bigger or smaller keep their look: the start size and speed are multiplied by these.
    float sizeScale = 1, speedScale = 1;
};

} // namespace engine
