#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <utility>

#include "engine/render/mesh.h"

namespace engine {

/// Owns one OpenGL object.
template <auto kCreate, auto kDelete>
class GlName {
public:
    GlName() { kCreate(1, &name_); }
    GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlName() { kDelete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlName<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

/// Vertices and indices in the driver's hands.
class Geometry {
public:
    Geometry();

    /// `usage` is GL_STATIC_DRAW or GL_STREAM_DRAW.
    void upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, GLenum usage) const;
    void draw(Mesh::Primitive primitive, std::uint32_t first, std::uint32_t count) const;

private:
    GlVertexArray array_;
    GlBuffer vertices_, indices_;
};

/// Somewhere to draw, with colour and depth.
class Surface {
public:
    struct Format {
        int width, height;
        /// More than 0 only for a surface that is copied rather than used as a texture.
        int samples = 0;
        bool floatDepth = false;

        bool operator==(const Format&) const = default;
    };

    /// Throws GraphicsError.
    explicit Surface(Format format);

    const Format& format() const { return format_; }
    Vec2 size() const { return Vec2(format_.width, format_.height); }
    GLuint framebuffer() const { return framebuffer_; }
    GLuint texture() const { return texture_; }
    /// Makes it the destination of what is drawn.
    void bind() const;
    /// Copies its colours to a framebuffer of the same size; 0 is the window.
    void copyTo(GLuint framebuffer) const;

private:
    Format format_;
    GlFramebuffer framebuffer_;
    GlTexture texture_;
    GlRenderbuffer samples_, depth_;
};

}  // namespace engine
