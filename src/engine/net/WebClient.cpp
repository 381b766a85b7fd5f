#include "engine/net/WebClient.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include <curl/curl.h>

#include "engine/scene/World.h"

namespace engine {

namespace {
WebClient* open = nullptr;
// Tells clients apart over time, even when a later one lands at the address of an earlier one.
uint64_t nextSerial = 1;

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

// At least 1, because libcurl reads 0 as no limit of the caller's: 1.5 seconds become 1500, and
// 0.0002 become 1 instead of 0.
long Milliseconds(double seconds) { return std::max(1L, std::lround(seconds * 1000.0)); }
} // namespace

// Holds what libcurl points into during a request: the header list, the error text and the
// receiving object itself. It lives on the heap and can't be copied, so its address stays put
// while the list of transfers grows.
struct WebClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string received;
    size_t maxBytes = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
    Action<const WebResponse&> done;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    // Refusing the bytes ends the transfer: an answer past the limit is cut off, not kept in part.
    static size_t Receive(char* data, size_t size, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        // With a limit of 1000 and 900 bytes received, a chunk of 200 is refused whole. The flag
        // lets Step tell this from other write errors.
        if (transfer.received.size() + bytes > transfer.maxBytes) {
            transfer.tooLarge = true;
            return 0;
        }
        transfer.received.append(data, bytes);
        return bytes;
    }
};

std::unique_ptr<WebClient> WebClient::Open() {
    if (open) throw std::logic_error("only one web client may be open at a time");
    static std::once_flag global;
    // The library's global set-up runs once per process, however often a client is closed and
    // opened again.
    std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURLM* multi = curl_multi_init();
    if (!multi) throw std::runtime_error("libcurl could not start");
    std::unique_ptr<WebClient> client(new WebClient(multi));
    open = client.get();
    return client;
}

WebClient::WebClient(void* multi) : multi_(multi), serial_(nextSerial++) {}

WebClient& WebClient::Current() {
    if (open) return *open;
    static WebClient idle(nullptr);
    return idle;
}

bool WebClient::Exists() { return open != nullptr; }

WebClient::~WebClient() {
    // Each handle has to leave the multi handle before its Transfer cleans it up, and the multi
    // handle goes last. Requests still under way end without their callback.
    for (auto& transfer : transfers_) curl_multi_remove_handle(Multi(multi_), transfer->easy);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(Multi(multi_));
    if (open == this) open = nullptr;
}

void WebClient::Send(WebRequest request, Action<const WebResponse&> done) {
    if (!multi_) return;
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    if (!transfer->easy) return;
    transfer->done = std::move(done);
    transfer->maxBytes = request.maxBytes ? request.maxBytes : limits.maxBytes;
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Nothing but the web, even where a redirect points: no file:, no ftp:, no other scheme libcurl knows.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.connectSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(limits.totalSeconds));
    // Turns down an answer whose announced size is already too large; Receive catches those that
    // announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->maxBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "VastrineVexil/" VV_VERSION);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    for (const auto& [name, value] : request.headers)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    if (!request.body.empty()) {
        // The size must be set before the body is copied: libcurl then copies that many bytes,
        // where it would otherwise stop at the first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    // A body makes libcurl say POST; the method asked for holds over it.
    if (request.method != (request.body.empty() ? "GET" : "POST"))
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) return;
    transfers_.push_back(std::move(transfer));
}

// Does what can be done without waiting and returns, so a request usually takes many steps.
void WebClient::Step() {
    if (!multi_ || transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    // Callbacks run after the client's own bookkeeping, so that one may start a request of its own.
    std::vector<std::pair<Action<const WebResponse&>, WebResponse>> ended;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Both values are read now because the message is no longer valid once its handle is
        // removed.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        auto it = std::find_if(transfers_.begin(), transfers_.end(), [easy](auto& t) { return t->easy == easy; });
        if (it == transfers_.end()) continue;
        Transfer& transfer = **it;
        WebResponse response;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(transfer.received);
        // Checked first, since refused bytes also show up as a general write error with a less
        // useful text.
        if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
            response.error = "the answer is larger than " + std::to_string(transfer.maxBytes) + " bytes";
        else if (result != CURLE_OK)
            response.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result);
        // A transfer that failed reports status 0, even if a 200 had arrived before it broke. A
        // complete answer with status 404 keeps its status and body and gets an error text as
        // well.
        if (!response.error.empty())
            response.status = 0;
        else if (response.status < 200 || response.status > 299)
            response.error = "HTTP status " + std::to_string(response.status);
        ended.emplace_back(std::move(transfer.done), std::move(response));
        curl_multi_remove_handle(Multi(multi_), easy);
        transfers_.erase(it);
    }
    // Works on the local list alone, as the transfers behind these answers are already erased.
    for (auto& [done, response] : ended) done(response);
}

void WebClient::Attach(World& world) {
    // The world cannot drop a system: this one finds its client each time, and does nothing once it has closed.
    world.AddSystem(World::Phase::AfterFrame, [serial = serial_] {
        // Once this client has closed, Current gives the idle one or a newer one. Either has
        // another serial, so a newer client isn't stepped by an old client's system.
        if (auto& client = Current(); client.serial_ == serial) client.Step();
    });
}

} // namespace engine
