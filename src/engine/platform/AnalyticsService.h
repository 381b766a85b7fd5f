#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// The analytics service: started once with the application's id, then told of named events, each with a table
/// of named values. One is installed at a time; without one, `Current` is null and nothing is sent.
class AnalyticsService {
public:
    using Value = std::variant<int64_t, double, bool, std::string>;
    /// The values of an event, in the order given.
    using Values = std::vector<std::pair<std::string, Value>>;

    virtual ~AnalyticsService() = default;

    [[nodiscard]] static AnalyticsService* Current();
    static void Install(std::unique_ptr<AnalyticsService> service);

    virtual void Start(const std::string& applicationId) = 0;
    [[nodiscard]] virtual bool IsStarted() const = 0;
    /// False, logged, when the service has not been started or the event could not be kept.
    virtual bool CustomEvent(const std::string& name, const Values& values) = 0;
};

/// Our own form: nothing leaves the machine. Each event is appended to one JSON file of `folder`, rewritten
/// whole and atomically, with the application's id and the time it was sent.
class LocalAnalytics final : public AnalyticsService {
public:
    static constexpr const char* kEventsFile = "analytics.json";

    explicit LocalAnalytics(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void Start(const std::string& applicationId) override;
    [[nodiscard]] bool IsStarted() const override { return !applicationId_.empty(); }
    bool CustomEvent(const std::string& name, const Values& values) override;

private:
    std::filesystem::path folder_;
    std::string applicationId_;
};

} // namespace engine
