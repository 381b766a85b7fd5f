// Stand-ins for engine parts that the interface uses and that are built elsewhere in the tree: the canvas sizes,
// rectangle intersection, textures made from pixels and the headless platform. Each part steps aside as soon as the
// real source file is in the tree.

#include <algorithm>
#include <memory>

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

#if !__has_include("engine/render/Camera.cpp")
namespace {
// Supplies small working versions of engine functions so that the interface tests can link and run
// without a window. The camera conversions read the window size from the current platform, which
// is a headless one unless another was installed, so a resize shows in the next conversion. The
// size is held to at least 1 pixel each way, because the conversions divide by the height.
glm::vec2 WindowPixels() {
    const glm::ivec2 size = Platform::Current().WindowSize();
    return {std::max(size.x, 1), std::max(size.y, 1)};
}
} // namespace
glm::vec2 Camera::CanvasSize() { return {kCanvasHeight * WindowPixels().x / WindowPixels().y, kCanvasHeight}; }
// Both axes use the one scale taken from the height, so shapes are not distorted: in a 720 pixel
// high window with a canvas height of 800, pixel 360 becomes 400. CanvasToPixel is the exact
// inverse.
glm::vec2 Camera::PixelToCanvas(glm::vec2 pixel) { return pixel * (kCanvasHeight / WindowPixels().y); }
glm::vec2 Camera::CanvasToPixel(glm::vec2 canvas) { return canvas * (WindowPixels().y / kCanvasHeight); }
void Camera::OnEnable() {}
void Camera::OnDisable() {}
#endif

#if !__has_include("engine/render/DrawList.cpp")
Rect Rect::Intersect(const Rect& o) const {
    const float left = std::max(x, o.x), top = std::max(y, o.y);
    const float right = std::min(x + w, o.x + o.w), bottom = std::min(y + h, o.y + o.h);
    // Rectangles that lie apart give a size of 0 instead of a negative one, but maybe on one axis
    // only: {0, 0, 10, 10} and {20, 5, 10, 10} give {20, 5, 0, 5}.
    return {left, top, std::max(0.0F, right - left), std::max(0.0F, bottom - top)};
}
#endif

#if !__has_include("engine/render/Texture.cpp")
std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba, bool repeat) {
    auto texture = std::make_shared<Texture>();
    texture->width_ = width;
    texture->height_ = height;
    texture->pixels_ = std::move(rgba);
    texture->repeat_ = repeat;
    return texture;
}
#endif

#if !__has_include("engine/platform/Platform.cpp")
namespace {
std::unique_ptr<Platform>& Slot() {
    // Made on first use and shared by Current and Install, so it doesn't depend on the order in
    // which static objects are set up.
    static std::unique_ptr<Platform> platform;
    return platform;
}
} // namespace
Platform& Platform::Current() {
    if (!Slot()) Slot() = std::make_unique<HeadlessPlatform>();
    return *Slot();
}
// The platform installed before is destroyed here, so a reference taken from Current must not be
// kept across this call.
void Platform::Install(std::unique_ptr<Platform> platform) { Slot() = std::move(platform); }
std::filesystem::path Platform::DataHome() const { return {}; }
std::string Platform::SystemLanguage() const { return "en"; }
bool Platform::OpenUrl(const std::string& /*url*/) { return false; }
#endif

#if !__has_include("engine/platform/HeadlessPlatform.cpp")
void HeadlessPlatform::SetWindowSize(glm::ivec2 pixels) { size_ = pixels; }
void HeadlessPlatform::PollEvents(std::vector<InputEvent>& events) {
    // Adds to what the caller already has in the list, then empties the queue so that an event is
    // handed out once.
    events.insert(events.end(), queued_.begin(), queued_.end());
    queued_.clear();
}
bool HeadlessPlatform::Shot(const DrawList& /*frame*/, const std::filesystem::path& /*file*/) { return false; }
std::filesystem::path HeadlessPlatform::DataHome() const { return home; }
bool HeadlessPlatform::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}
#endif

} // namespace engine
