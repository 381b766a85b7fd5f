#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture;

/// Lines of text as pictures, rasterised by SDL_ttf at the pixel size at which they show: white, with the glyphs'
/// coverage as alpha, so that one picture serves every colour. Pictures and faces that have not been drawn for a
/// while are let go; a face that cannot be opened is reported once.
class TextRaster {
public:
    static constexpr uint64_t kKeepFrames = 180;

    TextRaster();
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    /// `font` is an asset path; none when the face is missing or the line renders to nothing.
    std::shared_ptr<Texture> Get(const std::string& font, int pixelSize, const std::string& text);
    /// Ends a frame: lets go of what this frame and the ones before it did not use.
    void EndFrame();

private:
    TTF_Font* Face(const std::string& font, int pixelSize);

    struct Line {
        std::shared_ptr<Texture> texture;
        uint64_t lastUsed = 0;
    };
    struct OpenFace {
        TTF_Font* font = nullptr;
        uint64_t lastUsed = 0;
    };
    std::map<std::tuple<std::string, int, std::string>, Line> lines_;
    std::map<std::pair<std::string, int>, OpenFace> faces_;
    std::set<std::string> missing_;
    uint64_t frame_ = 0;
};

} // namespace engine
