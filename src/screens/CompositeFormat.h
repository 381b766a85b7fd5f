#pragma once

#include <span>
#include <string>
#include <string_view>

/// Fills the placeholders "{0}", "{1}", ... of a text with the values, the first value for {0}; "{{" and "}}"
/// stand for single braces. Anything else that holds a brace (an index past the values, a brace around no number,
/// a format after the index) is kept as written, so a slip in a translation shows on screen instead of failing.
[[nodiscard]] std::string CompositeFormat(std::string_view format, std::span<const std::string> values);
