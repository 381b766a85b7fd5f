/*
 * Turns numbers and vectors into text and back for the saved documents. ParseInt and ParseReal are
 * strict: they trim blanks, drop a plus sign and throw unless the whole text is a number.
 * SaferParseFloatFromString is lenient: it runs ReadStyled with neutral punctuation, then with the
 * global locale's, and settles for 0. GetVector splits a text into components and reads each the
 * lenient way, so only a lack of components makes it throw.
 */
#include "core/save/SaveNumbers.h"

#include <charconv>
#include <locale>
#include <optional>
#include <vector>

#include "core/save/SaveFormatError.h"
#include "engine/Log.h"

namespace SaveNumbers {

// std::to_chars and std::from_chars never look at the locale, which is why every conversion goes through them.
namespace {
// A fixed list rather than `isspace`, whose answer can change with the locale.
constexpr std::string_view kBlanks = " \t\n\r\v\f";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    // An all-blank text must leave here, because the subtraction below needs a real position.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// from_chars takes a leading "-" but not a "+".
std::string_view DropPlus(std::string_view text) {
    // "+5" becomes "5". "+-5" keeps its plus, so from_chars refuses it instead of reading -5, and
    // a lone "+" fails too.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <class T, class... Format>
std::optional<T> ReadWhole(std::string_view text, Format... format) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format...);
    // Requiring `end` to reach the end of the text refuses "12x", of which from_chars would take
    // 12. A number out of range for T sets `error`.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::string Erase(std::string_view text, char unwanted) {
    std::string kept;
    for (char c : text)
        if (c != unwanted) kept += c;
    return kept;
}

// Strips the styling step by step until from_chars can read the rest. With "." and "," as
// punctuation, "(1,234.5)" loses its parentheses and sets `negative`, loses the comma to become
// "1234.5", and comes back as -1234.5.
std::optional<float> ReadStyled(std::string_view text, char decimalPoint, char groupSeparator) {
    std::string cleaned(Trim(text));
    bool negative = false;
    if (cleaned.size() >= 2 && cleaned.front() == '(' && cleaned.back() == ')') {
        negative = true;
        cleaned = std::string(Trim(std::string_view(cleaned).substr(1, cleaned.size() - 2)));
    }
    for (std::string_view currency : {"\xC2\xA4", "$", "\xE2\x82\xAC"}) // the neutral sign, dollar, euro
        if (auto at = cleaned.find(currency); at != std::string::npos) cleaned.erase(at, currency.size());
    // Group separators belong to the whole part only: "1.234,5" is no neutral number.
    cleaned = std::string(Trim(cleaned));
    const auto point = cleaned.find(decimalPoint);
    // With "." as the decimal point, "1.234,5" has a comma after the point and is refused. With
    // the two swapped it passes and gives 1234.5.
    if (point != std::string::npos && cleaned.find(groupSeparator, point) != std::string::npos) return std::nullopt;
    // Group separators go before the decimal point is replaced; in the other order a "." that
    // separates groups could not be told from the new decimal point.
    cleaned = Erase(cleaned, groupSeparator);
    if (decimalPoint != '.')
        for (char& c : cleaned)
            if (c == decimalPoint) c = '.';
    // "5-" reads as -5. The sign flips rather than being set, so "(5-)" is 5, while "-5-" is left
    // as it is and fails in ReadWhole.
    if (cleaned.size() > 1 && cleaned.back() == '-' && cleaned.front() != '-' &&
        cleaned.front() != '+') { // a trailing sign
        negative = !negative;
        cleaned.pop_back();
    }
    auto value = ReadWhole<float>(DropPlus(Trim(cleaned)), std::chars_format::general);
    if (value && negative) *value = -*value;
    return value;
}

// Under the classic locale, which a C++ program starts with, the punctuation is again "." and ",",
// so this attempt gives the same answer as the neutral one.
std::optional<float> ReadInUserLocale(std::string_view text) {
    // The user's locale is the program's global one, which the platform layer may set from the environment.
    const auto& punctuation = std::use_facet<std::numpunct<char>>(std::locale());
    return ReadStyled(text, punctuation.decimal_point(), punctuation.thousands_sep());
}

// "(1.0, 2.5)" loses its parentheses and splits into "1.0" and "2.5". The separator is a comma and
// a blank together, so a comma inside a component does not split it, and "(1,2)" counts as one
// component.
template <int N>
glm::vec<N, float> GetVector(std::string_view text) {
    std::string stripped;
    for (char c : text)
        if (c != '(' && c != ')') stripped += c;
    std::vector<std::string> pieces;
    for (size_t start = 0; start <= stripped.size();) {
        const auto comma = stripped.find(", ", start);
        const auto end = comma == std::string::npos ? stripped.size() : comma;
        // Empty pieces are dropped and so do not count as components.
        if (end > start) pieces.push_back(stripped.substr(start, end - start));
        if (comma == std::string::npos) break;
        start = comma + 2;
    }
    // Only too few pieces are an error; those beyond the first N are ignored.
    if (pieces.size() < N) {
        std::string line = fmt::format("FAILED  2 converting Vec{} from string |{}| ", N, stripped);
        for (size_t i = 0; i < pieces.size(); ++i) line += (i ? " " : "") + pieces[i];
        engine::Log::Error(line);
        throw SaveFormatError(fmt::format("a {}D vector needs {} components: '{}'", N, N, text));
    }
    glm::vec<N, float> value;
    for (int i = 0; i < N; ++i) value[i] = SaferParseFloatFromString(pieces[static_cast<size_t>(i)]);
    return value;
}
} // namespace

std::string FormatInt(long long value) {
    // to_chars writes no terminator, so the string is built from the range up to `ptr`. The
    // longest value takes 20 characters, so the buffer can't run out.
    char buffer[32];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

std::string FormatReal(float value) {
    char buffer[64];
    // The general format turns to an exponent for large values: 16777216 is written as
    // "1.677722e+07", which ParseReal accepts.
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7).ptr};
}

namespace {
std::string OneDecimal(float value) {
    // The largest float in fixed notation has 39 digits before the point, so 64 characters hold it
    // with its sign and decimal.
    char buffer[64];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1).ptr};
}
} // namespace

std::string FormatVector2(glm::vec2 value) { return "(" + OneDecimal(value.x) + ", " + OneDecimal(value.y) + ")"; }

std::string FormatVector3(glm::vec3 value) {
    return "(" + OneDecimal(value.x) + ", " + OneDecimal(value.y) + ", " + OneDecimal(value.z) + ")";
}

// " +7 " gives 7; "7.0" throws because the point is left over. The message quotes the text
// untrimmed.
int ParseInt(std::string_view text) {
    if (auto value = ReadWhole<int>(DropPlus(Trim(text)))) return *value;
    throw SaveFormatError(fmt::format("not an integer: '{}'", text));
}

float ParseReal(std::string_view text) {
    if (auto value = ReadWhole<float>(DropPlus(Trim(text)), std::chars_format::general)) return *value;
    throw SaveFormatError(fmt::format("not a real: '{}'", text));
}

// The neutral reading wins whenever it succeeds, so the locale matters only for texts that it
// refuses.
float SaferParseFloatFromString(std::string_view text) {
    if (auto value = ReadStyled(text, '.', ',')) return *value;
    if (auto value = ReadInUserLocale(text)) return *value;
    return 0;
}

glm::vec2 GetVector2(std::string_view text) { return GetVector<2>(text); }

glm::vec3 GetVector3(std::string_view text) { return GetVector<3>(text); }

} // namespace SaveNumbers
