/*
 * Wraps OpenGL geometry and drawing surfaces in objects that own their GL names. A Geometry
 * records its vertex layout and index buffer in a vertex array once, on construction; after that,
 * uploading and drawing need only bind that array. A Surface is built either around a texture that
 * can be sampled later or, with samples, around a renderbuffer that has to be copied out with
 * copyTo. Each method binds what it needs and leaves it bound, so callers cannot rely on earlier
 * bindings surviving a call.
 */
#include "engine/render/gl/objects.h"

#include <fmt/core.h>

#include <cstddef>

#include "engine/render/graphics.h"

namespace engine {
namespace {

// Types other than GL_FLOAT are normalised, so a colour byte of 255 reaches the shader as 1.0 and
// 0 as 0.0.
void describeAttribute(GLuint location, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

GLenum modeOf(Mesh::Primitive primitive) {
    switch (primitive) {
        case Mesh::Primitive::Lines: return GL_LINES;
        case Mesh::Primitive::Points: return GL_POINTS;
        default: return GL_TRIANGLES;
    }
}

void attach(GLenum attachment, GLuint buffer, GLenum storage, const Surface::Format& format) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, storage, format.width, format.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

Geometry::Geometry() {
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    describeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    describeAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void Geometry::upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      GLenum usage) const {
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    // The index buffer is not bound here because its binding belongs to the vertex array, whereas
    // GL_ARRAY_BUFFER is global state and had to be bound again.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 usage);
}

void Geometry::draw(Mesh::Primitive primitive, std::uint32_t first, std::uint32_t count) const {
    glBindVertexArray(array_);
    // OpenGL wants the start as a byte offset into the index buffer: a first of 6 becomes 24.
    glDrawElements(modeOf(primitive), static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
}

Surface::Surface(Format format) : format_(format) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // With samples, texture_ stays a name without storage, so texture() is of use only when
    // samples is 0.
    if (format.samples > 0) {
        attach(GL_COLOR_ATTACHMENT0, samples_, GL_RGBA8, format);
    } else {
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, format.width, format.height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }
    // Colour and depth must have the same sample count for the framebuffer to be complete, so both
    // take it from format; a count of 0 gives ordinary storage.
    attach(GL_DEPTH_ATTACHMENT, depth_, format.floatDepth ? GL_DEPTH_COMPONENT32F : GL_DEPTH_COMPONENT24,
           format);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw GraphicsError(
            fmt::format("OpenGL cannot draw a picture of {}x{} pixels", format.width, format.height));
}

void Surface::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, format_.width, format_.height);
}

void Surface::copyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // The two rectangles are the same because OpenGL ES can only resolve a multisampled
    // framebuffer without scaling or moving it.
    glBlitFramebuffer(0, 0, format_.width, format_.height, 0, 0, format_.width, format_.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine
