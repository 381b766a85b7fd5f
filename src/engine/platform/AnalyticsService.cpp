/*
 * Keeps the one installed service in a static slot and stores events in a local JSON file. Start
 * only remembers the id, and a non-empty id is what counts as started, so CustomEvent refuses
 * events until then. Each event reads the whole file, adds one entry and writes everything back.
 */
#include "engine/platform/AnalyticsService.h"

#include "engine/Log.h"
#include "engine/platform/ServiceFiles.h"

namespace engine {

namespace {
std::unique_ptr<AnalyticsService>& Slot() {
    static std::unique_ptr<AnalyticsService> service;
    return service;
}
} // namespace

AnalyticsService* AnalyticsService::Current() { return Slot().get(); }

void AnalyticsService::Install(std::unique_ptr<AnalyticsService> service) { Slot() = std::move(service); }

void LocalAnalytics::Start(const std::string& applicationId) {
    if (applicationId.empty()) Log::Warning("The analytics service needs an application id: events are not kept");
    applicationId_ = applicationId;
}

bool LocalAnalytics::CustomEvent(const std::string& name, const Values& values) {
    if (!IsStarted()) {
        Log::Warning("Analytics event \"{}\" before the service started: not kept", name);
        return false;
    }
    const auto file = folder_ / kEventsFile;
    auto object = service_files::ReadObject(file);
    // Other keys of the object survive the rewrite.
    if (!object.contains("events") || !object["events"].is_array()) object["events"] = nlohmann::ordered_json::array();
    nlohmann::ordered_json table = nlohmann::ordered_json::object();
    // Each value keeps its own JSON type; a name given twice keeps its last value.
    for (const auto& [key, value] : values) std::visit([&table, &key](const auto& v) { table[key] = v; }, value);
    object["events"].push_back(
        {{"application", applicationId_}, {"name", name}, {"date", service_files::TimestampNow()}, {"values", table}});
    return service_files::WriteObject(file, object);
}

} // namespace engine
