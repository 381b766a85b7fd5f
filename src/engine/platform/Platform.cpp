#include "engine/platform/Platform.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/Log.h"
#include "engine/files/SettingsStore.h"

extern char** environ;

namespace engine {

namespace {
std::unique_ptr<Platform>& Slot() {
    static std::unique_ptr<Platform> platform;
    return platform;
}

// Only web and mail addresses go to the browser: anything else (a file, a program, an option for xdg-open) is not
// what the game means to open.
bool IsWebAddress(const std::string& url) {
    for (const char* scheme : {"https://", "http://", "mailto:"})
        if (url.starts_with(scheme) && url.size() > std::char_traits<char>::length(scheme)) return true;
    return false;
}
} // namespace

Platform& Platform::Current() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<HeadlessPlatform>();
    return *slot;
}

void Platform::Install(std::unique_ptr<Platform> platform) { Slot() = std::move(platform); }

namespace {
constexpr const char* kQualityKey = "QualityLevel";
constexpr int kHighestQuality = 1;
} // namespace

int Platform::QualityLevel() const {
    return std::clamp(SettingsStore::Current().GetInt(kQualityKey, kHighestQuality), 0, kHighestQuality);
}

void Platform::SetQualityLevel(int level) {
    auto& store = SettingsStore::Current();
    store.SetInt(kQualityKey, std::clamp(level, 0, kHighestQuality));
    store.Save(); // a store that cannot be written says so itself
}

std::filesystem::path Platform::DataHome() const {
    // The XDG rules ignore a relative path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local" / "share";
    return std::filesystem::temp_directory_path();
}

std::string Platform::SystemLanguage() const {
    // "fr_FR.UTF-8" -> "fr"; "C", "POSIX" and nonsense -> "en".
    const char* lang = std::getenv("LANG");
    if (!lang || !std::isalpha(static_cast<unsigned char>(lang[0])) ||
        !std::isalpha(static_cast<unsigned char>(lang[1])))
        return "en";
    const char third = lang[2];
    if (third != '\0' && third != '_' && third != '.' && third != '@' && third != '-') return "en";
    return {static_cast<char>(std::tolower(static_cast<unsigned char>(lang[0]))),
            static_cast<char>(std::tolower(static_cast<unsigned char>(lang[1])))};
}

bool Platform::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("Not a web address, not opened: {}", url);
        return false;
    }
    // The address is one argument of its own, never seen by a shell.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        Log::Error("Cannot open {}: xdg-open did not start ({})", url, std::strerror(error));
        return false;
    }
    // xdg-open may wait for the browser; reap it aside so that it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

} // namespace engine
