/*
 * Turns game time into a slowly moving texture rectangle and gives each sprite its share. The
 * position follows from time and the factors alone, so nothing accumulates between frames.
 */
#include "galaxy/map/Nebula.h"

#include <cmath>

#include "engine/fx/DecorRandom.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"

void Nebula::DrawFactors(uint64_t seed) {
    engine::DecorRandom random(seed);
    const auto strength = [&] {
        const float value = random.Between(30, 100);
        return random.Unit() <= 0.5F ? -value : value;
    };
    Factor1 = strength();
    Factor2 = strength();
    Factor3 = random.Between(2, 5);
}

engine::Rect Nebula::UvAt(double t) const {
    // Factors not yet drawn show the whole picture and never reach the divisions below.
    if (Factor3 == 0 || Factor1 == 0 || Factor2 == 0) return {0, 0, 1, 1};
    const float a = static_cast<float>(std::cos(t / Factor3));
    const float b = static_cast<float>(std::sin(t / Factor3));
    // The left and top edges swing between 0 and 1 / |factor|, the sign choosing the sense of the circle.
    const float x = (1 + a * std::copysign(1.0F, Factor1)) / 2 / std::abs(Factor1);
    const float y = (1 + b * std::copysign(1.0F, Factor2)) / 2 / std::abs(Factor2);
    // The size shrinks by the offset, so the right and bottom edges stay at 1.
    return {x, y, 1 - x, 1 - y};
}

void Nebula::OnFirstFrame() {
    // Factors set beforehand are kept.
    if (Factor3 == 0) DrawFactors(engine::DecorRandom::NextSeed());
}

void Nebula::OnFrame() {
    const engine::Rect shown = UvAt(GetNode().GetWorld().Now());
    // With x = 0.02 and w = 0.98, a right-half piece starts at 0.51 and is 0.49 wide.
    for (const auto& piece : Pieces)
        if (auto* sprite = piece.Sprite.Get())
            sprite->uv = {shown.x + piece.Part.x * shown.w, shown.y + piece.Part.y * shown.h, piece.Part.w * shown.w,
                          piece.Part.h * shown.h};
}
