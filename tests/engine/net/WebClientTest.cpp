/*
 * Drives the web client against real servers on loopback and checks requests, statuses, redirects,
 * size and time limits, TLS and the fate of callbacks. The client is attached to a world, so tests
 * step frames until an answer arrives or the client has nothing pending. One server keeps raw
 * bytes where the exact request matters, and the other runs handlers that can redirect, stream or
 * stay silent. A failure without a usable answer shows as status 0, while an HTTP error keeps its
 * status.
 */
#include <gtest/gtest.h>

#include <optional>

#include <unistd.h>

#include "engine/net/LoopbackServer.h"
#include "engine/net/RecordingServer.h"
#include "engine/net/SelfSignedCertificate.h"
#include "engine/net/WebClient.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// With maxBytes left at 0 the client's own limit applies, as the size test shows when the same
// large page fails without a limit of its own and passes with one.
WebRequest To(std::string url, std::string method = "GET", std::string body = {}, size_t maxBytes = 0) {
    WebRequest request;
    request.method = std::move(method);
    request.url = std::move(url);
    request.body = std::move(body);
    request.maxBytes = maxBytes;
    return request;
}

// A world stepping its own web client, with limits short enough for a test to see them reached.
struct WebClientTest : testing::Test {
    // Destroyed in reverse order: the server first, which lets go of handlers still held, then the
    // client, and last the world it is attached to.
    World world;
    std::unique_ptr<WebClient> client = WebClient::Open();
    LoopbackServer server;

    WebClientTest() {
        client->Attach(world);
        client->limits.connectSeconds = 2;
        client->limits.totalSeconds = 3;
        client->limits.maxBytes = 64 * 1024;
    }

    void Frame() { world.Step(1.0 / 60); }

    // Sends and steps frames until the answer comes.
    WebResponse Fetch(WebRequest request) {
        // Stays empty until the callback runs, which tells no answer yet apart from an answer that
        // reports a failure.
        std::optional<WebResponse> answer;
        client->Send(std::move(request), [&answer](const WebResponse& r) { answer = r; });
        // StepUntil allows ten seconds by default, longer than the client's total limit of three,
        // so the client's own timeout is reported before the wait gives up.
        EXPECT_TRUE(StepUntil([this] { Frame(); }, [&] { return answer.has_value(); }));
        if (answer) return *answer;
        WebResponse none;
        none.error = "no answer";
        return none;
    }
    // The path is appended to the server's address as it stands, so it must begin with a slash.
    WebResponse Get(const std::string& path) { return Fetch(To(server.Url() + path)); }
};

TEST_F(WebClientTest, SendsTheMethodHeadersAndBodyAsGivenAndHearsTheAnswer) {
    RecordingServer recorder(R"({"ok":true})");
    const std::vector<std::pair<std::string, std::string>> headers = {{"version", "0.9"},
                                                                      {"Content-Type", "application/json"}};
    // A GET may carry a body, and keeps its method.
    auto get = To(recorder.Url() + "/echo?a=1&b=x%20y", "GET", R"({"k":1})");
    get.headers = headers;
    const auto got = Fetch(get);
    EXPECT_TRUE(got.Ok()) << got.error;
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, R"({"ok":true})");
    auto post = To(recorder.Url() + "/stats", "POST", "[]");
    post.headers = headers;
    EXPECT_TRUE(Fetch(post).Ok());
    EXPECT_TRUE(Fetch(To(recorder.Url() + "/plain")).Ok());

    // The recorder handles one connection at a time and each Fetch waits for its answer, so the
    // requests stand in the order they were sent.
    const auto seen = recorder.Requests();
    ASSERT_EQ(seen.size(), 3U);
    EXPECT_EQ(seen[0].RequestLine(), "GET /echo?a=1&b=x%20y HTTP/1.1");
    EXPECT_EQ(seen[0].body, R"({"k":1})");
    EXPECT_EQ(seen[1].RequestLine(), "POST /stats HTTP/1.1");
    EXPECT_EQ(seen[1].body, "[]");
    // Only the first two requests were given headers; the third shows what goes out without them.
    for (int i : {0, 1}) {
        EXPECT_EQ(seen[i].Header("version"), "0.9");
        EXPECT_EQ(seen[i].Header("Content-Type"), "application/json");
    }
    EXPECT_EQ(seen[2].RequestLine(), "GET /plain HTTP/1.1");
    // Header returns an empty string for a missing header, so a GET without a body is expected to
    // announce no length.
    EXPECT_EQ(seen[2].Header("Content-Length"), "");
}

