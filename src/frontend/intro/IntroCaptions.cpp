/*
 * Loads a caption file and picks single lines from it; a gap in the data gives an empty string
 * instead of an exception.
 */
#include "frontend/intro/IntroCaptions.h"

#include <fmt/format.h>

#include "engine/files/Assets.h"

namespace IntroCaptions {

nlohmann::json Read(const std::string& name) {
    // ReadJson logs a missing or broken file with its path.
    return engine::Assets::ReadJson(fmt::format("Text/{0}.json", name)).value_or(nlohmann::json());
}

std::string At(const nlohmann::json& captions, int index, const std::string& language) {
    // The sign is tested before the cast, because -1 as size_t would become a huge index. The null
    // from a failed Read also ends here, not being an array.
    if (!captions.is_array() || index < 0 || static_cast<size_t>(index) >= captions.size()) return {};
    const auto& element = captions[static_cast<size_t>(index)];
    if (!element.is_object()) return {};
    const auto text = element.find("text");
    if (text == element.end() || !text->is_object()) return {};
    const auto caption = text->find(language);
    return caption != text->end() && caption->is_string() ? caption->get<std::string>() : std::string();
}

} // namespace IntroCaptions
