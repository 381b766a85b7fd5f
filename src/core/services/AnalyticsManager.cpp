/*
 * Reports when a play starts and how long it lasted to the current analytics service. OnFirstFrame
 * starts the service and then calls StartGame, which notes the time; EndGame sends the time
 * elapsed since. The Values builders only compute, and what they build goes out through the last
 * Analytics overload.
 */
#include "core/services/AnalyticsManager.h"

#include <array>
#include <cmath>
#include <ctime>

#include "core/services/ServiceIds.h"
#include "engine/scene/World.h"

using Values = engine::AnalyticsService::Values;

void AnalyticsManager::OnFirstFrame() {
    // The service has to start first, because StartGame sends an event at once.
    if (auto* service = engine::AnalyticsService::Current()) service->Start(std::string(service_ids::AnalyticsId));
    StartGame();
}

void AnalyticsManager::StartGame() {
    _startGameTime = engine::Now();
    started_ = true;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // `localtime_r` fills the caller's struct instead of a shared static one.
    localtime_r(&now, &local);
    Analytics("StartGame", StartValues(local));
}

void AnalyticsManager::EndGame() {
    // Quitting disables the manager too: the play that started is timed once.
    if (!started_) return;
    // Cleared before the report, so a second call returns early until StartGame sets it again.
    started_ = false;
    Analytics("GameDuration", DurationValues(engine::Now() - _startGameTime));
}

Values AnalyticsManager::StartValues(const std::tm& local) {
    static constexpr std::array<const char*, 7> kDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
    // `tm_year` counts from 1900 and `tm_mon` from 0, hence the additions; `tm_wday` is 0 for
    // Sunday, which fixes the order of kDays.
    return {{"Year", int64_t{local.tm_year + 1900}},
            {"Month", int64_t{local.tm_mon + 1}},
            {"Day", int64_t{local.tm_mday}},
            {"Hour", int64_t{local.tm_hour}},
            {"Minute", int64_t{local.tm_min}},
            {"DayOfWeek", std::string(kDays[static_cast<size_t>(local.tm_wday % 7)])}};
}

// 93784 seconds give 1 day, 2 hours and 3 minutes, the 4 seconds left over being dropped.
// TotalHours is the whole span again, about 26.05, not a remainder.
Values AnalyticsManager::DurationValues(double seconds) {
    // A negative span counts as 0.
    const auto whole = static_cast<int64_t>(std::floor(std::max(seconds, 0.0)));
    return {{"Days", whole / 86400},
            {"Hours", whole % 86400 / 3600},
            {"Minutes", whole % 3600 / 60},
            {"TotalHours", static_cast<double>(whole) / 3600.0}};
}

Values AnalyticsManager::ComputeValues(const std::string& key, engine::AnalyticsService::Value value) {
    return {{key, std::move(value)}};
}

void AnalyticsManager::Analytics(const std::string& eventName, const std::string& key,
                                 engine::AnalyticsService::Value value) {
    Analytics(eventName, ComputeValues(key, std::move(value)));
}

void AnalyticsManager::Analytics(const std::string& eventName, const Values& values) {
    // Without a service the event is dropped silently.
    if (auto* service = engine::AnalyticsService::Current()) service->CustomEvent(eventName, values);
}
