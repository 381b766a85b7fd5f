/*
 * Runs the analytics service on the fixture's folder, then reads back the JSON file it leaves
 * there. An event is taken only after Start, whose id is stored with it as the application. Since
 * the file is what carries events from one instance to the next, the tests check order, value
 * types and recovery on the file itself.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/ServiceFolder.h"

using engine::LocalAnalytics;

namespace {

using AnalyticsServiceTest = ServiceFolder;

TEST_F(AnalyticsServiceTest, EventsAreAppendedInOrderWithTheirValuesAndHoldAcrossAStart) {
    {
        // This scope ends the first instance before the second opens the folder, so the two events
        // can meet only in the file.
        LocalAnalytics analytics(folder);
        analytics.Start("app-id");
        EXPECT_TRUE(
            analytics.CustomEvent("StartGame", {{"Year", int64_t{2026}}, {"DayOfWeek", std::string("Monday")}}));
    }
    LocalAnalytics again(folder);
    again.Start("app-id");
    EXPECT_TRUE(again.CustomEvent("GameDuration", {{"Days", int64_t{1}}, {"TotalHours", 25.5}, {"Late", true}}));

    const auto events = ReadJson(LocalAnalytics::kEventsFile)["events"];
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0]["name"], "StartGame");
    EXPECT_EQ(events[0]["application"], "app-id");
    EXPECT_EQ(events[0]["values"]["Year"], 2026);
    EXPECT_EQ(events[0]["values"]["DayOfWeek"], "Monday");
    EXPECT_EQ(events[1]["name"], "GameDuration");
    EXPECT_DOUBLE_EQ(events[1]["values"]["TotalHours"].get<double>(), 25.5);
    EXPECT_EQ(events[1]["values"]["Late"], true);
}

TEST_F(AnalyticsServiceTest, AnEventBeforeTheStartIsRefusedAndNothingIsWritten) {
    LogCapture log;
    LocalAnalytics analytics(folder);
    EXPECT_FALSE(analytics.CustomEvent("StartGame", {}));
    EXPECT_FALSE(std::filesystem::exists(folder / LocalAnalytics::kEventsFile));
    EXPECT_FALSE(log.infos.empty());
}

TEST_F(AnalyticsServiceTest, ABrokenEventsFileIsLoggedKeptAsideAndStartedAfresh) {
    // The text stops inside the array, so it cannot be parsed as JSON.
    Write(LocalAnalytics::kEventsFile, "{\"events\": [");
    LogCapture log;
    LocalAnalytics analytics(folder);
    analytics.Start("app-id");
    EXPECT_TRUE(analytics.CustomEvent("StartGame", {}));
    EXPECT_EQ(log.errors.size(), 1U);
    EXPECT_EQ(Read(std::string(LocalAnalytics::kEventsFile) + ".broken"), "{\"events\": [");
    // Just the new event is counted: nothing is salvaged from the broken text.
    EXPECT_EQ(ReadJson(LocalAnalytics::kEventsFile)["events"].size(), 1U);
}

} // namespace
