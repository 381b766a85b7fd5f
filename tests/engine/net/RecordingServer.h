/*
 * Accepts connections on plain POSIX sockets, stores each complete HTTP request and sends back a
 * fixed 200 reply. The constructor opens the listener, learns its port and starts a thread that
 * handles one connection from accept to close before taking the next. The recorded requests are
 * shared between that thread and the test under a mutex, while the stop flag and the connection
 * count are atomic.
 */
#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// A bare web server on a free loopback port that keeps every request byte for byte, bodies of GET requests
/// included (which a general server drops), and gives every request the same answer. One connection at a time.
class RecordingServer {
public:
    struct Seen {
        std::string head; // the request line and the headers, as sent
        std::string body;
        [[nodiscard]] std::string RequestLine() const { return head.substr(0, head.find("\r\n")); }
        // Matches the name exactly as sent, capitals included, followed by a colon and one space.
        // The leading line break keeps a name from matching the tail of a longer one. A missing
        // header gives an empty string, just as an empty one does.
        [[nodiscard]] std::string Header(const std::string& name) const {
            const auto at = head.find("\r\n" + name + ": ");
            if (at == std::string::npos) return {};
            // The 4 covers the line break before the name and the colon and space after it.
            const auto start = at + name.size() + 4;
            return head.substr(start, head.find("\r\n", start) - start);
        }
    };

    explicit RecordingServer(std::string answer) : answer_(std::move(answer)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port was left at zero, so the system picks a free one, which getsockname then reads
        // back.
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 8);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, once the listener and the port are set, because Serve uses the listener at
        // once.
        thread_ = std::thread([this] { Serve(); });
    }
    ~RecordingServer() {
        // The thread must be joined before the listener is closed, since Serve goes on polling it
        // until it sees the flag. A request still being read can delay the join.
        stop_ = true;
        thread_.join();
        close(listener_);
    }
    RecordingServer(const RecordingServer&) = delete;
    RecordingServer& operator=(const RecordingServer&) = delete;

    [[nodiscard]] std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    [[nodiscard]] std::vector<Seen> Requests() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    /// Connections made to it, whatever came over them.
    [[nodiscard]] size_t Accepted() const { return accepted_; }
    [[nodiscard]] size_t Count() {
        std::lock_guard lock(mutex_);
        return seen_.size();
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            // Wakes every 20 milliseconds even when nobody connects, so that the loop notices the
            // stop flag.
            if (poll(&waiting, 1, 20) <= 0) continue;
            const int connection = accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            ++accepted_;
            // A connection that closes or falls silent before its request is complete is neither
            // recorded nor answered, though it has been counted.
            if (auto seen = Read(connection)) {
                {
                    // Recorded before the reply goes out, so a client that has its answer can
                    // count on finding its request here.
                    std::lock_guard lock(mutex_);
                    seen_.push_back(*seen);
                }
                const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                          std::to_string(answer_.size()) + "\r\nConnection: close\r\n\r\n" + answer_;
                (void)!write(connection, reply.data(), reply.size());
            }
            close(connection);
        }
    }

    static std::optional<Seen> Read(int connection) {
        std::string bytes;
        char buffer[4096];
        size_t headEnd = std::string::npos;
        size_t wanted = 0;
        while (true) {
            pollfd readable{connection, POLLIN, 0};
            // Gives up after two seconds without new data, so a stalled client can't hold the
            // thread for good.
            if (poll(&readable, 1, 2000) <= 0) return std::nullopt;
            const ssize_t got = read(connection, buffer, sizeof buffer);
            if (got <= 0) return std::nullopt;
            bytes.append(buffer, static_cast<size_t>(got));
            // Searches everything gathered so far, so a blank line split between two reads is
            // still found. Once found, it is not looked for again.
            if (headEnd == std::string::npos && (headEnd = bytes.find("\r\n\r\n")) != std::string::npos) {
                // Keeps the line break that ends the last header, because Header uses it to find
                // where a value stops.
                Seen head{bytes.substr(0, headEnd + 2), {}};
                const std::string length = head.Header("Content-Length");
                wanted = length.empty() ? 0 : std::stoul(length);
            }
            // With the head ending at 40 and a length of 7, the request is complete at 40 + 4 + 7
            // = 51 bytes.
            if (headEnd != std::string::npos && bytes.size() >= headEnd + 4 + wanted)
                return Seen{bytes.substr(0, headEnd + 2), bytes.substr(headEnd + 4, wanted)};
        }
    }

    std::string answer_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<size_t> accepted_{0};
    std::mutex mutex_;
    std::vector<Seen> seen_;
};
