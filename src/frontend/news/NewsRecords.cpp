/*
 * Turns the news service's answers and the read-news save into records, and requests and the save
 * back into JSON. Each reader goes through one parser that reports bad text as an empty optional
 * instead of throwing, then checks each member's kind before taking it. A missing optional member
 * leaves the record's default, while a missing essential one rejects the whole text. Writers use
 * ordered JSON, so members come out in the order they are assigned.
 */
#include "frontend/news/NewsRecords.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Platform.h"

namespace PlovnikNewsEngine {

namespace {
using Json = nlohmann::ordered_json;

// A member of the expected kind, or its default: the service's records are read leniently, member by member.
std::string Text(const Json& object, const char* name) {
    // Both a missing member and one of another kind, such as a number or null, give an empty
    // string, so a caller cannot tell them apart.
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

std::optional<Json> Parse(std::string_view text) {
    // The false turns exceptions off: malformed text yields a discarded value. Valid JSON that is
    // not an object, such as "[]", is refused too, so callers can look up members by name straight
    // away.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}
} // namespace

std::string LanguageName(std::string_view code) {
    static const std::map<std::string_view, std::string_view> names = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},   {"be", "Belarusian"},    {"bg", "Bulgarian"},  {"ca", "Catalan"},
        {"cs", "Czech"},     {"da", "Danish"},   {"de", "German"},        {"el", "Greek"},      {"en", "English"},
        {"es", "Spanish"},   {"et", "Estonian"}, {"eu", "Basque"},        {"fi", "Finnish"},    {"fo", "Faroese"},
        {"fr", "French"},    {"he", "Hebrew"},   {"hu", "Hungarian"},     {"id", "Indonesian"}, {"is", "Icelandic"},
        {"it", "Italian"},   {"ja", "Japanese"}, {"ko", "Korean"},        {"lt", "Lithuanian"}, {"lv", "Latvian"},
        {"nb", "Norwegian"}, {"nl", "Dutch"},    {"no", "Norwegian"},     {"pl", "Polish"},     {"pt", "Portuguese"},
        {"ro", "Romanian"},  {"ru", "Russian"},  {"sh", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},
        {"sv", "Swedish"},   {"th", "Thai"},     {"tr", "Turkish"},       {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
        {"zh", "Chinese"}};
    // The match is exact and case-sensitive: "pt" gives "Portuguese", but "PT" or "pt-BR" gives
    // "Unknown".
    auto it = names.find(code);
    return std::string(it == names.end() ? "Unknown" : it->second);
}

ServerRequest::ServerRequest()
    : appId(AppConfig::APP_ID), lang(LanguageName(engine::Platform::Current().SystemLanguage())),
      platform(static_cast<int>(Platform::ANDROID)), datetime(std::chrono::system_clock::now()) {}

// Delegates first, so the application, language, platform and time are filled in as for the news
// list; then only the item and the action are replaced. `this->` is needed because the parameters
// hide the fields.
ServerRequest::ServerRequest(std::string newsId, ActionTypeOnNews action) : ServerRequest() {
    this->newsId = std::move(newsId);
    this->action = action;
}

// The values are inserted unescaped; NotificationService passes the finished address through
// EscapeUri.
std::string ServerRequest::GetParamInUrl() const {
    return fmt::format("appId={}&lang={}&platform={}", appId, lang, platform);
}

std::string ServerRequest::ToJson() const {
    Json json;
    json["newsId"] = newsId;
    json["appId"] = appId;
    json["lang"] = lang;
    json["platform"] = platform;
    // The enum is sent as its number: VIEW goes out as 1, and the value-initialised action of a
    // list request as 0.
    json["action"] = static_cast<int>(action);
    return json.dump();
}

PlovnikNews PlovnikNews::Sample() {
    PlovnikNews item;
    item.id = "sample";
    item.created = std::chrono::system_clock::now();
    item.title = "Beacon keepers wanted";
    item.text = "The river of stars has more beacons than keepers. Mend one, and the next one calls.";
    item.button = "Télécharger";
    item.showOnlyOnce = false;
    return item;
}

std::string PlovnikNews::GetImageUrl() const { return !imageUrl.empty() ? imageUrl : largeImageUrl; }

std::optional<NewsList> NewsList::FromJson(std::string_view body) {
    auto json = Parse(body);
    if (!json) return std::nullopt;
    auto news = json->find("news");
    // An empty array is still a valid list and gives a result with no items; only a missing or
    // non-array "news" gives none.
    if (news == json->end() || !news->is_array()) return std::nullopt;
    NewsList list;
    for (const Json& entry : *news) {
        // One malformed entry is skipped without losing the others, so the list may be shorter
        // than the array.
        if (!entry.is_object()) continue;
        PlovnikNews item;
        item.id = Text(entry, "id");
        item.title = Text(entry, "title");
        item.text = Text(entry, "text");
        item.button = Text(entry, "button");
        item.link = Text(entry, "link");
        item.imageUrl = Text(entry, "imageUrl");
        item.largeImageUrl = Text(entry, "largeImageUrl");
        // Only a real boolean counts: the string "false" or the number 0 leaves the item at its
        // default of being shown once.
        if (auto once = entry.find("showOnlyOnce"); once != entry.end() && once->is_boolean())
            item.showOnlyOnce = once->get<bool>();
        list.news.push_back(std::move(item));
    }
    return list;
}

std::optional<ServerError> ServerError::FromJson(std::string_view body) {
    auto json = Parse(body);
    if (!json) return std::nullopt;
    auto message = json->find("errorMessage");
    if (message == json->end() || !message->is_string()) return std::nullopt;
    ServerError error;
    error.errorMessage = message->get<std::string>();
    // The code is optional: an answer with a message but no integer code is still an error record,
    // with code 0.
    if (auto code = json->find("errorCode"); code != json->end() && code->is_number_integer())
        error.errorCode = code->get<int>();
    return error;
}

std::string ServerError::ToString() const {
    return fmt::format("[ServerError: errorCode={0}, errorMessage={1}]", errorCode, errorMessage);
}

std::string NewsSave::ToJson() const {
    Json json;
    json["isFirstLaunch"] = isFirstLaunch;
    json["alreadyReadNews"] = alreadyReadNews;
    return json.dump();
}

std::optional<NewsSave> NewsSave::FromJson(std::string_view text) {
    auto json = Parse(text);
    if (!json) return std::nullopt;
    NewsSave save;
    if (auto first = json->find("isFirstLaunch"); first != json->end() && first->is_boolean())
        save.isFirstLaunch = first->get<bool>();
    // A missing list means nothing was read yet, but one of another kind rejects the whole save,
    // and LoadSave then starts from defaults. Inside the array, entries that are not strings are
    // dropped: ["a", 3, "b"] loads as "a", "b".
    if (auto read = json->find("alreadyReadNews"); read != json->end()) {
        if (!read->is_array()) return std::nullopt;
        for (const Json& id : *read)
            if (id.is_string()) save.alreadyReadNews.push_back(id.get<std::string>());
    }
    return save;
}

} // namespace PlovnikNewsEngine
