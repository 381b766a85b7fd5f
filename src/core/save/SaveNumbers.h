#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// How saved documents write and read numbers: the same text on every machine, whatever the user's locale.
/// Integers in decimal; reals in the general format with at most 7 significant digits and "." as decimal
/// point; vectors as "(x, y)" or "(x, y, z)" with one decimal per component.
namespace SaveNumbers {

[[nodiscard]] std::string FormatInt(long long value);
[[nodiscard]] std::string FormatReal(float value);
[[nodiscard]] std::string FormatVector2(glm::vec2 value);
[[nodiscard]] std::string FormatVector3(glm::vec3 value);

/// A decimal integer, with blanks around it and a sign allowed; SaveFormatError otherwise or when out of range.
[[nodiscard]] int ParseInt(std::string_view text);
/// A real as FormatReal writes it (an exponent allowed); SaveFormatError otherwise.
[[nodiscard]] float ParseReal(std::string_view text);
/// A real in any style a person might have typed: blanks, sign or parentheses, group separators, exponent, a
/// currency sign; first the neutral way, then the user's locale. 0 when neither reads it; never fails.
[[nodiscard]] float SaferParseFloatFromString(std::string_view text);
/// Vectors as FormatVector writes them, or in the user's locale; a component that can't be read is 0. A text with
/// too few components is logged and throws SaveFormatError.
[[nodiscard]] glm::vec2 GetVector2(std::string_view text);
[[nodiscard]] glm::vec3 GetVector3(std::string_view text);

} // namespace SaveNumbers
