#include "engine/platform/SdlPlatform.h"

#include <algorithm>
#include <cstring>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <glm/common.hpp>

#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Snapshot.h"

namespace engine {

namespace {
constexpr const char* kTitle = "Vastrine Vexil";

// "OpenGL ES 3.2 Mesa 22.3.6" -> 3.
int EsMajorVersion() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* prefix = "OpenGL ES ";
    if (!version || std::strncmp(version, prefix, std::strlen(prefix)) != 0) return 0;
    return std::atoi(version + std::strlen(prefix));
}
} // namespace

void SdlPlatform::RequestContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

std::unique_ptr<Platform> CreateSdlPlatform(std::string& error) {
    // Fingers come as fingers only, and on X11 the context comes through EGL, as the renderer's calls expect.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("No display: ") + SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to drawing where nobody sees; only someone who asks for that gets it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = "No display: neither X11 nor Wayland is reachable (SDL_VIDEODRIVER=offscreen draws without one)";
        return nullptr;
    }
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    platform->controllersReady_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!platform->controllersReady_) Log::Warning("No gamepads: {}", SDL_GetError());

    SdlPlatform::RequestContextAttributes();
    platform->window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         SdlPlatform::kDefaultSize.x, SdlPlatform::kDefaultSize.y,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!platform->window_) {
        error = std::string("OpenGL ES 3 is not available: ") + SDL_GetError();
        return nullptr;
    }
    platform->context_ = SDL_GL_CreateContext(platform->window_);
    if (!platform->context_) {
        error = std::string("OpenGL ES 3 is not available: ") + SDL_GetError();
        return nullptr;
    }
    if (EsMajorVersion() < 3) {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        error =
            std::string("OpenGL ES 3 is not available: the context is ") + (version ? version : "of no known version");
        return nullptr;
    }
    if (SDL_GL_SetSwapInterval(1) != 0) Log::Warning("No vsync: {}", SDL_GetError());
    platform->renderer_ = std::make_unique<Renderer>();
    Log::Info("Drawing with {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return platform;
}

SdlPlatform::~SdlPlatform() {
    if (context_) {
        SDL_GL_MakeCurrent(window_, context_);
        renderer_.reset();
        SDL_GL_DeleteContext(context_);
    }
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    if (window_) SDL_DestroyWindow(window_);
    if (controllersReady_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 SdlPlatform::WindowSize() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 SdlPlatform::DrawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

void SdlPlatform::SetWindowSize(glm::ivec2 pixels) { SDL_SetWindowSize(window_, pixels.x, pixels.y); }

bool SdlPlatform::IsMinimised() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

void SdlPlatform::SetFullScreen(bool fullScreen) {
    // Without a window manager nobody acts on the request to fill the screen, though SDL counts it done: the window
    // is given the screen's size and place first, so that it fills the screen either way.
    if (fullScreen) CoverDisplay(SDL_GetWindowDisplayIndex(window_), std::nullopt);
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning("Cannot change to {}: {}", fullScreen ? "full screen" : "a window", SDL_GetError());
}

std::vector<glm::ivec2> SdlPlatform::SupportedResolutions() const {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    std::vector<glm::ivec2> sizes;
    // A size comes once for each refresh rate and pixel format: only the size counts here.
    for (int i = 0, count = SDL_GetNumDisplayModes(display); i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
        const glm::ivec2 size{mode.w, mode.h};
        if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) sizes.push_back(size);
    }
    std::sort(sizes.begin(), sizes.end(),
              [](glm::ivec2 a, glm::ivec2 b) { return a.x != b.x ? a.x > b.x : a.y > b.y; });
    if (sizes.empty()) sizes.push_back(WindowSize());
    return sizes;
}

void SdlPlatform::SetResolution(glm::ivec2 pixels, bool fullScreen) {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (!fullScreen) {
        if (SDL_SetWindowFullscreen(window_, 0) != 0) Log::Warning("Cannot leave full screen: {}", SDL_GetError());
        // A window never larger than the room the desktop leaves it.
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0)
            pixels = glm::min(pixels, glm::ivec2{usable.w, usable.h});
        SDL_SetWindowSize(window_, pixels.x, pixels.y);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(display));
        return;
    }
    // The desktop's own size needs no change of mode; another size asks the screen for it, and a screen that
    // refuses leaves the game full screen at the desktop's size.
    SDL_DisplayMode desktop{};
    const bool known = SDL_GetDesktopDisplayMode(display, &desktop) == 0;
    if (!known || pixels != glm::ivec2{desktop.w, desktop.h}) {
        SDL_DisplayMode wanted{};
        wanted.w = pixels.x;
        wanted.h = pixels.y;
        SDL_DisplayMode closest{};
        if (SDL_GetClosestDisplayMode(display, &wanted, &closest) && SDL_SetWindowDisplayMode(window_, &closest) == 0) {
            CoverDisplay(display, glm::ivec2{closest.w, closest.h});
            if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) == 0) return;
        }
        Log::Warning("Cannot show {}x{} full screen: {}", pixels.x, pixels.y, SDL_GetError());
    }
    SetFullScreen(true);
}

void SdlPlatform::CoverDisplay(int display, std::optional<glm::ivec2> size) {
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) return; // SDL keeps a full window's size
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(std::max(0, display), &bounds) != 0) return;
    const glm::ivec2 pixels = size.value_or(glm::ivec2{bounds.w, bounds.h});
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, pixels.x, pixels.y);
}

void SdlPlatform::SetTargetFrameRate(int framesPerSecond) {
    Platform::SetTargetFrameRate(framesPerSecond);
    // The loop keeps the pace itself; vsync would hold each frame to the display's on top of it.
    if (framesPerSecond > 0 && SDL_GL_SetSwapInterval(0) != 0) Log::Warning("Vsync stays on: {}", SDL_GetError());
}

void SdlPlatform::KeepScreenAwake(bool awake) {
    Platform::KeepScreenAwake(awake);
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlPlatform::PollEvents(std::vector<InputEvent>& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_CONTROLLERDEVICEADDED) {
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which))
                controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
            continue;
        }
        if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
            if (auto it = controllers_.find(event.cdevice.which); it != controllers_.end()) {
                SDL_GameControllerClose(it->second);
                controllers_.erase(it);
            }
            continue;
        }
        input_.Translate(event, WindowSize(), events);
    }
}

void SdlPlatform::Present(const DrawList& frame) {
    // Nothing shows and vsync does not hold a hidden window back: wait a frame's time instead of drawing.
    if (IsMinimised()) {
        SDL_Delay(16);
        return;
    }
    renderer_->Draw(frame, DrawableSize());
    SDL_GL_SwapWindow(window_);
}

bool SdlPlatform::Shot(const DrawList& frame, const std::filesystem::path& file) {
    const glm::ivec2 size = DrawableSize();
    renderer_->Draw(frame, size);
    return SavePng(file, size, Renderer::ReadPixels(size));
}

} // namespace engine
