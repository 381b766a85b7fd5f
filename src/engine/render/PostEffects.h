#pragma once

#include <memory>

#include <glm/ext/vector_int2.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/GlProgram.h"

namespace engine {

/// A colour target of the frame's size or smaller, with its own framebuffer.
struct RenderTarget {
    GLuint framebuffer = 0, texture = 0;
    glm::ivec2 size{0};
    void Resize(glm::ivec2 pixels);
    void Release();
};

/// The layer effects. A layer that has one is drawn into a transparent target of its own, then laid over the
/// frame through the effects in one pass: the tilt shift's blur mixed in above and below the sharp band (blurred
/// at a quarter of the size, where it costs little), then the colour curves and saturation. What an inverting
/// blend inverts there is the layer's own drawing, since the layers below are not in its target.
class PostEffects {
public:
    PostEffects();
    ~PostEffects();
    PostEffects(const PostEffects&) = delete;
    PostEffects& operator=(const PostEffects&) = delete;

    [[nodiscard]] static bool Needed(const DrawLayer& layer) { return layer.colorCurves || layer.tiltShift; }
    /// Binds and clears the target that the layer is drawn into.
    void BeginLayer(glm::ivec2 pixels);
    /// Lays the layer over `output` through its effects.
    void EndLayer(const DrawLayer& layer, GLuint output);

private:
    void Pass(const gl::Program& program, RenderTarget& target) const;
    void UploadCurves(const ColorCurves& curves);
    void Blur(const TiltShift& tiltShift);
    const gl::Program& Compose(bool tiltShift, bool colorCurves);

    gl::Program downsample_, blur_;
    std::unique_ptr<gl::Program> compose_[4]; // by effect: 1 tilt shift, 2 colour curves
    std::vector<uint8_t> curvesUploaded_;
    RenderTarget layer_, blurA_, blurB_;
    GLuint curves_ = 0, sampler_ = 0, emptyArray_ = 0;
};

} // namespace engine
