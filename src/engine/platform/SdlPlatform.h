#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/SdlInput.h"

struct SDL_Window;
struct _SDL_GameController;

namespace engine {

class Renderer;

/// The real platform: one resizable window titled with the game's name, drawn with OpenGL ES 3 in step with the
/// display, its events turned into the game's, and gamepads opened as they are plugged in.
class SdlPlatform final : public Platform {
public:
    /// The context every window of ours asks for: OpenGL ES 3.0, double-buffered, 8 bits a channel, no depth.
    static void RequestContextAttributes();
    static constexpr glm::ivec2 kDefaultSize{1280, 720};

    ~SdlPlatform() override;

    [[nodiscard]] bool IsHeadless() const override { return false; }
    [[nodiscard]] glm::ivec2 WindowSize() const override;
    void SetWindowSize(glm::ivec2 pixels) override;
    [[nodiscard]] bool IsMinimised() const override;
    void SetFullScreen(bool fullScreen) override;
    /// The display modes of the screen that holds the window.
    [[nodiscard]] std::vector<glm::ivec2> SupportedResolutions() const override;
    void SetResolution(glm::ivec2 pixels, bool fullScreen) override;
    void SetTargetFrameRate(int framesPerSecond) override;
    void KeepScreenAwake(bool awake) override;
    void PollEvents(std::vector<InputEvent>& events) override;
    void Present(const DrawList& frame) override;
    bool Shot(const DrawList& frame, const std::filesystem::path& file) override;

private:
    friend std::unique_ptr<Platform> CreateSdlPlatform(std::string& error);
    SdlPlatform() = default;
    [[nodiscard]] glm::ivec2 DrawableSize() const;
    /// A window not yet full screen placed over the display, at `size` or the display's own.
    void CoverDisplay(int display, std::optional<glm::ivec2> size);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool controllersReady_ = false;
    std::unique_ptr<Renderer> renderer_;
    std::map<int, _SDL_GameController*> controllers_; // by joystick instance id
    SdlInput input_;
};

/// Opens the window; none, with one line in `error` saying why, when there is no display ("No display: ...") or
/// no OpenGL ES 3 ("OpenGL ES 3 is not available: ...").
std::unique_ptr<Platform> CreateSdlPlatform(std::string& error);

} // namespace engine
