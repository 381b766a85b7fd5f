/*
 * Turns a picture or a plain coloured box into quads on the layer's command list. Draw settles the
 * colour and the box, then emits one quad, or up to nine when a 9-slice border is set. Both paths
 * go through AddQuad, which applies the angle, the texture coordinates and the blend mode.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace engine {

Image& Image::SetNativeSize(float scale) {
    // Without a texture the box keeps its size.
    if (texture) Box().SetSize(glm::vec2(texture->Width(), texture->Height()) * scale);
    return *this;
}

void Image::AddQuad(DrawContext& context, const Rect& box, const Rect& uvBox, Color shown) const {
    QuadCommand quad;
    quad.corners = {glm::vec3(box.x, box.y, 0), glm::vec3(box.x + box.w, box.y, 0),
                    glm::vec3(box.x + box.w, box.y + box.h, 0), glm::vec3(box.x, box.y + box.h, 0)};
    // The canvas runs y down, so this turns clockwise: at 90 degrees an offset of (1, 0) becomes
    // (0, 1), below the centre.
    if (angle != 0) {
        const glm::vec2 centre = box.Center();
        const float c = std::cos(glm::radians(angle)), s = std::sin(glm::radians(angle));
        for (auto& corner : quad.corners) {
            const glm::vec2 d = glm::vec2(corner) - centre;
            corner = glm::vec3(centre + glm::vec2{c * d.x - s * d.y, s * d.x + c * d.y}, 0);
        }
    }
    quad.uv = {glm::vec2(uvBox.x, uvBox.y), glm::vec2(uvBox.x + uvBox.w, uvBox.y),
               glm::vec2(uvBox.x + uvBox.w, uvBox.y + uvBox.h), glm::vec2(uvBox.x, uvBox.y + uvBox.h)};
    quad.texture = texture;
    quad.color = shown;
    quad.blend = blend;
    context.layer.commands.emplace_back(std::move(quad));
}

void Image::Draw(DrawContext& context) {
    const Color shown = Shown(context, color);
    if (shown.a <= 0) return;
    Rect box = GetRect();
    const bool sized = texture && texture->Width() > 0 && texture->Height() > 0;
    if (preserveAspect && sized && box.w > 0 && box.h > 0) {
        // The shape is that of the part picked by uv: the left half of a 200 by 100 texture has an
        // aspect of 1. In a 300 by 100 box it is drawn 100 by 100, moved in by 100 from the left.
        const float aspect =
            static_cast<float>(texture->Width()) * uv.w / (static_cast<float>(texture->Height()) * uv.h);
        const float w = std::min(box.w, box.h * aspect), h = w / aspect;
        box = {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
    }
    // Slicing divides by the texture's size, so a missing or empty texture takes the plain path.
    const bool sliced = sized && (slice.left > 0 || slice.top > 0 || slice.right > 0 || slice.bottom > 0);
    if (!sliced) {
        AddQuad(context, box, uv, shown);
        return;
    }
    // Borders shrink alike when the box is smaller than the two of them together.
    const float fitX = std::min(1.0F, box.w / std::max(1e-3F, (slice.left + slice.right) * sliceScale));
    const float fitY = std::min(1.0F, box.h / std::max(1e-3F, (slice.top + slice.bottom) * sliceScale));
    // With borders of 20 at scale 1, a box 100 wide is cut at 0, 20, 80 and 100. One 20 wide has a
    // fitX of 0.5 and is cut at 0, 10, 10 and 20.
    const float xs[4] = {box.x, box.x + slice.left * sliceScale * fitX, box.x + box.w - slice.right * sliceScale * fitX,
                         box.x + box.w};
    const float ys[4] = {box.y, box.y + slice.top * sliceScale * fitY, box.y + box.h - slice.bottom * sliceScale * fitY,
                         box.y + box.h};
    const auto tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    const float us[4] = {uv.x, uv.x + slice.left / tw * uv.w, uv.x + uv.w - slice.right / tw * uv.w, uv.x + uv.w};
    const float vs[4] = {uv.y, uv.y + slice.top / th * uv.h, uv.y + uv.h - slice.bottom / th * uv.h, uv.y + uv.h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // Borders of zero, or a box with no room for the middle, leave empty parts.
            if (part.w <= 0 || part.h <= 0) continue;
            AddQuad(context, part, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, shown);
        }
}

} // namespace engine
