/*
 * Opens fonts on demand and measures text with SDL_ttf. Get lends out pointers to faces that its
 * static map owns, keyed by path and whole size.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include <SDL_ttf.h>

#include "engine/Log.h"
#include "engine/files/Assets.h"

namespace engine {

Font* Font::Get(const std::string& path, float size) {
    static std::map<std::pair<std::string, int>, std::unique_ptr<Font>> open;
    // Sizes 15.6 and 16.4 both become 16 and share a face; anything that rounds below 1 becomes 1.
    const int pixels = std::max(1, static_cast<int>(std::lround(size)));
    const auto key = std::make_pair(path, pixels);
    if (auto it = open.find(key); it != open.end()) return it->second.get();
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error("Cannot start SDL_ttf: {}", TTF_GetError());
    const std::string file = Assets::PathOf(path).string();
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
    if (font)
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT); // as the text is drawn, so that measures agree
    else
        Log::Error("Cannot open font {} at size {}: {}", file, pixels, TTF_GetError());
    // The slot is made even on failure: its null makes later calls return at once, without another
    // try or log line.
    auto& slot = open[key];
    if (font) slot = std::make_unique<Font>(font);
    return slot.get();
}

Font::~Font() {
    // The static map dies at program exit, possibly after SDL_ttf has shut down, when faces may no
    // longer be closed.
    if (TTF_WasInit()) TTF_CloseFont(font_);
}

float Font::Width(std::string_view text) const {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    const std::string copy(text); // SDL_ttf wants a terminated string
    if (TTF_SizeUTF8(font_, copy.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

float Font::LineHeight() const { return static_cast<float>(TTF_FontLineSkip(font_)); }

bool Font::HasGlyph(char32_t c) const { return TTF_GlyphIsProvided32(font_, static_cast<Uint32>(c)) != 0; }

} // namespace engine
