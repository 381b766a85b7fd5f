#include "engine/net/WebPicture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

namespace {

struct Header {
    const char* type; // as SDL_image names the format
    glm::ivec2 size;
};

int Byte(std::string_view b, size_t at) { return static_cast<unsigned char>(b[at]); }
int Big16(std::string_view b, size_t at) { return Byte(b, at) << 8 | Byte(b, at + 1); }
int Little16(std::string_view b, size_t at) { return Byte(b, at) | Byte(b, at + 1) << 8; }
int Little24(std::string_view b, size_t at) { return Little16(b, at) | Byte(b, at + 2) << 16; }
int64_t Big32(std::string_view b, size_t at) { return int64_t{Big16(b, at)} << 16 | Big16(b, at + 2); }

// A side past any picture we take is kept as the largest an int holds well.
std::optional<glm::ivec2> Sized(int64_t width, int64_t height) {
    constexpr int64_t kLargest = 1 << 30;
    return glm::ivec2{static_cast<int>(std::min(width, kLargest)), static_cast<int>(std::min(height, kLargest))};
}

std::optional<glm::ivec2> PngSize(std::string_view b) {
    // The signature, then the first chunk, which must be the header.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
    return Sized(Big32(b, 16), Big32(b, 20));
}

std::optional<glm::ivec2> JpegSize(std::string_view b) {
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (Byte(b, at) != 0xFF) return std::nullopt;
        const int marker = Byte(b, at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) { // markers without a length
            at += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) return std::nullopt; // the scan, or the end, before any frame
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) return std::nullopt;
            return Sized(Big16(b, at + 7), Big16(b, at + 5));
        }
        const int length = Big16(b, at + 2);
        if (length < 2) return std::nullopt;
        at += 2 + static_cast<size_t>(length);
    }
    return std::nullopt;
}

std::optional<glm::ivec2> GifSize(std::string_view b) {
    if (b.size() < 13) return std::nullopt;
    glm::ivec2 size{Little16(b, 6), Little16(b, 8)};
    size_t at = 13;
    if (Byte(b, 10) & 0x80) at += size_t{3} << ((Byte(b, 10) & 0x07) + 1); // the global colour table
    // The first frame is decoded at its own size, which may exceed the screen's.
    while (at < b.size()) {
        const int block = Byte(b, at);
        if (block == 0x2C) {
            if (at + 9 > b.size()) return std::nullopt;
            return glm::ivec2{std::max(size.x, Little16(b, at + 5)), std::max(size.y, Little16(b, at + 7))};
        }
        if (block != 0x21 || at + 2 > b.size()) return std::nullopt;
        at += 2; // an extension: its label, then sub-blocks up to an empty one
        while (at < b.size() && Byte(b, at) != 0) at += 1 + static_cast<size_t>(Byte(b, at));
        ++at;
    }
    return std::nullopt;
}

std::optional<glm::ivec2> WebpSize(std::string_view b) {
    if (b.size() < 30) return std::nullopt;
    const std::string_view chunk = b.substr(12, 4);
    if (chunk == "VP8X") return Sized(Little24(b, 24) + 1, Little24(b, 27) + 1);
    if (chunk == "VP8 ") return Sized(Little16(b, 26) & 0x3FFF, Little16(b, 28) & 0x3FFF);
    if (chunk == "VP8L") {
        const int64_t bits = Little16(b, 21) | int64_t{Little16(b, 23)} << 16;
        return Sized((bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
    }
    return std::nullopt;
}

std::optional<Header> ReadHeader(std::string_view b) {
    std::optional<glm::ivec2> size;
    const char* type = nullptr;
    if (b.starts_with("\x89PNG\r\n\x1A\n")) {
        type = "PNG";
        size = PngSize(b);
    } else if (b.starts_with("\xFF\xD8")) {
        type = "JPG";
        size = JpegSize(b);
    } else if (b.starts_with("GIF87a") || b.starts_with("GIF89a")) {
        type = "GIF";
        size = GifSize(b);
    } else if (b.size() >= 12 && b.starts_with("RIFF") && b.substr(8, 4) == "WEBP") {
        type = "WEBP";
        size = WebpSize(b);
    }
    if (!size) return std::nullopt;
    return Header{type, *size};
}

} // namespace

std::optional<glm::ivec2> PictureSize(std::string_view bytes) {
    const auto header = ReadHeader(bytes);
    return header ? std::optional(header->size) : std::nullopt;
}

std::shared_ptr<Texture> DecodePicture(std::string_view bytes, int maxSide) {
    const auto header = ReadHeader(bytes);
    if (!header || header->size.x <= 0 || header->size.y <= 0 || header->size.x > maxSide || header->size.y > maxSide)
        return nullptr;
    // Decoded as the format whose header was read, never as another one that SDL_image would guess.
    return Texture::Decode(bytes, maxSide, header->type);
}

} // namespace engine
