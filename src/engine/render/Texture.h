#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture: its size and RGBA pixels, loaded by asset path. The renderer uploads it on first use and keeps the
/// GPU copy; without a graphics context only the size and pixels exist, which is all that layout needs.
class Texture {
public:
    /// From the asset folder, cached by path; a missing or unreadable file is logged with its path and gives none.
    static std::shared_ptr<Texture> Load(const std::string& path);
    /// A picture from memory, in `format` ("PNG", "JPG"...) or whichever SDL_image recognises. None when the bytes
    /// are not a picture or when it is larger than `maxSide` pixels on a side. Nothing is logged; the caller
    /// decides what a failure means.
    [[nodiscard]] static std::shared_ptr<Texture> Decode(std::string_view bytes, int maxSide,
                                                         const char* format = nullptr);
    /// From pixels made at run time (noise bakes, colour ramps); `rgba` holds width * height * 4 bytes.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba, bool repeat = false);

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] const std::string& Path() const { return path_; }
    [[nodiscard]] const std::vector<uint8_t>& Pixels() const { return pixels_; }
    [[nodiscard]] bool Repeats() const { return repeat_; }

    /// The renderer's handle, 0 until uploaded.
    uint32_t gpuHandle = 0;

private:
    int width_ = 0, height_ = 0;
    bool repeat_ = false;
    std::string path_;
    std::vector<uint8_t> pixels_;
};

} // namespace engine
