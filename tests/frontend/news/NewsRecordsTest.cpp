/*
 * Checks the news client's records, its answer handling and its file of read items without a
 * network or a running game. Requests are compared as exact text, while answers are parsed from
 * good and broken bodies and must give no value when they do not fit. StatsService is finished by
 * hand with a status and a body, to see which callback it picks. The file tests work in a
 * temporary folder that the ReadNewsFile fixture makes and removes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "LogCapture.h"
#include "frontend/news/NewsRecords.h"
#include "frontend/news/NewsServices.h"
#include "frontend/news/PlovnikNewsConfig.h"

using namespace PlovnikNewsEngine;

namespace {

// A percent sign is left alone, so an address that is already escaped is not escaped twice, and
// neither are the marks that give a query its shape. Other bytes are escaped one by one, so the
// two bytes of a UTF-8 letter become two escapes.
TEST(NewsAddress, EscapesWhatMayNotStandInAnAddressAndKeepsItsShape) {
    // The literal with \xA7 is cut before "ais" because a hex escape runs on through hex digits
    // and would swallow the a.
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"/api/news?appId=2&lang=English&platform=2", "/api/news?appId=2&lang=English&platform=2"},
        {"/api/news?lang=Serbo Croatian", "/api/news?lang=Serbo%20Croatian"},
        {"/api/news?lang=Fran\xC3\xA7"
         "ais",
         "/api/news?lang=Fran%C3%A7ais"},
        {"/a\"b<c>d", "/a%22b%3Cc%3Ed"},
        {"/already%20escaped", "/already%20escaped"},
    };
    for (const auto& c : cases) EXPECT_EQ(EscapeUri(c.text), c.escaped) << c.text;
}

TEST(NewsRecords, ARequestBodyHasItsMembersInOrder) {
    ServerRequest request("n7", ActionTypeOnNews::CLOSE);
    // Set by hand so that the expected text does not depend on the language of the machine running
    // the test.
    request.lang = "German";
    // Compared as text, so the order of the members counts, not only their values. The action is
    // written as a number, here 2 for CLOSE.
    EXPECT_EQ(request.ToJson(), R"({"newsId":"n7","appId":"2","lang":"German","platform":2,"action":2})");
    // The address carries only these three; the item and the action travel in the body alone.
    EXPECT_EQ(request.GetParamInUrl(), "appId=2&lang=German&platform=2");
    ServerRequest list;
    list.lang = "English";
    // A request without arguments has an empty item id and action 0, which is what asking for the
    // list sends.
    EXPECT_EQ(list.ToJson(), R"({"newsId":"","appId":"2","lang":"English","platform":2,"action":0})");
}

TEST(NewsRecords, ARequestNamesTheSystemsLanguageInEnglish) {
    const char* old = std::getenv("LANG");
    // Copied before LANG is changed, because the pointer from getenv may no longer be good after
    // setenv.
    const std::string kept = old ? old : "";
    setenv("LANG", "de_DE.UTF-8", 1);
    // Has to be built while LANG is replaced, since the constructor picks the language.
    const ServerRequest request;
    // Puts the variable back for the tests that follow. One that was not set is removed again,
    // because an empty LANG is not the same as none.
    old ? setenv("LANG", kept.c_str(), 1) : unsetenv("LANG");
    EXPECT_EQ(request.lang, "German");
    EXPECT_EQ(request.appId, "2");
    EXPECT_EQ(request.platform, 2);
}

TEST(NewsRecords, LanguagesGoByTheirEnglishNames) {
    EXPECT_EQ(LanguageName("en"), "English");
    EXPECT_EQ(LanguageName("fr"), "French");
    EXPECT_EQ(LanguageName("pt"), "Portuguese");
    EXPECT_EQ(LanguageName("zh"), "Chinese");
    EXPECT_EQ(LanguageName("xx"), "Unknown");
}

// Bad parts are dropped one at a time: the number given as imageUrl becomes an empty address, and
// the string "junk" is left out, so two of the three entries remain.
TEST(NewsRecords, AnItemLacksWhatTheServiceLeftOutAndIsShownOnceUnlessItSaysOtherwise) {
    auto list = NewsList::FromJson(
        R"({"news":[{"id":"a","title":"T","imageUrl":7},{"id":"b","largeImageUrl":"https://x/l.png",
            "showOnlyOnce":false},"junk"]})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->news.size(), 2U);
    EXPECT_EQ(list->news[0].title, "T");
    EXPECT_EQ(list->news[0].text, "");
    EXPECT_EQ(list->news[0].GetImageUrl(), "") << "a picture address that is not a text is none";
    EXPECT_TRUE(list->news[0].showOnlyOnce);
    EXPECT_FALSE(list->news[1].showOnlyOnce);
    EXPECT_EQ(list->news[1].GetImageUrl(), "https://x/l.png");

    // With both addresses present the small picture's wins; the large one is used only when the
    // small one is empty.
    PlovnikNews both;
    both.imageUrl = "https://x/s.png";
    both.largeImageUrl = "https://x/l.png";
    EXPECT_EQ(both.GetImageUrl(), "https://x/s.png");

    // Neither broken JSON, nor a value that is not an object, nor an object without a news array
    // makes a list. No value is different from an empty list, which is a good answer.
    for (const char* body : {"", "nonsense", "[]", R"({"news":3})", R"({"items":[]})", "<html>404</html>"})
        EXPECT_FALSE(NewsList::FromJson(body)) << body;
}

TEST(NewsRecords, AServerErrorSaysWhatItIs) {
    auto error = ServerError::FromJson(R"({"errorCode":12,"errorMessage":"ERROR_CLIENT_OUTDATED"})");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ToString(), "[ServerError: errorCode=12, errorMessage=ERROR_CLIENT_OUTDATED]");
    // A record needs its message as well as its code. The service relies on this to tell an error
    // from a list that merely carries a code.
    EXPECT_FALSE(ServerError::FromJson(R"({"errorCode":12})"));
    EXPECT_FALSE(ServerError::FromJson("nonsense"));
}

// The choice between success, failure and silence, from the status and the body alone.
TEST(NewsService, AnswersOnlyA2xxThatIsNotAnErrorRecordWithSuccess) {
    // Silent means that neither callback runs, which is how an outdated client is treated even
    // though the answer is an error record.
    enum Outcome { Done, Failed, Silent };
    const struct {
        int64_t status;
        const char* body;
        Outcome outcome;
    } cases[] = {
        {200, R"({"news":[]})", Done},
        {204, "", Done},
        {200, R"({"errorCode":3,"news":[]})", Done}, // a code alone is no error record
        {200, R"({"errorCode":3,"errorMessage":"NO_NEWS"})", Failed},
        {200, R"({"errorCode":3,"errorMessage":"ERROR_CLIENT_OUTDATED"})", Silent},
        {404, "<html>Not found</html>", Failed},
        {500, R"({"news":[{"id":"a"}]})", Failed},
        {301, "", Failed},
        {-1, "", Failed},
    };
    for (const auto& c : cases) {
        // OnFinished is called directly on filled-in fields, so the status and the body are all
        // that decides.
        StatsService service(ServerRequest("a", ActionTypeOnNews::VIEW));
        // Counted rather than flagged, so a callback that ran twice would fail the test too.
        int done = 0, failed = 0;
        service.done = [&done] { ++done; };
        service.error = [&failed] { ++failed; };
        service.statusCode = c.status;
        service.response = c.body;
        service.OnFinished();
        EXPECT_EQ(done, c.outcome == Done ? 1 : 0) << c.status << " " << c.body;
        EXPECT_EQ(failed, c.outcome == Failed ? 1 : 0) << c.status << " " << c.body;
        if (c.outcome == Failed) {
            // A failure has a message to report even when the body held no error record, as with
            // the 404 page or the empty 301.
            EXPECT_FALSE(service.serverError.errorMessage.empty());
        }
    }
    // Without an error callback a failure ends quietly.
    LogCapture log;
    StatsService quiet(ServerRequest("a", ActionTypeOnNews::VIEW));
    quiet.statusCode = 500;
    quiet.OnFinished();
    EXPECT_TRUE(log.errors.empty());
}

struct ReadNewsFile : testing::Test {
    // The process id keeps test programs that run side by side out of each other's folder. This
    // member must stay above file, whose initial value is made from it.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("vv-news-" + std::to_string(getpid()));
    std::filesystem::path file = folder / "newsAlreadyRead";
    ReadNewsFile() { std::filesystem::create_directories(folder); }
    ~ReadNewsFile() override { std::filesystem::remove_all(folder); }
    // Binary mode keeps \r\n as given, and the temporary stream closes at the end of the
    // statement, so the text is complete before it is read.
    void Put(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    std::string Contents() {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(ReadNewsFile, IsOneLineOfJsonAndALineEnd) {
    NewsSave save;
    // The repeated "a" has to survive: the list is written as it is, not as a set.
    save.alreadyReadNews = {"a", "b", "a"};
    PlovnikNewsConfig::WriteInFilePath(file, save.ToJson());
    EXPECT_EQ(Contents(), "{\"isFirstLaunch\":true,\"alreadyReadNews\":[\"a\",\"b\",\"a\"]}\n");
    // Written again, it is replaced, not appended to.
    PlovnikNewsConfig::WriteInFilePath(file, NewsSave{}.ToJson());
    EXPECT_EQ(Contents(), "{\"isFirstLaunch\":true,\"alreadyReadNews\":[]}\n");
    // No side file may be left next to the real one once writing is done.
    EXPECT_FALSE(std::filesystem::exists(folder / "newsAlreadyRead.new"));
}

TEST_F(ReadNewsFile, LinesOfAFileWrittenByHandAreJoined) {
    Put("{\r\n  \"isFirstLaunch\": false,\r\n  \"alreadyReadNews\": [\"x\",\n \"y\"]\n}\n");
    // Line ends are removed and nothing is put in their place. The space before "y" was already in
    // the file.
    EXPECT_EQ(PlovnikNewsConfig::ReadWithPath(file),
              "{  \"isFirstLaunch\": false,  \"alreadyReadNews\": [\"x\", \"y\"]}");
    auto save = NewsSave::FromJson(PlovnikNewsConfig::ReadWithPath(file));
    ASSERT_TRUE(save);
    EXPECT_FALSE(save->isFirstLaunch);
    EXPECT_EQ(save->alreadyReadNews, (std::vector<std::string>{"x", "y"}));
}

TEST_F(ReadNewsFile, NoFileOrABrokenOneCountsAsNoneAndNothingIsSaid) {
    LogCapture log;
    EXPECT_EQ(PlovnikNewsConfig::ReadWithPath(folder / "missing"), "");
    // The last text is good JSON whose list has the wrong type; it counts as no file just like a
    // broken one.
    for (const char* text : {"", "{broken", "[1,2]", R"({"alreadyReadNews":"a"})"}) {
        Put(text);
        EXPECT_FALSE(NewsSave::FromJson(PlovnikNewsConfig::ReadWithPath(file))) << text;
    }
    // A folder that cannot be written: the list is kept in memory and the game goes on.
    std::filesystem::create_directories(folder / "taken");
    // The target is itself a folder, so no file can be written there. The call must neither throw,
    // nor log, nor remove the folder.
    PlovnikNewsConfig::WriteInFilePath(folder / "taken", "{}");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken"));
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(log.infos.empty());
}

} // namespace
