/*
 * Turns each mistake into one line, stores it and logs it at once. Nothing removes a line, so Ok
 * stays false after the first.
 */
#include "core/ContentReport.h"

#include <fmt/format.h>

#include "engine/Log.h"

ContentReport::ContentReport(std::string_view asset) : file_(fmt::format("assets/{}", asset)) {}

void ContentReport::Mistake(std::string_view key, std::string_view what) {
    mistakes_.push_back(fmt::format("{}: {}: {}", file_, key, what));
    engine::Log::Error(mistakes_.back());
}

void ContentReport::FileMistake(std::string_view what) {
    mistakes_.push_back(fmt::format("{}: {}", file_, what));
    engine::Log::Error(mistakes_.back());
}
