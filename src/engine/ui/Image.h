#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A picture in its box, tinted by its colour; without a texture, a box of plain colour. `uv` picks a part of the
/// texture. With `preserveAspect` the picture keeps its shape and sits centred in the box. A 9-slice keeps the
/// borders `slice` (in texture pixels, drawn `sliceScale` units per pixel) at their size and stretches the middle.
class Image final : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};
    bool preserveAspect = false;
    Insets slice;
    float sliceScale = 1;
    Blend blend = Blend::Alpha;
    /// Turns the picture about its box's centre, in degrees, clockwise on the screen; its box does not turn.
    float angle = 0;

    Image() = default;
    explicit Image(Color fill) { color = fill; }
    explicit Image(std::shared_ptr<Texture> picture) : texture(std::move(picture)) {}

    /// Sizes the box to the texture's pixels times `scale`.
    Image& SetNativeSize(float scale = 1);
    void Draw(DrawContext& context) override;

private:
    void AddQuad(DrawContext& context, const Rect& box, const Rect& uvBox, Color shown) const;
};

} // namespace engine
