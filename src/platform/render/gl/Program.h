#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/render/gl/Gl.h"

namespace redoubt::gl {

/// The switches of the shaders; each is a macro there.
enum Feature : unsigned {
    kTextured = 1 << 0,
    kUnlit = 1 << 1,
    kBlended = 1 << 2,
    kPattern = 1 << 3,
    kGroundMap = 1 << 4,
    kStillShadow = 1 << 5,
    kMovingShadow = 1 << 6,
    /// One lamp, or with the next two, two or three: a loop of known length costs a software renderer less.
    kLamps = 1 << 7,
    kHighlight = 1 << 8,
    kSky = 1 << 9,
    kSecondLamp = 1 << 10,
    kThirdLamp = 1 << 11,
    /// Every triangle has one tint at all its corners: a software renderer then interpolates none of it per pixel.
    kOneTint = 1 << 12,
};

/// A pair of shaders from content/shaders/, compiled with some features.
class Program {
public:
    /// Throws FileError with the compiler's message.
    Program(std::string_view name, unsigned features);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void Use() const { glUseProgram(name_); }

    /// For the program in use. `uniform` must be a literal; one that these features leave out is ignored.
    void Set(std::string_view uniform, float value) { glUniform1f(Location(uniform), value); }
    void Set(std::string_view uniform, Vec2 value) { glUniform2fv(Location(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Vec3 value) { glUniform3fv(Location(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Vec4 value) { glUniform4fv(Location(uniform), 1, &value.x); }
    void Set(std::string_view uniform, const Mat4& value) {
        glUniformMatrix4fv(Location(uniform), 1, false, &value[0].x);
    }
    void Set(std::string_view uniform, std::span<const Vec3> all) {
        glUniform3fv(Location(uniform), all.size(), &all[0].x);
    }
    void Set(std::string_view uniform, std::span<const Vec4> all) {
        glUniform4fv(Location(uniform), all.size(), &all[0].x);
    }

private:
    GLint Location(std::string_view uniform);

    GLuint name_;
    std::map<std::string_view, GLint> locations_;
};

} // namespace redoubt::gl
