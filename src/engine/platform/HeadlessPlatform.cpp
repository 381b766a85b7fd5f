#include <unistd.h>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/platform/OffscreenGl.h"
#include "engine/platform/Platform.h"
#include "engine/render/Snapshot.h"

namespace engine {

void HeadlessPlatform::SetWindowSize(glm::ivec2 pixels) {
    if (pixels == size_) return;
    size_ = pixels;
    // As a real window does, it tells the game of its new size.
    queued_.emplace_back(WindowResized{pixels});
}

std::vector<glm::ivec2> HeadlessPlatform::SupportedResolutions() const {
    return {{1920, 1080}, {1600, 900}, {1280, 720}, {1024, 768}};
}

void HeadlessPlatform::SetResolution(glm::ivec2 pixels, bool full) {
    fullScreen = full;
    SetWindowSize(pixels);
}

void HeadlessPlatform::PollEvents(std::vector<InputEvent>& events) {
    auto queued = std::move(queued_);
    queued_.clear();
    for (auto& event : queued) events.push_back(std::move(event));
}

bool HeadlessPlatform::Shot(const DrawList& frame, const std::filesystem::path& file) {
    OffscreenGl* gl = OffscreenGl::Shared();
    if (!gl) {
        Log::Error("No picture {}: no OpenGL ES 3 context could be made", file.string());
        return false;
    }
    return gl->Shot(frame, size_, file);
}

std::filesystem::path HeadlessPlatform::DataHome() const {
    if (!home.empty()) return home;
    // Tests and the playtest driver run here: never let them touch the player's own saves.
    return std::filesystem::temp_directory_path() / fmt::format("vastrine-vexil-headless-{}", getpid());
}

bool HeadlessPlatform::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

} // namespace engine
