#include "frontend/menu/TitleScenery.h"

#include <cmath>
#include <numbers>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kTau = 2 * std::numbers::pi_v<float>;
}

void DriftingShip::OnWake() { home_ = engine::RectOf(GetNode()).Position(); }

void DriftingShip::OnFrame() {
    const auto t = static_cast<float>(engine::Now());
    const glm::vec2 drift{sway * std::sin(t * kTau / (period * 2.3F)), bob * std::sin(t * kTau / period)};
    engine::RectOf(GetNode()).SetPosition(home_ + drift);
    if (thrust) thrust->color.a = 0.78F + 0.12F * std::sin(t * 11.0F) + 0.08F * std::sin(t * 4.3F);
}

void Twinkle::OnFrame() {
    const auto t = static_cast<float>(engine::Now()) / period + phase;
    const float wave = 0.5F + 0.5F * std::sin(t * kTau);
    if (auto* image = Get<engine::Image>()) image->color.a = 0.55F + 0.45F * wave * wave;
}
