/*
 * Turns lines of text into white textures and caches them by font, size and text. Get looks in
 * that cache first; on a miss it asks Face for an open font, renders the line and keeps only its
 * alpha. Lines and faces are both stamped with frame_, which EndFrame advances before dropping
 * what has gone unused too long, so the ageing depends on EndFrame being called once a frame.
 */
#include "engine/render/TextRaster.h"

#include <SDL2/SDL_ttf.h>

#include "engine/Log.h"
#include "engine/files/Assets.h"
#include "engine/render/Texture.h"

namespace engine {

TextRaster::TextRaster() {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error("Text cannot be drawn: {}", TTF_GetError());
}

TextRaster::~TextRaster() {
    for (auto& [key, face] : faces_) TTF_CloseFont(face.font);
}

TTF_Font* TextRaster::Face(const std::string& font, int pixelSize) {
    auto key = std::make_pair(font, pixelSize);
    if (auto it = faces_.find(key); it != faces_.end()) {
        it->second.lastUsed = frame_;
        return it->second.font;
    }
    // Failure is remembered by font alone: after one failed open, a size that is not already open
    // returns null without another try or log entry.
    if (missing_.contains(font)) return nullptr;
    const std::string path = Assets::PathOf(font).string();
    TTF_Font* face = TTF_OpenFont(path.c_str(), pixelSize);
    if (!face) {
        Log::Error("Cannot open font {}: {}", path, TTF_GetError());
        missing_.insert(font);
        return nullptr;
    }
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    faces_[key] = {face, frame_};
    return face;
}

std::shared_ptr<Texture> TextRaster::Get(const std::string& font, int pixelSize, const std::string& text) {
    auto key = std::make_tuple(font, pixelSize, text);
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    // A cached line returns before this, so it does not refresh its face. The face may be closed
    // while its lines live on, since textures hold their own pixels.
    TTF_Font* face = Face(font, pixelSize);
    if (!face) return nullptr;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        Log::Warning("Cannot render text in {}: {}", font, TTF_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    // White everywhere, the coverage in alpha: the colour comes from the command.
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4, 255);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        // Source rows step by pitch, which may include padding, while the target is packed: at
        // width 3, the alpha of x 1, y 2 lands at (2 * 3 + 1) * 4 + 3 = 31.
        for (int x = 0; x < rgba->w; ++x) pixels[(static_cast<size_t>(y) * rgba->w + x) * 4 + 3] = row[x * 4 + 3];
    }
    SDL_UnlockSurface(rgba);
    auto texture = Texture::FromPixels(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    lines_[key] = {texture, frame_};
    return texture;
}

void TextRaster::EndFrame() {
    ++frame_;
    // An entry last used in frame 10 stays while frame_ is up to 190 and goes when it reaches 191.
    const auto stale = [this](uint64_t lastUsed) { return lastUsed + kKeepFrames < frame_; };
    std::erase_if(lines_, [&](const auto& entry) { return stale(entry.second.lastUsed); });
    std::erase_if(faces_, [&](const auto& entry) {
        if (!stale(entry.second.lastUsed)) return false;
        TTF_CloseFont(entry.second.font);
        return true;
    });
}

} // namespace engine
