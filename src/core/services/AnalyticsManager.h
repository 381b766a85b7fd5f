#pragma once

#include <ctime>
#include <string>

#include "engine/platform/AnalyticsService.h"
#include "engine/scene/Node.h"

/// Tells the analytics service when play starts and how long it lasted: "StartGame" with the local date and
/// time when the manager starts, and "GameDuration" when it stops (disabled, or the game quits, which disables
/// it). Each "StartGame" is followed by one "GameDuration", never two. The duration is game time.
class AnalyticsManager final : public engine::Component {
public:
    static inline engine::Ref<AnalyticsManager> Instance;
    double _startGameTime = 0;

    void StartGame();
    void EndGame();

    /// The one-entry table of an event.
    [[nodiscard]] static engine::AnalyticsService::Values ComputeValues(const std::string& key,
                                                                        engine::AnalyticsService::Value value);
    static void Analytics(const std::string& eventName, const std::string& key, engine::AnalyticsService::Value value);
    static void Analytics(const std::string& eventName, const engine::AnalyticsService::Values& values);

    /// "StartGame"'s values for a local time.
    [[nodiscard]] static engine::AnalyticsService::Values StartValues(const std::tm& local);
    /// "GameDuration"'s values for a span, cut to whole seconds: its days, hours and minutes, and the whole span
    /// in hours.
    [[nodiscard]] static engine::AnalyticsService::Values DurationValues(double seconds);

protected:
    void OnEnable() override { Instance = this; }
    void OnFirstFrame() override;
    void OnDisable() override { EndGame(); }

private:
    bool started_ = false;
};
