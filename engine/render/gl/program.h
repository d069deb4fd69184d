#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Assets;

/// A shader file, compiled twice: with VERTEX defined and with FRAGMENT. The file may hold lines of the form
/// `#include "shaders/name.glsl"`.
class Program {
public:
    /// `defines` are lines of source. Throws ContentError naming the file.
    Program(const Assets& assets, const std::string& path, const std::string& defines);
    ~Program() { glDeleteProgram(program_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const { glUseProgram(program_); }
    bool has(std::string_view uniform) const { return location(uniform) >= 0; }

    // These need the program in use, and ignore a uniform that it lacks.
    void set(std::string_view name, int value) const { glUniform1i(location(name), value); }
    void set(std::string_view name, float value) const { glUniform1f(location(name), value); }
    void set(std::string_view name, const Vec3& value) const { glUniform3fv(location(name), 1, &value.x); }
    void set(std::string_view name, const Vec4& value) const { set(name, std::span(&value, 1)); }
    void set(std::string_view name, std::span<const Vec4> values) const {
        glUniform4fv(location(name), static_cast<GLsizei>(values.size()), &values.data()->x);
    }
    void set(std::string_view name, const Mat3& value) const {
        glUniformMatrix3fv(location(name), 1, GL_FALSE, &value[0].x);
    }
    void set(std::string_view name, const Mat4& value) const {
        glUniformMatrix4fv(location(name), 1, GL_FALSE, &value[0].x);
    }

    /// Lets its user note for which pass the program's shared uniforms were last set.
    std::uint64_t pass = 0;

private:
    GLint location(std::string_view name) const;
    void findUniforms();

    GLuint program_ = 0;
    std::map<std::string, GLint, std::less<>> locations_;
};

}  // namespace engine
