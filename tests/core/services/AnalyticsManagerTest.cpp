/*
 * Checks what AnalyticsManager sends, first by calling its static value builders with set inputs
 * and then by running it in a world that writes to a local events file. The builders return name
 * and variant pairs, which ValueOf searches and unpacks. In the world tests the order matters,
 * because the file is read only after the events have been sent.
 */
#include <gtest/gtest.h>

#include <variant>

#include "core/services/AnalyticsManager.h"
#include "core/services/ServicesFixture.h"

namespace {

// Takes the first pair with the key. std::get throws if the value is held as another type, so
// asking for int64_t also checks how the number is stored.
template <class T>
T ValueOf(const engine::AnalyticsService::Values& values, const std::string& key) {
    for (const auto& [name, value] : values)
        if (name == key) return std::get<T>(value);
    // ADD_FAILURE does not stop the test, so a missing key is named and a zero or empty value goes
    // on to the caller.
    ADD_FAILURE() << "no " << key;
    return {};
}

TEST(AnalyticsDuration, ADayAnHourAMinuteAndASecond) {
    // The sum is 90061.75 s. The whole parts are 1 day, 1 hour and 1 minute, while TotalHours
    // spans the full length: 90061 / 3600 = 25.0169, with the 0.75 s dropped.
    const auto values = AnalyticsManager::DurationValues(86400 + 3600 + 60 + 1 + 0.75);
    EXPECT_EQ(ValueOf<int64_t>(values, "Days"), 1);
    EXPECT_EQ(ValueOf<int64_t>(values, "Hours"), 1);
    EXPECT_EQ(ValueOf<int64_t>(values, "Minutes"), 1);
    const double hours = ValueOf<double>(values, "TotalHours");
    EXPECT_GT(hours, 25.0);
    EXPECT_NEAR(hours, 25.0 + 61.0 / 3600.0, 1e-9) << "cut to whole seconds";
}

TEST(AnalyticsDuration, StartValuesReadTheLocalClock) {
    std::tm local{};
    // std::tm counts years from 1900, months from 0 and weekdays from Sunday as 0, so 126, 11 and
    // 3 must come out as 2026, 12 and Wednesday.
    local.tm_year = 126;
    local.tm_mon = 11;
    local.tm_mday = 30;
    local.tm_hour = 9;
    local.tm_min = 31;
    local.tm_wday = 3;
    const auto values = AnalyticsManager::StartValues(local);
    EXPECT_EQ(ValueOf<int64_t>(values, "Year"), 2026);
    EXPECT_EQ(ValueOf<int64_t>(values, "Month"), 12);
    EXPECT_EQ(ValueOf<int64_t>(values, "Day"), 30);
    EXPECT_EQ(ValueOf<int64_t>(values, "Hour"), 9);
    EXPECT_EQ(ValueOf<int64_t>(values, "Minute"), 31);
    EXPECT_EQ(ValueOf<std::string>(values, "DayOfWeek"), "Wednesday");
}

using AnalyticsManagerTest = ServicesFixture;

TEST_F(AnalyticsManagerTest, EachStartGameHasOneGameDurationEvenWhenTheGameQuits) {
    auto& node = world->AddRoot("Analytics", true);
    auto& analytics = node.Add<AnalyticsManager>();
    world->FlushPending();
    world->Step(0.02);
    world->Step(90.0); // game time
    // Disabling closes the first game at about 90 s, hence Minutes 1. The second game gets no game
    // time before the world goes, hence Minutes 0.
    analytics.SetEnabled(false);
    analytics.SetEnabled(true);
    analytics.StartGame();
    world.reset(); // the game quits: the manager is disabled on the way out

    const auto events = ReadJson(engine::LocalAnalytics::kEventsFile)["events"];
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"StartGame", "GameDuration", "StartGame", "GameDuration"}));
    EXPECT_EQ(events[0]["application"].get<std::string>().size(), 36U) << "a GUID in its text form";
    EXPECT_EQ(events[1]["values"]["Minutes"], 1);
    EXPECT_EQ(events[3]["values"]["Minutes"], 0);
}

TEST_F(AnalyticsManagerTest, TheOneValueFormSendsATableOfOne) {
    engine::AnalyticsService::Current()->Start("app");
    AnalyticsManager::Analytics("Pick", "Ship", std::string("Nomad"));
    const auto events = ReadJson(engine::LocalAnalytics::kEventsFile)["events"];
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0]["values"], (nlohmann::json{{"Ship", "Nomad"}}));
}

} // namespace
