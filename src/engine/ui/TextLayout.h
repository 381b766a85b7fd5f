#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// How a block of text looks and breaks. `font` is a face's asset path (or an absolute path); `size` is in canvas
/// units; `maxLines` 0 allows any number of lines; `lineSpacing` scales the face's own line height.
struct TextStyle {
    std::string font{};
    float size = 22;
    Color color{};
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    bool wrap = true;
    int maxLines = 0;
    float lineSpacing = 1;
    bool capitals = false; // shown in capitals, whatever the text says
    bool markup = true;    // false: tags are words like any other, for text that comes from outside the game
};

/// A block of text laid out in a box: one command per line and colour run, placed relative to the box's top left.
struct TextBlock {
    std::vector<TextCommand> commands;
    Rect extent; // the lines' own box, relative to the box's top left, after alignment
    int lines = 0;
    bool cut = false;          // lines beyond maxLines were dropped
    bool missingGlyph = false; // the face lacks a character, or the face could not be opened
    /// True when every line is shown, every character can be drawn, and the lines lie inside the box.
    [[nodiscard]] bool Fits(glm::vec2 box) const;
};

/// Lays out text with colour tags (see ParseMarkup) in a box. Lines break at spaces, at explicit newlines, and
/// between the characters of Chinese, Japanese and Korean text (punctuation that may not start a line stays with
/// the character before it); a word wider than the box breaks between characters. Without `wrap`, only newlines
/// break. A box of unbounded width measures the text as it would run.
[[nodiscard]] TextBlock LayOutText(std::string_view markup, const TextStyle& style, glm::vec2 box);

inline constexpr float kUnboundedWidth = std::numeric_limits<float>::infinity();

} // namespace engine
