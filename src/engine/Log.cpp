/*
 * Prints lines at or above a threshold and hands every line to the listeners, all through one
 * state made on first use.
 */
#include "engine/Log.h"

#include <cstdio>
#include <map>

namespace engine {

namespace {
struct LogState {
    // Ordered by id, and ids only grow, so listeners are called in the order they were added.
    std::map<int, std::function<void(Log::Level, std::string_view)>> listeners;
    int nextId = 1;
    Log::Level printLevel = Log::Level::Info;
};
LogState& State() {
    static LogState state;
    return state;
}
} // namespace

void Log::Write(Level level, std::string_view line) {
    auto& state = State();
    if (level >= state.printLevel) {
        const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
        // The length is passed along because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    }
    // A listener may remove itself while it hears the line.
    auto listeners = state.listeners;
    // Walks the copy, so a listener added during this line first hears the next one.
    for (auto& [id, listener] : listeners) listener(level, line);
}

int Log::AddListener(std::function<void(Level, std::string_view)> listener) {
    auto& state = State();
    state.listeners[state.nextId] = std::move(listener);
    return state.nextId++;
}

void Log::RemoveListener(int id) { State().listeners.erase(id); }

void Log::SetPrintLevel(Level level) { State().printLevel = level; }

} // namespace engine
