#include "frontend/news/NewsServices.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/net/WebClient.h"
#include "engine/scene/Node.h"
#include "frontend/news/PlovnikNewsConfig.h"

namespace PlovnikNewsEngine {

std::string AbstractService::SERVER_URL = VV_NEWS_SERVER_URL;

namespace {
bool Debug() { return PlovnikNewsConfig::showDebug; }
} // namespace

std::string EscapeUri(std::string_view text) {
    // The unreserved and reserved characters of an address stand as they are, and so does '%', which
    // already escapes.
    static constexpr std::string_view kKept = "-_.~!*'();:@&=+$,/?#[]%";
    std::string escaped;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
            kKept.find(c) != std::string_view::npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

void AbstractService::Start(engine::Component& host) {
    // A request belongs to its window: an inactive one starts none, as a closed window asks nothing more.
    if (SERVER_URL.empty() || !host.IsActive()) return;
    engine::WebRequest request;
    request.method = method;
    request.url = SERVER_URL + GetServerPage();
    request.headers = {{"version", "0.9"}, {"Content-Type", "application/json"}};
    request.body = JSONEncode();
    engine::Ref<engine::Component> owner = host;
    // The answer holds the service; it is heard only while the window that asked is still there and active.
    engine::WebClient::Current().Send(std::move(request),
                                      engine::Action<const engine::WebResponse&>(
                                          [self = shared_from_this(), owner](const engine::WebResponse& answer) {
                                              if (owner && owner->IsActive()) self->Finished(answer);
                                          }));
}

void AbstractService::Finished(const engine::WebResponse& answer) {
    statusCode = answer.status > 0 ? answer.status : -1;
    // A status outside 200 to 299 came back whole, and is a failure all the same.
    if (Debug()) {
        if (answer.Ok())
            engine::Log::Info("{} success : {}", GetServerPage(), answer.body);
        else
            engine::Log::Info("error : {}", answer.error);
    }
    response = answer.body;
    OnFinished();
}

void AbstractService::OnFinished() {
    const bool errorRecord =
        response.find("errorCode") != std::string::npos && response.find("errorMessage") != std::string::npos;
    if (statusCode >= 200 && statusCode <= 299 && !errorRecord) {
        done();
        return;
    }
    if (Debug()) engine::Log::Error("{} response with error : {}", statusCode, response);
    if (!error) {
        if (Debug()) engine::Log::Error("Warning, error action isn't defined");
        return;
    }
    if (auto record = ServerError::FromJson(response)) {
        serverError = *record;
        if (serverError.errorMessage == "ERROR_CLIENT_OUTDATED") return;
    } else {
        serverError = ServerError{};
        serverError.errorMessage = statusCode < 0 ? "no answer from the news service"
                                                  : fmt::format("unreadable answer, status {}", statusCode);
    }
    error();
}

NotificationService::NotificationService() { method = "GET"; }

std::string NotificationService::GetServerPage() const {
    return EscapeUri("/api/news?" + ServerRequest().GetParamInUrl());
}

} // namespace PlovnikNewsEngine
