#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

/// A run of text in one colour; none: the text's own colour.
struct TextSpan {
    std::string text;
    std::optional<Color> color;
};

/// Reads the one tag that interface texts carry: <color=#RRGGBB>...</color> (or #RRGGBBAA), which may nest. Any
/// other '<' is plain text, and an unclosed tag colours to the end, so a stray bracket in a translation never
/// swallows words. Adjacent runs of one colour are merged.
[[nodiscard]] std::vector<TextSpan> ParseMarkup(std::string_view markup);

/// The text without its tags.
[[nodiscard]] std::string StripMarkup(std::string_view markup);

} // namespace engine
