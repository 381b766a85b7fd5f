#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"

/// Hears the log while it lives, and prints only its errors meanwhile.
class LogCapture {
public:
    LogCapture() {
        id_ = engine::Log::AddListener([this](engine::Log::Level level, std::string_view line) {
            (level == engine::Log::Level::Error ? errors : infos).emplace_back(line);
        });
        engine::Log::SetPrintLevel(engine::Log::Level::Error);
    }
    ~LogCapture() {
        engine::Log::RemoveListener(id_);
        engine::Log::SetPrintLevel(engine::Log::Level::Info);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> infos; // info and warning lines

private:
    int id_ = 0;
};