TEST_F(WebClientTest, OnlyAStatusFrom200To299IsASuccess) {
    // The digits in the path become the status of the reply, so a single handler serves all the
    // cases below.
    server.Http().Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.matches[1]);
        response.set_content("page " + std::string(request.matches[1]), "text/plain");
    });
    // 304 is here because it is no error in HTTP and still lies outside the range that counts as
    // success.
    const struct {
        int status;
        bool ok;
    } cases[] = {{200, true},  {201, true},  {202, true},  {204, true},
                 {304, false}, {400, false}, {404, false}, {500, false}};
    for (const auto& c : cases) {
        const auto answer = Get("/status/" + std::to_string(c.status));
        EXPECT_EQ(answer.Ok(), c.ok) << c.status << ": " << answer.error;
        // The status is kept for failures as well, so a caller can tell a 404 from a server that
        // never answered.
        EXPECT_EQ(answer.status, c.status);
        if (!c.ok) {
            EXPECT_NE(answer.error.find(std::to_string(c.status)), std::string::npos) << answer.error;
        }
    }
}

TEST_F(WebClientTest, FollowsAFewWebRedirectsAndNoneElsewhere) {
    // A writable array, because mkstemp replaces the X's in place with the name it made.
    char secret[] = "/tmp/vv-web-secret-XXXXXX";
    const int fd = mkstemp(secret);
    ASSERT_GE(fd, 0);
    // The file really exists and has known contents, so a client that did follow file links would
    // give itself away through the body.
    ASSERT_EQ(write(fd, "secret", 6), 6);
    close(fd);
    const std::string fileUrl = std::string("file://") + secret;
    server.Http().Get("/moved",
                      [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/here"); });
    server.Http().Get("/here", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("here", "text/plain");
    });
    server.Http().Get("/to-file",
                      [&](const httplib::Request&, httplib::Response& response) { response.set_redirect(fileUrl); });
    server.Http().Get("/loop",
                      [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/loop"); });

    const auto moved = Get("/moved");
    EXPECT_TRUE(moved.Ok()) << moved.error;
    EXPECT_EQ(moved.body, "here");

    // A redirect to a file, a file asked for directly and an FTP address asked for directly must
    // all fail without a status.
    for (const auto& answer : {Get("/to-file"), Fetch(To(fileUrl)), Fetch(To("ftp://127.0.0.1/x"))}) {
        EXPECT_FALSE(answer.Ok());
        EXPECT_EQ(answer.status, 0);
        EXPECT_EQ(answer.body.find("secret"), std::string::npos);
    }
    // A redirect to another scheme that libcurl would speak by default is not even tried.
    RecordingServer elsewhere("");
    const std::string ftpUrl = "ftp" + elsewhere.Url().substr(4) + "/x";
    server.Http().Get("/to-ftp",
                      [&](const httplib::Request&, httplib::Response& response) { response.set_redirect(ftpUrl); });
    EXPECT_FALSE(Get("/to-ftp").Ok());
    // Counts connections rather than requests, so even an attempt that sent nothing would show.
    EXPECT_EQ(elsewhere.Accepted(), 0U);

    // The page redirects to itself for ever, so the fetch can only end by the client giving up.
    const auto loop = Get("/loop");
    EXPECT_FALSE(loop.Ok());
    std::remove(secret);
}

TEST_F(WebClientTest, CutsOffAnAnswerPastItsSizeWhetherAnnouncedOrEndless) {
    // 200 KiB with its length announced, against the fixture's limit of 64 KiB.
    server.Http().Get("/large", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(200 * 1024, 'x'), "text/plain");
    });
    server.Http().Get("/endless", [](const httplib::Request&, httplib::Response& response) {
        // Chunked, so no length is announced and the client has to count what arrives. The
        // provider never marks an end; it goes on until a write fails because the client has hung
        // up.
        response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            const std::string block(8192, 'y');
            return sink.write(block.data(), block.size());
        });
    });
    server.Http().Get("/small", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(1000, 'z'), "text/plain");
    });
    for (const char* path : {"/large", "/endless"}) {
        const auto answer = Get(path);
        EXPECT_FALSE(answer.Ok()) << path;
        EXPECT_EQ(answer.status, 0) << path;
        // Whatever was received before the cut must not exceed the limit either.
        EXPECT_LE(answer.body.size(), client->limits.maxBytes) << path;
    }
    // A request of its own may allow more, or less, than the client's limit.
    EXPECT_TRUE(Fetch(To(server.Url() + "/large", "GET", {}, 256 * 1024)).Ok());
    // 1000 bytes are far below the client's 64 KiB, so only the request's own limit of 100 can
    // refuse them.
    EXPECT_FALSE(Fetch(To(server.Url() + "/small", "GET", {}, 100)).Ok());
}

