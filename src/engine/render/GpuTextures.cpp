/*
 * Keeps one GPU texture per picture and binds it with a sampler chosen for each use. Bind falls
 * back to white, then asks Upload, which returns the handle stored in the picture or creates it
 * and records it in `copies_`. That list holds weak references, so it keeps no picture alive, and
 * Sweep deletes the entries whose picture has gone.
 */
#include "engine/render/GpuTextures.h"

#include "engine/render/Texture.h"

namespace engine::gl {

namespace {
GLuint MakeSampler(GLint wrapS, GLint wrapT) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrapS);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrapT);
    return sampler;
}
} // namespace

GpuTextures::GpuTextures()
    : white_(Texture::FromPixels(1, 1, {255, 255, 255, 255})), clamp_(MakeSampler(GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE)),
      repeat_(MakeSampler(GL_REPEAT, GL_REPEAT)), sphere_(MakeSampler(GL_REPEAT, GL_CLAMP_TO_EDGE)) {}

GpuTextures::~GpuTextures() {
    for (auto& copy : copies_) {
        // A picture that outlives this object must lose its handle, or a later Upload would return
        // a deleted texture.
        if (auto texture = copy.texture.lock()) texture->gpuHandle = 0;
        glDeleteTextures(1, &copy.id);
    }
    GLuint samplers[] = {clamp_, repeat_, sphere_};
    glDeleteSamplers(3, samplers);
}

void GpuTextures::Bind(const std::shared_ptr<Texture>& texture, GLuint unit, Wrap wrap) {
    const auto& shown = texture && texture->Width() > 0 ? texture : white_;
    // Uploading binds on the active unit, so choose the unit first.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Upload(shown));
    // A bound sampler overrides the texture's own filter and wrap settings, so one upload can
    // serve both wraps.
    glBindSampler(unit, wrap == Wrap::AroundSphere ? sphere_ : shown->Repeats() ? repeat_ : clamp_);
}

GLuint GpuTextures::Upload(const std::shared_ptr<Texture>& texture) {
    if (texture->gpuHandle) return texture->gpuHandle;
    // Premultiplied, so that filtering never bleeds the colour of transparent pixels into an edge.
    std::vector<uint8_t> pixels = texture->Pixels();
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        // Adding 127 rounds to nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
        // division gives 100.
        for (size_t c = 0; c < 3; ++c) pixels[i + c] = static_cast<uint8_t>((pixels[i + c] * alpha + 127) / 255);
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // The samplers filter between mipmaps, and without the smaller levels the texture would be
    // incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    texture->gpuHandle = id;
    copies_.push_back({texture, id});
    return id;
}

void GpuTextures::Sweep() {
    std::erase_if(copies_, [](const Copy& copy) {
        if (!copy.texture.expired()) return false;
        glDeleteTextures(1, &copy.id);
        return true;
    });
}

} // namespace engine::gl
