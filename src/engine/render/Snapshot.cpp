/*
 * Wraps the caller's pixels in an SDL surface without copying them and has SDL_image write the
 * PNG, logging each failure.
 */
#include "engine/render/Snapshot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/Log.h"

namespace engine {

bool SavePng(const std::filesystem::path& file, glm::ivec2 size, const std::vector<uint8_t>& rgba) {
    // The surface reads straight from the vector, so a short one would be read past its end: 2x3
    // pixels need exactly 24 bytes.
    if (size.x <= 0 || size.y <= 0 || rgba.size() != static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4) {
        Log::Error("No picture {}: {}x{} pixels given {} bytes", file.string(), size.x, size.y, rgba.size());
        return false;
    }
    // SDL only reads the pixels here, though its signature asks for them writable.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), size.x, size.y, 32,
                                                              size.x * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("No picture {}: {}", file.string(), SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) Log::Error("Cannot write picture {}: {}", file.string(), IMG_GetError());
    // Frees the surface alone; the pixels still belong to `rgba`.
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace engine
