#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

/// The log: plain text lines on standard error. Errors are also handed to listeners, so the playtest driver can
/// report them and a test can notice them.
class Log {
public:
    enum class Level { Info, Warning, Error };

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }
    template <class... A>
    static void Info(fmt::format_string<A...> format, A&&... args) {
        Write(Level::Info, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> format, A&&... args) {
        Write(Level::Warning, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> format, A&&... args) {
        Write(Level::Error, fmt::format(format, std::forward<A>(args)...));
    }

    static void Write(Level level, std::string_view line);
    /// Listeners get every line; returns an id for RemoveListener.
    static int AddListener(std::function<void(Level, std::string_view)> listener);
    static void RemoveListener(int id);
    /// Below this level nothing is printed (listeners still hear it). Tests raise it to keep their output short.
    static void SetPrintLevel(Level level);
};

} // namespace engine
