/*
 * Scans for '<' and keeps a stack of open colours; text between accepted tags is appended in the
 * colour on top. A rejected tag leaves plainStart alone, so its characters go out with the text
 * around them. StripMarkup joins the parser's spans, so both agree on what counts as a tag.
 */
#include "engine/ui/TextMarkup.h"

namespace engine {

namespace {
constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

void Append(std::vector<TextSpan>& spans, std::string_view text, const std::optional<Color>& color) {
    if (text.empty()) return;
    // Merging also heals a split by an empty coloured pair: an "a" before it and a "b" after it
    // end as one span, "ab".
    if (!spans.empty() && spans.back().color == color)
        spans.back().text += text;
    else
        spans.push_back({std::string(text), color});
}
} // namespace

std::vector<TextSpan> ParseMarkup(std::string_view markup) {
    std::vector<TextSpan> spans;
    std::vector<Color> stack;
    size_t plainStart = 0;
    size_t at = 0;
    auto current = [&]() -> std::optional<Color> {
        if (stack.empty()) return std::nullopt;
        return stack.back();
    };
    while ((at = markup.find('<', at)) != std::string_view::npos) {
        std::string_view rest = markup.substr(at);
        size_t tagLength = 0;
        if (rest.starts_with(kOpen)) {
            const size_t end = rest.find('>');
            // Without a '>' the value is empty and fails the test below, so `end + 1` is never
            // taken from npos.
            const std::string_view value =
                end == std::string_view::npos ? std::string_view{} : rest.substr(kOpen.size(), end - kOpen.size());
            const bool valid = value.starts_with('#') && (value.size() == 7 || value.size() == 9) &&
                               value.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
            if (valid) {
                Append(spans, markup.substr(plainStart, at - plainStart), current());
                stack.push_back(Color::Hex(value));
                tagLength = end + 1;
            }
        } else if (rest.starts_with(kClose) && !stack.empty()) {
            // The text goes out before the pop, so it keeps the colour that this tag closes.
            Append(spans, markup.substr(plainStart, at - plainStart), current());
            stack.pop_back();
            tagLength = kClose.size();
        }
        if (tagLength == 0) {
            ++at; // a plain '<'
            continue;
        }
        at += tagLength;
        plainStart = at;
    }
    Append(spans, markup.substr(plainStart), current());
    return spans;
}

std::string StripMarkup(std::string_view markup) {
    std::string text;
    for (auto& span : ParseMarkup(markup)) text += span.text;
    return text;
}

} // namespace engine
