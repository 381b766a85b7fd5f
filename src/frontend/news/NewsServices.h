#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Action.h"
#include "frontend/news/NewsRecords.h"

namespace engine {
class Component;
struct WebResponse;
} // namespace engine

namespace PlovnikNewsEngine {

/// One request to the news service: the address after the service's base, the method, and the request record
/// as the body, with the service's two headers. `done` runs for an answer with a status from 200 to 299 that is
/// not an error record; `error` for every other end, except that a service that finds this client too old
/// ("ERROR_CLIENT_OUTDATED") ends the request without a word. A request is kept alive by its own answer, so it
/// reaches the service even when nobody waits for it any more.
class AbstractService : public std::enable_shared_from_this<AbstractService> {
public:
    /// The service's base address, with scheme and host and no trailing slash; empty: there is no service, and
    /// nothing is ever sent.
    static std::string SERVER_URL;

    std::string method = "POST";
    int64_t statusCode = 0; // the HTTP status, or -1 when the transfer failed
    std::string response;
    ServerError serverError;
    engine::Action<> done;
    engine::Action<> error;

    virtual ~AbstractService() = default;
    /// The path and query after the base address.
    [[nodiscard]] virtual std::string GetServerPage() const = 0;
    /// The body.
    [[nodiscard]] virtual std::string JSONEncode() const = 0;

    /// Sends the request for `host`, which must be active; its callbacks run only while `host` still is.
    void Start(engine::Component& host);
    /// Decides between `done` and `error` from `statusCode` and `response`.
    void OnFinished();

private:
    void Finished(const engine::WebResponse& answer);
};

/// Asks for the news list.
class NotificationService final : public AbstractService {
public:
    ServerRequest request;
    NotificationService();
    [[nodiscard]] std::string GetServerPage() const override;
    [[nodiscard]] std::string JSONEncode() const override { return request.ToJson(); }
};

/// Tells the service what the player did with an item.
class StatsService final : public AbstractService {
public:
    ServerRequest request;
    explicit StatsService(ServerRequest request) : request(std::move(request)) {}
    [[nodiscard]] std::string GetServerPage() const override { return "/api/stats"; }
    [[nodiscard]] std::string JSONEncode() const override { return request.ToJson(); }
};

/// Escapes what may not stand in an address (blanks, quotes, bytes past ASCII) and keeps the characters that
/// give an address its shape: "/api/news?lang=Serbo Croatian" -> "/api/news?lang=Serbo%20Croatian".
[[nodiscard]] std::string EscapeUri(std::string_view text);

} // namespace PlovnikNewsEngine
