/*
 * Captures one layer's drawing in an offscreen texture, then lays it over an output framebuffer
 * with optional blur and colour grading. BeginLayer leaves the offscreen target bound for the
 * caller to draw in, and EndLayer must follow it, since it reads that target's texture and size.
 * Within EndLayer the blur runs first and leaves its result in blurA_; one full-screen triangle
 * then combines the sharp layer, the blur and the curves. Targets, compose programs and the curve
 * table persist between calls.
 */
#include "engine/render/PostEffects.h"

#include <algorithm>

#include "engine/render/Shaders.h"

namespace engine {

void RenderTarget::Resize(glm::ivec2 pixels) {
    // Texture storage needs at least one pixel each way: a layer 3 pixels high asks for blur
    // targets of 3 / 4 = 0 rows and gets 1.
    pixels = glm::max(pixels, glm::ivec2(1));
    if (pixels == size && framebuffer) return;
    // glTexStorage2D makes storage of a fixed size, so a new size needs a new texture. Release
    // also zeroes `size`, which is why it is set afterwards.
    Release();
    size = pixels;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

// RenderTarget has no destructor, so its owner must call this while the context is current. Names
// go back to 0, so a second call deletes nothing.
void RenderTarget::Release() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (texture) glDeleteTextures(1, &texture);
    framebuffer = texture = 0;
    size = {0, 0};
}

PostEffects::PostEffects()
    : downsample_("downsample", shaders::kFullScreenVertex, shaders::kDownsampleFragment),
      blur_("blur", shaders::kFullScreenVertex, shaders::kBlurFragment) {
    glGenSamplers(1, &sampler_);
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps blur taps near one border from picking up colour from the opposite side.
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenTextures(1, &curves_);
    glBindTexture(GL_TEXTURE_2D, curves_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 256, 1);
    glGenVertexArrays(1, &emptyArray_);
}

PostEffects::~PostEffects() {
    layer_.Release();
    blurA_.Release();
    blurB_.Release();
    glDeleteTextures(1, &curves_);
    glDeleteSamplers(1, &sampler_);
    glDeleteVertexArrays(1, &emptyArray_);
}

void PostEffects::BeginLayer(glm::ivec2 pixels) {
    layer_.Resize(pixels);
    glBindFramebuffer(GL_FRAMEBUFFER, layer_.framebuffer);
    glViewport(0, 0, pixels.x, pixels.y);
    // All zeros is nothing at all in premultiplied colour, so pixels the layer leaves untouched
    // don't change the output.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Expects the empty vertex array, the source texture and the program's uniforms to be set already;
// the three vertices come from gl_VertexID alone.
void PostEffects::Pass(const gl::Program& program, RenderTarget& target) const {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);
    program.Use();
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void PostEffects::UploadCurves(const ColorCurves& curves) {
    // One RGBA texel per input value, with alpha left at 255. Green for input 10 lands in byte 10
    // * 4 + 1 = 41.
    std::vector<uint8_t> table(256 * 4, 255);
    const std::vector<uint8_t>* channels[3] = {&curves.red, &curves.green, &curves.blue};
    for (size_t c = 0; c < 3; ++c)
        for (size_t i = 0; i < 256; ++i)
            table[i * 4 + c] =
                channels[c]->size() == 256 ? (*channels[c])[i] : static_cast<uint8_t>(i); // identity when not given
    if (table == curvesUploaded_) return;
    glBindTexture(GL_TEXTURE_2D, curves_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 256, 1, GL_RGBA, GL_UNSIGNED_BYTE, table.data());
    curvesUploaded_ = std::move(table);
}

const gl::Program& PostEffects::Compose(bool tiltShift, bool colorCurves) {
    // Compiled on first use and kept. A layer whose only effect is a tilt shift with zero blur
    // gets index 0, a plain copy.
    auto& program = compose_[(tiltShift ? 1 : 0) | (colorCurves ? 2 : 0)];
    if (!program) {
        std::string source = "#version 300 es\n";
        if (tiltShift) source += "#define TILT_SHIFT\n";
        if (colorCurves) source += "#define COLOR_CURVES\n";
        source += shaders::kComposeFragment;
        program = std::make_unique<gl::Program>("compose", shaders::kFullScreenVertex, source.c_str());
    }
    return *program;
}

void PostEffects::Blur(const TiltShift& tiltShift) {
    // The blur targets are never cleared, so each pass has to overwrite them; blending would mix
    // in older contents.
    glDisable(GL_BLEND);
    // Resizing binds new textures, so it comes before the layer's texture is bound.
    blurA_.Resize(layer_.size / 4);
    blurB_.Resize(layer_.size / 4);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, layer_.texture);
    downsample_.Use();
    glUniform1i(downsample_.Uniform("uSource"), 0);
    glUniform2f(downsample_.Uniform("uSourceTexel"), 1.0F / static_cast<float>(layer_.size.x),
                1.0F / static_cast<float>(layer_.size.y));
    Pass(downsample_, blurA_);
    // Wider steps for a stronger blur; two passes, across then down.
    const float spread = std::clamp(tiltShift.blur, 0.0F, 4.0F);
    blur_.Use();
    glUniform1i(blur_.Uniform("uSource"), 0);
    glBindTexture(GL_TEXTURE_2D, blurA_.texture);
    glUniform2f(blur_.Uniform("uStep"), spread / static_cast<float>(blurA_.size.x), 0);
    // The passes go blurA_ to blurB_ and back, so none reads the texture it writes.
    Pass(blur_, blurB_);
    glBindTexture(GL_TEXTURE_2D, blurB_.texture);
    glUniform2f(blur_.Uniform("uStep"), 0, spread / static_cast<float>(blurA_.size.y));
    Pass(blur_, blurA_);
}

void PostEffects::EndLayer(const DrawLayer& layer, GLuint output) {
    glBindVertexArray(emptyArray_);
    glDisable(GL_SCISSOR_TEST);
    for (GLuint unit = 0; unit < 3; ++unit) glBindSampler(unit, sampler_);
    const bool tilt = layer.tiltShift && layer.tiltShift->blur > 0;
    if (tilt) Blur(*layer.tiltShift);

    const gl::Program& compose = Compose(tilt, layer.colorCurves.has_value());
    // Blur leaves its own framebuffer and viewport bound and blending off, so the output's state
    // is set after it.
    glBindFramebuffer(GL_FRAMEBUFFER, output);
    glViewport(0, 0, layer_.size.x, layer_.size.y);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    compose.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, layer_.texture);
    glUniform1i(compose.Uniform("uLayer"), 0);
    if (tilt) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, blurA_.texture);
        glUniform1i(compose.Uniform("uBlurred"), 1);
        // The shader measures from the top: focusY 0.5 with focusWidth 0.2 stays sharp from 0.4 to
        // 0.6 and reaches full blur at 0.2 and 0.8.
        glUniform1f(compose.Uniform("uFocusY"), layer.tiltShift->focusY);
        glUniform1f(compose.Uniform("uFocusHalfWidth"), layer.tiltShift->focusWidth / 2);
        glUniform1f(compose.Uniform("uBlurMix"), std::min(layer.tiltShift->blur, 1.0F));
    }
    if (layer.colorCurves) {
        glActiveTexture(GL_TEXTURE2);
        // UploadCurves binds on the active unit, so unit 2 is selected first to keep the layer on
        // unit 0. It returns early when the table is unchanged, hence the bind after it.
        UploadCurves(*layer.colorCurves);
        glBindTexture(GL_TEXTURE_2D, curves_);
        glUniform1i(compose.Uniform("uCurves"), 2);
        glUniform1f(compose.Uniform("uSaturation"), layer.colorCurves->saturation);
    }
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

} // namespace engine
