/*
 * Checks how the platform layer reads its environment, opens web addresses and queues input.
 * PlainPlatform brings back the base behaviour that HeadlessPlatform replaces, and ScopedEnv
 * changes variables of the whole process for one scope at a time. The OpenUrl test starts a real
 * child process, a script placed first on PATH, and compares the arguments that the script
 * records.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "engine/platform/Platform.h"

using namespace engine;

namespace {

// Sets an environment variable for one scope and puts the old value back after it.
class ScopedEnv {
public:
    // An empty optional unsets the variable, which is not the same as setting it to "".
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied into a string because the pointer from getenv may go stale once
        // setenv or unsetenv is called.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    // A variable that did not exist before is removed again, not left empty.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    // A copy would put the old value back a second time, at the wrong moment.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

// The base platform's own behaviour, without the headless platform's stand-ins.
struct PlainPlatform : HeadlessPlatform {
    // The qualified call skips HeadlessPlatform's own override.
    [[nodiscard]] std::filesystem::path DataHome() const override { return Platform::DataHome(); }
    bool OpenUrl(const std::string& url) override { return Platform::OpenUrl(url); }
};

} // namespace

TEST(SystemLanguage, IsTheTwoLettersThatLangStartsWith) {
    // Upper case is lowered, and the region and encoding are cut off. Values that do not begin
    // with a language code, such as "C" or "1x_YY", give "en", as do an empty and an unset
    // variable.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {"fr_FR.UTF-8", "fr"}, {"de_DE", "de"}, {"RU_ru", "ru"}, {"zh", "zh"},         {"pt.UTF-8", "pt"},
        {"C", "en"},           {"POSIX", "en"}, {"", "en"},      {std::nullopt, "en"}, {"1x_YY", "en"},
    };
    PlainPlatform platform;
    for (const auto& [lang, expected] : cases) {
        ScopedEnv env("LANG", lang);
        EXPECT_EQ(platform.SystemLanguage(), expected) << (lang ? *lang : "(unset)");
    }
}

TEST(DataHome, FollowsXdgThenHome) {
    PlainPlatform platform;
    ScopedEnv home("HOME", "/home/tester");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/data");
        EXPECT_EQ(platform.DataHome(), "/srv/data");
    }
    {
        // A relative path does not count, so the folder under HOME is used instead.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(platform.DataHome(), "/home/tester/.local/share");
    }
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(platform.DataHome(), "/home/tester/.local/share");
}

TEST(DataHome, TheHeadlessPlatformNeverUsesThePlayersFolder) {
    ScopedEnv home("HOME", "/home/tester");
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    HeadlessPlatform platform;
    // rfind with position 0 returns 0 only when the path begins with the given text.
    EXPECT_NE(platform.DataHome().string().rfind("/home/tester", 0), 0U) << platform.DataHome();
    platform.home = "/tmp/somewhere";
    EXPECT_EQ(platform.DataHome(), "/tmp/somewhere");
}

TEST(OpenUrl, HandsTheAddressToXdgOpenAsOneArgumentWithNoShell) {
    // A stand-in xdg-open that writes down each argument it got on a line of its own.
    const auto dir = std::filesystem::temp_directory_path() / "vv-open-url";
    std::filesystem::create_directories(dir);
    const auto record = dir / "arguments";
    // A record left by an earlier run would end the wait below at once.
    std::filesystem::remove(record);
    {
        // The scope closes the script before it is run, as Linux refuses to execute a file that is
        // still open for writing.
        std::ofstream script(dir / "xdg-open");
        // The arguments go to a ".part" file that is then renamed, so the record is complete as
        // soon as it exists. Streaming a path puts quotes around it, which the shell script relies
        // on if the folder's name has spaces.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << record << ".part\nmv " << record
               << ".part " << record << "\n";
    }
    std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
    // The folder comes first so that this script is found before an installed xdg-open. The other
    // two are there for the script's mv.
    ScopedEnv path("PATH", dir.string() + ":/usr/bin:/bin");

    PlainPlatform platform;
    // A shell would split this at the space, run touch after the semicolon and replace $(id).
    const std::string url = "https://example.org/a b?q=1;touch " + (dir / "pwned").string() + "&x=$(id)";
    ASSERT_TRUE(platform.OpenUrl(url));
    // The script runs as a process of its own, so the test waits for it, for about 5 seconds at
    // most.
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), url + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    std::filesystem::remove_all(dir);
}

TEST(OpenUrl, RefusesWhatIsNotAWebAddress) {
    PlainPlatform platform;
    for (const char* url : {"", "--help", "file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", "https://"})
        EXPECT_FALSE(platform.OpenUrl(url)) << url;
}

TEST(HeadlessPlatform, ResizingTellsTheGameAndQueuedEventsComeOutInOrder) {
    HeadlessPlatform platform({800, 600});
    platform.Queue(PointerDown{0, {5, 6}, false});
    platform.SetWindowSize({1024, 768});
    platform.SetWindowSize({1024, 768}); // no change, no event
    platform.Queue(KeyDown{"Escape", false});
    std::vector<InputEvent> events;
    platform.PollEvents(events);
    ASSERT_EQ(events.size(), 3U);
    EXPECT_TRUE(std::holds_alternative<PointerDown>(events[0]));
    ASSERT_TRUE(std::holds_alternative<WindowResized>(events[1]));
    EXPECT_EQ(std::get<WindowResized>(events[1]).pixels, glm::ivec2(1024, 768));
    EXPECT_EQ(std::get<KeyDown>(events[2]).key, "Escape");
    EXPECT_EQ(platform.WindowSize(), glm::ivec2(1024, 768));
    // Emptied first, so that anything found after the next poll would be a leftover in the queue.
    events.clear();
    platform.PollEvents(events);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(platform.OpenUrl("https://example.org"));
    EXPECT_EQ(platform.openedUrls, std::vector<std::string>{"https://example.org"});
}
