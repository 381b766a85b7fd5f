#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/ext/vector_int2.hpp>

#include "engine/input/InputEvent.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Everything the game needs of the machine, behind one narrow interface with two forms: the real one (a window,
/// OpenGL ES 3, the user's folders) and the headless one that tests and the playtest driver run on. Everything
/// but drawing works without a graphics context.
class Platform {
public:
    virtual ~Platform() = default;

    /// The platform in use; a headless one until the game installs another.
    static Platform& Current();
    static void Install(std::unique_ptr<Platform> platform);

    [[nodiscard]] virtual bool IsHeadless() const = 0;

    // --- Window ---
    [[nodiscard]] virtual glm::ivec2 WindowSize() const = 0;
    virtual void SetWindowSize(glm::ivec2 pixels) = 0;
    [[nodiscard]] virtual bool IsMinimised() const { return false; }
    virtual void SetFullScreen(bool /*fullScreen*/) {}

    // --- The screen ---
    /// The sizes the screen can take, each once, largest first.
    [[nodiscard]] virtual std::vector<glm::ivec2> SupportedResolutions() const = 0;
    /// The window at `pixels`, filling the screen or in a window of that size.
    virtual void SetResolution(glm::ivec2 pixels, bool fullScreen) = 0;
    /// The real loop keeps to this many frames a second, with vertical sync off; 0 leaves the pace to vsync.
    virtual void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    [[nodiscard]] int TargetFrameRate() const { return targetFrameRate_; }
    /// The graphics quality, 0 the plainest and 1 the highest. Kept in the settings store from one start to the
    /// next; the highest until one is chosen.
    [[nodiscard]] int QualityLevel() const;
    void SetQualityLevel(int level);
    /// Keeps the screen from dimming or sleeping while nobody touches anything, as a film needs.
    virtual void KeepScreenAwake(bool awake) { screenKeptAwake = awake; }
    bool screenKeptAwake = false;
    /// Events since the last call, in order.
    virtual void PollEvents(std::vector<InputEvent>& events) = 0;
    /// Shows a frame; the headless form draws nothing.
    virtual void Present(const DrawList& frame) = 0;
    /// Draws a frame into a PNG file. Only this needs a graphics context; false, with a log line, without one.
    virtual bool Shot(const DrawList& frame, const std::filesystem::path& file) = 0;

    // --- The machine ---
    /// The user's local application-data folder ($XDG_DATA_HOME, else ~/.local/share).
    [[nodiscard]] virtual std::filesystem::path DataHome() const;
    /// The system language as a two-letter code ("en", "fr"), from LANG.
    [[nodiscard]] virtual std::string SystemLanguage() const;
    /// Opens a web address in the user's browser.
    virtual bool OpenUrl(const std::string& url);

    /// The game takes its touch layout when this holds. One value, so a test can change it.
    bool mobileLayout = true;
    /// Insets of the screen that controls must keep clear of, in pixels: left, top, right, bottom.
    glm::vec4 safeArea{0};
    /// What the game runs on; the desktop builds are Linux ones.
    enum class Running {
        Linux,
        Windows,
        MacOS,
        Browser,
        WindowsStoreX86,
        WindowsStoreX64,
        WindowsStoreArm,
        Android,
        IPhone
    };
    Running running = Running::Linux;

private:
    int targetFrameRate_ = 0;
};

/// The platform of tests and the playtest driver: a window of a set size that nobody sees, events that the
/// caller queues, and a picture only when asked for one.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(glm::ivec2 size = {1280, 720}) : size_(size) {}

    [[nodiscard]] bool IsHeadless() const override { return true; }
    [[nodiscard]] glm::ivec2 WindowSize() const override { return size_; }
    void SetWindowSize(glm::ivec2 pixels) override;
    void SetFullScreen(bool full) override { fullScreen = full; }
    /// A short list of common sizes, wide and square.
    [[nodiscard]] std::vector<glm::ivec2> SupportedResolutions() const override;
    void SetResolution(glm::ivec2 pixels, bool full) override;
    void PollEvents(std::vector<InputEvent>& events) override;
    void Present(const DrawList& /*frame*/) override {}
    bool Shot(const DrawList& frame, const std::filesystem::path& file) override;
    [[nodiscard]] std::filesystem::path DataHome() const override;
    bool OpenUrl(const std::string& url) override;

    void Queue(InputEvent event) { queued_.push_back(std::move(event)); }
    std::filesystem::path home;          // stands for $XDG_DATA_HOME when set
    std::vector<std::string> openedUrls; // what the game asked the browser to open
    bool fullScreen = false;             // what the game last asked of the window

private:
    glm::ivec2 size_;
    std::vector<InputEvent> queued_;
};

} // namespace engine
