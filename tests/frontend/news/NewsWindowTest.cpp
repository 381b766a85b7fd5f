/*
 * Runs the news window in a whole game against servers on loopback and checks what is shown, what
 * is sent and what is remembered on disk. A test sets an answer with Serve, plays to the menu with
 * Start, lets the requests finish with Settle and then looks at the window, the server's requests
 * and the read-news file. The service address and the first-visit flag are static and outlive a
 * game, so the fixture sets them and puts them back, and tests with several cases raise the flag
 * again for each one. The server answers on its own threads, so the list it serves is kept under a
 * mutex.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <mutex>

#include <unistd.h>

#include "LogCapture.h"
#include "TestGame.h"
#include "core/save/SaveFolder.h"
#include "engine/files/Assets.h"
#include "engine/net/LoopbackServer.h"
#include "engine/net/RecordingServer.h"
#include "engine/net/SelfSignedCertificate.h"
#include "engine/net/WebClient.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/news/NewsServices.h"
#include "frontend/news/PlovnikNewsConfig.h"
#include "frontend/news/PlovnikNewsWindow.h"

using PlovnikNewsEngine::AbstractService;

namespace {

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The menu of a fresh game, with the news service on loopback. The service answers the news list with `list`
// (and `listStatus`), takes every statistic, and serves pictures from /picture/.
struct NewsWindowTest : testing::Test {
    LoopbackServer server;
    // Guards list and listStatus, which the test writes while the server's handler may be reading
    // them.
    std::mutex mutex;
    std::string list = R"({"news":[]})";
    int listStatus = 200;
    // Empty until Start is called, so helpers that use the game or its menu must come after it.
    std::unique_ptr<TestGame> game;

    NewsWindowTest() {
        // Set before a game exists, so that it is in place when the menu comes to ask for news.
        AbstractService::SERVER_URL = server.Url();
        // A visit to the menu clears this flag, and without it no news is asked for.
        PlovnikNewsConfig::firstTimeOnTheScene = true;
        server.Http().Get("/api/news", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard lock(mutex);
            response.status = listStatus;
            response.set_content(list, "application/json");
        });
        server.Http().Post("/api/stats", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("{}", "application/json");
        });
        server.Http().Get("/picture/good.png", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(ReadFile(engine::Assets::PathOf("Texture/Fx/StarSparkle.png")), "image/png");
        });
        server.Http().Get("/picture/broken.png", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("not a picture at all", "image/png");
        });
    }
    ~NewsWindowTest() override {
        // The game goes while its server is still up; the members would otherwise be destroyed
        // only after this body has run.
        game.reset();
        AbstractService::SERVER_URL = "";
        PlovnikNewsConfig::firstTimeOnTheScene = true;
    }

    void Serve(std::string body, int status = 200) {
        std::lock_guard lock(mutex);
        list = std::move(body);
        listStatus = status;
    }

    // Starts the game, with a read-news file when one is given, and plays up to the menu.
    void Start(const std::optional<std::string>& readNews = {}) {
        // Without this the new game would be built before make_unique's result replaces the old
        // one.
        game.reset(); // one game at a time
        game = std::make_unique<TestGame>();
        // Set before the menu is reached, so the news request runs under them. The time limit ends
        // an answer that never comes, and the size limit one that never stops.
        engine::WebClient::Current().limits.totalSeconds = 2.5;
        engine::WebClient::Current().limits.maxBytes = 64 * 1024;
        // The file has to be there before the menu asks for news, because it decides which items
        // count as read.
        if (readNews) {
            std::filesystem::create_directories(SaveFolder());
            std::ofstream(SaveFolder() / "newsAlreadyRead", std::ios::binary) << *readNews;
        }
        for (int i = 0; i < 200 && game->Scene() != "2_MainMenuConsole"; ++i) game->Wait(0.05);
        // In a helper a failed ASSERT leaves only the helper; the test that called Start goes on.
        ASSERT_EQ(game->Scene(), "2_MainMenuConsole");
    }

    void Frame() { game->Wait(1.0 / 60); }
    // Plays on until the service has heard `requests` requests and nothing is on its way any more.
    void Settle(size_t requests = 1) {
        // The number is counted from the server's start, not from the last call. Tests with
        // several cases therefore note Count() first and pass that plus what they expect. Waiting
        // for Pending() as well covers requests beyond the number given, such as pictures.
        EXPECT_TRUE(
            StepUntil([this] { Frame(); },
                      [&] { return server.Count() >= requests && engine::WebClient::Current().Pending() == 0; }))
            << server.Count() << " requests seen";
        Frame();
    }

    PlovnikNewsWindow& Window() { return *MainMenu::Instance->ui.PopupNews; }
    // All three have to hold, because the popup can be active while its content is still hidden.
    bool Shown() {
        auto& window = Window();
        return window.IsVisible && window.GetNode().ActiveInTree() && window.content->GetNode().ActiveInTree();
    }
    // The bodies of the statistics alone, in the order in which the server lists them; requests
    // for the list and for pictures are left out.
    std::vector<std::string> Actions() {
        std::vector<std::string> seen;
        for (const auto& request : server.Requests())
            if (request.target == "/api/stats") seen.push_back(request.body);
        return seen;
    }
    // The exact body expected for a statistic. In these tests action 1 follows showing an item, 2
    // closing it and 3 following its link.
    static std::string Stat(const std::string& id, int action, const std::string& lang = "English") {
        return R"({"newsId":")" + id + R"(","appId":"2","lang":")" + lang + R"(","platform":2,"action":)" +
               std::to_string(action) + "}";
    }
    std::string ReadNews() { return ReadFile(SaveFolder() / "newsAlreadyRead"); }
};

// Every request byte for byte, by a server that keeps the bodies of GET requests too.
TEST_F(NewsWindowTest, ShowsTheFirstUnreadItemAndTellsTheServiceExactlyWhatItDid) {
    RecordingServer service(R"({"news":[
        {"id":"old","title":"Old","text":"Seen","button":"Go","link":"https://example.org/old","imageUrl":"",
         "largeImageUrl":"","showOnlyOnce":true},
        {"id":"new","title":"Beacons lit","text":"Three more beacons shine.","button":"Read more",
         "link":"https://example.org/new","imageUrl":"","largeImageUrl":"","showOnlyOnce":true}]})");
    // Replaces the address the fixture set, so the fixture's own server hears nothing in this
    // test.
    AbstractService::SERVER_URL = service.Url();
    // Does the work of Settle for this other server, since Settle counts the fixture's.
    const auto settle = [&](size_t requests) {
        EXPECT_TRUE(
            StepUntil([this] { Frame(); },
                      [&] { return service.Count() >= requests && engine::WebClient::Current().Pending() == 0; }));
    };
    Start(R"({"isFirstLaunch":true,"alreadyReadNews":["old"]})");
    // Two requests: the list, and the statistic that an item was shown.
    settle(2);

    ASSERT_TRUE(Shown());
    EXPECT_EQ(Window().titleText->Get(), "Beacons lit");
    EXPECT_EQ(Window().contentText->Get(), "Three more beacons shine.");
    EXPECT_EQ(Window().buttonText->Get(), "Read more");
    // The item is remembered as soon as it shows, before the player closes it, and is added after
    // those already there.
    EXPECT_EQ(ReadNews(), "{\"isFirstLaunch\":true,\"alreadyReadNews\":[\"old\",\"new\"]}\n");

    game->Tap("Close");
    settle(3);
    EXPECT_FALSE(Shown());
    // Already closed: the menu's next action closes nothing and says nothing more.
    game->Tap("NewGame");
    // Half a second of play, so that a fourth request would have time to arrive and be counted
    // below.
    for (int i = 0; i < 30; ++i) Frame();

    const auto seen = service.Requests();
    ASSERT_EQ(seen.size(), 3U);
    EXPECT_EQ(seen[0].RequestLine(), "GET /api/news?appId=2&lang=English&platform=2 HTTP/1.1");
    // The GET carries a body too, the default request with no item and action 0.
    EXPECT_EQ(seen[0].body, R"({"newsId":"","appId":"2","lang":"English","platform":2,"action":0})");
    EXPECT_EQ(seen[1].RequestLine(), "POST /api/stats HTTP/1.1");
    EXPECT_EQ(seen[1].body, Stat("new", 1));
    EXPECT_EQ(seen[2].RequestLine(), "POST /api/stats HTTP/1.1");
    EXPECT_EQ(seen[2].body, Stat("new", 2));
    for (const auto& request : seen) {
        EXPECT_EQ(request.Header("version"), "0.9");
        EXPECT_EQ(request.Header("Content-Type"), "application/json");
        // Compared with the bytes that arrived, so a body cut short or padded would show.
        EXPECT_EQ(request.Header("Content-Length"), std::to_string(request.body.size()));
    }
}

TEST_F(NewsWindowTest, AnItemShownEveryTimeIsShownAgainAndAReadOneOnlyOnceIsNot) {
    // The first item is added to the file again although it is there already. In the second case
    // the file keeps the text that Start wrote, without a line end, which shows that it was not
    // written again.
    const struct {
        const char* list;
        bool shown;
        const char* fileAfter;
    } cases[] = {
        {R"({"news":[{"id":"again","title":"Again","showOnlyOnce":false}]})", true,
         "{\"isFirstLaunch\":true,\"alreadyReadNews\":[\"once\",\"again\",\"again\"]}\n"},
        {R"({"news":[{"id":"once","title":"Once","showOnlyOnce":true}]})", false,
         R"({"isFirstLaunch":true,"alreadyReadNews":["once","again"]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // The previous case's visit to the menu cleared it, and the next game would ask for
        // nothing.
        PlovnikNewsConfig::firstTimeOnTheScene = true;
        Serve(c.list);
        const size_t before = server.Count();
        Start(R"({"isFirstLaunch":true,"alreadyReadNews":["once","again"]})");
        Settle(before + 1);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(ReadNews(), c.fileAfter);
        // A statistic for the item shown, none for an item not shown.
        EXPECT_EQ(server.Count(), before + (c.shown ? 2 : 1));
    }
}

TEST_F(NewsWindowTest, AFirstStartShowsTheFirstItemAndRemembersIt) {
    // Neither item says showOnlyOnce, so both count as shown once. Only the first is shown and
    // remembered; the second stays unread.
    Serve(R"({"news":[{"id":"a","title":"A"},{"id":"b","title":"B"}]})");
    Start();
    Settle(2);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Window().titleText->Get(), "A");
    EXPECT_EQ(ReadNews(), "{\"isFirstLaunch\":true,\"alreadyReadNews\":[\"a\"]}\n");
}

TEST_F(NewsWindowTest, IsAskedForOnceInTheApplicationsRun) {
    // This item may be shown any number of times, so only the flag can keep it away on the second
    // visit.
    Serve(R"({"news":[{"id":"again","title":"Again","showOnlyOnce":false}]})");
    Start();
    Settle(2);
    ASSERT_TRUE(Shown());
    // The same run back at the menu: the flag that the first visit cleared holds.
    game.reset();
    Start();
    // A second of play, enough for a request to show up if the menu made one.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(server.Count(), 2U);
}

TEST_F(NewsWindowTest, WithoutAServiceNothingIsAskedAndNothingShows) {
    AbstractService::SERVER_URL = "";
    // The fixture's server still has an item to give, so a request sent to it would be seen in the
    // count.
    Serve(R"({"news":[{"id":"a","title":"A"}]})");
    Start();
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(server.Count(), 0U);
    EXPECT_EQ(engine::WebClient::Current().Pending(), 0U);
}

TEST_F(NewsWindowTest, ShowMoreOpensAWebLinkOnlyAndTellsTheService) {
    // Only http and https links without blanks or control characters are opened. In the last one
    // the doubled backslash leaves \t in the JSON, so the client receives a tab.
    const struct {
        const char* link;
        bool opened;
    } cases[] = {{"https://example.org/more", true},
                 {"http://example.org/more", true},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"mailto:someone@example.org", false},
                 {"", false},
                 {"https://example.org/two words", false},
                 {"https://example.org/\\t--new-window", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        PlovnikNewsConfig::firstTimeOnTheScene = true;
        Serve(std::string(R"({"news":[{"id":"m","title":"More","button":"See","link":")") + c.link + R"("}]})");
        const size_t before = server.Count();
        Start();
        Settle(before + 2);
        ASSERT_TRUE(Shown());
        game->Tap("ShowMore");
        Settle(before + 3);
        // The tests run on the headless platform, which records addresses instead of opening them.
        auto& platform = static_cast<engine::HeadlessPlatform&>(engine::Platform::Current());
        // The whole list is compared, so a link opened by an earlier case must not remain in it.
        EXPECT_EQ(platform.openedUrls, c.opened ? std::vector<std::string>{c.link} : std::vector<std::string>{});
        // The window closes and action 3 is sent whether or not the link was opened.
        EXPECT_FALSE(Window().GetNode().ActiveInTree());
        EXPECT_EQ(Actions().back(), Stat("m", 3));
        // The window that followed its link is gone: the next action closes it without a word to the service.
        game->Tap("NewGame");
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_EQ(server.Count(), before + 3);
    }
}

TEST_F(NewsWindowTest, AStatisticStartedAsTheMenuIsLeftStillReachesTheService) {
    Serve(R"({"news":[{"id":"bye","title":"Bye"}]})");
    Start();
    Settle(2);
    ASSERT_TRUE(Shown());
    // Leaves the menu with the window still open, so its closing statistic starts just as the
    // scene goes.
    game->Tap("QuickGame");
    // The menu goes, and its window with it; the statistic does not.
    ASSERT_TRUE(StepUntil([this] { Frame(); }, [this] { return game->Scene() != "2_MainMenuConsole"; }));
    // The third request, after the list and the first statistic, arrives when the menu is already
    // gone.
    Settle(3);
    EXPECT_EQ(Actions(), (std::vector<std::string>{Stat("bye", 1), Stat("bye", 2)}));
}

TEST_F(NewsWindowTest, TheServicesWordsShowAsPlainText) {
    Serve(R"({"news":[{"id":"t","title":"<color=#FF0000>Red</color> alert","text":"a <color=#00FF00>b"}]})");
    Start();
    Settle(2);
    ASSERT_TRUE(Shown());
    // The title holds a closed tag and the text an open one. Both must come out as characters, so
    // the check reads the draw commands rather than the string that was set.
    for (auto* text : {Window().titleText.Get(), Window().contentText.Get()}) {
        std::string shown;
        const auto& commands = text->Block().commands;
        // Must hold before front() is used in the loop.
        ASSERT_FALSE(commands.empty());
        for (const auto& command : commands) {
            shown += command.text;
            EXPECT_EQ(command.color, commands.front().color) << "no tag gives a colour of its own";
        }
        EXPECT_NE(shown.find("<color=#"), std::string::npos) << shown;
    }
}

TEST_F(NewsWindowTest, APictureIsShownWhenItCanBeHadAndLeftOutOtherwise) {
    const auto picture = [this](const char* name) { return server.Url() + "/picture/" + name; };
    // A small picture leaves the words in place, while a large one takes their place and blanks
    // them, also when both are shown. A picture that is broken, missing or not on the web leaves
    // an ordinary window with words only.
    const struct {
        std::string imageUrl, largeImageUrl;
        bool small, large, words;
    } cases[] = {
        {picture("good.png"), "", true, false, true},
        {"", picture("good.png"), false, true, false},
        {picture("good.png"), picture("good.png"), true, true, false},
        {picture("broken.png"), "", false, false, true},
        {picture("missing.png"), "", false, false, true},
        {"", picture("missing.png"), false, false, true},
        {"file:///usr/share/pixmaps/debian-logo.png", "", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.imageUrl + " " + c.largeImageUrl);
        PlovnikNewsConfig::firstTimeOnTheScene = true;
        Serve(R"({"news":[{"id":"p","title":"Picture","text":"Words","imageUrl":")" + c.imageUrl +
              R"(","largeImageUrl":")" + c.largeImageUrl + R"("}]})");
        const size_t before = server.Count();
        Start();
        // Two requests are sure, the list and the statistic. Pictures add to them in some cases
        // only, and Settle waits for those through Pending().
        Settle(before + 2);
        ASSERT_TRUE(Shown());
        auto& window = Window();
        EXPECT_EQ(window.imageContent->ActiveInTree(), c.small);
        EXPECT_EQ(window.largeImage->GetNode().ActiveInTree(), c.large);
        if (c.small) {
            EXPECT_GT(window.image->texture->Width(), 0);
        }
        if (c.large) {
            EXPECT_EQ(window.largeImage->texture, window.loadedSprite);
        }
        EXPECT_EQ(window.titleText->Get(), c.words ? "Picture" : "");
        EXPECT_EQ(window.contentText->Get(), c.words ? "Words" : "");
    }
}

// Whatever goes wrong with the service, the window stays hidden, the log stays quiet and the menu goes on.
TEST_F(NewsWindowTest, AServiceThatFailsInAnyWayLeavesTheWindowHidden) {
    server.Http().Get("/api/news-silent", [this](const httplib::Request&, httplib::Response&) { server.Hold(); });
    const std::string item = R"({"news":[{"id":"x","title":"X"}]})";
    // A status above zero is answered as it stands, except 302, which selects a redirect to a file
    // address. The others select a fault: 0 sends without end, -1 holds the request, -2 has no
    // server and -3 has a certificate the client does not accept.
    const struct {
        const char* what;
        std::string body;
        int status;
    } cases[] = {
        {"an error record", R"({"errorCode":4,"errorMessage":"NO_SUCH_APP"})", 200},
        {"an outdated client", R"({"errorCode":1,"errorMessage":"ERROR_CLIENT_OUTDATED"})", 200},
        {"a page not found", "<html><body>Not found</body></html>", 404},
        {"a news list with a server error", item, 500},
        {"nonsense", "\x01\x02<<<not json", 200},
        {"a redirect elsewhere than the web", "", 302},
        {"an endless answer", "", 0},
        {"an answer that never comes", "", -1},
        {"no server at all", "", -2},
        {"a certificate nobody vouches for", item, -3},
    };
    const auto folder = std::filesystem::temp_directory_path() / ("vv-news-tls-" + std::to_string(getpid()));
    SelfSignedCertificate certificate(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlovnikNewsConfig::firstTimeOnTheScene = true;
        LoopbackServer* other = nullptr;
        // A server of its own for each case, so that Arrived() counts from zero.
        std::unique_ptr<LoopbackServer> odd =
            c.status == -3 ? std::make_unique<LoopbackServer>(certificate.certificate, certificate.key)
                           : std::make_unique<LoopbackServer>();
        // Has to be set before the handlers below are made, because the holding one copies this
        // pointer.
        other = odd.get();
        AbstractService::SERVER_URL = other->Url(c.status == -3 ? "https" : "http");
        if (c.status == 302)
            other->Http().Get("/api/news", [](const httplib::Request&, httplib::Response& response) {
                response.set_redirect("file:///etc/hostname");
            });
        else if (c.status == 0)
            other->Http().Get("/api/news", [](const httplib::Request&, httplib::Response& response) {
                response.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink& sink) {
                    // The provider does not signal an end, so blocks keep coming until a write
                    // fails. The client's limit of 64 KiB is used up after 16 blocks of 4096
                    // bytes.
                    const std::string block(4096, '[');
                    return sink.write(block.data(), block.size());
                });
            });
        else if (c.status == -1)
            other->Http().Get("/api/news", [other](const httplib::Request&, httplib::Response&) { other->Hold(); });
        else if (c.status > 0 || c.status == -3)
            other->Http().Get("/api/news", [&c](const httplib::Request&, httplib::Response& response) {
                // With the refused certificate the answer itself would be a good item with status
                // 200, so only the certificate can keep the window hidden.
                response.status = c.status > 0 ? c.status : 200;
                response.set_content(c.body, "application/json");
            });
        // Read while the server still exists; the search through the log below needs it after the
        // next line may have destroyed the server.
        const int port = other->Port();
        // The address set above stays, so the client tries a port where this server no longer
        // listens.
        if (c.status == -2) odd.reset();

        LogCapture log;
        Start();
        if (c.status == -1) {
            // The server sits on the request while the menu plays on.
            ASSERT_TRUE(StepUntil([this] { Frame(); }, [other] { return other->Arrived() == 1; }));
            // Half a second of play, short of the 2.5 seconds allowed, so the request must still
            // be on its way.
            for (int i = 0; i < 30; ++i) Frame();
            EXPECT_EQ(engine::WebClient::Current().Pending(), 1U);
            EXPECT_TRUE(game->CanTap("QuickGame"));
        }
        EXPECT_TRUE(StepUntil([this] { Frame(); }, [] { return engine::WebClient::Current().Pending() == 0; }));
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_FALSE(Shown());
        EXPECT_FALSE(Window().content->GetNode().ActiveInTree());
        EXPECT_TRUE(game->CanTap("QuickGame"));
        if (odd) {
            // A refused certificate ends the connection before a request is made, so nothing
            // arrives. In the other cases one arrival also rules out a retry.
            EXPECT_EQ(odd->Arrived(), c.status == -3 ? 0U : 1U) << "the list asked for once, and no statistic";
        }
        // The message is evaluated only when the check fails, and then there is an error for
        // front() to read.
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
        for (const auto& line : log.infos) {
            EXPECT_EQ(line.find("news"), std::string::npos) << line;
            EXPECT_EQ(line.find(std::to_string(port)), std::string::npos) << line;
        }
        // Ends the game before this case's server is destroyed at the end of the loop body.
        game.reset();
    }
    std::filesystem::remove_all(folder);
}

// With its debug switch on, the client tells a page that came back with a failing status from a success.
TEST_F(NewsWindowTest, WithItsDebugSwitchAFailingStatusIsLoggedAsAnError) {
    Serve("<html><body>Not found</body></html>", 404);
    // Static, so it is switched off again as soon as the request has ended, before the checks and
    // the next test.
    PlovnikNewsConfig::showDebug = true;
    LogCapture log;
    Start();
    Settle(1);
    PlovnikNewsConfig::showDebug = false;
    EXPECT_FALSE(Shown());
    const auto said = [&log](const std::string& part) {
        return std::ranges::any_of(log.infos, [&](const std::string& line) { return line.find(part) != line.npos; });
    };
    // The status line goes to the info log and the failed response to the error log, so both are
    // searched.
    EXPECT_TRUE(said("error : HTTP status 404"));
    EXPECT_FALSE(said(" success : "));
    EXPECT_TRUE(std::ranges::any_of(
        log.errors, [](const std::string& line) { return line.find("404 response with error : ") != line.npos; }));
}

TEST_F(NewsWindowTest, ABodyWithACodeButNoMessageIsASuccess) {
    // The code makes the answer look like an error record, but without a message it is read as an
    // ordinary list and its item shows.
    Serve(R"({"errorCode":0,"news":[{"id":"c","title":"Coded"}]})");
    Start();
    Settle(2);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Window().titleText->Get(), "Coded");
}

} // namespace
