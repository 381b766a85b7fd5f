/*
 * Turns a sheet's JSON layout into sprites that share one texture. ReadSpriteLayout first parses
 * the entries into plain rectangles, then checks each against the picture and passes those that
 * fit to MakeSprite, which derives the texture coordinates. WholePictureSprite uses the same
 * builder for a picture without a layout. Mistakes go to the ContentReport, so fewer sprites may
 * come back than the layout lists.
 */
#include "core/SpriteSheetLayout.h"

#include <algorithm>

#include "core/ContentReader.h"

namespace {

struct SpriteRect {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
};

// Writes `field` only once all five members have been read, so a faulty entry does not leave it
// half filled.
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, SpriteRect& field) {
    ObjectReader reader(value, key, report);
    if (!reader.IsObject()) return false;
    SpriteRect rect;
    reader.Required("name", rect.name);
    reader.Required("x", rect.x);
    reader.Required("y", rect.y);
    reader.Required("w", rect.w);
    reader.Required("h", rect.h);
    if (!reader.Ok()) return false;
    field = std::move(rect);
    return true;
}

std::shared_ptr<Sprite> MakeSprite(std::string name, const std::shared_ptr<engine::Texture>& texture,
                                   engine::Rect pixels, int width, int height) {
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = std::move(name);
    sprite->Texture = texture;
    sprite->Pixels = pixels;
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // Needs a width and height above 0. In a picture 256 pixels wide, an x of 64 and a w of 128
    // become 0.25 and 0.5.
    sprite->Uv = {pixels.x / w, pixels.y / h, pixels.w / w, pixels.h / h};
    return sprite;
}

} // namespace

std::vector<std::shared_ptr<Sprite>> ReadSpriteLayout(const nlohmann::json& layout,
                                                      const std::shared_ptr<engine::Texture>& texture, int width,
                                                      int height, ContentReport& report) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    if (width <= 0 || height <= 0) {
        report.FileMistake("the picture beside this layout is empty");
        return sprites;
    }
    std::vector<SpriteRect> rects;
    {
        ObjectReader top(layout, "", report);
        top.Required("sprites", rects);
    }
    for (size_t i = 0; i < rects.size(); ++i) {
        const auto& r = rects[i];
        // Touching the edge is allowed: in a width of 256, an x of 192 with a w of 64 fits, while
        // an x of 193 does not.
        if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > width || r.y + r.h > height) {
            report.Mistake(fmt::format("sprites[{}]", i),
                           fmt::format("'{}' does not lie within the {}x{} picture", r.name, width, height));
            continue;
        }
        const engine::Rect pixels{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                                  static_cast<float>(r.h)};
        sprites.push_back(MakeSprite(r.name, texture, pixels, width, height));
    }
    return sprites;
}

std::shared_ptr<Sprite> WholePictureSprite(std::string name, const std::shared_ptr<engine::Texture>& texture, int width,
                                           int height) {
    const engine::Rect pixels{0, 0, static_cast<float>(width), static_cast<float>(height)};
    // A size of 0 is raised to 1 to give MakeSprite a usable divisor; the Uv it computes is then
    // replaced by the full range.
    auto sprite = MakeSprite(std::move(name), texture, pixels, std::max(width, 1), std::max(height, 1));
    sprite->Uv = {0, 0, 1, 1};
    return sprite;
}
