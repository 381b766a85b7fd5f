#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "engine/scene/World.h"

/// A real web server on a free loopback port for as long as it lives, serving on threads of its own. It keeps
/// every request it sees, as it came, and can hold its answers back until told, or until it goes.
class LoopbackServer {
public:
    struct Seen {
        std::string method;
        std::string target; // the path and query as sent
        std::string version;
        std::string contentType;
        std::string body;
    };

    LoopbackServer() : server_(std::make_unique<httplib::Server>()) { Begin(); }
    /// Over TLS, with the certificate and key in these PEM files.
    LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key)
        : server_(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str())) {
        Begin();
    }
    ~LoopbackServer() {
        Release();
        server_->stop();
        if (thread_.joinable()) thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    [[nodiscard]] httplib::Server& Http() { return *server_; }
    [[nodiscard]] int Port() const { return port_; }
    [[nodiscard]] std::string Url(const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_);
    }

    [[nodiscard]] std::vector<Seen> Requests() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    /// Requests answered.
    [[nodiscard]] size_t Count() {
        std::lock_guard lock(mutex_);
        return seen_.size();
    }
    /// Requests that came in, answered or not.
    [[nodiscard]] size_t Arrived() {
        std::lock_guard lock(mutex_);
        return arrived_;
    }

    /// Called in a handler: waits until Release or the server's end.
    void Hold() {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [this] { return !holding_; });
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            holding_ = false;
        }
        released_.notify_all();
    }

private:
    void Begin() {
        // Heard on arrival, before the body is read; kept whole once it has been answered.
        server_->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
            std::lock_guard lock(mutex_);
            ++arrived_;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        server_->set_logger([this](const httplib::Request& request, const httplib::Response&) {
            std::lock_guard lock(mutex_);
            seen_.push_back({request.method, request.target, request.get_header_value("version"),
                             request.get_header_value("Content-Type"), request.body});
        });
        // One request a connection, so that the server never waits on a connection the client keeps.
        server_->set_keep_alive_max_count(1);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool holding_ = true;
    size_t arrived_ = 0;
    std::vector<Seen> seen_;
};

/// Steps frames of game time while the real network goes on, until `done` holds or `seconds` of real time pass.
/// Returns whether it held.
inline bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done, double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
