/*
 * Builds a shader program out of a vertex and a fragment file of the same name, and finds where
 * its uniforms are. The constructor compiles each file with a macro for every feature bit that is
 * set, links the two, and points the samplers at their texture units. Each uniform's location is
 * looked up once and kept.
 */
#include "platform/render/gl/Program.h"

#include "platform/core/Files.h"

namespace redoubt::gl {
namespace {

// Bit `n` of the features defines name `n`, so the order has to follow `Feature`: 9, which is bits
// 0 and 3, defines TEXTURED and PATTERN.
constexpr std::string_view kFeatureMacros[] = {"TEXTURED",     "UNLIT",         "BLENDED", "PATTERN",   "GROUND_MAP",
                                               "STILL_SHADOW", "MOVING_SHADOW", "LAMPS",   "HIGHLIGHT", "SKY",
                                               "SECOND_LAMP",  "THIRD_LAMP",    "ONE_TINT"};

constexpr std::pair<std::string_view, Unit> kSamplers[] = {{"uTexture", kMainUnit},
                                                           {"uPatterns", kPatternUnit},
                                                           {"uGroundMap", kGroundMapUnit},
                                                           {"uStillShadowMap", kStillShadowUnit},
                                                           {"uMovingShadowMap", kMovingShadowUnit}};

void Attach(GLuint program, GLenum stage, const Path& file, unsigned features) {
    std::string source = "#version 300 es\nprecision highp float;\n";
    for (std::size_t bit = 0; bit < std::size(kFeatureMacros); ++bit)
        if (features >> bit & 1) source += "#define " + std::string(kFeatureMacros[bit]) + "\n";
    // Restarts the count after the lines put in front, so that the compiler's messages give line
    // numbers of the file itself.
    source += "#line 1\n" + ReadFile(file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char message[2048] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while it is attached to the program.
    glDeleteShader(shader);
    if (!compiled) throw FileError(file, message);
}

} // namespace

Program::Program(std::string_view name, unsigned features) : name_(glCreateProgram()) {
    Path file = ContentPath("shaders") / name;
    Attach(name_, GL_VERTEX_SHADER, file.replace_extension("vert"), features);
    Attach(name_, GL_FRAGMENT_SHADER, file.replace_extension("frag"), features);
    glLinkProgram(name_);
    GLint linked = 0;
    char message[2048] = "";
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(name_, sizeof message, nullptr, message);
    if (!linked) throw FileError(file, message);
    // glUniform1i writes to the program in use. A sampler these features leave out has location
    // -1, which OpenGL ignores.
    Use();
    for (const auto& [sampler, unit] : kSamplers) glUniform1i(Location(sampler), unit);
}

GLint Program::Location(std::string_view uniform) {
    const auto [entry, isNew] = locations_.try_emplace(uniform);
    if (isNew) entry->second = glGetUniformLocation(name_, uniform.data());
    return entry->second;
}

} // namespace redoubt::gl
