#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/World.h"

namespace engine {
class AudioDevice;
class Buttons;
class Platform;
class PointerRouter;
class WebClient;
} // namespace engine

/// The game as a whole, on whichever platform it is given: the world, the settings store in the save folder,
/// the scenes, and the boot into the splash. The game's main(), the playtest driver, the tests and the benchmark
/// all start it the same way.
class Application {
public:
    struct Options {
        std::optional<uint64_t> seed; // the first new run's seed
        std::map<std::string, std::string> switches;
        std::string firstScene = "1_SplashScreen";
    };

    Application(engine::Platform& platform, Options options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    /// The real time since the program started, in seconds: what the settings' "StartTime" keeps.
    [[nodiscard]] static double SecondsSinceStart();

    [[nodiscard]] engine::World& World() { return *world_; }
    [[nodiscard]] engine::Platform& GetPlatform() const { return platform_; }
    [[nodiscard]] const Options& GetOptions() const { return options_; }
    /// The folder of saves and settings: the platform's data home, then "Brenvo Studio", then
    /// "VastrineVexilEdition".
    [[nodiscard]] std::filesystem::path SaveFolder() const;

    /// Asked by the quit road; the loop ends after the current frame.
    void Quit() { quitting_ = true; }
    [[nodiscard]] bool IsQuitting() const { return quitting_; }

    /// One frame of `seconds`, shown when `present` is set.
    void Step(double seconds, bool present);

private:
    /// The developer switches and the frame-time overlay, for a development build or the switches asked for.
    void PublishDeveloperTools();

    engine::Platform& platform_;
    Options options_;
    std::unique_ptr<engine::AudioDevice> audio_;
    std::unique_ptr<engine::Buttons> buttons_;
    std::unique_ptr<engine::PointerRouter> pointers_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::WebClient> web_;
    int inputListener_ = 0;
    bool quitting_ = false;
};
