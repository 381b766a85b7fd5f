#pragma once

#include <filesystem>
#include <memory>

#include <glm/ext/vector_int2.hpp>

#include "engine/render/DrawList.h"

namespace engine {

class Renderer;

/// An OpenGL ES 3 context with no window, through EGL on Mesa (surfaceless, or a small pbuffer where that is
/// missing), for pictures of frames that nobody sees. One serves the whole process: it is made on first use and
/// lives to the end of the process, so that pictures uploaded once stay uploaded.
class OffscreenGl {
public:
    /// The shared context, made on demand; none, logged once, when the machine has no OpenGL ES 3.
    static OffscreenGl* Shared();

    /// Draws the frame at `size` pixels and writes it to a PNG file.
    bool Shot(const DrawList& frame, glm::ivec2 size, const std::filesystem::path& file);

private:
    OffscreenGl() = default;
    bool Create();
    void MakeCurrent() const;

    void* display_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    unsigned framebuffer_ = 0, colorBuffer_ = 0;
    glm::ivec2 size_{0};
    std::unique_ptr<Renderer> renderer_;
};

} // namespace engine
