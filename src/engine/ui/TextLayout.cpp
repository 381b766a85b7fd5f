/*
 * Turns marked-up text into draw commands placed in a box. LayOutText joins the parsed spans into
 * one plain string and records each colour as a byte range of it; BreakLines cuts that string into
 * lines, and the Measurer splits the lines at colour borders for measuring and drawing. They all
 * share byte offsets into that one string, so it must not change once the runs are recorded.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

/// Closing punctuation, which a line may not start with.
bool ClingsToPrevious(char32_t c) {
    static constexpr std::u32string_view kClinging = U",.!?;:)\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF1B\uFF1A\uFF09"
                                                     U"\u300D\u300F\u3009\u300B\u2019\u201D";
    return kClinging.find(c) != std::u32string_view::npos;
}

/// A piece of text between break opportunities, as a byte range of the text without tags.
struct Token {
    enum Kind { Word, Space, Newline } kind;
    size_t begin, end;
    bool cjk = false;
};

// Every byte lands in one token, in order. A Latin word grows until a space, a newline or a CJK
// character that does not cling: "Go, 日本。" gives "Go,", a space, "日" and "本。".
std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = at;
        const char32_t c = utf8::Next(text, at);
        Token* last = tokens.empty() ? nullptr : &tokens.back();
        if (c == '\n') {
            tokens.push_back({Token::Newline, start, at});
        } else if (c == ' ' || c == '\t') {
            tokens.push_back({Token::Space, start, at});
        } else if (last && last->kind == Token::Word && last->end == start &&
                   (ClingsToPrevious(c) || (!IsCjk(c) && !last->cjk))) {
            last->end = at;
        } else {
            tokens.push_back({Token::Word, start, at, IsCjk(c)});
        }
    }
    return tokens;
}

struct Run {
    size_t begin, end; // bytes of the text without tags
    std::optional<Color> color;
};

class Measurer {
public:
    Measurer(const Font& font, std::string_view text, const std::vector<Run>& runs)
        : font_(font), text_(text), runs_(runs) {}

    /// Calls `piece(begin, end, run)` for each part of [begin, end) that lies in one colour run.
    template <class F>
    void Pieces(size_t begin, size_t end, F piece) const {
        for (auto& run : runs_) {
            const size_t b = std::max(begin, run.begin), e = std::min(end, run.end);
            if (b < e) piece(b, e, run);
        }
    }
    [[nodiscard]] float Width(size_t begin, size_t end) const {
        float width = 0;
        // Each piece is measured alone, just as LayOutText advances x, so the wrapped width and
        // the drawn width agree across a colour change.
        Pieces(begin, end, [&](size_t b, size_t e, const Run&) { width += font_.Width(text_.substr(b, e - b)); });
        return width;
    }

private:
    const Font& font_;
    std::string_view text_;
    const std::vector<Run>& runs_;
};

struct Line {
    size_t begin, end;
};

std::vector<Line> BreakLines(std::string_view text, const Measurer& measure, float width, bool wrap) {
    std::vector<Line> lines;
    bool open = false;
    Line line{0, 0};
    // A little slack, so that a box sized to its measured text never wraps it on a rounding of its width.
    auto fits = [&](size_t begin, size_t end) { return !wrap || measure.Width(begin, end) <= width + 0.01F; };
    // Starts a line with a word, breaking the word between characters while it is wider than the box.
    auto startWith = [&](const Token& word) {
        size_t begin = word.begin;
        // With a box 100 wide and characters of 30, a word of seven is cut into 3, 3 and 1: the
        // full lines are pushed here and the rest stays open for the words after it.
        while (!fits(begin, word.end)) {
            size_t cut = begin;
            utf8::Next(text, cut); // at least one character per line
            while (cut < word.end) {
                size_t after = cut;
                utf8::Next(text, after);
                if (!fits(begin, after)) break;
                cut = after;
            }
            // Reached by a single character wider than the box; it becomes the open line, as
            // nothing is left to carry over.
            if (cut >= word.end) break;
            lines.push_back({begin, cut});
            begin = cut;
        }
        line = {begin, word.end};
        open = true;
    };
    // Space tokens are skipped: a line's end moves only with a word, so spaces at a break drop
    // out, while those between two words lie inside the range and count in its width.
    for (const Token& token : Tokenize(text)) {
        if (token.kind == Token::Newline) {
            // A newline with no open line yields an empty line, so blank lines keep their height.
            // A newline that ends the last line of words adds no further line.
            lines.push_back(open ? line : Line{token.begin, token.begin});
            open = false;
        } else if (token.kind == Token::Word) {
            if (!open)
                startWith(token);
            else if (fits(line.begin, token.end))
                line.end = token.end;
            else {
                lines.push_back(line);
                startWith(token);
            }
        }
    }
    if (open) lines.push_back(line);
    return lines;
}

} // namespace

// Centred or right-aligned text wider than its box starts left of it: a line of 120 centred in 100
// begins at -10. That is why the near edges are checked as well as the far ones.
bool TextBlock::Fits(glm::vec2 box) const {
    constexpr float kSlack = 0.5F; // rounding of measured widths
    return !cut && !missingGlyph && extent.x >= -kSlack && extent.y >= -kSlack &&
           extent.x + extent.w <= box.x + kSlack && extent.y + extent.h <= box.y + kSlack;
}

TextBlock LayOutText(std::string_view markup, const TextStyle& style, glm::vec2 box) {
    TextBlock block;
    std::string text;
    std::vector<Run> runs;
    const auto spans = style.markup ? ParseMarkup(markup) : std::vector<TextSpan>{{std::string(markup), std::nullopt}};
    for (auto& span : spans) {
        // Capitals come after parsing, since the tags match only in lower case. The run takes the
        // size of the shown text, because Upper can change the byte count: a broken byte comes
        // back as the three bytes of U+FFFD.
        const std::string shown = style.capitals ? utf8::Upper(span.text) : span.text;
        runs.push_back({text.size(), text.size() + shown.size(), span.color});
        text += shown;
    }
    // Text made of tags alone also ends here, before the face is asked for, so a face that cannot
    // be opened is not reported for it.
    if (text.empty()) return block;
    const Font* font = Font::Get(style.font, style.size);
    if (!font) {
        block.missingGlyph = true;
        return block;
    }
    for (size_t at = 0; at < text.size();) {
        const char32_t c = utf8::Next(text, at);
        if (c > ' ' && !font->HasGlyph(c)) block.missingGlyph = true;
    }

    const Measurer measure(*font, text, runs);
    std::vector<Line> lines = BreakLines(text, measure, box.x, style.wrap && box.x != kUnboundedWidth);
    if (style.maxLines > 0 && static_cast<int>(lines.size()) > style.maxLines) {
        lines.resize(static_cast<size_t>(style.maxLines));
        block.cut = true;
    }
    block.lines = static_cast<int>(lines.size());
    const float lineHeight = font->LineHeight() * style.lineSpacing;
    const float height = lineHeight * static_cast<float>(lines.size());
    const float valign = style.valign == VAlign::Top ? 0 : style.valign == VAlign::Middle ? 0.5F : 1;
    const float halign = style.align == HAlign::Left ? 0 : style.align == HAlign::Center ? 0.5F : 1;
    // Infinity times the 0 of Top would give NaN, so an unbounded side skips the alignment; x
    // below does the same.
    const float top = box.y == kUnboundedWidth ? 0 : (box.y - height) * valign;
    float left = box.x == kUnboundedWidth ? 0 : box.x, right = 0;

    for (size_t i = 0; i < lines.size(); ++i) {
        const float width = measure.Width(lines[i].begin, lines[i].end);
        float x = box.x == kUnboundedWidth ? 0 : (box.x - width) * halign;
        left = std::min(left, x);
        right = std::max(right, x + width);
        const float y = top + lineHeight * static_cast<float>(i);
        measure.Pieces(lines[i].begin, lines[i].end, [&](size_t b, size_t e, const Run& run) {
            std::string piece = text.substr(b, e - b);
            const float advance = font->Width(piece);
            if (piece.find_first_not_of(" \t") != std::string::npos)
                block.commands.push_back(
                    {std::move(piece), style.font, style.size, {x, y}, run.color.value_or(style.color)});
            x += advance;
        });
    }
    // Blank lines alone have no width, yet centring would put their left edge mid-box; the extent
    // falls back to 0 across and keeps their height.
    if (lines.empty() || right <= left) left = right = 0;
    block.extent = {left, top, right - left, height};
    return block;
}

} // namespace engine
