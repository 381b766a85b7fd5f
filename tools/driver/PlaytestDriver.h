#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "frontend/Application.h"

namespace engine {
class HeadlessPlatform;
}

/// The real game on the headless platform, steered the way a player steers it: every command becomes the pointer
/// or key events that a window would send, and every answer says what is on screen. The playtest tool reads its
/// commands from standard input; tests call the same methods.
class PlaytestDriver {
public:
    struct Options {
        std::filesystem::path home;
        std::optional<uint64_t> seed;
        glm::ivec2 size{1280, 720};
        std::map<std::string, std::string> switches;
    };
    static constexpr double kFrame = 1.0 / 60;

    explicit PlaytestDriver(Options options);
    ~PlaytestDriver();

    /// Runs one command line and answers with what is on screen, or {"error": ...}.
    nlohmann::json Execute(const std::string& line);
    [[nodiscard]] bool GameEnded() const;

    // The commands, for tests.
    void Wait(double seconds);
    void Tap(glm::vec2 pixel, bool right = false);
    void Drag(glm::vec2 from, glm::vec2 to);
    void Wheel(glm::vec2 pixel, float notches);
    void Key(const std::string& name);
    /// Presses a key, or lets it go, and steps a frame: a key held across other commands, such as Shift.
    void Hold(const std::string& name, bool down);
    bool Shot(const std::filesystem::path& file);
    /// What is on screen now, as the commands answer it.
    nlohmann::json Look();

    [[nodiscard]] Application& Game() { return *application_; }
    [[nodiscard]] engine::HeadlessPlatform& Platform() { return *platform_; }

private:
    void Frame();

    engine::HeadlessPlatform* platform_ = nullptr; // installed as the current platform, which owns it
    std::unique_ptr<Application> application_;
    std::vector<std::string> errors_;
    int logListener_ = 0;
};
