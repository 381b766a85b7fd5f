#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Action.h"

namespace engine {

class World;

/// How far a request may go before it is cut off: a server that is slow to accept, slow to finish or that sends
/// without end costs the game nothing but a failed request.
struct WebLimits {
    double connectSeconds = 10;
    double totalSeconds = 20;
    size_t maxBytes = size_t{1} << 20;
    long maxRedirects = 3;
};

/// One request: its method, its address (http or https only), its headers and its body. A body goes with any
/// method, GET included. `maxBytes`, when set, replaces the client's limit on the size of the answer.
struct WebRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    size_t maxBytes = 0;
};

/// How a request ended. It succeeded only when the whole answer came and its status is from 200 to 299;
/// otherwise `error` says why. `status` is that of a whole answer, and 0 when none came (no server, a refused
/// certificate, a limit reached); `body` keeps what was received.
struct WebResponse {
    long status = 0;
    std::string body;
    std::string error;
    [[nodiscard]] bool Ok() const { return error.empty(); }
};

/// The game's web client: requests run side by side and are stepped once a frame, after the frame's hooks, so no
/// frame ever waits for the network. Each request's callback runs on the main thread when it ends, and does
/// nothing once its owner is gone, while the request itself still goes to its end: a statistic sent by a window
/// that closes at once still reaches the server. Certificates and host names are verified against the system's
/// store, and only http and https are spoken, for the address and for every redirect. Closing the client abandons
/// whatever is left at once, without waiting and without callbacks.
class WebClient {
public:
    static std::unique_ptr<WebClient> Open();
    /// The open client; while none is, one that drops every request without an answer.
    static WebClient& Current();
    [[nodiscard]] static bool Exists();

    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    /// Starts a request; `done` hears how it ended, on a later frame.
    void Send(WebRequest request, Action<const WebResponse&> done);
    /// Moves every request on without blocking and runs the callbacks of those that ended.
    void Step();
    /// Steps this client after every frame of `world`.
    void Attach(World& world);
    /// Requests started and not yet ended.
    [[nodiscard]] size_t Pending() const { return transfers_.size(); }

    /// The limits of every request sent from now on.
    WebLimits limits;

private:
    struct Transfer;
    explicit WebClient(void* multi);

    void* multi_ = nullptr; // the libcurl multi handle; none for the client that drops everything
    std::vector<std::unique_ptr<Transfer>> transfers_;
    uint64_t serial_ = 0;
};

} // namespace engine
