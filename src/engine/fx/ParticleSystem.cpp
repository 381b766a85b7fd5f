#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

#include "engine/scene/World.h"

namespace engine {

void ParticleSystem::Play() {
    emitting_ = true;
    cycleTime_ = 0;
    debt_ = 0;
    burstsDone_ = 0;
    if (settings.prewarm && settings.looping) Simulate(settings.duration);
}

void ParticleSystem::OnFrame() { Simulate(DeltaTime()); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(0);
}

void ParticleSystem::Simulate(double seconds) {
    for (auto& p : particles_) p.age += static_cast<float>(seconds);
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    // A long span may cross the end of several cycles; each cycle fires its bursts once.
    double left = seconds;
    while (emitting_ && settings.duration > 0) {
        if (cycleTime_ >= settings.duration) {
            if (!settings.looping) {
                emitting_ = false;
                break;
            }
            cycleTime_ = 0;
            burstsDone_ = 0;
        }
        const double to = std::min(cycleTime_ + left, settings.duration);
        if (to <= cycleTime_) break; // what is left is too little to count
        left -= to - cycleTime_;
        EmitBetween(cycleTime_, to, left);
        cycleTime_ = to;
    }
}

void ParticleSystem::EmitBetween(double from, double to, double after) {
    // A particle born at cycle time t has lived (to - t) + after by the end of the span.
    auto ageAt = [&](double t) { return static_cast<float>(to - t + after); };
    auto& bursts = settings.bursts;
    // Counted off in time order; the settings may have changed since the last span.
    auto earlier = [](const Burst& a, const Burst& b) { return a.time < b.time; };
    if (!std::is_sorted(bursts.begin(), bursts.end(), earlier)) std::stable_sort(bursts.begin(), bursts.end(), earlier);
    while (burstsDone_ < bursts.size() && bursts[burstsDone_].time <= to) {
        const auto& burst = bursts[burstsDone_++];
        for (int i = 0; i < burst.count; ++i) Spawn(ageAt(burst.time));
    }
    if (settings.rate <= 0) return;
    const double owed = debt_;
    debt_ += settings.rate * (to - from);
    // The k-th whole particle owed falls due when the debt crosses k.
    for (int k = 1; k <= static_cast<int>(debt_); ++k) Spawn(ageAt(from + (k - owed) / settings.rate));
    debt_ -= std::floor(debt_);
}

void ParticleSystem::Spawn(float age) {
    const auto& s = settings;
    Particle p;
    p.lifetime = random_.Between(s.lifetime.min, s.lifetime.max);
    p.size = random_.Between(s.startSize.min, s.startSize.max) * s.sizeScale;
    const float speed = random_.Between(s.startSpeed.min, s.startSpeed.max) * s.speedScale;
    p.rotation = random_.Between(s.startRotation.min, s.startRotation.max);
    p.spin = random_.Between(s.spin.min, s.spin.max);
    p.color = Mix(s.startColor.min, s.startColor.max, random_.Unit());
    p.origin = BirthOffset();
    p.velocity = Direction() * speed;
    p.age = age;
    // Drawn, even when not kept, so that what follows does not depend on the cap or on a long frame.
    if (age >= p.lifetime || particles_.size() >= s.maxParticles) return;
    if (s.space == ParticleSpace::World) {
        const glm::mat4 world = GetNode().WorldMatrix();
        p.origin = glm::vec3(world * glm::vec4(p.origin, 1));
        p.velocity = glm::mat3(world) * p.velocity;
        p.size *= glm::length(glm::vec3(world[0]));
    }
    particles_.push_back(p);
}

glm::vec3 ParticleSystem::Direction() {
    const float half = glm::radians(std::min(settings.spread, 360.0F)) / 2;
    glm::vec3 axis = glm::length(settings.direction) > 0 ? glm::normalize(settings.direction) : glm::vec3(0, 1, 0);
    if (settings.flat) {
        const float angle = random_.Between(-half, half);
        return {axis.x * std::cos(angle) - axis.y * std::sin(angle),
                axis.x * std::sin(angle) + axis.y * std::cos(angle), 0};
    }
    // Evenly over the cap of the sphere within the cone.
    const float cosTheta = random_.Between(std::cos(half), 1);
    const float sinTheta = std::sqrt(std::max(0.0F, 1 - cosTheta * cosTheta));
    const float phi = random_.Between(0, glm::two_pi<float>());
    const glm::vec3 other = std::abs(axis.x) < 0.9F ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 u = glm::normalize(glm::cross(axis, other));
    const glm::vec3 v = glm::cross(axis, u);
    return axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
}

glm::vec3 ParticleSystem::BirthOffset() {
    if (settings.radius <= 0) return glm::vec3(0);
    if (settings.flat) {
        const float r = settings.radius * std::sqrt(random_.Unit());
        const float a = random_.Between(0, glm::two_pi<float>());
        return {r * std::cos(a), r * std::sin(a), 0};
    }
    const float r = settings.radius * std::cbrt(random_.Unit());
    const float z = random_.Between(-1, 1);
    const float a = random_.Between(0, glm::two_pi<float>());
    const float ring = std::sqrt(std::max(0.0F, 1 - z * z));
    return glm::vec3(ring * std::cos(a), ring * std::sin(a), z) * r;
}

glm::vec3 ParticleSystem::PositionOf(const Particle& p) const {
    return p.origin + p.velocity * p.age + settings.gravity * (0.5F * p.age * p.age);
}

} // namespace engine
