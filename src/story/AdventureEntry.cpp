// How an event entry is cut out of its file and read: markers, text objects and result arrays.

#include <string_view>

#include "core/EnumNames.h"
#include "engine/Log.h"
#include "screens/LanguageDictionary.h"
#include "story/AdventureReader.h"

namespace {

constexpr std::string_view kTitleMarker = "\"title\": {";

std::string IdMarker(int id) { return "\"id\": " + std::to_string(id); }

/// Where entry `id` starts, searching from `from`; npos when its marker is missing.
size_t MarkerAt(const std::string& text, AdventureType type, int id) {
    if (type != AdventureType::TripReport) return text.find(IdMarker(id));
    // The k-th title; the search starts at the second character.
    size_t at = 0;
    for (int k = 0; k < id; ++k) {
        at = text.find(kTitleMarker, at + 1);
        if (at == std::string::npos) return at;
    }
    return at;
}

/// A value as the result grammar writes it: a string as is, a number in decimal.
std::string ValueText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

} // namespace

std::string AdventureReader::LocalText(const nlohmann::json& texts) {
    const std::string language(NameOf(LanguageDictionary::CurrentLanguage()));
    for (const std::string& code : {language, std::string("en")})
        if (texts.is_object() && texts.contains(code) && texts[code].is_string()) return texts[code].get<std::string>();
    engine::Log::Error("A text has neither '{}' nor 'en': {}", language, texts.dump());
    return {};
}

std::optional<nlohmann::json> AdventureReader::CutEntry(const std::string& fileText, AdventureType type, int id) {
    const size_t begin = MarkerAt(fileText, type, id);
    const size_t end = begin == std::string::npos ? begin : MarkerAt(fileText, type, id + 1);
    if (end == std::string::npos || end <= begin) {
        engine::Log::Error("Entry {} has no marker {}", id, begin == std::string::npos ? "to start it" : "after it");
        return std::nullopt;
    }
    // The cut ends in the separator before the next marker: it closes with the entry's own last brace.
    std::string cut = "{" + fileText.substr(begin, end - begin - 1);
    cut.erase(cut.find_last_of('}') + 1);
    auto entry = nlohmann::json::parse(cut, nullptr, false);
    if (entry.is_discarded() || !entry.is_object()) {
        engine::Log::Error("Entry {} does not parse after the cut: {}", id, cut);
        return std::nullopt;
    }
    return entry;
}

int AdventureReader::CountEntries(const std::string& fileText, AdventureType type) {
    int markers = 0;
    while (MarkerAt(fileText, type, markers + 1) != std::string::npos) ++markers;
    // The last marker only closes the entry before it.
    return markers > 0 ? markers - 1 : 0;
}

void AdventureReader::ReadResults(Choice& choice, const nlohmann::json& nodeChoice) {
    if (!nodeChoice.contains("result")) return;
    for (const auto& element : nodeChoice["result"]) {
        if (!element.is_object()) {
            engine::Log::Error("A result is not an object: {}", element.dump());
            continue;
        }
        Result result;
        result.Action = ValueText(element.value("action", nlohmann::json()));
        result.Key = ValueText(element.value("key", nlohmann::json()));
        const nlohmann::json value = element.value("value", nlohmann::json());
        result.Value =
            value.is_array() && value.size() == 2 ? ValueText(value[0]) + ";" + ValueText(value[1]) : ValueText(value);
        choice.ListResults.push_back(std::move(result));
    }
}
