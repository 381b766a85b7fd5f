#pragma once

#include <memory>
#include <vector>

#include <GLES3/gl3.h>

namespace engine {

class Texture;

namespace gl {

/// The GPU copies of pictures, for one graphics context. A picture is uploaded on first use, premultiplied and
/// with mipmaps, and its copy goes once the picture itself is gone. One renderer draws at a time: its end forgets
/// every copy, so that a picture drawn again later, in a new context, is uploaded anew.
class GpuTextures {
public:
    GpuTextures();
    ~GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    /// Binds a picture, or plain white for none, to a texture unit, sampled as the picture asks (repeating or
    /// clamped), or repeating across and clamped down for a planet's surface.
    enum class Wrap { AsTexture, AroundSphere };
    void Bind(const std::shared_ptr<Texture>& texture, GLuint unit, Wrap wrap = Wrap::AsTexture);
    /// Frees the copies of pictures that nobody holds any more.
    void Sweep();

private:
    GLuint Upload(const std::shared_ptr<Texture>& texture);

    struct Copy {
        std::weak_ptr<Texture> texture;
        GLuint id;
    };
    std::vector<Copy> copies_;
    std::shared_ptr<Texture> white_;
    GLuint clamp_ = 0, repeat_ = 0, sphere_ = 0; // samplers
};

} // namespace gl
} // namespace engine
