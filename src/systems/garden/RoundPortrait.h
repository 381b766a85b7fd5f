#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

/// A face in a round frame, as the garden's talk shows the people met and the player: the picture cut to a disc
/// on a dark ground, ringed in light. Without a picture the frame holds a quiet silhouette, never an empty disc.
class RoundPortrait final : public engine::Graphic {
public:
    std::shared_ptr<engine::Texture> texture;
    engine::Rect uv{0, 0, 1, 1};
    engine::Color ground = engine::Color::Hex("#15304A");
    engine::Color ring = engine::Color::Hex("#F2EBDD");
    float ringWidth = 3;

    /// Shows the sprite; none, or one without a picture, leaves the silhouette.
    void Set(std::shared_ptr<engine::Texture> picture, engine::Rect part = {0, 0, 1, 1});
    [[nodiscard]] bool HasPicture() const { return texture != nullptr; }

    void Draw(engine::DrawContext& context) override;

private:
    void DrawSilhouette(engine::DrawContext& context, glm::vec2 centre, float radius) const;
};
