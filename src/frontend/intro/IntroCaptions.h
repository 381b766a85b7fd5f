#pragma once

#include <string>

#include <nlohmann/json.hpp>

/// The captions of the intros, from the text assets "intro" and "introVideo": a JSON array whose element i is
/// {"text": {"en": "...", "fr": "...", ...}}, one member per language.
namespace IntroCaptions {

/// The asset of that name under "Text/"; null, logged, when it is missing or broken.
[[nodiscard]] nlohmann::json Read(const std::string& name);
/// Element `index` in `language` ("en", "fr", ...); empty when the element, its text or the language is missing.
[[nodiscard]] std::string At(const nlohmann::json& captions, int index, const std::string& language);

} // namespace IntroCaptions
