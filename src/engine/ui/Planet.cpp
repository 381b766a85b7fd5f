/*
 * Advances the turn of a sphere and of its clouds every frame and, when drawn, puts both into one
 * PlanetCommand with the placement and colours.
 */
#include "engine/ui/Planet.h"

#include <algorithm>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/World.h"

namespace engine {

void Planet::OnFrame() {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    const auto step = static_cast<float>(DeltaTime());
    // A full turn looks like none, so wrapping changes nothing on screen and keeps the angle
    // small; a float that kept growing would lose the precision that small steps need.
    turn_ = std::fmod(turn_ + turnSpeed * step, kTurn);
    cloudTurn_ = std::fmod(cloudTurn_ + cloudSpeed * step, kTurn);
}

void Planet::Draw(DrawContext& context) {
    const Color shown = Shown(context, color);
    if (shown.a <= 0 || !surface) return;
    const Rect box = GetRect();
    // A box of 200 by 120 gives a radius of 60.
    const float radius = std::min(box.w, box.h) / 2;
    if (radius <= 0) return;
    PlanetCommand planet;
    // The canvas runs y down; the sphere is built y up, so flip it as it is placed.
    planet.model = glm::translate(glm::mat4(1.0F), glm::vec3(box.Center(), 0.0F));
    planet.model = glm::scale(planet.model, glm::vec3(radius, -radius, radius));
    // glm multiplies on the right, so the sphere is tilted first, then scaled and flipped, then
    // moved.
    planet.model = glm::rotate(planet.model, tilt, glm::vec3(0, 0, 1));
    planet.surface = surface;
    planet.clouds = clouds;
    planet.turn = turn_;
    planet.cloudTurn = cloudTurn_;
    planet.lightDirection = lightDirection;
    planet.lit = shown;
    planet.shade = shade;
    planet.atmosphere = atmosphere;
    planet.emissive = emissive;
    context.layer.commands.emplace_back(std::move(planet));
}

} // namespace engine
