// The two children whose first frames are compared: a bare SDL window and the game. Both end their clock when the
// swap is done and the driver has finished drawing, so neither is credited for work still queued.

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include "benchmark/ChildModes.h"
#include "benchmark/ChildProcess.h"
#include "engine/App.h"
#include "engine/platform/SdlPlatform.h"
#include "frontend/Application.h"

namespace {

nlohmann::json DrawingInfo() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* driver = SDL_GetCurrentVideoDriver();
    return {{"renderer", renderer ? renderer : ""}, {"videoDriver", driver ? driver : ""}};
}

} // namespace

engine::Platform* OpenRealPlatform(int fd) {
    std::string error;
    auto platform = engine::CreateSdlPlatform(error);
    if (!platform) {
        ReportToParent(fd, {{"error", error}});
        return nullptr;
    }
    engine::Platform* shown = platform.get();
    engine::Platform::Install(std::move(platform));
    return shown;
}

int BareFirstFrame(int fd) {
    // The same hint and attributes as the game's window, so that only the game's own work differs.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        ReportToParent(fd, {{"error", std::string("No display: ") + SDL_GetError()}});
        return 1;
    }
    engine::SdlPlatform::RequestContextAttributes();
    const auto size = engine::SdlPlatform::kDefaultSize;
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        ReportToParent(fd, {{"error", std::string("OpenGL ES 3 is not available: ") + SDL_GetError()}});
        return 1;
    }
    SDL_GL_SetSwapInterval(1);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    auto report = DrawingInfo();
    report["firstFrame"] = MonotonicNs();
    ReportToParent(fd, report);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

int GameFirstFrame(int fd) {
    engine::Platform* platform = OpenRealPlatform(fd);
    if (!platform) return 1;
    const int64_t windowOpen = MonotonicNs();
    Application game(*platform, {});
    const int64_t booted = MonotonicNs();
    engine::StepGame(*platform, game.World(), 1.0 / 60, true);
    glFinish();
    auto report = DrawingInfo();
    report["firstFrame"] = MonotonicNs();
    report["windowOpen"] = windowOpen;
    report["booted"] = booted;
    ReportToParent(fd, report);
    return 0;
}
