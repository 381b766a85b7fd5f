/*
 * Paints a portrait as flat commands appended to the context's layer: the ground disc first, then
 * the picture or the silhouette, and the ring last. That order matters, as each piece covers the
 * ones before it. The geometry is worked out afresh from the node's rectangle at each Draw, while
 * Set only stores the texture and its uv part. Polygons and picture strips alike take their colour
 * through Shown and are left out when nothing of it would be seen.
 */
#include "systems/garden/RoundPortrait.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"

using namespace engine;

namespace {

// Five degrees a step. The silhouette uses a half, a quarter and three quarters of this count as
// step numbers, so it must stay divisible by four.
constexpr int kSegments = 72;
constexpr int kStrips = 48;

// Step 0 lies to the right of the centre and step 18 straight below it, y growing downwards. Step
// 72 comes round to step 0 again, so the ring can ask for s + 1 without wrapping.
glm::vec2 OnCircle(glm::vec2 centre, float radius, int step) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / kSegments;
    return centre + radius * glm::vec2{std::cos(angle), std::sin(angle)};
}

} // namespace

void RoundPortrait::Set(std::shared_ptr<Texture> picture, Rect part) {
    texture = std::move(picture);
    uv = part;
}

void RoundPortrait::Draw(DrawContext& context) {
    const Rect box = GetRect();
    // The shorter side decides, so a box of 200 by 120 holds a disc of radius 60.
    const float radius = std::min(box.w, box.h) / 2;
    if (radius <= 0) return;
    const glm::vec2 centre = box.Center();
    auto emit = [&](std::vector<glm::vec2> points, Color own) {
        const Color shown = Shown(context, own * color);
        if (shown.a > 0) context.layer.commands.emplace_back(PolygonCommand{std::move(points), shown});
    };
    std::vector<glm::vec2> disc;
    for (int s = 0; s < kSegments; ++s) disc.push_back(OnCircle(centre, radius, s));
    emit(disc, ground);

    // ringWidth has to stay below the radius, since the picture's rows are divided by inner.
    const float inner = radius - ringWidth;
    if (texture) {
        // Narrow upright strips, each as tall as the disc at its edges: the picture cut round without a mask.
        const Color shown = Shown(context, color);
        for (int k = 0; k < kStrips && shown.a > 0; ++k) {
            // The same fraction places a strip in the picture and on the disc: k = 0 starts at x =
            // -inner with no height, and k = 24 starts at the centre with the full height.
            const float u0 = static_cast<float>(k) / kStrips, u1 = static_cast<float>(k + 1) / kStrips;
            const float x0 = (u0 * 2 - 1) * inner, x1 = (u1 * 2 - 1) * inner;
            // At the rim rounding can bring the difference just below zero, whose root would be
            // NaN.
            const float h0 = std::sqrt(std::max(0.0F, inner * inner - x0 * x0));
            const float h1 = std::sqrt(std::max(0.0F, inner * inner - x1 * x1));
            // Maps y from -inner..inner onto the uv part's full height, so a part that is not
            // square is stretched to fit.
            auto v = [&](float y) { return uv.y + uv.h * (0.5F + y / (2 * inner)); };
            QuadCommand quad;
            quad.corners = {glm::vec3(centre.x + x0, centre.y - h0, 0), glm::vec3(centre.x + x1, centre.y - h1, 0),
                            glm::vec3(centre.x + x1, centre.y + h1, 0), glm::vec3(centre.x + x0, centre.y + h0, 0)};
            const float ua = uv.x + uv.w * u0, ub = uv.x + uv.w * u1;
            quad.uv = {glm::vec2(ua, v(-h0)), glm::vec2(ub, v(-h1)), glm::vec2(ub, v(h1)), glm::vec2(ua, v(h0))};
            quad.texture = texture;
            quad.color = shown;
            context.layer.commands.emplace_back(std::move(quad));
        }
    } else {
        DrawSilhouette(context, centre, inner);
    }
    for (int s = 0; s < kSegments; ++s)
        emit({OnCircle(centre, radius, s), OnCircle(centre, radius, s + 1), OnCircle(centre, inner, s + 1),
              OnCircle(centre, inner, s)},
             ring);
}

void RoundPortrait::DrawSilhouette(DrawContext& context, glm::vec2 centre, float radius) const {
    // A head over shoulders in the frame's shade, its star-side half lit a little: someone is there, unseen.
    const Color body = Color::Hex("#1E4A63"), lit = Color::Hex("#2F6A80");
    auto emit = [&](std::vector<glm::vec2> points, Color own) {
        const Color shown = Shown(context, own * color);
        if (shown.a > 0) context.layer.commands.emplace_back(PolygonCommand{std::move(points), shown});
    };
    constexpr int kHalf = kSegments / 2;
    constexpr float kPi = std::numbers::pi_v<float>;
    const float width = radius * 0.78F;
    // The shoulders: an arch over the frame's foot, closed along the frame.
    std::vector<glm::vec2> shoulders;
    // The arch runs from the left through its top, 0.26 of the radius below the centre, to the
    // right.
    for (int s = 0; s <= kHalf; ++s) {
        const float angle = kPi * static_cast<float>(s) / kHalf;
        shoulders.push_back(centre +
                            glm::vec2{-std::cos(angle) * width, radius * 0.62F - std::sin(angle) * radius * 0.36F});
    }
    // Goes back from right to left along the lower circle, so the outline closes without crossing
    // itself.
    for (int s = 0; s <= kHalf; ++s) {
        const float x = width - 2 * width * static_cast<float>(s) / kHalf;
        shoulders.push_back(centre + glm::vec2{x, std::sqrt(std::max(0.0F, radius * radius - x * x))});
    }
    emit(shoulders, body);
    auto head = [&](int from, int to) {
        std::vector<glm::vec2> points;
        for (int s = from; s <= to; ++s) {
            const float angle = 2 * kPi * static_cast<float>(s) / kSegments;
            points.push_back(centre + glm::vec2{std::cos(angle) * radius * 0.32F,
                                                std::sin(angle) * radius * 0.38F - radius * 0.14F});
        }
        return points;
    };
    // Stops one step short, as the last step would repeat the first point.
    emit(head(0, kSegments - 1), body);
    // From a quarter to three quarters of the turn the cosine is negative: this is the left half,
    // closed down the middle and laid over the whole head.
    emit(head(kSegments / 4, kSegments * 3 / 4), lit);
}
