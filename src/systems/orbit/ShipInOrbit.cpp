/*
 * Moves its node each frame along a figure of eight lying on its side, centred where it woke.
 */
#include "systems/orbit/ShipInOrbit.h"

#include <cmath>
#include <numbers>

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void ShipInOrbit::OnWake() { home = RectOf(GetNode()).Position(); }

void ShipInOrbit::OnFrame() {
    // Wrapped at a full turn, where both waves repeat.
    phase_ = std::fmod(phase_ + speed * static_cast<float>(DeltaTime()), 2 * std::numbers::pi_v<float>);
    RectOf(GetNode()).SetPosition(home + glm::vec2{reach.x * std::cos(phase_), reach.y * std::sin(phase_ * 2)});
}
