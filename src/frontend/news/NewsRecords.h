#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The records of the publisher's news service and of the file that remembers which news were shown. Their JSON
/// members are named as their fields, and written in the order of the fields.
namespace PlovnikNewsEngine {

/// What the player did with a news item; the news list itself is asked for with 0.
enum class ActionTypeOnNews { VIEW = 1, CLOSE = 2, ACTION = 3 };
enum class Platform { UNKNOWN = 0, STEAM = 1, ANDROID = 2, IOS = 3, WP = 4, DRM_FREE = 10 };
enum class ButtonType { READ_MORE = 0, DOWNLOAD = 1 };

/// The service's constants for this game.
struct AppConfig {
    static constexpr std::string_view APP_ID = "2";
    static constexpr bool displayPopupAtFirstLaunch = true;
    static constexpr bool enableBlur = false;
};

/// The English name of a two-letter language code ("fr" -> "French"); "Unknown" for a code we do not name.
[[nodiscard]] std::string LanguageName(std::string_view code);

/// What every request tells the service: the item concerned, who asks, in which language and for what.
struct ServerRequest {
    std::string newsId;
    std::string appId;
    std::string lang;
    int platform = 0;
    std::chrono::system_clock::time_point datetime; // when the record was filled; the service never sees it
    ActionTypeOnNews action{};                      // 0 for the news list

    /// Filled for the news list: this game, the system's language, our platform, now.
    ServerRequest();
    ServerRequest(std::string newsId, ActionTypeOnNews action);

    /// "appId=2&lang=English&platform=2".
    [[nodiscard]] std::string GetParamInUrl() const;
    /// The body of every request: newsId, appId, lang, platform and action, in that order.
    [[nodiscard]] std::string ToJson() const;
};

/// One news item. Read from the service, an item lacks what the service left out: empty texts, and shown only
/// once unless it says otherwise.
struct PlovnikNews {
    std::string id;
    std::chrono::system_clock::time_point created;
    std::string title;
    std::string text;
    std::string button;
    std::string link;
    std::string imageUrl;
    std::string largeImageUrl;
    bool showOnlyOnce = true;

    /// The built-in item for looking at the window without a service.
    [[nodiscard]] static PlovnikNews Sample();
    /// `imageUrl`, else `largeImageUrl`; empty when the item has no picture.
    [[nodiscard]] std::string GetImageUrl() const;
};

/// The news list: its items in the service's order. None when the body is not a news list.
struct NewsList {
    std::vector<PlovnikNews> news;
    [[nodiscard]] static std::optional<NewsList> FromJson(std::string_view body);
};

/// The service's answer to a request it refused.
struct ServerError {
    int errorCode = 0;
    std::string errorMessage;
    /// None unless the body is an object with an "errorMessage" text.
    [[nodiscard]] static std::optional<ServerError> FromJson(std::string_view body);
    [[nodiscard]] std::string ToString() const;
};

/// The read-news file: the ids of the items shown, in showing order, repeats kept.
struct NewsSave {
    bool isFirstLaunch = true;
    std::vector<std::string> alreadyReadNews;
    [[nodiscard]] std::string ToJson() const;
    [[nodiscard]] static std::optional<NewsSave> FromJson(std::string_view text);
};

} // namespace PlovnikNewsEngine
