/*
 * Builds textures from asset files, encoded bytes or raw pixels; all three ways end in FromPixels,
 * which checks the size against the data. Load and Decode first pass their surface through
 * TakePixels, which gives packed RGBA whatever the source format. Only Load sets a path and uses
 * the weak cache, so a texture from the other two lives just as long as its holders keep it.
 */
#include "engine/render/Texture.h"

#include <map>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/Log.h"
#include "engine/files/Assets.h"

namespace engine {

namespace {
// Weak, so that a picture nobody shows any more leaves memory; the next Load reads it again.
std::map<std::string, std::weak_ptr<Texture>, std::less<>>& Cache() {
    static std::map<std::string, std::weak_ptr<Texture>, std::less<>> cache;
    return cache;
}

// The surface's pixels as RGBA rows without padding; frees the surface. None when it cannot be converted.
std::optional<std::vector<uint8_t>> TakePixels(SDL_Surface* loaded, int& width, int& height) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check below, so a failed conversion does not leak the source surface.
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    width = rgba->w;
    height = rgba->h;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    SDL_LockSurface(rgba);
    for (int row = 0; row < height; ++row) {
        const auto* source = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch;
        // Copied row by row because pitch may exceed width * 4: with width 3 and a pitch of 16,
        // row 2 is read from byte 32 and written at byte 24.
        std::copy_n(source, static_cast<size_t>(width) * 4, pixels.begin() + static_cast<ptrdiff_t>(row) * width * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return pixels;
}

// Uses the non-throwing file check, so a folder or a path that cannot be queried is also logged as
// missing. Width and height are written only on success.
std::optional<std::vector<uint8_t>> ReadRgba(const std::filesystem::path& file, int& width, int& height) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Log::Error("Missing picture {}", file.string());
        return std::nullopt;
    }
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log::Error("Broken picture {}: {}", file.string(), IMG_GetError());
        return std::nullopt;
    }
    auto pixels = TakePixels(loaded, width, height);
    if (!pixels) Log::Error("Broken picture {}: {}", file.string(), SDL_GetError());
    return pixels;
}
} // namespace

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    auto& cache = Cache();
    // An entry may outlive its texture; lock() then gives null and the file is read again below.
    if (auto it = cache.find(path); it != cache.end())
        if (auto texture = it->second.lock()) return texture;
    int width = 0, height = 0;
    auto pixels = ReadRgba(Assets::PathOf(path), width, height);
    if (!pixels) return nullptr;
    auto texture = FromPixels(width, height, std::move(*pixels));
    texture->path_ = path;
    // Swept only after a successful read, so cache hits do not pay for it. Without it the map
    // would keep a key for every path ever loaded.
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    cache[path] = texture;
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes, int maxSide, const char* format) {
    if (bytes.empty()) return nullptr;
    // The stream borrows the caller's bytes without copying, which is enough because decoding ends
    // before this returns.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    // The 1 passes the stream to SDL_image, which closes it on failure too, so it is not closed
    // here.
    SDL_Surface* loaded = format ? IMG_LoadTyped_RW(stream, 1, format) : IMG_Load_RW(stream, 1);
    if (!loaded) return nullptr;
    // The limit is inclusive: with maxSide 64, 64x10 passes and 65x10 does not. A refused picture
    // is dropped before the cost of conversion.
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > maxSide || loaded->h > maxSide) {
        SDL_FreeSurface(loaded);
        return nullptr;
    }
    int width = 0, height = 0;
    auto pixels = TakePixels(loaded, width, height);
    return pixels ? FromPixels(width, height, std::move(*pixels)) : nullptr;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba, bool repeat) {
    // Clamping keeps a negative side from turning into a huge size_t. A 2x3 picture needs 2 * 3 *
    // 4 = 24 bytes.
    const size_t expected = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * 4;
    if (width <= 0 || height <= 0) {
        Log::Error("A picture cannot be {}x{} pixels", width, height);
        return nullptr;
    }
    if (rgba.size() != expected) {
        Log::Error("A picture of {}x{} pixels given {} bytes instead of {}", width, height, rgba.size(), expected);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->width_ = width;
    texture->height_ = height;
    texture->repeat_ = repeat;
    texture->pixels_ = std::move(rgba);
    return texture;
}

} // namespace engine
