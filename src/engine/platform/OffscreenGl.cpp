/*
 * Makes an OpenGL ES 3 context through EGL without a window and draws frames into a framebuffer
 * object that is saved as PNG. Shared runs Create once, which goes in order through display,
 * configuration, context and making it current, and builds the renderer last. Shot then reuses
 * that context, renderer and framebuffer for each picture, and gives the colour buffer new storage
 * only when the size changes.
 */
#include "engine/platform/OffscreenGl.h"

#include <cstring>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Snapshot.h"

namespace engine {

namespace {
bool HasExtension(EGLDisplay display, const char* name) {
    // With EGL_NO_DISPLAY this asks for the client extensions, which can be read before any
    // display is open. An EGL without such a list returns null, taken here as not having the
    // extension.
    const char* list = eglQueryString(display, EGL_EXTENSIONS);
    return list && std::strstr(list, name);
}

// Mesa's surfaceless platform needs no display server at all; the default display is the fallback.
EGLDisplay OpenDisplay() {
    if (HasExtension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        // An extension function, so its address is asked for at run time and may be null.
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            // A display that does not initialise is passed over, and the default one below gets
            // its turn.
            if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
        }
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    return EGL_NO_DISPLAY;
}
} // namespace

OffscreenGl* OffscreenGl::Shared() {
    // Never freed: tearing a context down while the process exits only races the driver's own exit.
    static OffscreenGl* shared = nullptr;
    // Kept apart from `shared` so that a failure is final: later calls return null without trying
    // again.
    static bool tried = false;
    if (!tried) {
        tried = true;
        auto* gl = new OffscreenGl();
        if (gl->Create())
            shared = gl;
        else
            delete gl;
    }
    return shared;
}

bool OffscreenGl::Create() {
    EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY) {
        Log::Error("OpenGL ES 3 is not available: no EGL display (error 0x{:x})", eglGetError());
        return false;
    }
    display_ = display;
    // eglCreateContext makes a context for the API bound to the thread, so this comes before it.
    eglBindAPI(EGL_OPENGL_ES_API);
    // clang-format off
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                       EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call can succeed with no match at all, hence the check of `count`.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) {
        Log::Error("OpenGL ES 3 is not available: no EGL configuration for it");
        return false;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        Log::Error("OpenGL ES 3 is not available: no context (error 0x{:x})", eglGetError());
        return false;
    }
    context_ = context;
    // Frames are drawn into a framebuffer object, so the surface only has to exist where surfaceless is missing.
    if (!HasExtension(display, "EGL_KHR_surfaceless_context")) {
        const EGLint surfaceAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface_ = eglCreatePbufferSurface(display, config, surfaceAttributes);
    }
    // Where no pbuffer was needed, `surface_` is still null, which is EGL_NO_SURFACE.
    if (!eglMakeCurrent(display, surface_, surface_, context)) {
        Log::Error("OpenGL ES 3 is not available: cannot use the context (error 0x{:x})", eglGetError());
        return false;
    }
    // Made only once the context is current, as OpenGL calls need one.
    renderer_ = std::make_unique<Renderer>();
    return true;
}

void OffscreenGl::MakeCurrent() const { eglMakeCurrent(display_, surface_, surface_, context_); }

bool OffscreenGl::Shot(const DrawList& frame, glm::ivec2 size, const std::filesystem::path& file) {
    if (size.x <= 0 || size.y <= 0) {
        Log::Error("No picture {}: the window is {}x{}", file.string(), size.x, size.y);
        return false;
    }
    // Another context may have become current on this thread since the last picture.
    MakeCurrent();
    // `size_` starts at 0x0, a size refused above, so the first picture always gets storage. Two
    // pictures at 800x600 and then one at 1024x768 allocate twice, under the same framebuffer and
    // renderbuffer names.
    if (size != size_) {
        if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
        if (!colorBuffer_) glGenRenderbuffers(1, &colorBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
        size_ = size;
    }
    renderer_->Draw(frame, size, framebuffer_);
    return SavePng(file, size, Renderer::ReadPixels(size, framebuffer_));
}

} // namespace engine
