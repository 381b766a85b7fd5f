#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/net/WebPicture.h"
#include "engine/render/Texture.h"

using engine::DecodePicture;
using engine::PictureSize;

namespace {

// A picture of `width` by `height` as SDL_image writes it ("png", "jpg" or "bmp"), read back as bytes.
std::string Encoded(int width, int height, const std::string& format) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    EXPECT_NE(surface, nullptr);
    if (!surface) return {};
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 120, 40, 255));
    const auto path =
        std::filesystem::temp_directory_path() / ("vv-picture-" + std::to_string(getpid()) + "." + format);
    if (format == "png") IMG_SavePNG(surface, path.c_str());
    if (format == "jpg") IMG_SaveJPG(surface, path.c_str(), 90);
    if (format == "bmp") SDL_SaveBMP(surface, path.c_str());
    SDL_FreeSurface(surface);
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(path);
    EXPECT_FALSE(bytes.empty()) << format;
    return bytes;
}

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) bytes += static_cast<char>(v);
    return bytes;
}

// The bytes of a format's header and nothing after: what a picture claims before a byte of it is decoded.
const std::string kPng = "\x89PNG\r\n\x1A\n" + Bytes({0, 0, 0, 13}) + "IHDR";
std::string PngClaiming(int64_t width, int64_t height) {
    auto big = [](int64_t v) {
        return Bytes({int(v >> 24 & 255), int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)});
    };
    return kPng + big(width) + big(height) + Bytes({8, 6, 0, 0, 0});
}

} // namespace

TEST(WebPicture, ReadsTheSizeThatEachWebFormatsHeaderAnnounces) {
    const struct {
        const char* what;
        std::string bytes;
        std::optional<glm::ivec2> size;
    } cases[] = {
        {"a png", PngClaiming(640, 360), glm::ivec2{640, 360}},
        {"a png claiming more than an int", PngClaiming(0xFFFFFFFFLL, 2), glm::ivec2{1 << 30, 2}},
        {"a png cut in its header", PngClaiming(640, 360).substr(0, 20), std::nullopt},
        // A comment segment, then the frame: height 0x0102, width 0x0304.
        {"a jpeg", Bytes({0xFF, 0xD8, 0xFF, 0xFE, 0, 4, 'h', 'i', 0xFF, 0xC2, 0, 17, 8, 1, 2, 3, 4, 3}),
         glm::ivec2{0x0304, 0x0102}},
        {"a jpeg that scans before any frame", Bytes({0xFF, 0xD8, 0xFF, 0xDA, 0, 8, 0, 0, 0, 0, 0, 0}), std::nullopt},
        // A screen of 10x20 with no colour table, a graphic control extension, then a frame of 300x5.
        {"a gif whose first frame is wider than its screen",
         "GIF89a" + Bytes({10, 0, 20, 0, 0, 0, 0, 0x21, 0xF9, 4, 0, 0, 0, 0, 0, 0x2C, 0, 0, 0, 0, 0x2C, 1, 5, 0, 0}),
         glm::ivec2{300, 20}},
        {"a gif with a colour table",
         "GIF87a" + Bytes({7, 0, 9, 0, 0x80, 0, 0, 1, 2, 3, 4, 5, 6, 0x2C, 0, 0, 0, 0, 7, 0, 9, 0, 0}),
         glm::ivec2{7, 9}},
        {"a webp of the extended kind",
         "RIFF" + Bytes({0, 0, 0, 0}) + "WEBPVP8X" + Bytes({10, 0, 0, 0, 0, 0, 0, 0, 0x1F, 0x03, 0, 0xDF, 0x01, 0}),
         glm::ivec2{800, 480}},
        {"a lossless webp",
         "RIFF" + Bytes({0, 0, 0, 0}) + "WEBPVP8L" + Bytes({0, 0, 0, 0, 0x2F, 99, 0xC0, 0x18, 0, 0, 0, 0, 0, 0}),
         glm::ivec2{100, 100}},
        {"a lossy webp",
         "RIFF" + Bytes({0, 0, 0, 0}) + "WEBPVP8 " + Bytes({0, 0, 0, 0, 0, 0, 0, 0x9D, 0x01, 0x2A, 64, 0, 32, 0}),
         glm::ivec2{64, 32}},
        {"words", "just some words, long enough to be a header", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(PictureSize(c.bytes), c.size) << c.what;
}

TEST(WebPicture, DecodesTheWebsFormatsAndAgreesWithWhatTheirHeadersSay) {
    for (const char* format : {"png", "jpg"}) {
        const std::string bytes = Encoded(37, 21, format);
        EXPECT_EQ(PictureSize(bytes), (glm::ivec2{37, 21})) << format;
        const auto picture = DecodePicture(bytes);
        ASSERT_NE(picture, nullptr) << format;
        EXPECT_EQ(picture->Width(), 37) << format;
        EXPECT_EQ(picture->Height(), 21) << format;
        // Larger than the caller allows on either side: refused.
        EXPECT_EQ(DecodePicture(bytes, 36), nullptr) << format;
        EXPECT_NE(DecodePicture(bytes, 37), nullptr) << format;
    }
}

TEST(WebPicture, RefusesWhatIsNoWebPictureOrClaimsTooMuch) {
    // A picture in a format that is not the web's, though SDL_image could read it.
    EXPECT_EQ(DecodePicture(Encoded(8, 8, "bmp")), nullptr);
    // A few bytes that claim a huge picture are refused on their word, and a broken one too.
    EXPECT_EQ(DecodePicture(PngClaiming(60000, 60000)), nullptr);
    EXPECT_EQ(DecodePicture(PngClaiming(16, 16)), nullptr);
    EXPECT_EQ(DecodePicture("not a picture at all"), nullptr);
}
