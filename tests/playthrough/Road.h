#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "driver/PlaytestDriver.h"

/// The real game played by taps alone, the way a player plays it, in a home folder of its own. Every look at the
/// screen keeps the error lines that the game logged since the last one, so that a test can tell at its end that
/// the whole road logged none. Nothing here reaches into the game: all that it knows comes from what is on screen.
class Road {
public:
    /// A star that a tap reaches and that the ship can travel to, with the costs that its popup shows.
    struct Trip {
        std::string star;
        int fuel = 0;
        int oxygen = 0;
    };

    /// `settings` is written as the settings store before the game starts; `switches` are the developer switches,
    /// as the playtest tool's --switch gives them.
    explicit Road(uint64_t seed, const nlohmann::json& settings = nlohmann::json::object(),
                  std::map<std::string, std::string> switches = {});
    ~Road();
    Road(const Road&) = delete;
    Road& operator=(const Road&) = delete;

    nlohmann::json Look();
    void Wait(double seconds) { driver_->Wait(seconds); }
    void Key(const std::string& name) { driver_->Key(name); }
    /// Taps the centre of that control; fails the test when no tap would reach it now.
    void Tap(const std::string& control);
    bool CanTap(const std::string& control);
    /// The same with the other button: a right click, or a long press on a touch screen.
    void RightTap(const std::string& control);
    /// Presses on one control, moves onto the other and lets go there, as a stack is dragged onto a gauge.
    void Drag(const std::string& from, const std::string& to);
    /// As a player does: waits for the control to come, looks at it for a moment, then taps it.
    void Press(const std::string& control);
    /// Waits in steps of a tenth of a second until the control can be tapped, for at most that long.
    bool WaitForControl(const std::string& control, double seconds = 10);

    [[nodiscard]] std::string Screen() { return Look()["screen"]; }
    [[nodiscard]] std::vector<std::string> Popups() { return Look()["popups"].get<std::vector<std::string>>(); }
    [[nodiscard]] std::string Scene() { return Look()["scene"]; }
    /// The run as the driver reports it; null outside the game scene.
    [[nodiscard]] nlohmann::json Run() { return Look()["run"]; }
    /// The text of the first visible text of that name, or nothing.
    [[nodiscard]] std::optional<std::string> Text(const std::string& name);
    /// Every error line logged so far.
    [[nodiscard]] const std::vector<std::string>& Errors() const { return errors_; }
    /// Whether the game has quit.
    [[nodiscard]] bool Ended() const { return driver_->GameEnded(); }
    [[nodiscard]] const std::filesystem::path& Home() const { return home_; }
    /// For taps and drags at a point rather than on a control by name.
    [[nodiscard]] PlaytestDriver& Driver() { return *driver_; }
    [[nodiscard]] std::filesystem::path SaveFolder() const;

    /// From the splash through the title screen's quick game to the map, once its opening tour has played.
    void QuickGame();
    /// Taps every star in sight, one at a time, and keeps those whose popup offers the trip.
    std::vector<Trip> TripsInReach();
    /// Taps the star and then its popup's travel button.
    void Travel(const std::string& star);
    /// Answers whatever the arrival brought (events, their results, notices) with their first answer, until a
    /// screen of the map or of a system is left with nothing over it. Stops early at an end or a last chance.
    /// Answers the names of the popups that it passed.
    std::vector<std::string> Arrive();
    /// Back to the map from the system screen, with its scroll ended.
    void ToMap();

private:
    /// The centre of that control in pixels, when a tap would reach it now.
    std::optional<glm::vec2> Centre(const std::string& control);

    std::filesystem::path home_;
    std::unique_ptr<PlaytestDriver> driver_;
    std::vector<std::string> errors_;
};

/// Whether a list of controls, or of popups, holds that name.
inline bool Has(const nlohmann::json& list, const std::string& name) {
    return std::ranges::any_of(
        list, [&name](const nlohmann::json& c) { return c.is_string() ? c == name : c["name"] == name; });
}

/// Every test ends with this: ordinary play logs no error line.
#define EXPECT_NO_ERRORS(road) EXPECT_TRUE((road).Errors().empty()) << nlohmann::json((road).Errors()).dump()