TEST_F(WebClientTest, AServerThatNeverAnswersHoldsNoFrameAndIsCutOffByTheTimeLimit) {
    // The handler blocks until the server is released, which its destructor does, so the server
    // can still shut down at the end of the test.
    server.Http().Get("/silent", [this](const httplib::Request&, httplib::Response&) { server.Hold(); });
    std::optional<WebResponse> answer;
    client->Send(To(server.Url() + "/silent"), [&answer](const WebResponse& r) { answer = r; });
    // Frames go by while the server sits on the request.
    ASSERT_TRUE(StepUntil([this] { Frame(); }, [this] { return server.Arrived() == 1; }));
    // Begins only once the request has arrived, so these frames run while the server really is
    // holding it. A frame that waited for the network would last until the time limit and leave an
    // answer behind.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(answer.has_value());
    EXPECT_EQ(client->Pending(), 1U);
    ASSERT_TRUE(StepUntil([this] { Frame(); }, [&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->Ok());
    // No status ever came, so the time limit reports 0 like other failures of the connection.
    EXPECT_EQ(answer->status, 0);
    EXPECT_EQ(client->Pending(), 0U);
}

TEST_F(WebClientTest, AServerThatIsDownIsAFailure) {
    int port = 0;
    {
        // Opened only to learn a port. When the block ends the server stops, and nothing is
        // expected to listen there any more.
        LoopbackServer gone;
        port = gone.Port();
    }
    const auto answer = Fetch(To("http://127.0.0.1:" + std::to_string(port) + "/"));
    EXPECT_FALSE(answer.Ok());
    EXPECT_EQ(answer.status, 0);
    EXPECT_FALSE(answer.error.empty());
}

TEST_F(WebClientTest, RefusesACertificateThatOnlyVouchesForItself) {
    // The process id keeps test runs going on at the same time from sharing a folder.
    const auto folder = std::filesystem::temp_directory_path() / ("vv-tls-" + std::to_string(getpid()));
    SelfSignedCertificate certificate(folder);
    LoopbackServer secure(certificate.certificate, certificate.key);
    secure.Http().Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("trusted?", "text/plain");
    });
    const auto answer = Fetch(To(secure.Url("https") + "/"));
    EXPECT_FALSE(answer.Ok());
    EXPECT_EQ(answer.status, 0);
    // The message has to name the certificate, so that a failure to connect for some other reason
    // doesn't pass for a refusal.
    EXPECT_NE(answer.error.find("certificate"), std::string::npos) << answer.error;
    EXPECT_TRUE(answer.body.empty());
    // No request got past the handshake.
    EXPECT_EQ(secure.Arrived(), 0U);
    // The certificate and key files aren't removed by the object that wrote them.
    std::filesystem::remove_all(folder);
}

TEST_F(WebClientTest, ARequestWhoseOwnerIsGoneStillReachesTheServerButCallsNobody) {
    server.Http().Post("/stats", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{}", "application/json");
    });
    bool heard = false;
    {
        // Destroyed at the end of this block, before a single frame has been stepped, so the
        // answer always comes after its owner is gone.
        Node owner("Window");
        client->Send(To(server.Url() + "/stats", "POST", "{\"action\":2}"),
                     Action<const WebResponse&>(owner, [&heard](const WebResponse&) { heard = true; }));
    }
    // The callback is expected to stay silent, so the count of pending requests is the only sign
    // that the exchange is over.
    ASSERT_TRUE(StepUntil([this] { Frame(); }, [this] { return client->Pending() == 0; }));
    EXPECT_FALSE(heard);
    ASSERT_EQ(server.Count(), 1U);
    EXPECT_EQ(server.Requests()[0].body, "{\"action\":2}");
}

TEST_F(WebClientTest, ClosingAbandonsWhatIsLeftWithoutCallbacks) {
    server.Http().Get("/silent", [this](const httplib::Request&, httplib::Response&) { server.Hold(); });
    bool heard = false;
    client->Send(To(server.Url() + "/silent"), [&heard](const WebResponse&) { heard = true; });
    // Waits for the request to reach the server, so that the client is closed in the middle of an
    // exchange and not before it.
    ASSERT_TRUE(StepUntil([this] { Frame(); }, [this] { return server.Arrived() == 1; }));
    client.reset();
    EXPECT_FALSE(WebClient::Exists());
    // With none open, requests go nowhere and nothing answers.
    WebClient::Current().Send(To(server.Url() + "/silent"), [&heard](const WebResponse&) { heard = true; });
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(heard);
    // Still 1, so the request sent after closing never left for the server.
    EXPECT_EQ(server.Arrived(), 1U);
}

} // namespace
