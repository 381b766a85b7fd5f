#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "driver/PlaytestDriver.h"

/// The real game without a window, played through the same taps and keys as the playtest driver, in a home folder
/// of its own that goes with it.
class TestGame {
public:
    using Switches = std::map<std::string, std::string>;
    /// `switches` are the developer switches, as the playtest tool's --switch gives them.
    explicit TestGame(glm::ivec2 size = {1280, 720}, std::optional<uint64_t> seed = {}, Switches switches = {});
    ~TestGame();
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    /// A game that has passed the splash and shows the title screen.
    static std::unique_ptr<TestGame> AtTitle(std::optional<uint64_t> seed = {}, Switches switches = {});
    /// A quick game of that seed, on the map at its first star once the opening has played.
    static std::unique_ptr<TestGame> OnMap(uint64_t seed = 7, Switches switches = {});

    void Wait(double seconds) { driver_->Wait(seconds); }
    void Key(const std::string& name) { driver_->Key(name); }
    /// Taps the centre of the control of that name; fails the test when no tap would reach it.
    void Tap(const std::string& control);
    [[nodiscard]] bool CanTap(const std::string& control);
    [[nodiscard]] nlohmann::json Look() { return driver_->Look(); }
    [[nodiscard]] std::vector<std::string> Popups() { return Look()["popups"].get<std::vector<std::string>>(); }
    [[nodiscard]] std::string Scene() { return driver_->Game().World().SceneName(); }
    [[nodiscard]] bool Ended() const { return driver_->GameEnded(); }
    [[nodiscard]] const std::filesystem::path& Home() const { return home_; }
    [[nodiscard]] PlaytestDriver& Driver() { return *driver_; }

private:
    std::filesystem::path home_;
    std::unique_ptr<PlaytestDriver> driver_;
};
