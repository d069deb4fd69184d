/*
 * Turns one shader file into a linked program and remembers where its uniforms are. The
 * constructor expands includes, puts the defines in front, compiles the same text once for each
 * stage, links, and then lists the active uniforms by name. Setters look names up in that list, so
 * a uniform that the linker dropped is silently skipped. The first error found, from a stage or
 * from linking, ends up in a ContentError.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <sstream>

#include "engine/core/value.h"
#include "engine/scene/assets.h"

namespace engine {
namespace {

constexpr std::string_view kInclude = "#include \"";
constexpr int kDeepestInclude = 8;

// Expands includes recursively. The depth limit is what ends a cycle: the file itself is at depth
// 0, eight levels below it are accepted, and the ninth throws.
std::string sourceOf(const Assets& assets, const std::string& path, int depth = 0) {
    if (depth > kDeepestInclude) throw ContentError(path + ": includes itself");
    std::istringstream lines(assets.read(path));
    std::string source = "#line 1\n";
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (line.starts_with(kInclude)) {
            const std::string included = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
            line = sourceOf(assets, included, depth + 1) + "#line " + std::to_string(number + 1);
        }
        source += line + '\n';
    }
    return source;
}

template <class GetLog>
std::string firstLineOfLog(GLuint object, GetLog getLog) {
    std::array<char, 512> log{};
    getLog(object, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    return std::string(text.substr(0, text.find('\n')));
}

/// Returns the first error, or nothing.
std::string attachStage(GLuint program, GLenum stage, const std::string& body) {
    // The #version line has to come before everything else in the source, which is why the defines
    // and the file's text follow it.
    const std::string source =
        std::string("#version 300 es\nprecision highp float;\nprecision highp int;\n") +
        (stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n"
                                   : "#define FRAGMENT\n#define VARYING in\n") +
        body;
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    const std::string error = compiled ? "" : firstLineOfLog(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // OpenGL only marks an attached shader for deletion; it goes when the program does.
    glDeleteShader(shader);
    return error;
}

}  // namespace

Program::Program(const Assets& assets, const std::string& path, const std::string& defines) {
    const std::string body = defines + sourceOf(assets, path);
    program_ = glCreateProgram();
    std::string error = attachStage(program_, GL_VERTEX_SHADER, body);
    // After an error in the vertex stage the fragment stage is not attached. Linking then fails as
    // well, so one check below covers every case.
    if (error.empty()) error = attachStage(program_, GL_FRAGMENT_SHADER, body);
    glLinkProgram(program_);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        if (error.empty()) error = firstLineOfLog(program_, glGetProgramInfoLog);
        // The destructor does not run when a constructor throws, so the program must be deleted
        // here.
        glDeleteProgram(program_);
        throw ContentError(path + ": " + error);
    }
    findUniforms();
}

GLint Program::location(std::string_view name) const {
    const auto found = locations_.find(name);
    // OpenGL ignores a glUniform call for location -1, which lets the setters do without a check.
    return found == locations_.end() ? -1 : found->second;
}

void Program::findUniforms() {
    GLint count = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, i, name.size(), nullptr, &size, &type, name.data());
        const std::string_view full = name.data();
        // OpenGL reports an array as "name[0]". The bracket is cut from the key so that callers
        // can set the whole array by its plain name.
        locations_.emplace(full.substr(0, full.find('[')), glGetUniformLocation(program_, name.data()));
    }
}

}  // namespace engine
