#pragma once

#include <string>

#include <GLES3/gl3.h>

namespace engine::gl {

/// A linked shader program, deleted with the object. Compile and link errors are logged with the program's
/// name, and leave an empty program that draws nothing.
class Program {
public:
    Program(const char* name, const char* vertexSource, const char* fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    [[nodiscard]] bool Valid() const { return id_ != 0; }
    void Use() const { glUseProgram(id_); }
    [[nodiscard]] GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

} // namespace engine::gl
