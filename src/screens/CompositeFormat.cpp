#include "screens/CompositeFormat.h"

#include <cctype>

namespace {

/// The index of the placeholder that opens at `open`, and where it closes; none when it is no placeholder.
bool ParsePlaceholder(std::string_view text, size_t open, size_t& index, size_t& close) {
    size_t i = open + 1;
    index = 0;
    // More digits than any list of values could need would only overflow.
    constexpr size_t kMaxDigits = 6;
    while (i < text.size() && i - open - 1 < kMaxDigits && std::isdigit(static_cast<unsigned char>(text[i]))) {
        index = index * 10 + static_cast<size_t>(text[i] - '0');
        ++i;
    }
    if (i == open + 1 || i >= text.size() || text[i] != '}') return false;
    close = i;
    return true;
}

} // namespace

std::string CompositeFormat(std::string_view format, std::span<const std::string> values) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        const bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            ++i;
            continue;
        }
        size_t index = 0;
        size_t close = 0;
        if (c == '{' && ParsePlaceholder(format, i, index, close) && index < values.size()) {
            out += values[index];
            i = close;
            continue;
        }
        out += c;
    }
    return out;
}
