/*
 * Crops a picture by writing its uv rectangle, and pins other boxes to points of the cropped
 * picture. CoverFit computes the crop from the box and texture shapes each late frame; OnPicture
 * reads that rectangle back to place its anchors.
 */
#include "screens/helpers/CoverFit.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void CoverFit::OnLateFrame() {
    auto* image = Get<Image>();
    if (!image || !image->texture || image->texture->Width() <= 0 || image->texture->Height() <= 0) return;
    const Rect box = image->GetRect();
    if (box.w <= 0 || box.h <= 0) return;
    const float boxShape = box.w / box.h;
    const float pictureShape =
        static_cast<float>(image->texture->Width()) / static_cast<float>(image->texture->Height());
    // The share of the picture that shows, across and down, before the zoom.
    float w = 1, h = 1;
    // A 4:3 box on a 16:9 picture shows the full height and 0.75 of the width.
    if (boxShape >= pictureShape)
        h = pictureShape / boxShape;
    else
        w = boxShape / pictureShape;
    const float z = std::max(zoom, 1.0F);
    w /= z;
    h /= z;
    // The clamp keeps the crop inside the picture: with h at 0.8, a focus of 1 gives y 0.2, not
    // 0.6.
    const float x = std::clamp(focus.x - w / 2, 0.0F, 1 - w);
    const float y = std::clamp(focus.y - h / 2, 0.0F, 1 - h);
    image->uv = Rect{x, y, w, h};
}

void OnPicture::OnLateFrame() {
    auto* image = picture.Get();
    if (!image || image->uv.w <= 0 || image->uv.h <= 0) return;
    const glm::vec2 at{(point.x - image->uv.x) / image->uv.w, (point.y - image->uv.y) / image->uv.h};
    auto& rect = RectOf(GetNode());
    if (rect.AnchorMin() != at || rect.AnchorMax() != at) {
        // The size is read before the anchors move, so that it can be restored afterwards.
        const glm::vec2 size = rect.HandSize();
        rect.SetAnchors(at, at);
        rect.SetSize(size);
        rect.SetPosition({0, 0});
    }
}
