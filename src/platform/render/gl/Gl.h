#pragma once

#include <GLES3/gl3.h>

#include <utility>

#include "platform/core/Color.h"

namespace redoubt::gl {

/// Owns one OpenGL object. The context it was made in must be current when it goes.
template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &name_); }
    Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    ~Handle() { Delete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Sampler = Handle<glGenSamplers, glDeleteSamplers>;

/// Vertex attribute locations, as in the shaders.
enum Attribute : GLuint { kPosition, kUv, kNormal, kTint, kFinish };

/// The texture unit of each sampler of the shaders.
enum Unit : GLint { kMainUnit, kPatternUnit, kGroundMapUnit, kStillShadowUnit, kMovingShadowUnit };

/// Leaves the main unit active, which is where textures are made and filled.
inline void BindTexture(Unit unit, GLuint texture, GLenum kind = GL_TEXTURE_2D) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(kind, texture);
    glActiveTexture(GL_TEXTURE0);
}

/// For the texture bound to the main unit.
inline void SetSampling(GLenum kind, GLint shrunk, GLint enlarged, GLint wrap) {
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, shrunk);
    glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, enlarged);
    glTexParameteri(kind, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(kind, GL_TEXTURE_WRAP_T, wrap);
}

inline void SetAttribute(Attribute attribute, int count, GLenum type, bool normalised, int stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, normalised, stride, reinterpret_cast<const void*>(offset));
}

inline void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

/// `count` corners of the bound index buffer, from `first`.
inline void DrawTriangles(std::size_t first, std::size_t count) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(GLuint)));
}

inline Vec3 Rgb(Color color) {
    return {color.R, color.G, color.B};
}

} // namespace redoubt::gl
