#pragma once

#include <string>
#include <string_view>

struct _TTF_Font;

namespace engine {

/// One face opened at one size with SDL_ttf, for measuring. Faces stay open for the life of the program, one per
/// file and size. Sizes are canvas units rounded to whole ones: a text is laid out at the size it is given, and
/// rasterised later at the size the window shows it.
class Font {
public:
    /// The face in the file at `path` (an asset path, or an absolute one), or none when it cannot be opened: that
    /// is logged once per file and size.
    [[nodiscard]] static Font* Get(const std::string& path, float size);

    explicit Font(_TTF_Font* font) : font_(font) {}
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The advance of a line of UTF-8 text.
    [[nodiscard]] float Width(std::string_view text) const;
    /// From one line's top to the next one's.
    [[nodiscard]] float LineHeight() const;
    [[nodiscard]] bool HasGlyph(char32_t c) const;

private:
    _TTF_Font* font_;
};

} // namespace engine
